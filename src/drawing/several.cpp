// Several ordinaries of one kind. Their centres are spread evenly across
// the field, so that as many gaps of the field show between them as the
// bands' own widths allow; each band follows the group's own line (wavy
// bars, bars gemel).
#include "drawing/several.h"

#include <cmath>

#include "drawing/cross_ends.h"
#include "drawing/lines.h"
#include "drawing/raster.h"
#include "drawing/shapes.h"

namespace {

constexpr int MAX_SEVERAL = 6;         // bands drawn at most
constexpr int DIAGONAL_STEP = 62;      // between bends, measured down the shield's edge
constexpr int CHEVRON_STEP = 50;       // between chevrons, down the middle
constexpr int PILE_POINT_STEP = 30;    // between the points of piles, across the base
constexpr int PILE_GAP = 14;           // half the field between two piles at the chief
constexpr int PILE_POINT_RISE = 12;    // the points stop short of the base by this
constexpr int BEND_CHEVRON_REACH = 40; // a chevron's arms run this far past the edge

void band(int x1, int y1, int x2, int y2, int width) {
    draw_line_band(x1, y1, x2, y2, width, BAND_WHOLE);
}

// The offset of band k of n from the middle, `step` apart.
int offset(int k, int n, int step) {
    return (2 * k - (n - 1)) * step / 2;
}

// A cross or a saltire of the breadth band_width (the upright arm's; the
// arms across take the rows the shield's tall pixels leave), its arms from
// the centre at ega.now.charge reaching the edges, or short of them by the
// divisor charge.scale (a cross couped or humetty); a cross with the ends of
// a form (pattée, flory ...) drawn with them.
void crossing_arms(int type, int w) {
    const int W = geometry.shield_width, H = geometry.shield_height;
    const coat_charge& c = ega.now.charge;
    double s = c.scale > 1 ? c.scale : 1;
    if (type == ORDINARY_CROSS && ega.now.cross_ends != 0) {
        // Ends of a form stop short of the edges unless the divisor is below
        // one (a cross throughout).
        draw_cross_ends(c.scale > 0 ? c.scale : 1);
        return;
    }
    auto reach = [&](int corner_x, int corner_y, int& x, int& y) {
        x = c.x + int((corner_x - c.x) / s);
        y = c.y + int((corner_y - c.y) / s);
    };
    bool apart = ega.now.variant != VARIANT_PLAIN; // outlines that must not cross in the middle
    if (type == ORDINARY_CROSS) {
        int h = w * 52 / 70, top, bottom, left, right, unused;
        reach(c.x, 0, unused, top);
        reach(c.x, H, unused, bottom);
        reach(0, c.y, left, unused);
        reach(W, c.y, right, unused);
        if (!apart) {
            band(c.x, top, c.x, bottom, w);
            band(left, c.y, right, c.y, h);
            return;
        }
        band(c.x, top, c.x, c.y - h / 2 - 1, w);
        band(c.x, c.y + h / 2 + 1, c.x, bottom, w);
        band(left, c.y, c.x - w / 2 - 4, c.y, h);
        band(c.x + w / 2 + 4, c.y, right, c.y, h);
        return;
    }
    int x0, y0, x1, y1, x2, y2, x3, y3;
    reach(0, 0, x0, y0);
    reach(W, H, x1, y1);
    reach(W, 0, x2, y2);
    reach(0, H, x3, y3);
    if (!apart) {
        band(x0, y0, x1, y1, w);
        band(x2, y2, x3, y3, w);
        return;
    }
    const int segments[2][4] = {{x0, y0, x1, y1}, {x2, y2, x3, y3}};
    const int widths[2] = {w, w};
    draw_crossing_outline(segments, widths, 2);
}

// A point of a polygon in shield pixels.
struct corner {
    double x, y;
};

// The part of a convex polygon on the side of the line through `on` with
// normal (nx, ny) where the normal's product stays at most `limit` from it.
int clip(const corner* in, int n, double nx, double ny, double limit, corner* out) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        corner a = in[i], b = in[(i + 1) % n];
        double da = nx * a.x + ny * a.y - limit, db = nx * b.x + ny * b.y - limit;
        if (da <= 0) out[m++] = a;
        if ((da < 0) != (db < 0) && da != db) {
            double t = da / (da - db);
            out[m++] = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        }
    }
    return m;
}

// A plain band `w` across along the line from (x1, y1) to (x2, y2), kept
// within the box x0..x1, y0..y1 it runs corner to corner or side to side
// in: a bend, fess or pale drawn on a canton.
void band_in_box(double x0, double y0, double bx1, double by1, corner from, corner to, int w) {
    constexpr int MAX_CORNERS = 8;
    corner box[MAX_CORNERS] = {{x0, y0}, {bx1, y0}, {bx1, by1}, {x0, by1}}, half[MAX_CORNERS],
           band[MAX_CORNERS];
    double dx = to.x - from.x, dy = to.y - from.y, len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) return;
    double nx = -dy / len, ny = dx / len, mid = nx * from.x + ny * from.y;
    int n = clip(box, 4, nx, ny, mid + w / 2.0, half);
    n = clip(half, n, -nx, -ny, -(mid - w / 2.0), band);
    if (n < 3) return;
    edge_list_reset();
    for (int i = 0; i < n; ++i)
        edge_list_add_line(int(std::lround(band[i].x)), int(std::lround(band[i].y)),
                           int(std::lround(band[(i + 1) % n].x)),
                           int(std::lround(band[(i + 1) % n].y)));
    // A row the outline meets once (at a corner) is that one pixel, not a
    // span from the field's edge: a band away from the edge shows it.
    for (int y = 0; y < EDGE_ROWS; ++y)
        if (raster.edge_right[y] == EDGE_UNSET && raster.edge_left[y] != EDGE_UNSET)
            raster.edge_right[y] = raster.edge_left[y];
    edge_list_fill();
}

