// The fonts compiled into the program at build time (see tools/fontgen):
// the 8 x 8 and 8 x 14 bitmap fonts by character code, and the stroked
// gothic font for the printable characters 32..126.
#pragma once

#include <cstdint>

// One byte a row, the leftmost pixel in the most significant bit.
extern const uint8_t FONT_8X8[256][8];
extern const uint8_t FONT_8X14[256][14];

// A stroked glyph: its points, in font units with y growing downwards, run
// from STROKE_POINTS[first] for `count` entries; a point whose x is
// STROKE_PEN_UP lifts the pen. `left` and `right` bound the glyph's advance.
struct stroke_glyph {
    int8_t left;
    int8_t right;
    uint16_t first;
    uint16_t count;
};
constexpr int8_t STROKE_PEN_UP = -128;
constexpr int STROKE_FIRST_CHAR = 32;
constexpr int STROKE_CHAR_COUNT = 95;
extern const stroke_glyph STROKE_GLYPHS[STROKE_CHAR_COUNT];
extern const int8_t STROKE_POINTS[][2];
// Font units from the top of the tallest glyph to the baseline, and below it.
extern const int STROKE_ASCENT;
extern const int STROKE_DESCENT;
