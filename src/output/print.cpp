// Printing on an 8-pin dot-matrix printer. A band of the screen (the name
// above the shield, then the shield with a pixel of margin) is enlarged to a
// fixed rectangle of printer dots through a column map and a row map, taken
// eight dot rows at a time (one pass of the print head), and sent as bit
// image graphics, one byte a dot column with pin 0 in the top bit.
//
// Bytes sent, in order, for each band:
//
// | Bytes                   | Meaning                                           |
// |-------------------------|---------------------------------------------------|
// | 13, 27 74 24            | carriage return, advance the paper 24/216 inch    |
// | per strip, per pass:    |                                                   |
// |   27 114 n              | ribbon colour n (colour printing only)            |
// |   27 76 lo hi, 851 data | bit image of 851 dot columns (0..99 left empty)   |
// |   13                    | carriage return: the next pass prints over it     |
// | per strip: 27 74 24     | advance one strip of 8 dot rows                   |
// | 27 114 0                | black ribbon again (colour printing only)         |
//
// After the name band "\r\n", after the shield band "\r\n\f" (the page out).
// In colour a strip takes up to four passes, yellow, cyan, magenta, black; a
// pass without a dot is not sent. In black and white it takes one.
#include "output/print.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "drawing/geometry.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/printer.h"

print_state printing = {true, false, {}, {}, {}};

namespace {

// The ink of each screen colour on the EGA colour screen.
constexpr uint8_t COLOUR_INK_MAP[16] = {
    INK_BLACK,                          // 0 black (Sable)
    INK_CYAN,                           // 1 blue (Azure)
    INK_CYAN | INK_YELLOW,              // 2 green (Vert)
    INK_CYAN,                           // 3 cyan
    INK_MAGENTA,                        // 4 red (Gules)
    INK_MAGENTA | INK_CYAN,             // 5 magenta (Purpure)
    INK_YELLOW,                         // 6 brown
    INK_LIGHT | INK_BLACK,              // 7 light grey (Argent)
    INK_LIGHT | INK_BLACK,              // 8 dark grey
    INK_LIGHT | INK_CYAN,               // 9 light blue
    INK_LIGHT | INK_CYAN | INK_YELLOW,  // 10 light green
    INK_LIGHT | INK_CYAN,               // 11 light cyan
    INK_LIGHT | INK_MAGENTA,            // 12 light red (the screen background)
    INK_LIGHT | INK_MAGENTA | INK_CYAN, // 13 light magenta
    INK_YELLOW,                         // 14 yellow (Or)
    INK_BLACK,                          // 15 white
};

// Hatching for black and white, by the ink's ribbon bits: row p is pin p,
// bit 7 - (dot column mod 8) a dot.
constexpr uint8_t HATCH_PATTERNS[16][PRINT_PINS] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // 0 no ink
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, // 1 black: solid
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10}, // 2 magenta: vertical lines
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // 3
    {0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00}, // 4 cyan: horizontal lines
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // 5
    {0xC0, 0x81, 0x03, 0x06, 0x0C, 0x18, 0x30, 0x60}, // 6 magenta and cyan: falling left
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // 7
    {0x00, 0x00, 0x00, 0x0C, 0x0C, 0x00, 0x00, 0x00}, // 8 yellow: small dots
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // 9
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // 10
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // 11
    {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81}, // 12 cyan and yellow: falling right
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // 13
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // 14
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // 15
};

// The colour selection before each pass, by pass number.
constexpr uint8_t RIBBON_SELECT[4][3] = {
    {27, 114, 0}, // 0 black
    {27, 114, 1}, // 1 magenta
    {27, 114, 2}, // 2 cyan
    {27, 114, 4}, // 3 yellow
};

constexpr const char* PAPER_ADVANCE = "\x1bJ\x18"; // 24/216 inch: one strip of 8 dot rows
constexpr const char* GRAPHICS_PREFIX = "\x1bL";   // bit image, 120 dots an inch

// No ink code has this value: the previous-column ink before a pass's first dot.
constexpr int NO_INK_CODE = -1;

// The graphics drivers without colours: EGA monochrome, IBM 8514, Hercules,
// PC 3270.
bool monochrome_driver(int driver) {
    return driver == 5 || driver == 6 || driver == 7 || driver == 10;
}

