// Fields of many pieces, diminutives, cotises, the fret and fretty: simple
// elements repeated, each a band of draw_line_band or a fill.
#include "drawing/varied.h"

#include "drawing/lines.h"
#include "drawing/ordinary.h"
#include "drawing/shapes.h"
#include "platform/graphics.h"

namespace {

void band(int x1, int y1, int x2, int y2, int width, int mode = BAND_WHOLE) {
    draw_line_band(x1, y1, x2, y2, width, mode);
}

int W() {
    return geometry.shield_width;
}
int H() {
    return geometry.shield_height;
}

// Radius of the arc whose end points are the outer corners of the gyrons:
// wholly outside the shield, so the arc leaves no mark.
constexpr int GYRON_RADIUS = 230;

// Barry and paly: n pieces, piece k from k * extent / n to the next, every
// other one a band in the second colour; the last band is solid on its
// outer side, the shield's edge, which it reaches when n does not divide
// the extent evenly. With no pieces (a count of 0, or one) the field shows
// only the first colour.
void pieces(int extent, bool across) {
    int n = ega.now.piece_count;
    set_tincture(ega.now.colour_1);
    paint_all();
    set_tincture(ega.now.colour_2);
    if (n <= 0) return;
    for (int i = 1; i <= n / 2; ++i) {
        int lo = (2 * i - 1) * extent / n, hi = 2 * i * extent / n;
        int a = hi - lo, c = hi - a / 2;
        int mode = i == n / 2 ? BAND_FIRST_SHAPED : BAND_WHOLE;
        if (across)
            band(0, c, W(), c, a, mode);
        else
            band(c, 0, c, H(), a, mode);
    }
}

// A gyron's apex row can be crossed by one of its sides only: the side that
// leaves the centre steeply does not note its first row. Filled as it
// stands, that row would be painted from the shield's left edge to the
// crossing, a line of the gyron's tincture through its neighbours. A row of
// a triangle crossed once holds its apex alone, so it is painted there.
void close_apex_row() {
    for (int y = 0; y < EDGE_ROWS; ++y)
        if (raster.edge_left[y] != EDGE_UNSET && raster.edge_right[y] == EDGE_UNSET)
            raster.edge_right[y] = raster.edge_left[y];
}

} // namespace

void draw_barry() {
    pieces(H(), true);
}

void draw_paly() {
    pieces(W(), false);
}

// Bendy of n: the bends run parallel to the shield's diagonal from dexter
// chief to sinister base (sinister chief to dexter base for bendy
// sinister). Measured down the sides, the lines y = x * H / W + c cover the
// field for c from -H to H; that span is cut into n equal pieces, the first
// (in the sinister chief corner, the dexter one for bendy sinister) in the
// first colour. Each piece of the second colour is a band from one side of
// the shield to the other, so no piece ends inside the field.
void draw_bendy() {
    int n = ega.now.piece_count;
    bool sinister = ega.now.arg == PIECES_SINISTER;
    set_tincture(ega.now.colour_1);
    paint_all();
    set_tincture(ega.now.colour_2);
    if (n < 2) return;
    int span = 2 * H();
    for (int i = 1; i < n; i += 2) {
        int top = -H() + i * span / n, bottom = -H() + (i + 1) * span / n;
        int c = (top + bottom) / 2;
        if (sinister)
            band(W(), c, 0, c + H(), bottom - top, BAND_WHOLE);
        else
            band(0, c, W(), c + H(), bottom - top, BAND_WHOLE);
    }
}

// Chevronny of n: the lines y = c + |x - W/2| * H / W, the chevron's slope,
// cover the field for c from -H/2 (the chief corners) to H (the base
// point); that span is cut into n equal pieces, the first, at the chief
// corners, in the first colour. Each piece of the second colour is a
// chevron: two limbs from one apex to the shield's sides.
void draw_chevronny() {
    int n = ega.now.piece_count;
    set_tincture(ega.now.colour_1);
    paint_all();
    set_tincture(ega.now.colour_2);
    if (n < 2) return;
    int w2 = geometry.width_half, h2 = geometry.height_half;
    int span = H() + h2;
    for (int i = 1; i < n; i += 2) {
        int top = -h2 + i * span / n, bottom = -h2 + (i + 1) * span / n;
        int c = (top + bottom) / 2;
        band(w2, c, 0, c + h2, bottom - top, BAND_WHOLE);
        band(w2, c, W(), c + h2, bottom - top, BAND_WHOLE);
    }
}

