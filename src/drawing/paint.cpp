// The EGA painter's loop: every drawer's turn of the coat, in order, each
// from the values the coat recorded for it.
#include "drawing/paint.h"

#include "drawing/geometry.h"
#include "drawing/ordinary.h"
#include "drawing/parts.h"
#include "drawing/picture.h"
#include "drawing/raster.h"
#include "drawing/several.h"
#include "drawing/varied.h"
#include "platform/console.h"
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
    end_counterchanging_turn();
    ega.now = p;
    bool patterned = p.pattern != PATTERN_NONE && p.pattern_tincture != TINCTURE_NONE;
    ega.pattern_ground = patterned ? p.tincture : PATTERN_GROUND_NONE;
    switch (p.op) {
    case PAINT_FIELD_ROWS: paint_field_rows(p.arg); break;
    case PAINT_DIVISION:
        if (p.arg == QUARTERLY_LINE_ON_FESS || p.arg == QUARTERLY_LINE_ON_PALE)
            draw_quarterly_one_line(p.arg);
        else
            draw_ordinary(1);
        break;
    case PAINT_FRETTY: draw_fretty(); break;
    case PAINT_ORDINARY: draw_ordinary(0); break;
    case PAINT_CHARGE: draw_picture_charge(); break;
    case PAINT_COTISES: draw_cotises(); break;
    case PAINT_BARS: draw_bars(p.arg); break;
    case PAINT_PALLETS: draw_pallets(p.arg); break;
    case PAINT_FRET: draw_fret(); break;
    case PAINT_SEVERAL: draw_several(); break;
    }
}

namespace {

// The prompt strip above the shield: the family name, and the blazon's
// words wrapped at x 620 to lines starting at x 90.
void show_line(const coat& c) {
    clear_text_rows(0, 0, 79, 6, SCREEN_BACKGROUND_COLOUR);
    setviewport(0, 0, 639, geometry.shield_top, 1);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    setcolor(0);
    if (c.name_shown) {
        moveto(10, 20);
        outtext("  Name: ");
        outtext(c.family_name);
        moveto(10, 35);
        outtext("  Blazon: ");
    }
    const char* w = c.shown_words;
    for (int i = 0; i < c.shown_word_count; ++i) {
        char word[COAT_LINE_SIZE];
        size_t n = 0;
        while (w[n] && w[n] != ' ' && n + 1 < sizeof word) word[n] = w[n], ++n;
        word[n] = 0;
        w += w[n] == ' ' ? n + 1 : n;
        if (i != 0) outtext(" ");
        if (getx() + 8 * int(n) > 620) moveto(90, gety() + 10);
        outtext(word);
    }
    set_shield_viewport();
}

} // namespace

void paint_coat(const coat& c) {
    clearviewport();
    show_line(c);
    clear_charge_trace();
    if (c.marshalled) {
        paint_parts(*c.marshalled);
        text_cursor_to(1, 1);
        return;
    }
    paint_coat_turns(c);
    // Console text written after a coat that was read starts at the top left.
    if (c.field.kind != FIELD_UNREAD) text_cursor_to(1, 1);
}

void paint_coat_turns(const coat& c) {
    ega = ega_paint_state{};
    ega.countercharged = c.countercharged;
    ega.first_tincture = c.first_tincture;
    ega.second_tincture = c.second_tincture;
    if (c.countercharged) clear_colour_buffer();
    for (int i = 0; i < c.paint_count && i < COAT_MAX_PAINTS; ++i) paint_turn(c.paints[i]);
}