// A band of the screen and the rectangle of dots it is printed on.
struct band {
    int view_left, view_top, view_right, view_bottom; // its viewport, absolute
    int x0, x1, y0, y1;                               // source rectangle, viewport coordinates
    int c0, c1, r0, r1;                               // dot columns and rows, both ends included
    int no_ink_colour;                                // the band's background, not printed
};

band name_band() {
    const geometry_state& g = geometry;
    return {g.shield_left,
            0,
            SCREEN_WIDTH - 1,
            g.shield_top,
            0,
            g.shield_width,
            g.shield_top - 30,
            g.shield_top - 5,
            PRINT_LEFT_COLUMN,
            PRINT_RIGHT_COLUMN,
            0,
            NAME_BAND_ROWS - 1,
            12};
}

band shield_band() {
    const geometry_state& g = geometry;
    return {g.shield_left - 1,
            g.shield_top - 1,
            g.shield_left + g.shield_width + 2,
            g.shield_top + g.shield_height + 2,
            0,
            g.shield_width + 2,
            0,
            g.shield_height + 2,
            PRINT_LEFT_COLUMN,
            PRINT_RIGHT_COLUMN,
            0,
            SHIELD_BAND_ROWS - 1,
            15};
}

// One strip of the print head: the screen colour under each of its dots.
struct strip {
    uint8_t colour[PRINT_PINS][PRINT_MAP_SIZE];
};

void prepare_band(const band& b, const uint8_t ink_map[16]) {
    std::memcpy(printing.ink_map, ink_map, 16);
    printing.ink_map[b.no_ink_colour] = 0;
    // Single precision, as the maps have always been made: the rounding
    // decides which screen pixel falls under a dot at the edges.
    float sx = float(b.c1 - b.c0 + 1) / float(b.x1 - b.x0 + 1);
    float sy = float(b.r1 - b.r0 + 1) / float(b.y1 - b.y0 + 1);
    for (int c = b.c0 + 1; c <= b.c1; ++c)
        printing.column_map[c] = int16_t(b.x0 + int(float(c - b.c0) / sx));
    printing.column_map[b.c0] = int16_t(b.x0);
    printing.column_map[b.c1] = printing.column_map[b.c1 + 1] = int16_t(b.x1);
    for (int r = b.r0 + 1; r <= b.r1 - 1; ++r)
        printing.row_map[r] = int16_t(b.y0 + int(float(r - b.r0) / sy));
    printing.row_map[b.r0] = int16_t(b.y0);
    printing.row_map[b.r1] = printing.row_map[b.r1 + 1] = int16_t(b.y1);
}

// Each dot takes the largest colour number of the screen pixels under it, so
// that thin lines survive the sampling.
void sample_strip(const band& b, int first_row, int last_row, strip& s) {
    std::memset(&s, 0, sizeof s);
    const int16_t* cm = printing.column_map;
    for (int r = first_row; r <= last_row; ++r) {
        uint8_t* v = s.colour[r % PRINT_PINS];
        int top = printing.row_map[r];
        int end = std::max<int>(printing.row_map[r + 1], top + 1);
        for (int y = top; y < end; ++y) {
            v[b.c0] = std::max<uint8_t>(v[b.c0], uint8_t(getpixel(cm[b.c0], y)));
            for (int c = b.c0 + 1; c <= b.c1 + 1; ++c) {
                if (cm[c] == cm[c - 1]) {
                    v[c] = v[c - 1];
                    continue;
                }
                for (int x = cm[c]; x > cm[c - 1]; --x)
                    v[c] = std::max<uint8_t>(v[c], uint8_t(getpixel(x, y)));
            }
        }
    }
}

