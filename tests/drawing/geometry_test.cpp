// The start-up geometry: truncated fractions and the tilt in radians with
// the program's own degree factor.
#include <gtest/gtest.h>

#include <iterator>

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

TEST(Geometry, TheCoatsShieldMeasuresAreThePaintersGeometry) {
    // Placement measures charges on the coat's SHIELD, the painter on its
    // geometry: the two must be one shield.
    compute_geometry();
    const int ours[] = {geometry.shield_left,   geometry.shield_top,   geometry.shield_width,
                        geometry.shield_height, geometry.width_half,   geometry.width_third,
                        geometry.width_quarter, geometry.width_fifth,  geometry.width_sixth,
                        geometry.height_half,   geometry.height_third, geometry.height_quarter,
                        geometry.height_fifth,  geometry.height_sixth};
    const int coats[] = {SHIELD.shield_left,   SHIELD.shield_top,   SHIELD.shield_width,
                         SHIELD.shield_height, SHIELD.width_half,   SHIELD.width_third,
                         SHIELD.width_quarter, SHIELD.width_fifth,  SHIELD.width_sixth,
                         SHIELD.height_half,   SHIELD.height_third, SHIELD.height_quarter,
                         SHIELD.height_fifth,  SHIELD.height_sixth};
    for (size_t i = 0; i < std::size(ours); ++i) EXPECT_EQ(ours[i], coats[i]) << "measure " << i;
}

TEST(Geometry, StartingTwiceDoesNotTurnTheTiltAgain) {
    compute_geometry();
    compute_geometry();
    EXPECT_NEAR(geometry.tilt_angle, 0.6981311, 5e-8);
}

} // namespace
