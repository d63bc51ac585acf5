/*
 * Keeps the list that owns the top-level animations, with the chained calls of Tween and Sequence
 * on top of it. Start adds to the list, and the setters write through a handle that may have
 * outlived its animation. A sequence takes its steps out of the list and owns them from then on.
 * Advance runs what is listed, and Sweep frees what has ended. Sweep has to stay outside
 * callbacks, because a walk over the list holds raw pointers and indices.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/tween/change.h"
#include "engine/tween/timeline.h"

namespace tween {
namespace {

/// In the order of making. One that moves into a sequence leaves a gap until the next sweep.
PerRun<std::vector<std::unique_ptr<Animation>>> animations;

/// Takes time and moves nothing.
class Interval final : public Animation {
public:
    using Animation::Animation;

private:
    void Show(float) override {}
};

/// Acts on the running animations that match, but not on those that are made meanwhile.
template <class Matches>
void ForEach(void (Animation::*act)(), Matches matches) {
    // The count is taken first, so what a callback adds waits for the next call. The list may grow
    // and move its storage meanwhile, but the animation itself stays where it is, so `each`
    // remains valid.
    for (std::size_t i = 0, count = animations->size(); i < count; ++i) {
        Animation* each = (*animations)[i].get();
        if (each && each->IsRunning() && matches(*each)) (each->*act)();
    }
}

auto WithTarget(const Tracked& target) {
    return [&target](const Animation& animation) { return animation.Target().Get() == &target; };
}

// An animation without an id is never matched, not even by an empty one. The view is not copied,
// so the text must last as long as the walk.
auto WithId(std::string_view id) {
    return [id](const Animation& animation) { return !id.empty() && animation.id == id; };
}

template <class Member, class Value>
Tween Set(const Handle<Animation>& animation, Member Animation::*member, Value value) {
    if (animation) animation.Get()->*member = std::move(value);
    return Tween(animation);
}

// An empty callback, such as Sequence::Pause passes on, still gives a hook that is not null.
// Whoever calls it must look at the function inside too, since calling an empty one throws.
Animation::Hook Shared(Callback callback) {
    return std::make_shared<const Callback>(std::move(callback));
}

void MoveInto(const Handle<Animation>& sequence, const Handle<Animation>& step,
              void (Timeline::*add)(std::unique_ptr<Animation>)) {
    if (!step) return;
    auto* timeline = static_cast<Timeline*>(sequence.Get());
    // With its sequence gone, the step would otherwise play on its own.
    if (!timeline) return step->Kill();
    const auto place = std::ranges::find(*animations, step.Get(), &std::unique_ptr<Animation>::get);
    // A step that already belongs to a sequence is not in the list and stays where it is. A
    // sequence put into itself or into one of its own steps would own itself, hence IsWithin.
    // Moving out leaves a null rather than erasing, so that a walk in progress keeps its indices.
    // The timeline reads the step's length here, so the step's delay and laps must be set before.
    if (place != animations->end() && !timeline->IsWithin(*step)) (timeline->*add)(std::move(*place));
}

}  // namespace

Tween Start(std::unique_ptr<Animation> animation) {
    return Tween(*animations->emplace_back(std::move(animation)));
}

Tween Tween::With(Ease ease) const {
    return Set(_animation, &Animation::ease, ease);
}
Tween Tween::With(Curve curve) const {
    return Set(_animation, &Animation::curve, std::move(curve));
}
Tween Tween::After(float delay) const {
    return Set(_animation, &Animation::delay, std::max(0.f, delay));
}
Tween Tween::On(Clock clock) const {
    return Set(_animation, &Animation::clock, clock);
}
Tween Tween::Relative() const {
    return Set(_animation, &Animation::relative, true);
}
// A negative count is endless, provided that the animation takes any time.
Tween Tween::Repeat(int times, Loop loop) const {
    Set(_animation, &Animation::laps, times);
    return Set(_animation, &Animation::loop, loop);
}
Tween Tween::Named(std::string_view id) const {
    return Set(_animation, &Animation::id, id);
}
Tween Tween::AlsoOwnedBy(Owner owner) const {
    if (_animation) _animation->AddOwner(owner);
    return *this;
}
Tween Tween::OnBegin(Callback callback) const {
    return Set(_animation, &Animation::onBegin, Shared(std::move(callback)));
}
Tween Tween::OnChange(Callback callback) const {
    return Set(_animation, &Animation::onChange, Shared(std::move(callback)));
}
Tween Tween::Then(Callback callback) const {
    return Set(_animation, &Animation::onEnd, Shared(std::move(callback)));
}

bool Tween::IsRunning() const {
    return _animation && _animation->IsRunning();
}
void Tween::Kill() const {
    if (_animation) _animation->Kill();
}
void Tween::Complete() const {
    if (_animation) _animation->Complete();
}

Sequence::Sequence(Owner target) : Tween(Start(std::make_unique<Timeline>(target))) {}

Sequence Sequence::Next(Tween step) const {
    MoveInto(_animation, step._animation, &Timeline::AddAtEnd);
    return *this;
}

Sequence Sequence::Alongside(Tween step) const {
    MoveInto(_animation, step._animation, &Timeline::AddBesideLast);
    return *this;
}

Sequence Sequence::Pause(float seconds) const {
    return _animation ? Next(Delay(_animation->Target(), Clock::Game, seconds, {})) : *this;
}

// A step of no length: in a sequence of 2 seconds it is due at 2, and a step added after it starts
// at 2 as well.
Sequence Sequence::Call(Callback callback) const {
    return _animation ? Next(Delay(_animation->Target(), Clock::Game, 0, std::move(callback))) : *this;
}

Tween Delay(Owner owner, Clock clock, float seconds, Callback callback) {
    return Start(std::make_unique<Interval>(owner, seconds)).On(clock).Then(std::move(callback));
}

Tween Number(Owner target, float from, float to, float seconds, std::function<void(float)> set) {
    // Shared by the two functions, so that reading gives what was last set. From 0 to 5 with
    // Loop::Incremental, the second lap therefore finds 5 and runs to 10.
    const auto number = std::make_shared<float>(from);
    return Start(std::make_unique<Change<float>>(
        target, to, seconds, [number] { return *number; },
        [number, set = std::move(set)](float value) { set(*number = value); }));
}

void Kill(const Tracked& target) {
    ForEach(&Animation::Kill, WithTarget(target));
}
void Complete(const Tracked& target) {
    ForEach(&Animation::Complete, WithTarget(target));
}
void Kill(std::string_view id) {
    ForEach(&Animation::Kill, WithId(id));
}
void Complete(std::string_view id) {
    ForEach(&Animation::Complete, WithId(id));
}
void Pause(std::string_view id) {
    ForEach(&Animation::Pause, WithId(id));
}
// One that has ended is not brought back, since ForEach passes over it.
void Restart(std::string_view id) {
    ForEach(&Animation::Restart, WithId(id));
}

void Advance() {
    ForEach(&Animation::Advance, [](const Animation&) { return true; });
}

void Sweep() {
    // One by one, and by index: the destructors of what a callback holds may use tweens too.
    for (std::size_t i = 0; i < animations->size(); ++i) {
        std::unique_ptr<Animation>& each = (*animations)[i];
        if (each && !each->IsRunning()) each.reset();
    }
    // By now only nulls are erased, so no destructor runs while the list is being closed up. This
    // also removes the gaps left by steps that moved into sequences.
    std::erase(*animations, nullptr);
}

}  // namespace tween
