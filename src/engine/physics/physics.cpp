/*
 * Answers questions about the live boxes and hands the frame's game time to the simulation. Box2D
 * knows only the x-y plane, so depth is dealt with here: OverlapBox sifts Box2D's finds by z, and
 * CastRay does its own test in three dimensions. CastRay reads the objects themselves, while
 * OverlapBox must first bring the bodies to them.
 */
#include "engine/physics/physics.h"

#include <cmath>

#include "engine/core/scenes.h"
#include "engine/physics/simulation.h"

namespace physics {
namespace {

bool IsIn(LayerMask layers, const Collider& collider) {
    return (layers & MaskOf(collider.GetObject().Layer())) != 0;
}

/// How far along a ray it enters a box about the origin; nothing when it misses, or starts inside.
std::optional<float> Entry(Vec3 origin, Vec3 direction, Vec3 halfSize) {
    float enter = -INFINITY;
    float leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray along the faces never crosses them: it misses, or this axis sets no limit.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        // From x -5 in direction 1, a box of half size 1 has its middle at 5 and is crossed from 4
        // to 6. The ray is inside the box where the spans of the axes overlap.
        const float middle = -origin[axis] / direction[axis];
        const float half = halfSize[axis] / std::abs(direction[axis]);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

float Gravity() {
    return -Simulation::Current().world.GetGravity().y;
}

void SetGravity(float gravity) {
    Simulation::Current().world.SetGravity({0, -gravity});
}

std::span<Collider* const> OverlapBox(Vec3 centre, Vec3 halfSize, LayerMask layers) {
    Simulation& simulation = Simulation::Current();
    simulation.FollowObjects();
    // This is the simulation's own list, sifted in place. A step that looks for overlaps refills
    // it too.
    auto& found = simulation.Within(halfSize, b2Transform({centre.x, centre.y}, b2Rot(0)));
    std::erase_if(found, [&](const Collider* collider) {
        const float apart = std::abs(collider->GetObject().WorldPosition().z - centre.z);
        return !IsIn(layers, *collider) || apart > halfSize.z + collider->Size().z / 2;
    });
    return found;
}

std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float reach, LayerMask layers) {
    std::optional<Hit> nearest;
    for (Collider* collider : Simulation::Current().colliders) {
        if (!IsIn(layers, *collider)) continue;
        const Object& object = collider->GetObject();
        // A rotation's transpose undoes it, which puts the ray in the box's own frame, where the
        // box is upright.
        const glm::mat3 turnBack = glm::transpose(RotationMatrix(object.LocalRotation()));
        const auto distance =
            Entry(turnBack * (origin - object.WorldPosition()), turnBack * direction, collider->Size() / 2.f);
        if (!distance || *distance > reach) continue;
        // Later boxes must now be at least as near, so the last hit kept is the nearest.
        reach = *distance;
        nearest = Hit{collider, origin + direction * reach, reach};
    }
    return nearest;
}

void Advance() {
    // Time that passes while the scenes are held is not made up afterwards.
    if (!Scenes::IsHeld()) Simulation::Current().Advance(Time::GameDelta());
}

}  // namespace physics
