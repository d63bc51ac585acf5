/*
 * Builds a box from tables of corners and faces. Every face gets four vertices of its own, because
 * neighbouring faces share positions but not normals; that makes 24 vertices and 36 triangle
 * indices.
 */
#include "framework/utility/cube_mesh.h"

namespace Kestrum::Utility {
namespace {

struct Face {
    int corners[4];
    Vec3 normal;
};

// Corners 0 to 3 are the bottom and 4 to 7 the top.
constexpr Vec3 kCorners[] = {{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1},
                             {-1, 1, 1},  {1, 1, 1},  {1, 1, -1},  {-1, 1, -1}};
constexpr Face kFaces[] = {{{0, 1, 2, 3}, {0, -1, 0}}, {{7, 4, 0, 3}, {-1, 0, 0}}, {{4, 5, 1, 0}, {0, 0, 1}},
                           {{6, 7, 3, 2}, {0, 0, -1}}, {{5, 6, 2, 1}, {1, 0, 0}},  {{7, 6, 5, 4}, {0, 1, 0}}};
constexpr Vec2 kFaceCoordinates[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
constexpr int kFaceTriangles[] = {3, 1, 0, 3, 2, 1};

}  // namespace

Mesh CreateCube(Vec3 size, bool /*save*/) {
    Mesh mesh;
    for (const Face& face : kFaces) {
        // Must be read before this face's vertices are added: the second face starts at 4, so its
        // first triangle is 7, 5, 4.
        const int first = static_cast<int>(mesh.vertices.size());
        for (const int vertex : kFaceTriangles) mesh.triangles.push_back(first + vertex);
        for (const Vec2 coordinates : kFaceCoordinates) mesh.textureCoordinates.push_back(coordinates);
        for (const int corner : face.corners) {
            // The table spans -1 to 1, hence the half: size {2, 4, 6} puts corner 0 at {-1, -2,
            // 3}.
            mesh.vertices.push_back(kCorners[corner] * size / 2.f);
            mesh.normals.push_back(face.normal);
        }
    }
    return mesh;
}

}  // namespace Kestrum::Utility
