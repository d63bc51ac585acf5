#pragma once

#include <memory>
#include <vector>

#include "engine/tween/animation.h"

namespace tween {

/// The animation behind a Sequence: it owns its steps and runs each from its own moment.
class Timeline final : public Animation {
public:
    explicit Timeline(Owner target);

    /// Whether this is that animation, or one of its steps at any depth.
    bool IsWithin(const Animation& animation) const;

    void AddAtEnd(std::unique_ptr<Animation> step);
    void AddBesideLast(std::unique_ptr<Animation> step);

private:
    struct Step {
        double start;
        std::unique_ptr<Animation> animation;
    };

    void Show(float progress) override;
    void Undo() override { ResetSteps(false); }
    void CarryOn() override { ResetSteps(true); }

    void Add(double start, std::unique_ptr<Animation> step);
    void ResetSteps(bool carryOn);

    std::vector<Step> _steps;
    double _shown = 0;
};

}  // namespace tween
