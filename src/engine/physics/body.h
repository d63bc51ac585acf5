#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace physics {

/// Lets an object fall and be pushed in the x-y plane, turning about z. The object follows the body, and the
/// body follows when code or a tween moves the object. Its parents must stand still and unturned.
class Body final : public Component {
public:
    explicit Body(bool frozen = false, float spinDamping = 0) : _frozen(frozen), _spinDamping(spinDamping) {}

    /// A frozen body has no speed, and nothing but code moves it. Others still rest on it.
    bool IsFrozen() const { return _frozen; }
    void SetFrozen(bool frozen);

    /// In units a second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Turns the body during the next step; positive is anticlockwise.
    void AddTorque(float torque);

    /// It has come to rest, or is frozen.
    bool IsStill() const;

private:
    friend class Collider;
    friend class Simulation;

    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroy() override;

    /// Puts the body where its object is, if something else has moved that.
    void FollowObject();
    void PlaceAtObject();
    /// Puts the object where the body is. False when it was there already.
    bool LeadObject();
    void WakeNeighbours();

    b2Body* _body = nullptr;
    bool _frozen;
    float _spinDamping;
    /// The object's local place when the two last agreed, and the body's x, y and angle then.
    Vec3 _position{0};
    float _degrees = 0;
    Vec3 _pose{0};
};

}  // namespace physics
