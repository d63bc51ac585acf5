#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

class b2Fixture;

namespace physics {

class Body;

/// A solid box about its object's origin, for as long as it is live. Add the object's Body first. The
/// object's scale does not change it, and its depth matters to queries alone. Nothing bounces.
class Collider final : public Component {
public:
    Collider(Vec3 size, float friction) : _size(size), _friction(friction) {}

    Vec3 Size() const { return _size; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Vec3 _size;
    float _friction;
    Body* _body = nullptr;
    b2Fixture* _fixture = nullptr;
};

/// A box about its object's origin that stops nothing, and reports the solid boxes of other objects in it.
/// Add the object's Body first.
class Trigger final : public Component {
public:
    explicit Trigger(Vec2 size) : _size(size) {}

    /// Raised after every step for each box that it overlaps, at rest or not. Triggers take their turns in
    /// the order in which they became live. Listeners may change any body or box.
    Event<Collider&> overlapping;

private:
    friend class Simulation;

    void OnEnabled() override;
    void OnDisabled() override;

    Vec2 _size;
    Body* _body = nullptr;
};

}  // namespace physics
