#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace render {

/// The surface of a bevelled box of any size: the eight parts of a ball, pulled apart to the corners and
/// joined. A point lies at `corner * (size / 2 - bevel) + normal * bevel`.
struct BoxMesh {
    struct Point {
        /// -1 or 1 on each axis.
        Vec3 corner;
        Vec3 normal;
    };

    static constexpr int kMostSteps = 5;
    static constexpr int kMostPoints = 8 * (kMostSteps + 1) * (kMostSteps + 2) / 2;

    /// The mesh whose bevels bend in that many steps, from 1 to kMostSteps.
    static const BoxMesh& WithSteps(int steps);

    std::vector<Point> points;
    /// Anticlockwise when seen from outside.
    std::vector<std::array<std::uint32_t, 3>> faces;
};

}  // namespace render
