#pragma once

#include <functional>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"

/// Animations of values over time:
///
///     tween::Scale(panel, 1, 0.3f).With(Ease::OutBack).After(0.1f).OnRealTime().Then([this] { Open(); });
///
/// Every tween has a target, which is also its owner: the tween dies with it. A tween first moves in the
/// frame after the one that made it, and reads its start value when its delay is over.
namespace tween {

class Animation;

using Callback = std::function<void()>;
using Curve = std::function<float(float)>;

/// Whether a loop starts over from the first value, runs back, or goes on from where the last one ended.
enum class Loop { Restart, BackAndForth, Incremental };
constexpr int kForever = -1;

/// Refers to an animation. Safe to keep and to use after that has ended, when it does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(Handle<Animation> animation) : _animation(animation) {}

    /// The default is Ease::OutQuad; a sequence's is Ease::Linear.
    Tween With(Ease ease) const;
    /// An empty curve leaves the ease in place.
    Tween With(Curve curve) const;
    Tween After(float delay) const;
    /// The default is game time.
    Tween On(Clock clock) const;
    Tween OnRealTime() const { return On(Clock::Real); }
    /// Takes the end value as a change of the start value.
    Tween Relative() const;
    Tween Repeat(int times, Loop loop = Loop::Restart) const;
    /// An id for the functions below that take one.
    Tween Named(std::string_view id) const;
    /// A second owner, for a callback that uses something shorter-lived than the target.
    Tween AlsoOwnedBy(Owner owner) const;

    Tween OnBegin(Callback callback) const;
    Tween OnChange(Callback callback) const;
    Tween Then(Callback callback) const;

    bool IsRunning() const;
    /// Ends it where it stands, with no callback.
    void Kill() const;
    /// Jumps to the end and calls what is due. An endless tween is left alone.
    void Complete() const;

private:
    friend class Sequence;

    Handle<Animation> _animation;
};

/// Tweens one after another, as one tween. Those put in give up their own clock and are no longer found by
/// their target or id; an endless one plays once. Chain the steps first, and the settings of Tween last.
class Sequence : public Tween {
public:
    explicit Sequence(Owner target);

    /// Adds a step at the end.
    Sequence Next(Tween step) const;
    /// Adds a step that starts together with the last one.
    Sequence Alongside(Tween step) const;
    Sequence Pause(float seconds) const;
    Sequence Call(Callback callback) const;
};

/// Calls back after a delay on the given clock.
Tween Delay(Owner owner, Clock clock, float seconds, Callback callback);

/// Runs a plain number from one value to another.
Tween Number(Owner target, float from, float to, float seconds, std::function<void(float)> set);

/// These act on every tween of a target, or with an id. An object and each of its components are separate
/// targets.
void Kill(const Tracked& target);
void Complete(const Tracked& target);
void Kill(std::string_view id);
void Complete(std::string_view id);
void Pause(std::string_view id);
/// Puts back the first start value and plays again, also when paused.
void Restart(std::string_view id);

/// The frame's step.
void Advance();
/// Frees the tweens that have ended or lost an owner. Never from a callback.
void Sweep();

}  // namespace tween
