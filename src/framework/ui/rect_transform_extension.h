#pragma once

#include <optional>

#include "engine/core/math.h"

class Object;

namespace render {
class Camera;
}

/// The geometry of an object's rectangle.
namespace RectTransformExtension {

void SetDefaultScale(Object& trans);
void SetPivotAndAnchors(Object& trans, Vec2 aVec);
/// Changes the pivot and leaves the rectangle where it is on the screen.
void SetPivot(Object& trans, Vec2 pivot);

Vec2 GetSize(const Object& trans);
float GetWidth(const Object& trans);
float GetHeight(const Object& trans);
/// The pivot stays in place.
void SetSize(Object& trans, Vec2 newSize);
void SetWidth(Object& trans, float w);
void SetHeight(Object& trans, float h);

/// Each puts that point of the rectangle at a position within the parent.
void SetPositionOfPivot(Object& trans, Vec2 newPos);
void SetLeftBottomPosition(Object& trans, Vec2 newPos);
void SetLeftTopPosition(Object& trans, Vec2 newPos);
void SetRightBottomPosition(Object& trans, Vec2 newPos);
void SetRightTopPosition(Object& trans, Vec2 newPos);
/// Replaces only the components that are given.
void SetAnchorPosition(Object& trans, std::optional<float> x, std::optional<float> y = {});

/// Whether all four corners, or at least one, lie on the screen. An object on a canvas needs no camera.
bool IsFullyVisibleFrom(const Object& trans, const render::Camera* camera = nullptr);
bool IsVisibleFrom(const Object& trans, const render::Camera* camera = nullptr);

}  // namespace RectTransformExtension
