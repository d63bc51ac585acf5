#include "engine/tween/timeline.h"

#include <algorithm>
#include <utility>

namespace tween {

Timeline::Timeline(Owner target) : Animation(target, 0) {
    ease = Ease::Linear;
}

bool Timeline::IsWithin(const Animation& animation) const {
    for (const Animation* each = this; each; each = each->_parent) {
        if (each == &animation) return true;
    }
    return false;
}

void Timeline::AddAtEnd(std::unique_ptr<Animation> step) {
    Add(_seconds, std::move(step));
}

void Timeline::AddBesideLast(std::unique_ptr<Animation> step) {
    Add(_steps.empty() ? 0 : _steps.back().start, std::move(step));
}

void Timeline::Add(double start, std::unique_ptr<Animation> step) {
    if (step->IsEndless()) step->laps = 1;
    step->_parent = this;
    _seconds = std::max(_seconds, start + step->Length());
    _steps.push_back({start, std::move(step)});
}

// The steps are walked by index, because a callback may add to them.
void Timeline::Show(float progress) {
    const unsigned run = _run;
    const double time = progress * _seconds;
    if (time < std::exchange(_shown, time)) {
        for (std::size_t i = _steps.size(); i-- > 0 && GoesOn(run);) {
            _steps[i].animation->BackTo(time - _steps[i].start);
        }
        return;
    }
    for (std::size_t i = 0, count = _steps.size(); i < count && GoesOn(run); ++i) {
        _steps[i].animation->RunTo(time - _steps[i].start);
    }
}

// Last step first, so that a value that several steps move ends up as the first of them found it.
void Timeline::ResetSteps(bool carryOn) {
    const unsigned run = _run;
    _shown = 0;
    for (std::size_t i = _steps.size(); i-- > 0 && GoesOn(run);) _steps[i].animation->Reset(carryOn);
}

}  // namespace tween
