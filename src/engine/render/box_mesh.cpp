#include "engine/render/box_mesh.h"

#include <cmath>
#include <numbers>

namespace render {
namespace {

constexpr int kCorners = 8;

/// A corner's number has a bit for each axis on whose positive side it lies. A point of its patch is named
/// by how many steps its normal leans toward each axis; those add up to the mesh's steps.
class Builder {
public:
    explicit Builder(int steps) : _steps(steps) {
        for (int corner = 0; corner < kCorners; ++corner) AddPoints(corner);
        for (int corner = 0; corner < kCorners; ++corner) {
            AddPatch(corner);
            for (int axis = 0; axis < 3; ++axis) {
                if (!(corner & 1 << axis)) AddEdge(corner, axis);
                if ((corner & ~(1 << axis)) == 0) AddSide(corner, axis);
            }
        }
    }

    BoxMesh mesh;

private:
    std::uint32_t IndexOf(int corner, glm::ivec3 lean) const {
        const int row = _steps - lean.x;
        return corner * (_steps + 1) * (_steps + 2) / 2 + row * (row + 1) / 2 + lean.y;
    }

    void AddPoints(int corner) {
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1) * 2.f - 1.f;
        const float stepAngle = std::numbers::pi_v<float> / 2 / static_cast<float>(_steps);
        for (int row = 0; row <= _steps; ++row) {
            for (int y = 0; y <= row; ++y) {
                const Vec3 normal = glm::sin(Vec3(_steps - row, y, row - y) * stepAngle);
                mesh.points.push_back({side, side * glm::normalize(normal)});
            }
        }
    }

    void AddPatch(int corner) {
        for (int x = 0; x < _steps; ++x) {
            for (int y = 0; x + y < _steps; ++y) {
                const int z = _steps - 1 - x - y;
                const auto right = IndexOf(corner, {x + 1, y, z}), up = IndexOf(corner, {x, y + 1, z});
                AddFace(right, up, IndexOf(corner, {x, y, z + 1}));
                if (z > 0) AddFace(right, up, IndexOf(corner, {x + 1, y + 1, z - 1}));
            }
        }
    }

    /// The bevel that runs from a corner along an axis.
    void AddEdge(int corner, int axis) {
        const auto at = [&](int end, int step) {
            glm::ivec3 lean(0);
            lean[(axis + 1) % 3] = step;
            lean[(axis + 2) % 3] = _steps - step;
            return IndexOf(corner | end << axis, lean);
        };
        for (int step = 0; step < _steps; ++step) {
            AddFace(at(0, step), at(1, step), at(1, step + 1));
            AddFace(at(0, step), at(1, step + 1), at(0, step + 1));
        }
    }

    /// The flat side across an axis, from the lowest of its corners.
    void AddSide(int corner, int axis) {
        glm::ivec3 lean(0);
        lean[axis] = _steps;
        const auto at = [&](int u, int v) {
            return IndexOf(corner | u << (axis + 1) % 3 | v << (axis + 2) % 3, lean);
        };
        AddFace(at(0, 0), at(1, 0), at(1, 1));
        AddFace(at(0, 0), at(1, 1), at(0, 1));
    }

    void AddFace(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto place = [&](std::uint32_t i) { return mesh.points[i].corner + mesh.points[i].normal; };
        // With z running away from the viewer, an anticlockwise face's cross product points inward.
        if (glm::dot(glm::cross(place(b) - place(a), place(c) - place(a)), place(a)) > 0) std::swap(b, c);
        mesh.faces.push_back({a, b, c});
    }

    int _steps;
};

}  // namespace

const BoxMesh& BoxMesh::WithSteps(int steps) {
    static const auto meshes = [] {
        std::array<BoxMesh, kMostSteps> all;
        for (int i = 0; i < kMostSteps; ++i) all[i] = Builder(i + 1).mesh;
        return all;
    }();
    return meshes[steps - 1];
}

}  // namespace render
