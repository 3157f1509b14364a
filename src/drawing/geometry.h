// The shield's geometry: its place on the screen, its fractions and the tilt
// of charges that lie on a bend. Set once at
// start-up by compute_geometry, read everywhere after.
#pragma once

#include <cstdint>

#include "coat/coat.h"

struct geometry_state {
    int16_t shield_left;   // screen x of the shield area's left edge: 24
    int16_t shield_top;    // screen y of its top edge: 105
    int16_t shield_width;  // 280
    int16_t shield_height; // 240
    int16_t width_half, width_third, width_quarter, width_fifth, width_sixth;      // truncated
    int16_t height_half, height_third, height_quarter, height_fifth, height_sixth; // truncated
    double tilt_angle; // 40 (degrees) until start-up converts it to radians
    double tilt_cos;   // cosine of tilt_angle in radians
    double tilt_sin;   // sine of tilt_angle in radians
};

extern geometry_state geometry;

// Fills in the fractions and turns tilt_angle into
// radians with its cosine and sine. Run once, before the screen opens.
void compute_geometry();

// The screen's background around the shield, and the prompt strip's above
// it: light red, as an EGA colour value.
constexpr int SCREEN_BACKGROUND_COLOUR = 60;

// Makes the shield area the viewport, with clipping: the painters draw in
// it, and every dialogue and prompt leaves it current when it ends.
void set_shield_viewport();
