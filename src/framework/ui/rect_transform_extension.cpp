/*
 * Reads and places an object's rectangle by its size, pivot and anchors. The corner setters all go
 * through PutCorner, which turns a corner's position into one for the pivot, and both visibility
 * checks count the corners that fall on the screen.
 */
#include "framework/ui/rect_transform_extension.h"

#include <algorithm>
#include <array>

#include "engine/core/display.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace RectTransformExtension {
namespace {

constexpr std::array kCorners{At::BottomLeft, At::TopLeft, At::TopRight, At::BottomRight};

// Corners and pivots are fractions of the size. To put corner (1, 1) of a 100 by 40 rectangle with
// pivot (0.5, 0.5) at (200, 100), the pivot goes to (150, 80). The offset takes no account of
// scale or rotation.
void PutCorner(Object& trans, Vec2 corner, Vec2 position) {
    SetPositionOfPivot(trans, position + (trans.Pivot() - corner) * trans.Size());
}

std::size_t CountCornersVisibleFrom(const Object& trans, const render::Camera* camera) {
    const Box rect = trans.Rect();
    const Box screen = Display::Bounds();
    return std::ranges::count_if(kCorners, [&](Vec2 corner) {
        const Vec3 world = trans.ToWorld(Vec3(rect.min + corner * rect.Size(), 0));
        // Without a camera, world coordinates are taken as canvas coordinates already.
        const Vec2 point = camera ? camera->ToCanvas(world) : Vec2(world);
        // The extra comparisons leave out the right and top edges, so a corner exactly on either
        // counts as off the screen.
        return screen.Contains(point) && point.x < screen.max.x && point.y < screen.max.y;
    });
}

}  // namespace

void SetDefaultScale(Object& trans) {
    trans.SetScale(1);
}

void SetPivotAndAnchors(Object& trans, Vec2 aVec) {
    trans.SetPivot(aVec);
    trans.SetAnchors(aVec, aVec);
}

void SetPivot(Object& trans, Vec2 pivot) {
    // Finds where the new pivot point lies in the parent now, before the pivot changes. Going
    // through the matrix takes in rotation and scale; moving the object to that point afterwards
    // cancels the shift that the new pivot would cause.
    const Vec3 newPlace = trans.LocalToParent() * Vec4((pivot - trans.Pivot()) * trans.Size(), 0, 1);
    trans.SetPivot(pivot);
    trans.SetLocalPosition(newPlace);
}

Vec2 GetSize(const Object& trans) {
    return trans.Size();
}
float GetWidth(const Object& trans) {
    return trans.Size().x;
}
float GetHeight(const Object& trans) {
    return trans.Size().y;
}

void SetSize(Object& trans, Vec2 newSize) {
    trans.SetSize(newSize);
}
void SetWidth(Object& trans, float w) {
    trans.SetSize({w, GetHeight(trans)});
}
void SetHeight(Object& trans, float h) {
    trans.SetSize({GetWidth(trans), h});
}

void SetPositionOfPivot(Object& trans, Vec2 newPos) {
    trans.SetLocalPosition(Vec3(newPos, trans.LocalPosition().z));
}
void SetLeftBottomPosition(Object& trans, Vec2 newPos) {
    PutCorner(trans, At::BottomLeft, newPos);
}
void SetLeftTopPosition(Object& trans, Vec2 newPos) {
    PutCorner(trans, At::TopLeft, newPos);
}
void SetRightBottomPosition(Object& trans, Vec2 newPos) {
    PutCorner(trans, At::BottomRight, newPos);
}
void SetRightTopPosition(Object& trans, Vec2 newPos) {
    PutCorner(trans, At::TopRight, newPos);
}

void SetAnchorPosition(Object& trans, std::optional<float> x, std::optional<float> y) {
    const Vec2 old = trans.AnchoredPosition();
    trans.SetAnchoredPosition({x.value_or(old.x), y.value_or(old.y)});
}

bool IsFullyVisibleFrom(const Object& trans, const render::Camera* camera) {
    return CountCornersVisibleFrom(trans, camera) == kCorners.size();
}

bool IsVisibleFrom(const Object& trans, const render::Camera* camera) {
    // Looks at corners only: a rectangle that covers the whole screen with all its corners outside
    // counts as not visible.
    return CountCornersVisibleFrom(trans, camera) > 0;
}

}  // namespace RectTransformExtension
