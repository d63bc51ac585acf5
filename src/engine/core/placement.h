#pragma once

#include "engine/core/math.h"

/// Points of a rectangle as fractions of it, for anchors and pivots.
namespace At {
constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace At

/// Where an object is: position, rotation and scale within its parent, and a rectangle.
///
/// x runs right, y up and z away from the viewer. On a canvas, world space is canvas units from the centre of
/// the screen. The rectangle hangs between two anchors, given as fractions of the parent's rectangle; its
/// size is the anchors' span plus the extra size, and the object's origin is its pivot. Objects of the 3D
/// world leave the rectangle empty, and then position and anchored position are the same.
class Placement {
public:
    Vec3 LocalPosition() const { return _offset + Vec3(AnchorPoint(), 0); }
    void SetLocalPosition(Vec3 position) { _offset = position - Vec3(AnchorPoint(), 0); }
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);

    /// Angles in degrees; positive z turns anticlockwise. Local angles read back as they were set.
    Vec3 LocalRotation() const { return _rotation; }
    void SetLocalRotation(Vec3 degrees) { _rotation = degrees; }
    Vec3 WorldRotation() const;
    void SetWorldRotation(Vec3 degrees);

    Vec3 Scale() const { return _scale; }
    void SetScale(Vec3 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = Vec3(scale); }

    Mat4 LocalToParent() const;
    Mat4 LocalToWorld() const;
    Vec3 ToWorld(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 world) const;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vec2 anchor) { _anchorMin = anchor; }
    void SetAnchorMax(Vec2 anchor) { _anchorMax = anchor; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    /// The pivot's distance from its place between the anchors.
    Vec2 AnchoredPosition() const { return _offset; }
    void SetAnchoredPosition(Vec2 position) { _offset = Vec3(position, _offset.z); }
    Vec2 ExtraSize() const { return _extraSize; }
    void SetExtraSize(Vec2 size) { _extraSize = size; }

    Vec2 Size() const;
    /// Resizes about the pivot.
    void SetSize(Vec2 size) { _extraSize += size - Size(); }
    /// The rectangle in the object's own space, and the box around it in world space.
    Box Rect() const;
    Box WorldRect() const { return Rect().Transformed(LocalToWorld()); }

    /// Gives the rectangle a fixed size, with its centre that far from a point of the parent.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Makes the rectangle fill the parent's, less a margin on each side.
    void Stretch(Vec2 margin = Vec2(0));

protected:
    explicit Placement(const Placement* within) : _within(within) {}
    ~Placement() = default;

    void PlaceLike(const Placement& other);
    /// Changes the parent and keeps the world position.
    void PlaceWithin(const Placement& parent);

private:
    Vec2 AnchorPoint() const;
    glm::mat3 WorldRotationMatrix() const;

    const Placement* _within;
    Vec3 _offset{0};
    Vec3 _rotation{0};
    Vec3 _scale{1};
    Vec2 _anchorMin = At::Centre;
    Vec2 _anchorMax = At::Centre;
    Vec2 _pivot = At::Centre;
    Vec2 _extraSize{0};
};
