#include "drawing/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "drawing/geometry.h"
#include "drawing/paint.h"
#include "drawing/tiles.h"
#include "platform/graphics.h"

raster_state raster;

namespace {

// Remainder that is never negative: shield x can be -1 at the left edge.
int wrap(int value, int modulus) {
    int r = value % modulus;
    return r < 0 ? r + modulus : r;
}

bool recording() {
    return ega.countercharged != 0;
}

void record(int32_t offset, int tincture) {
    if (offset < 0 || offset >= raster.colour_buffer_size ||
        size_t(offset) >= raster.colour_buffer.size())
        return;
    raster.colour_buffer[size_t(offset)] = uint8_t(tincture);
}

// record(p, tincture) for every p from `from` up to `to`, as one fill.
void record_run(int32_t from, int32_t to, int tincture) {
    int32_t size =
        std::min<int32_t>(raster.colour_buffer_size,
                          int32_t(std::min<size_t>(raster.colour_buffer.size(), INT32_MAX)));
    int32_t a = std::max<int32_t>(from, 0), b = std::min(to, size);
    if (a < b)
        std::fill(raster.colour_buffer.begin() + a, raster.colour_buffer.begin() + b,
                  uint8_t(tincture));
}

int recorded(int32_t offset) {
    if (offset < 0 || offset >= raster.colour_buffer_size ||
        size_t(offset) >= raster.colour_buffer.size())
        return NOTHING_RECORDED;
    return raster.colour_buffer[size_t(offset)];
}

int32_t offset_of(int x, int y) {
    return int32_t(y) * geometry.shield_width + x;
}

bool plain(int tincture) {
    return tincture < TINCTURE_COUNTERCHANGED || tincture == TINCTURE_BROWN;
}

// The codes paint_span knows how to paint.
bool known(int tincture) {
    return (tincture >= 0 && tincture < TINCTURE_COUNT) || tincture == TINCTURE_BROWN;
}

void plot_shield_pixel(int x, int y, int colour) {
    ega_plot_pixel(x + geometry.shield_left, y + geometry.shield_top, colour);
}

void paint_chequy(int x1, int y, int x2) {
    // The top-left square (x 0..24, y 0..19) takes the first colour.
    int row_parity = (y / 20) % 2;
    int x = x1;
    do {
        int column_parity = (x / 25) % 2;
        int tincture = row_parity == column_parity ? ega.now.colour_1 : ega.now.colour_2;
        if (tincture >= TINCTURE_ERMINE && tincture <= TINCTURE_PEAN) {
            // A square of a fur ("chequy ermine and sable") shows the fur,
            // its spots from the fur's own tile: the rest of its row at once.
            int end = std::min(x2, (x / 25 + 1) * 25);
            int16_t chequy = ega.now.tincture;
            ega.now.tincture = int16_t(tincture);
            paint_pattern_span(x, y, end, tincture);
            ega.now.tincture = chequy;
            x = end;
            continue;
        }
        plot_shield_pixel(x, y, colour_of_tincture(tincture));
        ++x;
    } while (x < x2);
}

// The centre line of a band an ordinary is made of, in shield pixels: a
// point on it, its direction (a unit vector), its half breadth, and whether
// it runs one way from the point only (a chevron's arm from its apex).
struct band_axis {
    double ox, oy, ux, uy, half;
    bool one_way;
};

// The bands of an ordinary as the drawers draw it; 0 for one that has none.
int band_axes(int ordinary, band_axis axes[2]) {
    double w = geometry.shield_width, h = geometry.shield_height;
    double cx = geometry.width_half, cy = geometry.height_half;
    double d = std::sqrt(w * w + h * h), arm = std::sqrt(cx * cx + cy * cy);
    // A diagonal band's breadth across, from its breadth measured down.
    double bend_half = 35 * w / d;
    switch (ordinary) {
    case ORDINARY_FESS: axes[0] = {cx, cy, 1, 0, 30, false}; return 1;
    case ORDINARY_PALE: axes[0] = {cx, cy, 0, 1, 35, false}; return 1;
    case ORDINARY_BEND: axes[0] = {cx, cy, w / d, h / d, bend_half, false}; return 1;
    case ORDINARY_BENDLET: axes[0] = {cx, cy, w / d, h / d, bend_half / 2, false}; return 1;
    case ORDINARY_BEND_SINISTER: axes[0] = {cx, cy, -w / d, h / d, bend_half, false}; return 1;
    case ORDINARY_CROSS:
        axes[0] = {cx, cy, 0, 1, 35, false};
        axes[1] = {cx, cy, 1, 0, 26, false};
        return 2;
    case ORDINARY_SALTIRE:
        axes[0] = {cx, cy, w / d, h / d, bend_half, false};
        axes[1] = {cx, cy, -w / d, h / d, bend_half, false};
        return 2;
    case ORDINARY_CHEVRON:
        axes[0] = {cx, cy, -cx / arm, cy / arm, 35 * cx / arm, true};
        axes[1] = {cx, cy, cx / arm, cy / arm, 35 * cx / arm, true};
        return 2;
    default: return 0;
    }
}

// Which piece of a band compony (or counter-compony) the point lies in,
// counted along the band from its middle: squares as long as the band is
// broad, or half as long in two rows. Where two bands cross, the crossing
// is one piece; a chevron's arms are counted from the apex.
// A point in the frame of the bands: along (t) and across (s) each, and the
// band it belongs to (a chevron's arm by its side, else the band it lies
// deeper in); `crossing` when it lies in both of two crossing bands.
struct band_point {
    double t[2] = {0, 0}, s[2] = {0, 0};
    int band = 0;
    bool crossing = false;
};

band_point band_point_at(const band_axis* axes, int n, double x, double y) {
    band_point p;
    for (int i = 0; i < n; ++i) {
        p.t[i] = (x - axes[i].ox) * axes[i].ux + (y - axes[i].oy) * axes[i].uy;
        p.s[i] = (x - axes[i].ox) * -axes[i].uy + (y - axes[i].oy) * axes[i].ux;
    }
    if (n == 2 && axes[0].one_way) {
        p.band = x < axes[0].ox ? 0 : 1;
    } else if (n == 2) {
        p.crossing = std::abs(p.s[0]) <= axes[0].half && std::abs(p.s[1]) <= axes[1].half;
        p.band = std::abs(p.s[1]) / axes[1].half < std::abs(p.s[0]) / axes[0].half ? 1 : 0;
    }
    return p;
}

int band_piece(const band_axis* axes, int n, double x, double y, bool counter) {
    const band_point p = band_point_at(axes, n, x, y);
    if (p.crossing) return 0;
    const int a = p.band;
    const double* t = p.t;
    const double* s = p.s;
    const band_axis& b = axes[a];
    double along = b.one_way ? std::max(t[a], 0.0) : t[a];
    // Below the line the second row; a chevron's arms turn it the same way.
    bool lower = b.one_way ? s[a] * (b.ux < 0 ? -1 : 1) > 0 : s[a] > 0;
    if (counter) return int(std::floor(along / b.half)) + (lower ? 1 : 0);
    return int(std::floor(along / (2 * b.half) + (b.one_way ? 0 : 0.5)));
}

// The piece of a bordure compony: BORDURE_PIECES_A_SIDE along each side,
// the corners mitred; counter-compony splits each piece in an outer and an
// inner row.
int bordure_piece(int x, int y, bool counter) {
    int w = geometry.shield_width, h = geometry.shield_height;
    int top = y, right = w - x, bottom = h - y, left = x;
    int nearest = std::min(std::min(top, bottom), std::min(left, right));
    int n = BORDURE_PIECES_A_SIDE, piece;
    if (nearest == top)
        piece = x * n / w;
    else if (nearest == right)
        piece = n + y * n / h;
    else if (nearest == bottom)
        piece = 2 * n + right * n / w;
    else
        piece = 3 * n + bottom * n / h;
    constexpr int BREADTH = 20; // the bordure's, as its drawer paints it
    return piece + (counter && nearest >= BREADTH / 2 ? 1 : 0);
}

// The fret's bands in whole numbers: along both diagonals of the shield, as
// the fretty field's, a band where (x h -+ y w) / d, d the diagonal, lies
// within FRETTY_BAND of a multiple of FRETTY_CELL; all of it times SCALE.
struct fret_measures {
    static constexpr int SCALE = 16;
    int period = 1, band = 0;
};

fret_measures fret_of_shield() {
    double w = geometry.shield_width, h = geometry.shield_height, d = std::sqrt(w * w + h * h);
    fret_measures f;
    f.period = std::max(1, int(std::lround(FRETTY_CELL * d * fret_measures::SCALE)));
    f.band = int(std::lround(FRETTY_BAND * d * fret_measures::SCALE));
    return f;
}

// Which of the two tinctures a lattice shows at the point: 1 for the second
// (the lozenges, fusils or mascles of the second set, the fret's bands).
int lattice_piece(int pattern, const fret_measures& fret, int x, int y) {
    if (pattern == PATTERN_FRETTY) {
        int w = geometry.shield_width, h = geometry.shield_height, k = fret_measures::SCALE;
        return wrap((x * h - y * w) * k, fret.period) < fret.band ||
                       wrap((x * h + y * w) * k, fret.period) < fret.band
                   ? 1
                   : 0;
    }
    // Stripes across the shield, as the field of their name has them; on a
    // charge, across the square its picture stands in.
    int w = geometry.shield_width, h = geometry.shield_height;
    if (ega.now.op == PAINT_CHARGE && ega.now.charge.scale > 0) {
        constexpr double PICTURE_SIZE = 160; // a picture's height at scale 1
        const int half = std::max(1, int(PICTURE_SIZE / 2 / ega.now.charge.scale));
        x -= ega.now.charge.x - half, y -= ega.now.charge.y - half;
        w = h = 2 * half;
    }
    const int n = std::max<int>(ega.now.pattern_pieces, 1);
    if (pattern == PATTERN_PALY) return wrap(int(std::floor(double(x) * n / w)), 2);
    if (pattern == PATTERN_BARRY) return wrap(int(std::floor(double(y) * n / h)), 2);
    if (pattern == PATTERN_BENDY)
        return wrap(int(std::floor(double(x * h - y * w + w * h) * n / (2.0 * w * h))), 2);
    bool fusils = pattern == PATTERN_FUSILY;
    int cw = fusils ? FUSILY_WIDTH : LOZENGY_WIDTH, ch = fusils ? FUSILY_HEIGHT : LOZENGY_HEIGHT;
    // The lozenges of the ground stand on the palar line and the top edge;
    // those of the second between them: |u| / (cw / 2) + |v| / (ch / 2) < 1,
    // in whole numbers.
    int u = std::abs(2 * wrap(x - geometry.width_half, cw) - cw) * ch;
    int v = std::abs(2 * wrap(y, ch) - ch) * cw;
    int r = u + v, whole = cw * ch;
    if (pattern == PATTERN_MASCULY) return r < whole && 2 * r > whole ? 1 : 0;
    return r < whole ? 1 : 0;
}

// Which tincture a lozengy, fusily or masculy ordinary shows at the point,
// its lozenges laid along its band rather than upright on the shield: as
// tall across the band as the band is broad, their points on its edges and
// on its middle line, the band's middle in the ground's lozenges. Where two
// bands meet (a cross, a saltire, a chevron's arms) the point takes the
// band it lies deeper in, as compony does.
int band_lattice_piece(int pattern, const band_axis* axes, int n, double x, double y) {
    const band_point p = band_point_at(axes, n, x, y);
    const int a = p.band;
    const double* t = p.t;
    const double* s = p.s;
    const band_axis& b = axes[a];
    bool fusils = pattern == PATTERN_FUSILY;
    double across = 2 * b.half;
    double along = across * (fusils ? double(FUSILY_WIDTH) / FUSILY_HEIGHT
                                    : double(LOZENGY_WIDTH) / LOZENGY_HEIGHT);
    // The cell's coordinates from a ground lozenge's middle on the axis.
    double u = std::abs(t[a] / along - std::floor(t[a] / along + 0.5)) * 2;
    double v = std::abs(s[a] / across) * 2;
    // Inside the ground lozenge when u + v < 1; the second's lozenges lie
    // between them, their points on the band's edges.
    double r = u + v;
    // Mascles: the rings of the lozenges on the middle line, of the second.
    if (pattern == PATTERN_MASCULY) return r < 1 && r > 0.5 ? 1 : 0;
    return r < 1 ? 0 : 1;
}

// What picking the turn's pattern pixel by pixel needs, worked out once a
// run: the pattern, and the bands of a compony ordinary.
struct pattern_reader {
    int pattern = PATTERN_NONE, ordinary = ORDINARY_NONE, width = 0, height = 0;
    bool counter = false, compony = false, bordure = false;
    bool lattice_on_band = false; // lozenges laid along the ordinary's band
    bool stripes_on_band = false; // stripes across the ordinary's band
    int op = PAINT_FIELD_ROWS;    // the drawer whose turn it is
    band_axis axes[2] = {};
    int bands = 0;
    fret_measures fret;
};

// The reader of the turn's pattern; the last one is kept, as a band paints
// its pixels one run at a time.
const pattern_reader& reader_of(int pattern) {
    static pattern_reader r;
    int ordinary = ega.now.ordinary;
    if (r.pattern == pattern && r.ordinary == ordinary && r.op == ega.now.op &&
        r.width == geometry.shield_width && r.height == geometry.shield_height)
        return r;
    r = pattern_reader{};
    r.pattern = pattern;
    r.ordinary = ordinary;
    r.op = ega.now.op;
    r.width = geometry.shield_width;
    r.height = geometry.shield_height;
    r.counter = pattern == PATTERN_COUNTER_COMPONY;
    r.compony = pattern == PATTERN_COMPONY || r.counter;
    r.bordure = r.compony && ordinary == ORDINARY_BORDURE;
    r.lattice_on_band =
        (pattern == PATTERN_LOZENGY || pattern == PATTERN_FUSILY || pattern == PATTERN_MASCULY) &&
        ega.now.op == PAINT_ORDINARY;
    if ((r.compony && !r.bordure) || r.lattice_on_band) r.bands = band_axes(ordinary, r.axes);
    if (r.bands == 0) r.lattice_on_band = false;
    // A fess barry, a pale paly: the stripes within the band, across it.
    r.stripes_on_band =
        ega.now.op == PAINT_ORDINARY && ((pattern == PATTERN_BARRY && ordinary == ORDINARY_FESS) ||
                                         (pattern == PATTERN_PALY && ordinary == ORDINARY_PALE));
    if (r.stripes_on_band) r.bands = band_axes(ordinary, r.axes);
    if (pattern == PATTERN_FRETTY) r.fret = fret_of_shield();
    return r;
}

// The tincture of the turn's pattern at a shield pixel: its own, or the
// pattern's second.
int pattern_tincture_at(const pattern_reader& r, int x, int y) {
    int piece = 0;
    // A charge is halved at its own middle, anything else at the shield's.
    bool charge = ega.now.op == PAINT_CHARGE;
    // A chief (rows 0..40) at its own middle.
    constexpr int CHIEF_MIDDLE = 20;
    bool chief = ega.now.op == PAINT_ORDINARY && ega.now.ordinary == ORDINARY_CHIEF;
    if (r.pattern == PATTERN_PER_PALE)
        piece = x >= (charge ? ega.now.charge.x : geometry.width_half) ? 1 : 0;
    else if (r.pattern == PATTERN_PER_FESS && chief)
        piece = y >= CHIEF_MIDDLE ? 1 : 0;
    else if (r.pattern == PATTERN_PER_FESS)
        piece = y >= (charge ? ega.now.charge.y : geometry.height_half) ? 1 : 0;
    else if (r.bordure)
        piece = bordure_piece(x, y, r.counter);
    else if (r.compony)
        piece = r.bands ? band_piece(r.axes, r.bands, x + 0.5, y + 0.5, r.counter) : 0;
    else if (r.stripes_on_band && r.bands == 1)
        piece = int(std::floor((std::abs(r.axes[0].uy) > 0 ? -1 : 1) *
                                   band_point_at(r.axes, 1, x + 0.5, y + 0.5).s[0] +
                               r.axes[0].half) *
                    std::max<int>(ega.now.pattern_pieces, 1) / (2 * r.axes[0].half));
    else if (r.lattice_on_band)
        piece = band_lattice_piece(r.pattern, r.axes, r.bands, x + 0.5, y + 0.5);
    else
        piece = lattice_piece(r.pattern, r.fret, x, y);
    return piece % 2 != 0 ? ega.now.pattern_tincture : ega.pattern_ground;
}

// A run of a piece drawn in a pattern: each stretch of like tincture as a
// run of its own in that tincture.
void paint_patterned(int x1, int y, int x2) {
    const pattern_reader& r = reader_of(ega.now.pattern);
    ega.now.pattern = PATTERN_NONE;
    int a = std::min(x1, x2), b = std::max(x1, x2);
    int x = a, t = pattern_tincture_at(r, x, y);
    do {
        int end = x + 1, next = t;
        while (end < b && (next = pattern_tincture_at(r, end, y)) == t) ++end;
        ega.now.tincture = int16_t(t);
        paint_span(x, y, end >= b ? b : end);
        x = end;
        t = next;
    } while (x < b);
    ega.now.tincture = ega.pattern_ground;
    ega.now.pattern = int16_t(r.pattern);
}

// Swaps the first two tinctures named wherever one of them was recorded;
// only the low bytes are compared, as the buffer holds bytes. A pixel with
// any other record is left as it is.
//
// Each pixel is repainted as a run of its own, x to x + 1, which for a plain
// tincture also touches x + 1 until the next pixel paints over it. Painting a
// stretch of like records as one run gives the same pixels with fewer calls.
// Whether any pixel from `from` up to `to` was counterchanged this turn.
bool swapped_in_turn(int32_t from, int32_t to) {
    if (!raster.swapped_this_turn) return false;
    for (int32_t p = std::max<int32_t>(from, 0); p < to && size_t(p) < raster.swapped.size(); ++p)
        if (raster.swapped[size_t(p)]) return true;
    return false;
}

void mark_swapped(int32_t from, int32_t to) {
    if (raster.swapped.size() != raster.colour_buffer.size())
        raster.swapped.assign(raster.colour_buffer.size(), 0);
    int32_t a = std::max<int32_t>(from, 0);
    int32_t b = std::min<int32_t>(to, int32_t(std::min<size_t>(raster.swapped.size(), INT32_MAX)));
    if (a < b) std::fill(raster.swapped.begin() + a, raster.swapped.begin() + b, uint8_t(1));
    raster.swapped_this_turn = true;
}

void paint_counterchanged(int x1, int y, int x2) {
    int a = ega.first_tincture;
    int b = ega.second_tincture;
    int x = x1;
    int32_t pos = raster.colour_buffer_pos;
    do {
        int byte = recorded(pos);
        int end = x + 1;
        int32_t end_pos = pos + 1;
        while (end < x2 && recorded(end_pos) == byte) ++end, ++end_pos;
        bool swaps = byte == uint8_t(a) || byte == uint8_t(b);
        // A stretch swapped already this turn (its record is the swapped
        // tincture, so the whole stretch is) keeps it: painted again as it
        // is, since the stretch before touched its first pixel.
        if (swaps && swapped_in_turn(pos, pos + 1)) {
            paint_pattern_span(x, y, end, byte);
        } else if (swaps) {
            int other = byte == uint8_t(a) ? b : a;
            paint_pattern_span(x, y, end, other);
            record_run(pos, end_pos, other);
            mark_swapped(pos, end_pos);
        }
        x = end;
        pos = end_pos;
    } while (x < x2);
    raster.colour_buffer_pos = pos;
}

} // namespace

