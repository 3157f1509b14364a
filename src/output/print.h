// Printing the coat on the screen on an 8-pin dot-matrix printer (F9): in
// colour with four ribbon passes, or in black and white with the heraldic
// hatching of each tincture and an outline at every change of ink. The
// family name's band above the shield prints first, then the shield.
#pragma once

#include <cstdint>

constexpr int PRINT_MAP_SIZE = 1000;    // dot columns (and rows) a map can describe
constexpr int PRINT_PINS = 8;           // dot rows in one pass of the print head
constexpr int PRINT_LEFT_COLUMN = 100;  // first dot column of both bands (a left margin)
constexpr int PRINT_RIGHT_COLUMN = 850; // last dot column of both bands
constexpr int NAME_BAND_ROWS = 61;      // dot rows of the name band
constexpr int SHIELD_BAND_ROWS = 501;   // dot rows of the shield band

// Ink code bits: the ribbon colours that make a screen colour, and whether
// it is a light colour (half density in colour printing).
constexpr uint8_t INK_BLACK = 1;
constexpr uint8_t INK_MAGENTA = 2;
constexpr uint8_t INK_CYAN = 4;
constexpr uint8_t INK_YELLOW = 8;
constexpr uint8_t INK_LIGHT = 16;

struct print_state {
    bool mono_print;                    // black and white with hatching, not four ribbons
    bool text_band;                     // the name band is printing: no frame, hatching, outline
    uint8_t ink_map[16];                // ink code of each screen colour, for this band
    int16_t column_map[PRINT_MAP_SIZE]; // screen column (band viewport) under each dot column
    int16_t row_map[PRINT_MAP_SIZE];    // screen row (band viewport) under each dot row
};

extern print_state printing;

// The print itself, after F9's dialogue (the application's), which sets
// mono_print from the answer: the name band and the shield band,
// then the page is fed out. `graphics_driver` is the screen's driver: on a
// monochrome one the print is black and white whatever was asked. False when
// some of the print was lost (`printer.error` tells why).
bool print_picture(int graphics_driver);