void draw_gyronny() {
    int n = ega.now.piece_count;
    if (n <= 0) return;
    int w2 = geometry.width_half, w4 = geometry.width_quarter, h2 = geometry.height_half;
    if (n == 4) {
        set_tincture(ega.now.colour_1);
        band(w4, 0, w4, h2, w2);               // upper left quarter
        band(W() - w4, h2, W() - w4, H(), w2); // lower right
        set_tincture(ega.now.colour_2);
        band(W() - w4, 0, W() - w4, h2, w2);
        band(w4, h2, w4, H(), w2);
        return;
    }
    // Gyron i spans the angles s*i .. s*(i+1) counter-clockwise from 3
    // o'clock. Its outer corners are the end points of an arc, which the
    // graphics layer corrects for the screen's tall pixels; the wedge left
    // over when s*n falls short of 360 degrees is not painted.
    int s = 360 / n;
    for (int i = 0; i < n; ++i) {
        arc(w2, h2, s * i, s * (i + 1), GYRON_RADIUS);
        arc_coords c;
        getarccoords(&c);
        set_tincture(i % 2 == 0 ? ega.now.colour_1 : ega.now.colour_2);
        edge_list_reset();
        edge_list_add_line(w2, h2, c.xstart, c.ystart);
        edge_list_add_line(c.xend, c.yend, c.xstart, c.ystart);
        edge_list_add_line(w2, h2, c.xend, c.yend);
        close_apex_row();
        edge_list_fill();
    }
}

void draw_bendlets() {
    int k = ega.now.count;
    int w5 = geometry.width_fifth, h5 = geometry.height_fifth;
    if (k == 1 || k == 3) band(0, 0, W(), H(), 35);
    if (k == 2 || k == 3) {
        band(w5 + 6, 0, W(), H() - h5 - 6, 35);
        band(0, h5 + 6, W() - w5 - 6, H(), 35);
    }
}

void draw_chevronnels() {
    int k = ega.now.count;
    int w2 = geometry.width_half, h2 = geometry.height_half;
    // Each chevronnel is two limbs from the same apex; `inset` brings the
    // feet of the lower ones in from the shield's edges.
    auto chevronnel = [&](int lift, int inset, int width) {
        band(w2, h2 + lift, inset, H() + (lift < 0 ? lift : 0), width);
        band(w2, h2 + lift, W() - inset, H() + (lift < 0 ? lift : 0), width);
    };
    if (k == 1) {
        chevronnel(0, 0, 35);
    } else if (k == 2) {
        chevronnel(-14, 0, 17);
        chevronnel(14, 14, 17);
    } else if (k == 3) {
        chevronnel(-25, 0, 23);
        chevronnel(0, 0, 23);
        chevronnel(25, 30, 23);
    }
}

void draw_bars(int place) {
    int k = ega.now.count;
    // Each bar is drawn in the group's line; a Gamel bar sets the line back
    // to plain, so it is loaded again for every bar.
    auto bar = [&](int y, int width) {
        ega.now.line = ega.now.group_line;
        band(0, y, W(), y, width);
    };
    if (k == 1) {
        if (place == PLACE_CHIEF)
            bar(20, 10);
        else
            bar(geometry.height_half, 35);
    } else if (k == 2) {
        if (place == PLACE_CHIEF) {
            bar(12, 8);
            bar(28, 8);
        } else {
            bar(100, 35);
            bar(145, 35);
        }
    } else if (k == 3) {
        // Three bars are drawn across the field wherever they are placed.
        bar(86, 24);
        bar(122, 24);
        bar(158, 24);
    }
}

void draw_pallets(int place) {
    int y0 = 0, y1 = H();
    if (place == PLACE_ON_FESS) y0 = geometry.height_half - 35, y1 = geometry.height_half + 35;
    if (place == PLACE_CHIEF) y0 = 0, y1 = 40;
    int k = ega.now.count;
    int w2 = geometry.width_half;
    if (k == 1) {
        band(w2, y0, w2, y1, 35);
    } else if (k == 2) {
        band(w2 - 70, y0, w2 - 70, y1, 35);
        band(w2 + 70, y0, w2 + 70, y1, 35);
    } else if (k == 3) {
        for (int x : {w2 - 36, w2, w2 + 36}) band(x, y0, x, y1, 24);
    }
}

