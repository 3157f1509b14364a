// The EGA's colours: the palette a 16-colour screen starts with, and the RGB
// colour of each of the 64 colour values a palette entry may hold. Every
// picture the program or a tool writes (PNG, PCX) and the window take their
// RGB from here.
//
// An EGA colour value, one byte:
//
//   bit   content
//   0     blue, two thirds
//   1     green, two thirds
//   2     red, two thirds
//   3     blue, one third
//   4     green, one third
//   5     red, one third
//   6, 7  unused (ignored)
//
// so each primary has four levels, 00h, 55h, AAh and FFh.
#pragma once

#include <cstdint>

// The standard EGA palette: the colour value (0..63) of each colour number
// 0..15, one entry a colour number.
constexpr uint8_t EGA_DEFAULT_PALETTE[16] = {
    0,  // 0 black
    1,  // 1 blue
    2,  // 2 green
    3,  // 3 cyan
    4,  // 4 red
    5,  // 5 magenta
    20, // 6 brown (red with a third of green)
    7,  // 7 light grey
    56, // 8 dark grey
    57, // 9 light blue
    58, // 10 light green
    59, // 11 light cyan
    60, // 12 light red
    61, // 13 light magenta
    62, // 14 yellow
    63, // 15 white
};

// The RGB colour of an EGA colour value (its low six bits).
void ega_rgb(int ega_value, uint8_t rgb[3]);
