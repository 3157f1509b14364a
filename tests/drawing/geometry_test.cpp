// The start-up geometry: truncated fractions and the tilt in radians with
// the program's own degree factor.
#include <gtest/gtest.h>

#include "drawing/geometry.h"

namespace {

TEST(Geometry, FractionsAreTruncatedAndTheTiltIsInRadians) {
    compute_geometry();
    EXPECT_EQ(geometry.width_third, 93);
    EXPECT_EQ(geometry.width_sixth, 46);
    EXPECT_EQ(geometry.width_fifth, 56);
    EXPECT_EQ(geometry.height_fifth, 48);
    // 0.6981311, not the exact 0.6981317 and not 40.
    EXPECT_NEAR(geometry.tilt_angle, 0.6981311, 5e-8);
    EXPECT_NEAR(geometry.tilt_cos, 0.7660448, 5e-8);
    EXPECT_NEAR(geometry.tilt_sin, 0.6427872, 5e-8);
}

TEST(Geometry, StartingTwiceDoesNotTurnTheTiltAgain) {
    compute_geometry();
    compute_geometry();
    EXPECT_NEAR(geometry.tilt_angle, 0.6981311, 5e-8);
}

} // namespace
