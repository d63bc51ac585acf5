#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"

namespace tween {

/// What a Tween refers to: the timing, the loops and the callbacks. A subclass says what moves.
///
/// A callback may kill, complete or restart any animation, the calling one included. So the state is brought
/// up to date before each callback, and a run goes on after one only if no other run has overtaken it.
/// Nothing is freed before Sweep.
class Animation : public Tracked {
public:
    /// Shared, so that a callback may replace itself while it runs.
    using Hook = std::shared_ptr<const Callback>;

    Animation(Owner target, float seconds);

    Ease ease = Ease::OutQuad;
    Curve curve;
    float delay = 0;
    Clock clock = Clock::Game;
    bool relative = false;
    int laps = 1;
    Loop loop = Loop::Restart;
    std::string id;
    Hook onBegin;
    Hook onChange;
    Hook onEnd;

    const Owner& Target() const { return _target; }
    void AddOwner(Owner owner) { _otherOwners.push_back(owner); }
    /// The delay and all laps; infinite when endless.
    double Length() const;
    bool IsRunning() const { return !_ended && IsAlive(); }

    /// Runs for one frame of its own clock.
    void Advance();
    void Kill() { _killed = true; }
    void Complete();
    void Pause() { _paused = true; }
    void Restart();

private:
    friend class Timeline;

    /// Takes the start value, once.
    virtual void ReadStart() {}
    /// Shows the value at that eased progress: 0 is the start and 1 the end.
    virtual void Show(float progress) = 0;
    /// Puts back what it first started from.
    virtual void Undo() { Show(0); }
    /// Makes the next lap start where this one has ended.
    virtual void CarryOn() {}

    bool IsAlive() const;
    bool IsEndless() const { return laps < 0 && _seconds > 0; }
    bool IsBackward(int lap) const { return loop == Loop::BackAndForth && lap % 2 == 1; }
    /// Whether the run of that number is still the latest, and has something left to do.
    bool GoesOn(unsigned run) const { return run == _run && IsRunning(); }
    int LapAt(double time) const;

    /// Moves on to a time, counted from before the delay, and calls what is due on the way.
    void RunTo(double time);
    /// Moves back to an earlier time, with no callback.
    void BackTo(double time);
    /// Makes it ready to run again, from its first value or from where it stands.
    void Reset(bool carryOn);
    void ShowLap(double time);

    Owner _target;
    std::vector<Owner> _otherOwners;
    const Animation* _parent = nullptr;
    double _seconds;
    double _time = 0;
    std::uint64_t _startFrame = Time::Frame();
    unsigned _run = 0;
    int _lap = 0;
    bool _hasStart = false;
    bool _begun = false;
    bool _ending = false;
    bool _ended = false;
    bool _paused = false;
    bool _killed = false;
};

/// Adds an animation to those that the frame runs.
Tween Start(std::unique_ptr<Animation> animation);

}  // namespace tween