// One bend, bend sinister, fess or pale in the field reduced by the
// divisor charge.scale about ega.now.charge's place (a canton's), band_width
// across, its ends cut by that field's edges.
void band_in_part(int type, int w) {
    const coat_charge& c = ega.now.charge;
    double hw = geometry.shield_width / c.scale / 2, hh = geometry.shield_height / c.scale / 2;
    double x0 = c.x - hw, x1 = c.x + hw, y0 = c.y - hh, y1 = c.y + hh;
    switch (type) {
    case ORDINARY_BEND: band_in_box(x0, y0, x1, y1, {x0, y0}, {x1, y1}, w); break;
    case ORDINARY_BEND_SINISTER: band_in_box(x0, y0, x1, y1, {x1, y0}, {x0, y1}, w); break;
    case ORDINARY_FESS: band_in_box(x0, y0, x1, y1, {x0, double(c.y)}, {x1, double(c.y)}, w); break;
    case ORDINARY_PALE: band_in_box(x0, y0, x1, y1, {double(c.x), y0}, {double(c.x), y1}, w); break;
    default: break;
    }
}

// The box of the ordinary that several diminutives lie on (a pale, a
// chief, a fess), as the screen draws it; false for another.
bool carrier_box(int type, double& x0, double& y0, double& x1, double& y1) {
    const int W = geometry.shield_width, H = geometry.shield_height;
    x0 = 0, y0 = 0, x1 = W, y1 = H;
    switch (type) {
    case ORDINARY_PALE: x0 = 105, x1 = 175; return true;
    case ORDINARY_CHIEF: y1 = 40; return true;
    case ORDINARY_FESS: y0 = 91, y1 = 150; return true;
    default: return false;
    }
}

// n bands of `type` on the ordinary `on`: their centres spread evenly
// along its length, each at its own slope, cut by the ordinary's edges.
void bands_on(int on, int type, int n, int w) {
    double x0, y0, x1, y1;
    if (!carrier_box(on, x0, y0, x1, y1)) return;
    const int W = geometry.shield_width, H = geometry.shield_height;
    bool upright = y1 - y0 > x1 - x0; // a pale: the centres go down it
    corner dir = type == ORDINARY_BEND            ? corner{double(W), double(H)}
                 : type == ORDINARY_BEND_SINISTER ? corner{-double(W), double(H)}
                 : type == ORDINARY_PALE          ? corner{0, 1}
                                                  : corner{1, 0};
    for (int k = 1; k <= n; ++k) {
        corner c = upright ? corner{(x0 + x1) / 2, y0 + (y1 - y0) * k / (n + 1)}
                           : corner{x0 + (x1 - x0) * k / (n + 1), (y0 + y1) / 2};
        band_in_box(x0, y0, x1, y1, c, {c.x + dir.x, c.y + dir.y}, w);
    }
}

} // namespace

void draw_several() {
    const int W = geometry.shield_width, H = geometry.shield_height;
    const int W2 = geometry.width_half, H2 = geometry.height_half;
    int n = ega.now.count < 1 ? 1 : ega.now.count > MAX_SEVERAL ? MAX_SEVERAL : ega.now.count;
    int w = ega.now.band_width;
    ega.now.line = ega.now.group_line;
    int16_t line = ega.now.line;
    bool in_part = ega.now.arg != ORDINARY_CROSS && ega.now.arg != ORDINARY_SALTIRE &&
                   ega.now.charge.scale > 1;
    if (in_part) {
        band_in_part(ega.now.arg, w);
        return;
    }
    if (ega.now.charge.scale == SEVERAL_ON_ORDINARY) {
        bands_on(ega.now.ordinary, ega.now.arg, n, w);
        return;
    }
    for (int k = 0; k < n; ++k) {
        ega.now.line = line; // a Gamel band sets the line back to plain
        switch (ega.now.arg) {
        case ORDINARY_PALE: {
            int x = (k + 1) * W / (n + 1);
            band(x, 0, x, H, w);
            break;
        }
        case ORDINARY_FESS: {
            int y = (k + 1) * H / (n + 1);
            band(0, y, W, y, w);
            break;
        }
        case ORDINARY_BEND: {
            // Parallel to the dexter diagonal, moved up or down the edge.
            int o = offset(k, n, DIAGONAL_STEP);
            band(0, o, W, H + o, w);
            break;
        }
        case ORDINARY_BEND_SINISTER: {
            int o = offset(k, n, DIAGONAL_STEP);
            band(W, o, 0, H + o, w);
            break;
        }
        case ORDINARY_CHEVRON: {
            // The apex on the middle line, the arms at the chevron's slope.
            // The middle one's apex ten rows below the turn's place (the
            // fess point for chevrons across the field).
            int apex = ega.now.charge.y + 10 + offset(k, n, CHEVRON_STEP);
            int reach = BEND_CHEVRON_REACH;
            int drop = (W2 + reach) * (H - H2) / W2;
            band(W2, apex, -reach, apex + drop, w);
            band(W2, apex, W + reach, apex + drop, w);
            break;
        }
        case ORDINARY_PILE: {
            // Wedges from the chief, side by side, their points drawn
            // together towards the middle of the base.
            int left = k * W / n + PILE_GAP, right = (k + 1) * W / n - PILE_GAP;
            int point = W2 + offset(k, n, PILE_POINT_STEP);
            fill({{left, 0, point, H - PILE_POINT_RISE}, {right, 0, point, H - PILE_POINT_RISE}});
            break;
        }
        case ORDINARY_CROSS:
        case ORDINARY_SALTIRE: crossing_arms(ega.now.arg, w); return;
        default: break;
        }
    }
}
