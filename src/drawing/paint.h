// The EGA painter's entry and its working state. paint_coat paints a coat
// the interpreter described onto the shield, one drawer's turn after the
// other in the coat's painting order. Each turn starts from the values the
// coat gives it (ega.now); the drawers read and change only this copy, never
// the coat.
#pragma once

#include <cstdint>

#include "coat/coat.h"

constexpr int16_t PATTERN_GROUND_NONE = -100; // no tincture code: no pattern drawn

struct ega_paint_state {
    // The turn being painted: the coat's values, as the drawer at work
    // changes them (a tincture switched for the second colour, a Gamel line
    // set back to plain, cotises counted down).
    coat_paint now = {};
    bool countercharged = false;             // paint_span records tinctures in the colour buffer
    int16_t first_tincture = TINCTURE_NONE;  // the first two tinctures named, that
    int16_t second_tincture = TINCTURE_NONE; //   counterchanging swaps
    // The quarters of the shield paint_span paints in, QUARTER_* bits; 0 all.
    uint8_t quarters = 0;
    // The turn's own tincture when it is drawn in a pattern of two (the
    // turn's pattern and pattern_tincture): what paint_span paints in this
    // tincture shows the pattern. PATTERN_GROUND_NONE when there is none.
    int16_t pattern_ground = PATTERN_GROUND_NONE;
    // paint_span paints only from this column and this row on (0: all).
    int16_t from_x = 0, from_y = 0;
};

constexpr uint8_t QUARTER_DEXTER_CHIEF = 1;
constexpr uint8_t QUARTER_SINISTER_CHIEF = 2;
constexpr uint8_t QUARTER_DEXTER_BASE = 4;
constexpr uint8_t QUARTER_SINISTER_BASE = 8;

extern ega_paint_state ega;

// Clears the shield (the shield viewport current) and paints the coat on it.
// Empties the charge trace first, and the colour buffer when the coat
// counterchanges.
void paint_coat(const coat& c);
// Paints the coat's turns on the shield as it stands (no prompt strip, the
// charge trace kept): a single coat, or one part of a marshalled one.
void paint_coat_turns(const coat& c);
// Paints one drawer's turn from its values, on the shield as it stands.
void paint_turn(const coat_paint& p);
