/*
 * Keeps a Box2D body and its object in the same place, whichever of the two has moved. Before a
 * step, FollowObject carries a move of the object over to the body; after it, LeadObject carries
 * the body's motion back. Each compares with the place remembered from the last agreement, so both
 * must renew it.
 */
#include "engine/physics/body.h"

#include "engine/core/object.h"
#include "engine/physics/simulation.h"

namespace physics {
namespace {

constexpr float kFullTurn = 360;

Vec3 PoseOf(const b2Body& body) {
    return {body.GetPosition().x, body.GetPosition().y, body.GetAngle()};
}

}  // namespace

void Body::SetFrozen(bool frozen) {
    // Before OnCreate there is no Box2D body: the flag is merely kept, and OnCreate picks the type
    // from it.
    if (std::exchange(_frozen, frozen) == frozen || !_body) return;
    _body->SetType(frozen ? b2_staticBody : b2_dynamicBody);
    WakeNeighbours();
}

Vec2 Body::Velocity() const {
    return {_body->GetLinearVelocity().x, _body->GetLinearVelocity().y};
}

void Body::SetVelocity(Vec2 velocity) {
    _body->SetLinearVelocity({velocity.x, velocity.y});
}

void Body::AddTorque(float torque) {
    _body->ApplyTorque(torque, true);
}

bool Body::IsStill() const {
    return _frozen || !_body->IsAwake();
}

void Body::OnCreate() {
    b2BodyDef definition;
    definition.type = _frozen ? b2_staticBody : b2_dynamicBody;
    definition.angularDamping = _spinDamping;
    definition.enabled = false;
    _body = Simulation::Current().world.CreateBody(&definition);
}

void Body::OnEnabled() {
    // The object may have moved while the body was off, as FollowObject runs only for bodies in
    // the simulation's list.
    PlaceAtObject();
    _body->SetEnabled(true);
    Simulation::Current().bodies.push_back(this);
    WakeNeighbours();
}

void Body::OnDisabled() {
    WakeNeighbours();
    _body->SetEnabled(false);
    std::erase(Simulation::Current().bodies, this);
}

void Body::OnDestroy() {
    Simulation::Current().world.DestroyBody(std::exchange(_body, nullptr));
}

void Body::FollowObject() {
    const Object& object = GetObject();
    if (object.LocalPosition() == _position && object.LocalRotation().z == _degrees) return;
    // Once for what rested on the body at the old place, and once more for what it meets at the
    // new one.
    WakeNeighbours();
    PlaceAtObject();
    WakeNeighbours();
}

void Body::PlaceAtObject() {
    const Object& object = GetObject();
    _position = object.LocalPosition();
    _degrees = object.LocalRotation().z;
    const Vec3 world = object.WorldPosition();
    _body->SetTransform({world.x, world.y}, glm::radians(_degrees));
    _pose = PoseOf(*_body);
}

bool Body::LeadObject() {
    const Vec3 pose = PoseOf(*_body);
    // A body that slept through the step has exactly the same pose, and so does not cause a new
    // search for overlaps.
    if (std::exchange(_pose, pose) == pose) return false;
    Object& object = GetObject();
    const Vec3 parent = object.Parent() ? object.Parent()->WorldPosition() : Vec3(0);
    // Parents are unturned, so subtracting is enough: a body at x 5 under a parent at x 2 gets the
    // local x 3. Depth is unknown to Box2D and stays as it was.
    object.SetLocalPosition(Vec3(Vec2(pose) - Vec2(parent), _position.z));
    // Box2D's angle grows with every turn, while the object's stays from 0 up to 360: 450 degrees
    // become 90, and -90 become 270.
    object.SetLocalRotation(Vec3(Vec2(object.LocalRotation()), glm::mod(glm::degrees(pose.z), kFullTurn)));
    // Read back from the object, so that the next FollowObject finds them equal and does not take
    // this move for someone else's.
    _position = object.LocalPosition();
    _degrees = object.LocalRotation().z;
    return true;
}

// Box2D wakes nothing when a body is put somewhere, which would leave a sleeper hanging in the air.
void Body::WakeNeighbours() {
    Simulation& simulation = Simulation::Current();
    simulation.changed = true;
    _body->SetAwake(true);
    for (const b2Fixture* own = _body->GetFixtureList(); own; own = own->GetNext()) {
        b2AABB area;
        own->GetShape()->ComputeAABB(&area, _body->GetTransform(), 0);
        simulation.Near(area, [](b2Fixture& fixture) { fixture.GetBody()->SetAwake(true); });
    }
}

}  // namespace physics
