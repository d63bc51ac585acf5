#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Kestrum::Utility {

struct Mesh {
    std::vector<Vec3> vertices;
    /// Three vertex indices for each.
    std::vector<int> triangles;
    std::vector<Vec3> normals;
    std::vector<Vec2> textureCoordinates;
};

/// A box about the origin, with four vertices to a face. `save` has no effect.
Mesh CreateCube(Vec3 size, bool save = false);

}  // namespace Kestrum::Utility
