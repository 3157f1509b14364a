// The EGA painter's loop: every drawer's turn of the coat, in order, each
// from the values the coat recorded for it.
#include "drawing/paint.h"

#include "drawing/geometry.h"
#include "drawing/ordinary.h"
#include "drawing/picture.h"
#include "drawing/raster.h"
#include "drawing/varied.h"
#include "platform/graphics.h"

ega_paint_state ega;

namespace {

// The whole field in its tincture, row by row down to one row below the
// shield, up to `right`.
void paint_field_rows(int right) {
    for (int y = 0; y <= geometry.shield_height + 1; ++y) paint_span(0, y, right);
}

} // namespace

void paint_turn(const coat_paint& p) {
    ega.now = p;
    switch (p.op) {
    case PAINT_FIELD_ROWS: paint_field_rows(p.arg); break;
    case PAINT_DIVISION: draw_ordinary(1); break;
    case PAINT_FRETTY: draw_fretty(); break;
    case PAINT_ORDINARY: draw_ordinary(0); break;
    case PAINT_CHARGE: draw_picture_charge(); break;
    case PAINT_COTISES: draw_cotises(); break;
    case PAINT_BARS: draw_bars(p.arg); break;
    case PAINT_PALLETS: draw_pallets(p.arg); break;
    case PAINT_FRET: draw_fret(); break;
    }
}

void paint_coat(const coat& c) {
    clearviewport();
    clear_charge_trace();
    ega = ega_paint_state{};
    ega.countercharged = c.countercharged;
    ega.first_tincture = c.first_tincture;
    ega.second_tincture = c.second_tincture;
    if (c.countercharged) clear_colour_buffer();
    for (int i = 0; i < c.paint_count && i < COAT_MAX_PAINTS; ++i) paint_turn(c.paints[i]);
}
