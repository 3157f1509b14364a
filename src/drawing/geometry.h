// The shield's geometry: its place on the screen, its fractions, the row
// offset tables and the tilt of charges that lie on a bend. Set once at
// start-up by compute_geometry, read everywhere after.
#pragma once

#include <cstdint>

constexpr int SCREEN_ROWS = 350;
constexpr int SHIELD_ROWS = 240;

struct geometry_state {
    int16_t shield_left;   // screen x of the shield area's left edge: 24
    int16_t shield_top;    // screen y of its top edge: 105
    int16_t shield_width;  // 280
    int16_t shield_height; // 240
    int16_t width_half, width_third, width_quarter, width_fifth, width_sixth;      // truncated
    int16_t height_half, height_third, height_quarter, height_fifth, height_sixth; // truncated
    uint16_t screen_row_offset[SCREEN_ROWS]; // r x 80: row r's byte offset in one screen plane
    // r x 280: row r's offset in a byte-per-pixel copy of the shield. Held in
    // 32 bits: the lower rows lie beyond 65,535 (row 239 is at 66,920).
    uint32_t shield_row_offset[SHIELD_ROWS];
    double tilt_angle; // 40 (degrees) until start-up converts it to radians
    double tilt_cos;   // cosine of tilt_angle in radians
    double tilt_sin;   // sine of tilt_angle in radians
};

extern geometry_state geometry;

// Fills the row offset tables, the fractions, and turns tilt_angle into
// radians with its cosine and sine. Run once, before the screen opens.
void compute_geometry();
