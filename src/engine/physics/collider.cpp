/*
 * Gives a live Collider a Box2D fixture on its object's body, and enters a live Trigger in a list
 * that the simulation checks against those fixtures. Both mark the world as changed when they come
 * or go, so that the next step looks for overlaps again.
 */
#include "engine/physics/collider.h"

#include <stdexcept>

#include "engine/core/object.h"
#include "engine/physics/simulation.h"

namespace physics {
namespace {

constexpr float kDensity = 1;

Body& BodyOf(const Object& object) {
    Body* body = object.Get<Body>();
    if (!body) throw std::logic_error("\"" + object.Name() + "\" has a box but no body");
    return *body;
}

}  // namespace

// A fixture has no switch, so it exists only while the box is live.
void Collider::OnEnabled() {
    _body = &BodyOf(GetObject());
    const b2PolygonShape shape = BoxShape(Vec2(_size) / 2.f);
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = kDensity;
    definition.friction = _friction;
    // Simulation::Within reads this back to get from a fixture to its Collider.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    // The object may have moved since the last step, and the fixture must appear where it is now.
    _body->FollowObject();
    _fixture = _body->_body->CreateFixture(&definition);
    _body->WakeNeighbours();
    Simulation::Current().colliders.push_back(this);
}

void Collider::OnDisabled() {
    if (!_fixture) return;
    // Comes first, because the area to wake is taken from the fixtures that the body still has.
    _body->WakeNeighbours();
    _body->_body->DestroyFixture(std::exchange(_fixture, nullptr));
    std::erase(Simulation::Current().colliders, this);
}

void Trigger::OnEnabled() {
    _body = &BodyOf(GetObject());
    Simulation::Current().triggers.push_back(this);
    Simulation::Current().changed = true;
}

void Trigger::OnDisabled() {
    std::erase(Simulation::Current().triggers, this);
    Simulation::Current().changed = true;
}

}  // namespace physics
