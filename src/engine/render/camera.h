#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace render {

struct Ray {
    Vec3 origin{0};
    /// One unit long.
    Vec3 direction{0, 0, 1};
};

/// A view of the 3D world in perspective, along its object's z axis. A positive rotation about x looks down.
class Camera final : public Component {
public:
    explicit Camera(float degrees = 60) : fieldOfView(degrees) {}

    /// The camera that the world is drawn with: of those that are live, the last to become so. Null for none.
    static Camera* Main();

    /// In degrees, over the height of the shortest display. A taller one shows more, at the same scale.
    float fieldOfView;
    /// The canvas point that the camera looks straight at. Moving it slides the picture without tilting it.
    Vec2 centre{0};

    /// Where a point in front of the camera shows on the canvas.
    Vec2 ToCanvas(Vec3 world) const;
    /// The point behind a canvas point that lies `depth` units ahead of the camera.
    Vec3 ToWorld(Vec2 canvas, float depth) const;
    Ray RayThrough(Vec2 canvas) const;
    Vec3 Forward() const;

    /// Gives a point's depth as w, and its canvas point as x / w and y / w.
    Mat4 WorldToCanvas() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// The canvas units that one world unit takes at a depth of 1.
    float Magnification() const;
};

}  // namespace render