void end_counterchanging_turn() {
    if (!raster.swapped_this_turn) return;
    raster.swapped_this_turn = false;
    std::fill(raster.swapped.begin(), raster.swapped.end(), uint8_t(0));
}

bool paints_plain(int tincture) {
    return plain(tincture) || !known(tincture);
}

int allocate_colour_buffer() {
    int32_t size = int32_t(geometry.shield_width) * geometry.shield_height + 280;
    try {
        raster.colour_buffer.assign(size_t(size), NOTHING_RECORDED);
    } catch (const std::bad_alloc&) {
        raster.colour_buffer_size = 0;
        return 0;
    }
    raster.colour_buffer_size = size;
    return 1;
}

void free_colour_buffer() {
    raster.colour_buffer = std::vector<uint8_t>();
    raster.colour_buffer_size = 0;
}

void clear_colour_buffer() {
    std::fill(raster.colour_buffer.begin(), raster.colour_buffer.end(), NOTHING_RECORDED);
}

void paint_span(int x1, int y, int x2) {
    if (y < 0 || y < ega.from_y) return;
    if (ega.from_x > 0 && std::max(x1, x2) >= ega.from_x && std::min(x1, x2) < ega.from_x) {
        // Only the part from from_x on.
        int16_t from = ega.from_x;
        ega.from_x = 0;
        paint_span(from, y, std::max(x1, x2));
        ega.from_x = from;
        return;
    }
    if (ega.from_x > 0 && std::max(x1, x2) < ega.from_x) return;
    if (ega.quarters) {
        // Only the parts of the run in the quarters allowed, each painted
        // as a run of its own.
        uint8_t q = ega.quarters;
        ega.quarters = 0;
        bool chief = y < geometry.height_half;
        uint8_t dexter = chief ? QUARTER_DEXTER_CHIEF : QUARTER_DEXTER_BASE;
        uint8_t sinister = chief ? QUARTER_SINISTER_CHIEF : QUARTER_SINISTER_BASE;
        int mid = geometry.width_half, a = std::min(x1, x2), b = std::max(x1, x2);
        if ((q & dexter) && a < mid) paint_span(a, y, std::min(b, mid));
        if ((q & sinister) && b > mid) paint_span(std::max(a, mid), y, b);
        ega.quarters = q;
        return;
    }
    if (ega.now.pattern != PATTERN_NONE && ega.now.tincture == ega.pattern_ground) {
        paint_patterned(x1, y, x2);
        return;
    }
    raster.colour_buffer_pos = offset_of(x1, y);
    int t = ega.now.tincture;
    // A piece whose blazon named no tincture (-1), or a code no painter
    // knows, shows in Or, as the "of the first" phrases do when the blazon
    // names no tincture at all.
    if (!known(t)) t = TINCTURE_OR;
    if (plain(t)) {
        paint_pattern_span(x1, y, x2, t);
        if (recording() && x2 > x1) {
            record_run(raster.colour_buffer_pos, raster.colour_buffer_pos + (x2 - x1), t);
            raster.colour_buffer_pos += x2 - x1;
        }
        return;
    }
    if (t == TINCTURE_CHEQUY) {
        // Chequy is not recorded: counterchanging never meets it.
        paint_chequy(x1, y, x2);
        return;
    }
    if (t == TINCTURE_COUNTERCHANGED) {
        paint_counterchanged(x1, y, x2);
        return;
    }
    paint_pattern_span(x1, y, x2, t);
}