// Makes the pin bytes of one pass; true when it has a dot worth sending.
bool make_pass(const band& b, int first_row, int last_row, int pass, const strip& s,
               const uint8_t previous_strip_row[PRINT_MAP_SIZE], uint8_t dot_row[PRINT_MAP_SIZE]) {
    const bool mono = printing.mono_print, text = printing.text_band;
    const uint8_t* ink = printing.ink_map;
    const int mask = mono ? 0x0F : 1 << pass;
    std::memset(dot_row, 0, PRINT_MAP_SIZE);
    bool worth_sending = false;
    int previous_ink = NO_INK_CODE; // carried on from one dot row to the next
    for (int r = first_row; r <= last_row; ++r) {
        int pin = r % PRINT_PINS;
        uint8_t bit = uint8_t(0x80 >> pin);
        for (int c = b.c0; c <= b.c1 + 1; ++c) {
            int k = ink[s.colour[pin][c] & 15];
            int base = k & 15;
            bool light = k & INK_LIGHT;
            if (!text && (mono || pass == 0) && (c == b.c0 || c >= b.c1 - 2)) {
                dot_row[c] |= bit; // the frame
                worth_sending = true;
                continue;
            }
            if (!mono || text) {
                if ((base & mask) && (!light || c % 2 == 1)) {
                    dot_row[c] |= bit;
                    worth_sending = true;
                }
                continue;
            }
            // Black and white: the hatching, then outlines where the ink
            // changes from the dot to the left or the dot above.
            int pattern = k == (INK_LIGHT | INK_BLACK) ? 0 : base;
            bool dot = base != 0 && (HATCH_PATTERNS[pattern][pin] & (0x80 >> (c % 8)));
            if (k != previous_ink) dot = true;
            if (dot && base != 0) worth_sending = true;
            int above = pin == 0 ? ink[previous_strip_row[c] & 15] : ink[s.colour[pin - 1][c] & 15];
            if (above != k) dot = true;
            if (dot) dot_row[c] |= bit;
            previous_ink = k;
        }
    }
    return worth_sending;
}

void send_pass(const band& b, int pass, const uint8_t dot_row[PRINT_MAP_SIZE]) {
    text_cursor_to(2, 2);
    if (!printing.mono_print)
        for (uint8_t byte : RIBBON_SELECT[pass]) printer_send_byte(byte);
    printer_send_text(GRAPHICS_PREFIX);
    int count = b.c1 + 1;
    printer_send_byte(uint8_t(count & 0xFF));
    printer_send_byte(uint8_t(count >> 8));
    for (int c = 0; c <= b.c1; ++c) printer_send_byte(dot_row[c]);
    printer_send_byte(13);
}

void print_band(const band& b) {
    static_assert(PRINT_RIGHT_COLUMN + 1 < PRINT_MAP_SIZE && SHIELD_BAND_ROWS < PRINT_MAP_SIZE,
                  "the maps hold every dot of a band and the one after it");
    // Work buffers of one band only: the picture is never held whole.
    auto strip_buffer = std::make_unique<strip>();
    strip& s = *strip_buffer;
    std::vector<uint8_t> previous_strip_row(PRINT_MAP_SIZE, 0), dot_row(PRINT_MAP_SIZE);

    printer_send_text("\r");
    printer_send_text(PAPER_ADVANCE);
    for (int first = b.r0; first <= b.r1; first += PRINT_PINS) {
        int last = std::min(first + PRINT_PINS - 1, b.r1);
        sample_strip(b, first, last, s);
        if (printing.mono_print) {
            if (make_pass(b, first, last, 0, s, previous_strip_row.data(), dot_row.data()))
                send_pass(b, 0, dot_row.data());
        } else {
            for (int pass = 3; pass >= 0; --pass)
                if (make_pass(b, first, last, pass, s, previous_strip_row.data(), dot_row.data()))
                    send_pass(b, pass, dot_row.data());
        }
        std::memcpy(previous_strip_row.data(), s.colour[PRINT_PINS - 1], PRINT_MAP_SIZE);
        printer_send_text(PAPER_ADVANCE);
        // A key ends the band after this strip. It is left waiting, so it
        // ends the next band after its first strip as well, and then reaches
        // the main loop.
        if (key_waiting()) break;
    }
    if (!printing.mono_print)
        for (uint8_t byte : RIBBON_SELECT[0]) printer_send_byte(byte);
}

void set_band_viewport(const band& b) {
    setviewport(b.view_left, b.view_top, b.view_right, b.view_bottom, 1);
}

// One band from its viewport to the line ends that follow it.
void print_whole_band(const band& b, const uint8_t* ink_map, bool text_band, const char* ending) {
    set_band_viewport(b);
    prepare_band(b, ink_map);
    printing.text_band = text_band;
    print_band(b);
    printer_send_text(ending);
}

} // namespace

bool print_picture(int graphics_driver) {
    // A monochrome screen holds the same colour numbers and shows them as
    // shades: the same inks, and so the same hatching, printed in black.
    if (monochrome_driver(graphics_driver)) printing.mono_print = true;
    print_whole_band(name_band(), COLOUR_INK_MAP, true, "\r\n");
    print_whole_band(shield_band(), COLOUR_INK_MAP, false, "\r\n\f");
    return printer_close();
}
