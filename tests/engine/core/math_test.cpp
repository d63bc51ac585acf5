/*
 * Angles read back from a matrix lie within 0 to 360 degrees: -30 returns as 330.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

TEST(Rotation, AnglesComeBackFromTheirMatrixWithinOneTurn) {
    const Vec3 angles = RotationAngles(RotationMatrix({20, -30, 400}));
    EXPECT_NEAR(angles.x, 20, 1e-3);
    EXPECT_NEAR(angles.y, 330, 1e-3);
    EXPECT_NEAR(angles.z, 40, 1e-3);
}
