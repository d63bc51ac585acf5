#include "engine/physics/simulation.h"

#include <cmath>

#include "engine/core/failure.h"
#include "engine/core/object.h"
#include "engine/core/per_run.h"

namespace physics {
namespace {

constexpr double kStepSeconds = Time::kFrameSeconds;
/// Short slices keep a tall stack stiff under a hard blow. A cube that lands at full speed stops against a
/// stack within the slice in which it strikes, and runs on into the stack for the rest of that slice: with
/// eight, never so far that it would be seen to sink into the cube below.
constexpr int kSlices = 8;
constexpr int kVelocityRounds = 12;
constexpr int kPositionRounds = 6;
/// A body faster than this is swept along its path, so that it stops on a surface instead of in it.
constexpr float kSweepSpeed = 2;

PerRun<Simulation> current;

}  // namespace

Simulation& Simulation::Current() {
    return *current;
}

b2PolygonShape BoxShape(Vec2 halfSize) {
    const Vec2 core = halfSize - (b2_polygonRadius - b2_linearSlop / 2);
    b2PolygonShape shape;
    shape.SetAsBox(core.x, core.y);
    return shape;
}

void Simulation::FollowObjects() {
    for (Body* body : bodies) body->FollowObject();
}

void Simulation::Advance(double seconds) {
    if (seconds <= 0) return;
    // A frame of about one step gets exactly one, so jitter never shows as a skipped and a doubled step. The
    // difference is made up only when it has grown to a whole step.
    const double length = seconds / kStepSeconds;
    double steps = std::round(length);
    _owed += length - steps;
    const double makeUp = std::max(std::trunc(_owed), -steps);
    _owed -= makeUp;
    for (steps += makeUp; steps > 0; --steps) Step();
}

void Simulation::Step() {
    FollowObjects();
    for (int slice = 0; slice < kSlices; ++slice) {
        for (Body* body : bodies) {
            body->_body->SetBullet(body->_body->GetLinearVelocity().LengthSquared() >
                                   kSweepSpeed * kSweepSpeed);
        }
        world.Step(static_cast<float>(kStepSeconds / kSlices), kVelocityRounds, kPositionRounds);
    }
    for (Body* body : bodies) changed |= body->LeadObject();

    if (std::exchange(changed, false)) FindOverlaps();
    for (const Overlap& overlap : _overlaps) {
        const auto& [trigger, other] = overlap;
        if (!trigger || !other || !trigger->IsLive() || !other->IsLive()) continue;
        Guarded([&overlap] { overlap.trigger->overlapping(*overlap.other); });
    }
}

// Asked of the world rather than left to Box2D's sensors, which lag a step and overlook sleeping bodies.
void Simulation::FindOverlaps() {
    _overlaps.clear();
    for (Trigger* trigger : triggers) {
        for (Collider* other : Within(trigger->_size / 2.f, trigger->_body->_body->GetTransform())) {
            if (&other->GetObject() != &trigger->GetObject()) _overlaps.push_back({trigger, other});
        }
    }
}

std::vector<Collider*>& Simulation::Within(Vec2 halfSize, const b2Transform& place) {
    const b2PolygonShape shape = BoxShape(halfSize);
    b2AABB area;
    shape.ComputeAABB(&area, place, 0);
    _found.clear();
    Near(area, [&](b2Fixture& fixture) {
        if (b2TestOverlap(&shape, 0, fixture.GetShape(), 0, place, fixture.GetBody()->GetTransform())) {
            _found.push_back(reinterpret_cast<Collider*>(fixture.GetUserData().pointer));
        }
    });
    return _found;
}

}  // namespace physics
