// The ordinaries and the divided fields. The field parser calls
// draw_ordinary(1) to divide the field per an ordinary in its two colours;
// placement calls draw_ordinary(0) to draw the ordinary itself in the group's
// tincture. Fields of many pieces, diminutives, cotises and frets are in
// varied.h.
#pragma once

#include "drawing/varied.h"

// Ordinary types (positions in ordinary_names).
constexpr int ORDINARY_FESS = 0;
constexpr int ORDINARY_BEND = 1;
constexpr int ORDINARY_BEND_SINISTER = 2;
constexpr int ORDINARY_PALE = 3;
constexpr int ORDINARY_CHEVRON = 4;
constexpr int ORDINARY_CROSS = 5;
constexpr int ORDINARY_SALTIRE = 6;
constexpr int ORDINARY_GYRONNY = 7;
constexpr int ORDINARY_BARRY = 8;
constexpr int ORDINARY_PALY = 9;
constexpr int ORDINARY_BENDY = 10;
constexpr int ORDINARY_FLAUNCHES = 12;
constexpr int ORDINARY_CHEVRONNELS = 14;
constexpr int ORDINARY_CHIEF = 16;
constexpr int ORDINARY_LABEL = 18;
constexpr int ORDINARY_BORDURE = 19;
constexpr int ORDINARY_CANTON = 20;
constexpr int ORDINARY_BENDLET = 22;
constexpr int ORDINARY_CHEQUY = 23;
constexpr int ORDINARY_PILE = 24;
constexpr int ORDINARY_ORLE = 25;

// Draws blazon.ordinary_type: with `partition` 1 the seven ordinaries from
// the fess to the saltire divide the field in field_colour_1 and
// field_colour_2 (per fess ... quarterly, per saltire); every other type
// draws the same shape either way, in the current group's tincture (the
// fields of pieces in the field's two colours). Types without a drawer draw
// nothing. The group's tincture is left as the last one set.
void draw_ordinary(int partition);
