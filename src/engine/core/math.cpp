/*
 * Holds the box and rotation arithmetic that is too long for the header.
 */
#include "engine/core/math.h"

#include <cmath>

#include <glm/gtx/euler_angles.hpp>

Box Box::Transformed(const Mat4& matrix) const {
    const Vec2 centre = matrix * Vec4(Centre(), 0, 1);
    const Vec2 half = Size() * 0.5f;
    // Absolute values give the furthest reach on each axis. A 4 by 2 box turned by 90 degrees has
    // halves 2 and 1, and reaches (0, 1) * 2 + (1, 0) * 1 = (1, 2).
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {centre - reach, centre + reach};
}

glm::mat3 RotationMatrix(Vec3 degrees) {
    if (degrees == Vec3(0)) return glm::mat3(1);
    const Vec3 radians = glm::radians(degrees);
    return glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
}

Vec3 RotationAngles(const glm::mat3& rotation) {
    Vec3 radians;
    glm::extractEulerAngleYXZ(Mat4(rotation), radians.y, radians.x, radians.z);
    // The second pass folds a tiny negative angle, which rounds up to 360, back to 0.
    return glm::mod(glm::mod(glm::degrees(radians), 360.f), 360.f);
}
