/*
 * Checks vectors and quaternions for finite components, turns a layer number into its bit, and
 * projects points on axes and lines. The line case is the axis case moved away from the origin and
 * back.
 */
#include "framework/extensions/math_extensions.h"

#include <cmath>

#include <glm/ext/quaternion_float.hpp>

namespace Kestrum::ExtensionMethods {

int LayerMaskExtensions::GetRaycastValue(int mask) {
    // The value becomes unsigned before the remainder, so 33 gives bit 1 and -1 gives bit 31.
    return static_cast<int>(1u << static_cast<unsigned>(mask) % 32);
}

bool QuaternionExtensions::IsValid(const glm::quat& value) {
    return VectorExtensions::IsValid({value.x, value.y, value.z}) && std::isfinite(value.w);
}

bool VectorExtensions::IsValid(Vec3 value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

Vec3 VectorExtensions::NearestPointOnAxis(Vec3 axisDirection, Vec3 point, bool isNormalized) {
    constexpr float kLeastLength = 1e-5f;
    if (!isNormalized)
        axisDirection = glm::length(axisDirection) > kLeastLength ? glm::normalize(axisDirection) : Vec3(0);
    // Right only for a unit direction: with (0, 0, 2) passed as normalized, a point at z = 3 would
    // land at 12.
    return axisDirection * glm::dot(point, axisDirection);
}

Vec3 VectorExtensions::NearestPointOnLine(Vec3 lineDirection, Vec3 point, Vec3 pointOnLine,
                                          bool isNormalized) {
    return pointOnLine + NearestPointOnAxis(lineDirection, point - pointOnLine, isNormalized);
}

}  // namespace Kestrum::ExtensionMethods