void paint_pattern_span(int x1, int y, int x2, int tincture) {
    if (plain(tincture)) {
        setcolor(colour_of_tincture(tincture));
        line(x1, y, x2, y);
        return;
    }

    int g = ega.now.tincture;
    bool tile_method = g < TINCTURE_VAIR || g == TINCTURE_GUTTEE || g == TINCTURE_BILLETTEE ||
                       g == TINCTURE_BEZANTEE;
    // Spot and ground: colour numbers in the tile method, tincture codes in
    // the vair method, which paints each pixel as a plain tincture.
    int spot, ground;
    switch (tincture) {
    case TINCTURE_ERMINE: spot = 0, ground = 63; break;
    case TINCTURE_ERMINES: spot = 63, ground = 0; break;
    case TINCTURE_ERMINOIS: spot = 0, ground = 62; break;
    case TINCTURE_PEAN: spot = 62, ground = 0; break;
    case TINCTURE_VAIRE:
    case TINCTURE_GUTTEE:
    case TINCTURE_BILLETTEE: spot = ega.now.colour_2, ground = ega.now.colour_1; break;
    case TINCTURE_BEZANTEE: spot = 62, ground = ega.now.colour_1; break;
    default:
        // Vair's own colours, Argent bells on Azure; under counterchanging the
        // tile method shows the code itself as the spot colour.
        ground = TINCTURE_AZURE;
        spot = tile_method ? tincture : TINCTURE_ARGENT;
        break;
    }

    if (tile_method) {
        const tile_bitmap<TILE_WIDTH, TILE_HEIGHT>& tile = g < TINCTURE_VAIR         ? ERMINE_TILE
                                                           : g == TINCTURE_GUTTEE    ? DROP_TILE
                                                           : g == TINCTURE_BILLETTEE ? BILLET_TILE
                                                                                     : BEZANT_TILE;
        int row = wrap(y, TILE_HEIGHT);
        // Alternate bands are shifted by half a tile: the quincunx of spots.
        raster.pattern_phase = (y / TILE_HEIGHT) % 2 == 0 ? 1 : 0;
        int shift = 24 * raster.pattern_phase;
        bool rec = recording();
        int x = x1;
        do {
            int column = wrap(x + shift, TILE_WIDTH);
            plot_shield_pixel(x, y, tile.spot(row, column) ? spot : ground);
            if (rec) record(offset_of(x, y), g);
            ++x;
        } while (x < x2);
        return;
    }

    // Vair method. A Vaire whose colours name Vaire again would paint each
    // pixel as Vaire for ever; such a colour shows as Vair.
    if (spot == TINCTURE_VAIRE) spot = TINCTURE_VAIR;
    if (ground == TINCTURE_VAIRE) ground = TINCTURE_VAIR;
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    int row = wrap(y, VAIR_TILE_HEIGHT);
    raster.pattern_phase = (y / VAIR_TILE_HEIGHT) % 2 == 0 ? 1 : 0;
    int shift = 10 * raster.pattern_phase;
    auto tincture_at = [&](int x) {
        return VAIR_TILE.spot(row, wrap(x + shift, VAIR_TILE_WIDTH)) ? spot : ground;
    };
    int x = x1;
    do {
        // Each pixel is painted as a run of its own in its plain tincture,
        // which as a line also touches x + 1 until the next pixel paints over
        // it. A stretch of like pixels painted as one run gives the same
        // pixels with fewer calls; a tincture that is itself patterned is
        // painted pixel by pixel.
        int t = tincture_at(x);
        int end = x + 1;
        if (paints_plain(t))
            while (end < x2 && tincture_at(end) == t) ++end;
        ega.now.tincture = int16_t(t);
        paint_span(x, y, end);
        ega.now.tincture = int16_t(g);
        if (recording())
            for (int p = x; p < end; ++p) record(offset_of(p, y), g);
        x = end;
    } while (x < x2);
}

