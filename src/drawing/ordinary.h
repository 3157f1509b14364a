// The ordinaries and the divided fields. The field parser calls
// draw_ordinary(1) to divide the field per an ordinary in its two colours;
// placement calls draw_ordinary(0) to draw the ordinary itself in the group's
// tincture. Fields of many pieces, diminutives, cotises and frets are in
// varied.h.
#pragma once

#include "coat/coat.h" // the ordinary types and their facts
#include "drawing/varied.h"

// Draws ega.now.ordinary: with `partition` 1 the ordinaries that divide
// a field (ORDINARIES[type].divides_field: the fess to the saltire) divide it in field_colour_1 and
// field_colour_2 (per fess ... quarterly, per saltire); every other type
// draws the same shape either way, in the current group's tincture (the
// fields of pieces in the field's two colours). Types without a drawer draw
// nothing. The group's tincture is left as the last one set.
void draw_ordinary(int partition);
