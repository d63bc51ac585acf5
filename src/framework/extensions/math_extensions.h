#pragma once

#include <glm/fwd.hpp>

#include "engine/core/math.h"

namespace Kestrum::ExtensionMethods {

namespace LayerMaskExtensions {

/// The bit that the value names, counted modulo 32.
int GetRaycastValue(int mask);

}  // namespace LayerMaskExtensions

namespace QuaternionExtensions {

/// Whether every component is finite.
bool IsValid(const glm::quat& value);

}  // namespace QuaternionExtensions

namespace VectorExtensions {

/// Whether every component is finite.
bool IsValid(Vec3 value);
/// The point's projection on an axis through the origin. A direction with next to no length gives the origin.
Vec3 NearestPointOnAxis(Vec3 axisDirection, Vec3 point, bool isNormalized = false);
Vec3 NearestPointOnLine(Vec3 lineDirection, Vec3 point, Vec3 pointOnLine, bool isNormalized = false);

}  // namespace VectorExtensions
}  // namespace Kestrum::ExtensionMethods