void draw_cotises() {
    int w5 = geometry.width_fifth, h5 = geometry.height_fifth;
    int w2 = geometry.width_half, h2 = geometry.height_half;
    auto start = [] {
        set_tincture(ega.now.cotise_tincture);
        ega.now.line = ega.now.cotise_line;
    };
    switch (ega.now.ordinary) {
    case ORDINARY_FESS:
        // The fess covers H/2 +- 30; the cotises lie at +-40 and, doubled, +-55.
        start();
        band(0, h2 - 40, W(), h2 - 40, 10);
        band(0, h2 + 40, W(), h2 + 40, 10);
        if (--ega.now.cotise_count != 0) {
            band(0, h2 - 55, W(), h2 - 55, 10);
            band(0, h2 + 55, W(), h2 + 55, 10);
            --ega.now.cotise_count;
        }
        ega.now.cotise_line = LINE_PLAIN;
        break;
    case ORDINARY_BEND:
        start();
        band(w5 + 3, 0, W(), H() - h5 - 3, 10);
        band(0, h5 + 3, W() - w5 - 3, H(), 10);
        if (--ega.now.cotise_count != 0) {
            band(w5 + 20, 0, W(), H() - h5 - 20, 10);
            band(0, h5 + 20, W() - w5 - 20, H(), 10);
            --ega.now.cotise_count;
        }
        ega.now.cotise_line = LINE_PLAIN;
        break;
    // The bend sinister and the chevron get one pair at most.
    case ORDINARY_BEND_SINISTER:
        start();
        band(W() - w5 - 12, 0, 0, H() - h5 - 12, 20);
        band(W(), h5 + 12, w5 + 12, H(), 20);
        ega.now.cotise_count = 0;
        ega.now.cotise_line = LINE_PLAIN;
        break;
    case ORDINARY_CHEVRON:
        start();
        band(w2, h2 - 53, W(), H() - 53, 20);
        band(w2, h2 - 53, 0, H() - 53, 20);
        ega.now.cotise_count = 0;
        ega.now.cotise_line = LINE_PLAIN;
        break;
    default: break;
    }
    set_tincture(TINCTURE_NONE);
}

void draw_fret() {
    int w2 = geometry.width_half, h2 = geometry.height_half;
    int w5 = geometry.width_fifth, h5 = geometry.height_fifth;
    band(0, 0, W(), H(), 10);
    band(W(), 0, 0, H(), 10);
    // The lozenge, corners at (140, 48), (56, 120), (224, 120), (140, 192).
    band(w2, h5, w5, h2, 10);
    band(w2, h5, W() - w5, h2, 10);
    band(w5, h2, w2, H() - h5, 10);
    band(W() - w5, h2, w2, H() - h5, 10);
}

void draw_quarterly_one_line(int on) {
    bool fess = on == QUARTERLY_LINE_ON_FESS;
    // The line drawn as per fess (or per pale) draws it, mirrored alike.
    int16_t ordinary = ega.now.ordinary, division = ega.now.division;
    ega.now.ordinary = ega.now.division = fess ? ORDINARY_FESS : ORDINARY_PALE;
    // The half past the line in the second tincture, as the division per
    // fess or per pale paints it; then, beyond the plain line, the same
    // with the tinctures swapped.
    for (int half = 0; half < 2; ++half) {
        if (half == 1) {
            if (fess)
                ega.from_x = int16_t(geometry.width_half + 1);
            else
                ega.from_y = int16_t(geometry.height_half + 1);
        }
        set_tincture(half == 0 ? ega.now.colour_1 : ega.now.colour_2);
        paint_all();
        set_tincture(half == 0 ? ega.now.colour_2 : ega.now.colour_1);
        if (fess)
            band(0, H() - geometry.height_quarter, W(), H() - geometry.height_quarter,
                 geometry.height_half, BAND_FIRST_SHAPED);
        else
            band(W() - geometry.width_quarter, 0, W() - geometry.width_quarter, H(),
                 geometry.width_half, BAND_FIRST_SHAPED);
    }
    ega.from_x = ega.from_y = 0;
    ega.now.ordinary = ordinary;
    ega.now.division = division;
}

void draw_fretty() {
    int w3 = geometry.width_third, h3 = geometry.height_third;
    const segment bands[] = {
        {0, 0, W(), H()},       {w3, 0, W(), H() - h3},
        {W() - w3, 0, W(), h3}, {W(), 0, 0, H()},
        {w3, 0, 0, h3},         {W() - w3, 0, 0, H() - h3},
        {0, h3, W() - w3, H()}, {0, H() - h3, w3, H()},
        {W(), h3, w3, H()},     {W(), H() - h3, W() - w3, H()},
    };
    for (const segment& s : bands) band(s.x1, s.y1, s.x2, s.y2, 10);
}
