#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

/// Boxes that move in one plane, in fixed steps of game time.
namespace physics {

/// One bit for each layer of objects.
using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// Downward, in units a second squared. There is none until it is set.
float Gravity();
void SetGravity(float gravity);

/// The solid boxes that reach into an upright box. The answer holds until the next call.
std::span<Collider* const> OverlapBox(Vec3 centre, Vec3 halfSize, LayerMask layers = kAllLayers);

struct Hit {
    Collider* collider = nullptr;
    Vec3 point{0};
    float distance = 0;
};

/// The first solid box that a ray enters within `reach`. The direction is one unit long.
std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float reach, LayerMask layers = kAllLayers);

/// The frame's step: runs the fixed steps that are due, each followed by its overlaps.
void Advance();

}  // namespace physics