void ega_plot_pixel(int screen_x, int screen_y, int colour) {
    // Rows below the shield are left alone, and so are the columns and rows
    // outside it: a run that starts at x -1 must not mark the shield's frame,
    // just as the plain runs are clipped at the viewport.
    if (screen_y > geometry.shield_top + geometry.shield_height) return;
    if (screen_y < geometry.shield_top) return;
    if (screen_x < geometry.shield_left || screen_x > geometry.shield_left + geometry.shield_width)
        return;
    plot_screen_pixel(screen_x, screen_y, colour);
}

void edge_list_reset() {
    for (int y = 0; y < EDGE_ROWS; ++y) {
        raster.edge_left[y] = EDGE_UNSET;
        raster.edge_right[y] = EDGE_UNSET;
    }
}

// Walks the segment with integer steps and notes one x per row: the x of the
// first step that lands on the row. The starting point itself is not noted
// (no step has moved yet), except on row 0, so that areas touching the top
// edge are closed there.
void edge_list_add_line(int x1, int y1, int x2, int y2) {
    int dx = x2 - x1, dy = y2 - y1;
    int adx = std::abs(dx), ady = std::abs(dy);
    int steps = std::max(adx, ady);
    int sx = dx > 0 ? 1 : dx < 0 ? -1 : 0;
    int sy = dy > 0 ? 1 : dy < 0 ? -1 : 0;
    int x = x1, y = y1, ex = 0, ey = 0, last_row = -1;
    int bottom = std::min<int>(geometry.shield_height, EDGE_ROWS - 1);
    for (int i = 0; i <= steps; ++i) {
        ex += adx;
        ey += ady;
        bool moved = false;
        if (ex > steps) ex -= steps, x += sx, moved = true;
        if (ey > steps) ey -= steps, y += sy, moved = true;
        if (y1 == 0 && i == 0) moved = true, y = 0;
        if (!moved || y == last_row) continue;
        last_row = y;
        if (y < 0 || y > bottom) continue;
        int16_t xc = int16_t(std::clamp<int>(x, 0, geometry.shield_width));
        int16_t& left = raster.edge_left[y];
        int16_t& right = raster.edge_right[y];
        if (left == EDGE_UNSET) {
            left = xc;
        } else if (left >= xc) {
            if (left > right) right = left;
            left = xc;
        } else {
            right = xc;
        }
    }
}

void edge_list_fill() {
    int bottom = std::min<int>(geometry.shield_height, EDGE_ROWS - 1);
    for (int y = 0; y <= bottom; ++y) {
        int a = raster.edge_left[y], b = raster.edge_right[y];
        if (a == EDGE_UNSET && b == EDGE_UNSET) continue;
        if (a > b) std::swap(a, b);
        paint_span(a, y, b);
    }
}
