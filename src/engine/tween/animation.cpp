/*
 * Turns a running time into a lap and a share of that lap, and shows the eased result. Advance and
 * Complete lead to RunTo, which calls the hooks and steps through the laps, while BackTo and Reset
 * go back without hooks. A hook may restart or move the same animation, so RunTo, BackTo and Reset
 * each raise _run, and RunTo passes its own number to GoesOn between steps.
 */
#include "engine/tween/animation.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/failure.h"
#include "engine/core/scenes.h"

namespace tween {
namespace {

void Call(Animation::Hook hook) {
    if (hook && *hook) Guarded(*hook);
}

}  // namespace

Animation::Animation(Owner target, float seconds) : _target(target), _seconds(std::max(0.f, seconds)) {}

double Animation::Length() const {
    // The delay counts once, and fewer than one lap counts as one. A delay of 0.5 with 3 laps of 2
    // seconds gives 6.5.
    return IsEndless() ? std::numeric_limits<double>::infinity() : delay + _seconds * std::max(laps, 1);
}

bool Animation::IsAlive() const {
    return !_killed && _target && std::ranges::all_of(_otherOwners, &Owner::Get) &&
           (!_parent || _parent->IsRunning());
}

void Animation::Advance() {
    // Skipping the frame of the start lets the first step show the beginning, not a frame's worth
    // of progress.
    if (!IsRunning() || _paused || _startFrame == Time::Frame() || Scenes::Holds(*_target)) return;
    if (const float delta = Time::Delta(clock); delta > 0) RunTo(_time + delta);
}

void Animation::Complete() {
    // The final pass has _ending set, so a call from one of its hooks does not run the end again.
    if (!_ending && !IsEndless()) RunTo(Length());
}

void Animation::Restart() {
    _paused = false;
    _startFrame = Time::Frame();
    Reset(false);
}

int Animation::LapAt(double time) const {
    const int last = IsEndless() ? std::numeric_limits<int>::max() : std::max(laps, 1) - 1;
    if (_seconds == 0) return last;
    // The tolerance gives a boundary to the lap that ends there: with no delay and laps of 2
    // seconds, time 2 is lap 0 and time 3 is lap 1. Clamping before the cast keeps endless
    // animations within int.
    return static_cast<int>(std::clamp<double>((time - delay - Time::kTolerance) / _seconds, 0, last));
}

void Animation::RunTo(double time) {
    if (!IsRunning()) return;
    _time = time;
    if (time + Time::kTolerance < delay) return;

    const unsigned run = ++_run;
    _ending = time + Time::kTolerance >= Length();
    if (!std::exchange(_begun, true)) {
        Call(onBegin);
        if (!GoesOn(run)) return;
    }
    // Read once, after the delay and onBegin. Reset keeps it, so a replay starts from the same
    // values.
    if (!std::exchange(_hasStart, true)) ReadStart();

    // Each lap is played to its end, so that no step of a sequence is skipped.
    while (_lap < LapAt(time)) {
        // A time past the lap's end shows that end. With laps of 1 second, a jump from 0.4 to 2.5
        // ends laps 0 and 1 here, then shows lap 2 at a half below.
        ShowLap(time);
        if (!GoesOn(run)) return;
        // A backward lap runs from t = 1 down, so it needs neither CarryOn nor Undo first.
        if (IsBackward(++_lap)) continue;
        loop == Loop::Incremental ? CarryOn() : Undo();
        if (!GoesOn(run)) return;
    }
    ShowLap(time);
    if (GoesOn(run)) Call(onChange);
    if (!GoesOn(run) || !_ending) return;

    _ended = true;
    Call(onEnd);
}

void Animation::BackTo(double time) {
    if (!_begun || !IsAlive() || time + Time::kTolerance >= Length()) return;
    // Back within the delay it counts as not begun, so onBegin is called again on the way forward.
    if (time < delay) return Reset(false);
    ++_run;
    _ending = _ended = false;
    _lap = LapAt(time);
    ShowLap(time);
}

void Animation::Reset(bool carryOn) {
    ++_run;
    _time = 0;
    _lap = 0;
    _ending = _ended = false;
    // The exchange comes first so that _begun is cleared even when there is nothing to undo.
    if (std::exchange(_begun, false) && _hasStart && IsAlive()) carryOn ? CarryOn() : Undo();
}

void Animation::ShowLap(double time) {
    const double within = time - delay - _lap * _seconds;
    // With a length of zero this is true at once, which also avoids dividing by zero below.
    const bool isOver = within + Time::kTolerance >= _seconds;
    const auto played = static_cast<float>(isOver ? 1 : std::max(within, 0.0) / _seconds);
    const float t = IsBackward(_lap) ? 1 - played : played;
    Guarded([&] { Show(curve ? curve(t) : Eased(ease, t)); });
}

}  // namespace tween
