/*
 * Keeps the live cameras in the order they were enabled, and converts between world and canvas
 * points. WorldToCanvas and ToWorld share one magnification and centre, so they undo each other;
 * rays are built on ToWorld.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <vector>

#include "engine/core/display.h"
#include "engine/core/object.h"
#include "engine/core/per_run.h"

namespace render {
namespace {

PerRun<std::vector<Camera*>> live;

}  // namespace

Camera* Camera::Main() {
    return live->empty() ? nullptr : live->back();
}

Vec2 Camera::ToCanvas(Vec3 world) const {
    const Vec4 projected = WorldToCanvas() * Vec4(world, 1);
    // A point level with the camera has no projection, and dividing by its depth of 0 would give
    // infinities.
    return projected.w == 0 ? centre : Vec2(projected) / projected.w;
}

Vec3 Camera::ToWorld(Vec2 canvas, float depth) const {
    return GetObject().ToWorld(Vec3((canvas - centre) / Magnification(), 1) * depth);
}

Ray Camera::RayThrough(Vec2 canvas) const {
    const Vec3 eye = GetObject().WorldPosition();
    return {eye, glm::normalize(ToWorld(canvas, 1) - eye)};
}

Vec3 Camera::Forward() const {
    return RayThrough(centre).direction;
}

Mat4 Camera::WorldToCanvas() const {
    // With magnification m, a point (x, y, z) before the camera becomes (m * x + centre.x * z, m *
    // y + centre.y * z, 0, z). Dividing by w then adds the centre unscaled at every depth.
    Mat4 projection(0);
    projection[0].x = projection[1].y = Magnification();
    projection[2] = Vec4(centre, 0, 1);
    return projection * glm::inverse(GetObject().LocalToWorld());
}

void Camera::OnEnabled() {
    live->push_back(this);
}

void Camera::OnDisabled() {
    std::erase(*live, this);
}

float Camera::Magnification() const {
    return Display::kLeastHeight / 2 / std::tan(glm::radians(fieldOfView) / 2);
}

}  // namespace render
