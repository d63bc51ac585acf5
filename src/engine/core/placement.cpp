/*
 * Works out world values by walking up the chain of parents through `_within`, afresh on each
 * call, since nothing derived is stored. Position is kept as an offset from an anchor point that
 * depends on the parent's size and pivot, so resizing a parent can move or resize its children
 * without touching them.
 */
#include "engine/core/placement.h"

Vec3 Placement::WorldPosition() const {
    return _within ? _within->ToWorld(LocalPosition()) : LocalPosition();
}

void Placement::SetWorldPosition(Vec3 position) {
    SetLocalPosition(_within ? _within->ToLocal(position) : position);
}

Vec3 Placement::WorldRotation() const {
    return RotationAngles(WorldRotationMatrix());
}

void Placement::SetWorldRotation(Vec3 degrees) {
    const glm::mat3 outer = _within ? _within->WorldRotationMatrix() : glm::mat3(1);
    // The transpose inverts a pure rotation. Without outer rotation the angles are stored as
    // given, so 370 degrees stays 370.
    _rotation =
        outer == glm::mat3(1) ? degrees : RotationAngles(glm::transpose(outer) * RotationMatrix(degrees));
}

Mat4 Placement::LocalToParent() const {
    Mat4 matrix(RotationMatrix(_rotation));
    // Scaling the columns applies scale before rotation. ToLocal must undo the steps in the
    // reverse order.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= _scale[axis];
    matrix[3] = Vec4(LocalPosition(), 1);
    return matrix;
}

Mat4 Placement::LocalToWorld() const {
    return _within ? _within->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vec3 Placement::ToLocal(Vec3 world) const {
    const Vec3 inParent = _within ? _within->ToLocal(world) : world;
    Vec3 local = glm::transpose(RotationMatrix(_rotation)) * (inParent - LocalPosition());
    for (int axis = 0; axis < 3; ++axis) local[axis] = _scale[axis] == 0 ? 0 : local[axis] / _scale[axis];
    return local;
}

void Placement::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

Vec2 Placement::Size() const {
    // Equal anchors span nothing, so the walk to the parent is spared. With anchors (0,0) and
    // (1,1), a 200x100 parent and extra size (-20,-20), the result is 180x80.
    if (!_within || _anchorMin == _anchorMax) return _extraSize;
    return _within->Size() * (_anchorMax - _anchorMin) + _extraSize;
}

Box Placement::Rect() const {
    const Vec2 size = Size();
    return {-size * _pivot, size * (1.f - _pivot)};
}

void Placement::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    SetAnchors(anchor, anchor);
    _extraSize = size;
    // Shifts from centre to pivot: with pivot (0,0) and size 100x40, the offset gains (-50,-20).
    SetAnchoredPosition(position + (_pivot - At::Centre) * size);
}

void Placement::Stretch(Vec2 margin) {
    Place(At::Centre, Vec2(0), margin * -2.f);
    // Must follow Place, which collapses both anchors to one point.
    SetAnchors(At::BottomLeft, At::TopRight);
}

void Placement::PlaceLike(const Placement& other) {
    const Placement* within = _within;
    *this = other;
    // The assignment also copies the other's parent, so this object's own is put back.
    _within = within;
}

void Placement::PlaceWithin(const Placement& parent) {
    // Read before the parent changes. Rotation and scale stay local, so their world values may
    // change.
    const Vec3 position = WorldPosition();
    _within = &parent;
    SetWorldPosition(position);
}

Vec2 Placement::AnchorPoint() const {
    if (!_within) return Vec2(0);
    // Measured from the parent's pivot, which is its origin: anchor 1 in a 200-wide parent with
    // pivot 0.5 lies at 100.
    const Vec2 fromPivot = _anchorMin + (_anchorMax - _anchorMin) * _pivot - _within->_pivot;
    return fromPivot == Vec2(0) ? fromPivot : _within->Size() * fromPivot;
}

glm::mat3 Placement::WorldRotationMatrix() const {
    return _within ? _within->WorldRotationMatrix() * RotationMatrix(_rotation) : RotationMatrix(_rotation);
}
