#pragma once

#include "engine/core/component.h"

namespace physics {
class Body;
}
namespace render {
class Model;
class Shape;
}  // namespace render

/// What makes a cube feel alive: it stretches and streaks as it dives, squashes and raises dust when it hits,
/// pops when it is made, and shakes its head when it cannot go. Only the model is deformed; the body and the
/// rules never notice.
class CubeMotion final : public Component {
public:
    /// For an object with a body, whose child carries the model.
    static CubeMotion& AddTo(Object& cube, render::Model& model);

    void Dive();
    void Pop();
    void Shake();

private:
    /// A damped spring that comes to rest at 0.
    struct Spring {
        float value = 0;
        float speed = 0;

        /// Pulls toward `target` for that long; `rate` in radians a second, and `decay` how fast a swing
        /// dies.
        void Advance(float target, float seconds, float rate, float decay);
        bool IsAtRest() const { return value == 0 && speed == 0; }
    };

    void OnEnabled() override;
    void OnFrame() override;

    void Hit(float speed);
    void Streak(float seconds);
    void Deform();

    physics::Body* _body = nullptr;
    render::Model* _model = nullptr;
    render::Shape* _trail = nullptr;

    /// Shares of the cube's side: how much taller than wide it is, and how much larger all round.
    Spring _stretch;
    Spring _swell;
    /// Sideways, in world units.
    Spring _shake;
    float _fallSpeed = 0;
    bool _isDiving = false;
    float _trailLength = 0;
};
