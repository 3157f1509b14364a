// The lines of partition: their patterns and the band drawer that repeats
// them along a segment.
//
// A pattern is depth x period pixels. Row 0 is the outermost row of an edge
// zone, at the band's boundary; the last row lies next to the solid middle.
// The column is the position along the segment, counted from its first
// stroke and repeating every period strokes. X is painted in the band's
// tincture, . lets what lies below show.
//
// Most lines are mirrored: both boundaries show row 0 at the outside, so an
// engrailed fess is engrailed top and bottom, points outward. Indented,
// dancetty and wavy are parallel on most ordinaries: the second boundary is
// the complement of the first shifted across the band, a zigzag or a wave of
// even width.
#include "drawing/lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "drawing/geometry.h"
#include "drawing/paint.h"
#include "drawing/raster.h"
#include "platform/graphics.h"

line_band_state line_band;

namespace {

constexpr const char* ENGRAILED_PATTERN[] = {
    ".......XX......", //
    ".......XX......", //
    "......XXXX.....", //
    ".....XXXXXX....", //
    ".....XXXXXX....", //
    "...XXXXXXXXXX..", //
    "XXXXXXXXXXXXXXX", //
};

constexpr const char* INVECTED_PATTERN[] = {
    ".....XXXXX.....", //
    "....XXXXXXX....", //
    "...XXXXXXXXX...", //
    "..XXXXXXXXXXX..", //
    ".XXXXXXXXXXXXX.", //
    ".XXXXXXXXXXXXX.", //
    "XXXXXXXXXXXXXXX", //
    "XXXXXXXXXXXXXXX", //
};

// Merlons 20 wide, crenels 25.
constexpr const char* EMBATTLED_PATTERN[] = {
    "...............XXXXXXXXXXXXXXXXXXXX..........", //
    "...............XXXXXXXXXXXXXXXXXXXX..........", //
    "...............XXXXXXXXXXXXXXXXXXXX..........", //
    "...............XXXXXXXXXXXXXXXXXXXX..........", //
    "...............XXXXXXXXXXXXXXXXXXXX..........", //
    "...............XXXXXXXXXXXXXXXXXXXX..........", //
    "...............XXXXXXXXXXXXXXXXXXXX..........", //
    "...............XXXXXXXXXXXXXXXXXXXX..........", //
    "...............XXXXXXXXXXXXXXXXXXXX..........", //
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", //
};

// A triangle with its apex at column 15 of the outermost row.
constexpr const char* INDENTED_PATTERN[] = {
    "...............X...............", //
    "..............XXX..............", //
    ".............XXXXX.............", //
    "............XXXXXXX............", //
    "...........XXXXXXXXX...........", //
    "..........XXXXXXXXXXX..........", //
    ".........XXXXXXXXXXXXX.........", //
    "........XXXXXXXXXXXXXXX........", //
    ".......XXXXXXXXXXXXXXXXX.......", //
    "......XXXXXXXXXXXXXXXXXXX......", //
    ".....XXXXXXXXXXXXXXXXXXXXX.....", //
    "....XXXXXXXXXXXXXXXXXXXXXXX....", //
    "...XXXXXXXXXXXXXXXXXXXXXXXXX...", //
    "..XXXXXXXXXXXXXXXXXXXXXXXXXXX..", //
    ".XXXXXXXXXXXXXXXXXXXXXXXXXXXXX.", //
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", //
};

// Dancetty: the indented triangle made large, three teeth across the
// field. Built rather than written out: DANCETTY_DEPTH rows of
// DANCETTY_PERIOD, the apex at the middle column of row 0, the last row
// solid.
constexpr int DANCETTY_DEPTH = 30;
constexpr int DANCETTY_PERIOD = 94; // a third of the shield's width, rounded up to even

using dancetty_chars = std::array<std::array<char, DANCETTY_PERIOD + 1>, DANCETTY_DEPTH>;

constexpr dancetty_chars make_dancetty() {
    dancetty_chars rows{};
    constexpr int apex = DANCETTY_PERIOD / 2;
    for (int r = 0; r < DANCETTY_DEPTH; ++r) {
        // Half the tooth's width on row r, growing evenly to the whole
        // period on the last row.
        int half = r * apex / (DANCETTY_DEPTH - 1);
        for (int c = 0; c < DANCETTY_PERIOD; ++c)
            rows[size_t(r)][size_t(c)] = (c - apex <= half && apex - c <= half) ? 'X' : '.';
        rows[size_t(r)][DANCETTY_PERIOD] = 0;
    }
    return rows;
}

// Along a slant dancetty's teeth are deeper, as deep as 3/4 of their
// width, so that two of them on a chevron's limb read as teeth and not as
// steps or shoulders of the line.
constexpr int DANCETTY_SLANT_DEPTH = DANCETTY_PERIOD * 3 / 4;

constexpr dancetty_chars DANCETTY_CHARS = make_dancetty();

constexpr std::array<const char*, DANCETTY_DEPTH> DANCETTY_PATTERN = [] {
    std::array<const char*, DANCETTY_DEPTH> p{};
    for (size_t r = 0; r < p.size(); ++r) p[r] = DANCETTY_CHARS[r].data();
    return p;
}();

constexpr const char* WAVY_PATTERN[] = {
    "............XXXXXXX...........", //
    "..........XXXXXXXXXXX.........", //
    ".........XXXXXXXXXXXXX........", //
    "........XXXXXXXXXXXXXXX.......", //
    "......XXXXXXXXXXXXXXXXXXX.....", //
    ".....XXXXXXXXXXXXXXXXXXXXX....", //
    "...XXXXXXXXXXXXXXXXXXXXXXXXX..", //
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", //
};

// How much larger wavy's waves are along a slant.
constexpr double WAVY_SLANT_GRAIN = 1.6;

constexpr const char* NEBULY_PATTERN[] = {
    "....XXXX...", //
    "...XXXXXX..", //
    "..XXXXXXXX.", //
    "..XXXXXXXX.", //
    "...XXXXXX..", //
    "...XXXXXX..", //
    "..XXXXXXXX.", //
    "XXXXXXXXXXX", //
};

// Slanted blocks 31 wide.
constexpr const char* RAGULY_PATTERN[] = {
    "........XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.........................", //
    ".........XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX........................", //
    "..........XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.......................", //
    "...........XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX......................", //
    "............XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.....................", //
    ".............XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX....................", //
    "..............XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX...................", //
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", //
};

constexpr const char* POTENTE_PATTERN[] = {
    "...............XXXXXXXXXXXXXXXX...............", //
    "...............XXXXXXXXXXXXXXXX...............", //
    "...............XXXXXXXXXXXXXXXX...............", //
    "...............XXXXXXXXXXXXXXXX...............", //
    "...............XXXXXXXXXXXXXXXX...............", //
    "...............XXXXXXXXXXXXXXXX...............", //
    "..................XXXXXXXXXX..................", //
    "..................XXXXXXXXXX..................", //
    "..................XXXXXXXXXX..................", //
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", //
};

// A dovetail, widest at the outside.
constexpr const char* DOVETAILED_PATTERN[] = {
    "......XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX......", //
    ".......XXXXXXXXXXXXXXXXXXXXXXXXXXXX.......", //
    "........XXXXXXXXXXXXXXXXXXXXXXXXXX........", //
    ".........XXXXXXXXXXXXXXXXXXXXXXXX.........", //
    "..........XXXXXXXXXXXXXXXXXXXXXX..........", //
    "...........XXXXXXXXXXXXXXXXXXXX...........", //
    "............XXXXXXXXXXXXXXXXXX............", //
    ".............XXXXXXXXXXXXXXXX.............", //
    "..............XXXXXXXXXXXXXX..............", //
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", //
};

constexpr const char* RAYONNE_PATTERN[] = {
    "....X...", //
    "....XX..", //
    "...XXX..", //
    "...XXXX.", //
    "..XXXXX.", //
    "..XXXXX.", //
    "..XXXX..", //
    ".XXXXX..", //
    ".XXXXX..", //
    ".XXXXX..", //
    "..XXXX..", //
    "..XXXX..", //
    "..XXXX..", //
    ".XXXXXX.", //
    ".XXXXXX.", //
    "XXXXXXXX", //
};

// How the second boundary of a band relates to the first.
enum class edge_rule {
    mirrored,      // always mirrored
    indented_rule, // mirrored on a chief, a bordure, per fess, bend or pale, barry's last bar
    wavy_rule,     // the same, but per fess and per bend only
};

struct line_pattern {
    const char* const* rows; // depth rows of period characters; nullptr for a plain band
    int depth;
    int period;
    edge_rule edges;
};

template <size_t N> constexpr int period_of(const char* const (&rows)[N]) {
    int n = 0;
    while (rows[0][n]) ++n;
    return n;
}

template <size_t N> constexpr bool rows_even(const char* const (&rows)[N]) {
    int p = period_of(rows);
    for (size_t r = 0; r < N; ++r) {
        int n = 0;
        while (rows[r][n]) ++n;
        if (n != p) return false;
    }
    return true;
}

template <size_t N> constexpr line_pattern pattern(const char* const (&rows)[N], edge_rule e) {
    return {rows, int(N), period_of(rows), e};
}

constexpr line_pattern PLAIN_BAND = {nullptr, 0, 0, edge_rule::mirrored};

// One entry a line style, in the order of the line names.
constexpr line_pattern LINE_PATTERNS[LINE_COUNT] = {
    pattern(ENGRAILED_PATTERN, edge_rule::mirrored),     // 0 Engrailed: 7 x 15
    pattern(INVECTED_PATTERN, edge_rule::mirrored),      // 1 Invected: 8 x 15
    pattern(EMBATTLED_PATTERN, edge_rule::mirrored),     // 2 Embattled: 10 x 45
    pattern(EMBATTLED_PATTERN, edge_rule::mirrored),     // 3 Counterembattled
    pattern(INDENTED_PATTERN, edge_rule::indented_rule), // 4 Indented: 16 x 31
    {DANCETTY_PATTERN.data(), DANCETTY_DEPTH, DANCETTY_PERIOD,
     edge_rule::indented_rule},                       // 5 Dancetty: 24 x 94
    pattern(WAVY_PATTERN, edge_rule::wavy_rule),      // 6 Wavy: 8 x 30
    pattern(NEBULY_PATTERN, edge_rule::mirrored),     // 7 Nebuly: 8 x 11
    pattern(RAGULY_PATTERN, edge_rule::mirrored),     // 8 Raguly: 8 x 64
    pattern(POTENTE_PATTERN, edge_rule::mirrored),    // 9 Potente: 10 x 46
    pattern(DOVETAILED_PATTERN, edge_rule::mirrored), // 10 Dovetailed: 10 x 42
    PLAIN_BAND,                                       // 11 Flory
    pattern(RAYONNE_PATTERN, edge_rule::mirrored),    // 12 Rayonne: 16 x 8
    PLAIN_BAND,                                       // 13 Rompu
    PLAIN_BAND,                                       // 14 Cotised
    PLAIN_BAND,                                       // 15 Gamel: plain, with a gap
};

static_assert(rows_even(ENGRAILED_PATTERN) && period_of(ENGRAILED_PATTERN) == 15);
static_assert(rows_even(INVECTED_PATTERN) && period_of(INVECTED_PATTERN) == 15);
static_assert(rows_even(EMBATTLED_PATTERN) && period_of(EMBATTLED_PATTERN) == 45);
static_assert(rows_even(INDENTED_PATTERN) && period_of(INDENTED_PATTERN) == 31);
static_assert(rows_even(WAVY_PATTERN) && period_of(WAVY_PATTERN) == 30);
static_assert(rows_even(NEBULY_PATTERN) && period_of(NEBULY_PATTERN) == 11);
static_assert(rows_even(RAGULY_PATTERN) && period_of(RAGULY_PATTERN) == 64);
static_assert(rows_even(POTENTE_PATTERN) && period_of(POTENTE_PATTERN) == 46);
static_assert(rows_even(DOVETAILED_PATTERN) && period_of(DOVETAILED_PATTERN) == 42);
static_assert(rows_even(RAYONNE_PATTERN) && period_of(RAYONNE_PATTERN) == 8);

// Half the Gamel gap: offsets -2..2 stay unpainted.
constexpr int GAMEL_HALF_GAP = 3;

// Whether an indented or wavy line is mirrored: on a chief, a bordure, the
// divisions per fess, per bend and (indented only) per pale, and barry's
// last bar, whose lower edge is the shield's (the ordinaries' facts say
// which). The field's division decides for the ordinaries drawn on it too.
bool mirrored_edges(edge_rule rule, int mode) {
    if (rule == edge_rule::mirrored) return true;
    int type = ega.now.ordinary, partition = ega.now.division;
    if (type >= 0 && type < ORDINARY_COUNT && ORDINARIES[type].own_mirrored_lines) return true;
    if (partition < 0 || partition >= ORDINARY_COUNT) return false;
    switch (ORDINARIES[partition].field_mirrors) {
    case FIELD_MIRRORS_ALL: return true;
    case FIELD_MIRRORS_INDENTED: return rule == edge_rule::indented_rule;
    case FIELD_MIRRORS_LAST_BAR: return mode == BAND_FIRST_SHAPED;
    default: return false;
    }
}

// Whether paint_span's thin line on shield row y is clipped whole: the
// row lies outside `clip`, the screen's drawable rectangle (drawable()).
bool row_hidden(const clip_rect& clip, int y) {
    if (gfx.line_thickness == THICK_WIDTH) return false;
    int screen_y = y + gfx.view.top;
    return screen_y < clip.top || screen_y > clip.bottom;
}

// Whether row y and every row below it are clipped whole, as row_hidden.
bool hidden_below(const clip_rect& clip, int y) {
    if (gfx.line_thickness == THICK_WIDTH) return false;
    return y + gfx.view.top > clip.bottom;
}

// The pixels of a band, gathered into runs. A band pixel is painted as
// paint_span(x, y, x + 1); in a plain tincture that is a line over x and
// x + 1. Neighbouring pixels of one row and one plain tincture are
// gathered into one pending run and painted as one line: the same pixels
// with one call instead of one a pixel. Anything else on a row (another
// tincture, a pixel away from the run, a fill run) paints the row's pending
// run first, so each row is painted in the order of the calls; different
// rows share no pixel. Patterned tinctures, rows outside the shield and all
// painting while the colour buffer records (where a row's last offset is
// the next row's first) go straight to paint_span. A plain run on a row
// the screen clips away paints nothing and leaves only its colour set, so
// only the last such run is painted, and only if nothing is painted after
// it.
class span_batch {
  public:
    span_batch() : direct_(ega.countercharged != 0), clip_(drawable()) {}
    ~span_batch() { flush_all(); }
    // Paints every pending run.
    void flush_all() {
        for (int y = 0; y < EDGE_ROWS; ++y) flush(y);
        if (hidden_.active) paint(hidden_.left, hidden_.y, hidden_.right, hidden_.tincture);
        hidden_.active = false;
    }
    span_batch(const span_batch&) = delete;
    span_batch& operator=(const span_batch&) = delete;

    // paint_span(x, y, x + 1) in `tincture`.
    void pixel(int x, int y, int tincture) {
        if (direct_ || y < 0 || y >= EDGE_ROWS || !batchable(tincture)) {
            if (y >= 0 && y < EDGE_ROWS) flush(y);
            outside(x, y, x + 1, tincture);
            return;
        }
        pending& r = rows_[y];
        if (r.active && r.tincture == tincture && x >= r.left - 1 && x <= r.right) {
            // Within the run, or touching it on either side.
            if (x < r.left) r.left = x;
            if (x + 1 > r.right) r.right = x + 1;
            return;
        }
        flush(y);
        r = {true, x, x + 1, tincture};
        pending_any_ = true;
    }
    // The pixels (x, y0) .. (x, y1), one under the other, in `tincture`.
    void column(int x, int y0, int y1, int tincture) {
        if (direct_ || !batchable(tincture)) {
            for (int y = y0; y <= y1; ++y) pixel(x, y, tincture);
            return;
        }
        for (int y = std::max(y0, 0); y <= y1; ++y) {
            if (y >= EDGE_ROWS) {
                // Below the screen's last row every row is hidden: only the
                // last pixel's colour is kept.
                bool rest_hidden = ega.quarters == 0 && hidden_below(clip_, y);
                outside(x, rest_hidden ? y1 : y, x + 1, tincture);
                if (rest_hidden) return;
                continue;
            }
            pending& r = rows_[y];
            if (r.active && r.tincture == tincture && x >= r.left - 1 && x <= r.right) {
                if (x < r.left) r.left = x;
                if (x + 1 > r.right) r.right = x + 1;
            } else {
                flush(y);
                r = {true, x, x + 1, tincture};
                pending_any_ = true;
            }
        }
    }
    // The pixels (x0, y) .. (x1, y), left to right, in `tincture`: after the
    // first, each one touches the run the ones before it made.
    void across(int x0, int x1, int y, int tincture) {
        if (direct_ || !batchable(tincture)) {
            for (int x = x0; x <= x1; ++x) pixel(x, y, tincture);
            return;
        }
        if (y < 0 || y >= EDGE_ROWS) {
            // A plain line over the pixels' own lines.
            outside(x0, y, x1 + 1, tincture);
            return;
        }
        pixel(x0, y, tincture);
        pending& r = rows_[y];
        if (x1 + 1 > r.right) r.right = x1 + 1;
    }
    // paint_span(x1, y, x2) in `tincture`, in its turn on the row.
    void run(int x1, int y, int x2, int tincture) {
        if (y >= 0 && y < EDGE_ROWS) flush(y);
        outside(x1, y, x2, tincture);
    }
    // Whether the pixels go straight to paint_span, each in its turn.
    bool direct() const { return direct_; }
    // Whether a run was ever left pending: one is painted at the end, after
    // everything painted straight away.
    bool pending_any() const { return pending_any_; }
    // The screen's drawable rectangle, read once: nothing a band paints
    // moves the viewport.
    const clip_rect& clip() const { return clip_; }

    // The codes paint_span paints as a plain line: the plain tinctures and
    // those it shows in Or.
    static bool batchable(int t) { return !(t >= TINCTURE_COUNTERCHANGED && t < TINCTURE_COUNT); }

  private:
    struct pending {
        bool active;
        int left, right; // paint_span(left, y, right)
        int tincture;
    };
    struct hidden_run {
        bool active;
        int left, y, right, tincture;
    };

    static void paint(int x1, int y, int x2, int tincture) {
        ega.now.tincture = int16_t(tincture);
        paint_span(x1, y, x2);
    }
    // A run painted straight away: on a row above the shield nothing at
    // all, on a row the screen hides only its colour, which a later run
    // sets anew.
    void outside(int x1, int y, int x2, int tincture) {
        if (y < 0) return;
        if (colour_only(y, tincture)) {
            hidden_ = {true, x1, y, x2, tincture};
            return;
        }
        paint(x1, y, x2, tincture);
        hidden_.active = false;
    }
    // Whether a run on row y in `tincture` shows nothing and only sets its
    // colour: a plain one, all of it painted (no quarters: paint_span
    // sets the colour for every run), on a hidden row.
    bool colour_only(int y, int tincture) const {
        return !direct_ && batchable(tincture) && ega.quarters == 0 && row_hidden(clip_, y);
    }
    void flush(int y) {
        pending& r = rows_[y];
        if (!r.active) return;
        r.active = false;
        paint(r.left, y, r.right, r.tincture);
        hidden_.active = false;
    }

    bool direct_;
    clip_rect clip_;
    bool pending_any_ = false;
    hidden_run hidden_ = {};
    pending rows_[EDGE_ROWS] = {};
};

// The longest period a column outline is kept for (dancetty's).
constexpr size_t PROFILE_MAX = 96;

// Everything one band needs while its strokes are painted.
struct band {
    int mode;
    bool mirror;     // BAND_FOLDED: a copy across the shield
    bool horizontal; // mostly horizontal: the strokes run down
    bool gap;        // Gamel: the middle five pixels of a horizontal band stay empty
    const char* const* rows;
    int depth, period;
    bool mirrored; // mirrored rather than parallel edges
    int half;
    int variant;
    // Dancetty along a slanting segment or on a narrow band: its teeth are
    // worked out per pixel (leaning_tooth) rather than read from the rows.
    // Set square to the segment, each tooth's apex leans apex_shift strokes
    // from the middle of its period (0 along a row or a column).
    bool tooth_computed;
    int apex_shift;
    int tincture;      // the group's tincture at entry
    int edge_tincture; // the edges' tincture when fimbriated
    span_batch* out;   // where the pixels go
    // A shaped line along a slant, or one fitted to its segment: each
    // pixel's place is measured square to the segment and along it, and the
    // pattern is read there, so its shapes stand square to the line as they
    // do on a fess (see measured_pixel).
    bool measured;
    double x1, y1;    // the segment's start
    double ux, uy;    // along the segment, a unit step
    double nx, ny;    // square to it, towards the second edge zone
    double half_perp; // half the band's breadth, square to the segment
    int depth_perp;   // the edge zones' depth in pixels square to the segment
    int rows_used;    // the pattern's rows over that depth
    double stretch;   // pattern columns a pixel along the segment
    // Where column 0 of each edge zone lies along the segment: at the
    // corners of a slanted band's start.
    double origin[2];
    double fold;  // a bordure's side: read from the nearer end (its length), else 0
    double grain; // pixels a pattern row, square to the segment (its columns as much longer)
    // A pattern each of whose columns is painted from one row to the last
    // (most lines): the row where each column starts, read by
    // pattern_covers in place of the cells.
    bool profiled;
    std::array<float, PROFILE_MAX> edge;
    float edge_slope; // the steepest step of that outline between neighbouring columns
    // An outline that climbs slowly for its depth (dancetty's teeth): f
    // keeps clear of turning for many columns, which a run may pass at once.
    bool long_outline;
};

// Paints one pixel of a stroke and its copies. `fill_runs`: the pixel is a
// plain one and the flaunches fill their rows from it.
void put_pixel(const band& b, int px, int py, int stroke_x, int l, int tincture, bool fill_runs) {
    int w = geometry.shield_width;
    span_batch& out = *b.out;
    out.pixel(px, py, tincture);
    if (b.mirror) {
        if (b.horizontal)
            out.pixel(px, geometry.shield_height - py, tincture);
        else
            out.pixel(w - px, py, tincture);
    }
    bool fill = fill_runs && line_band.flaunch_fill;
    if (fill) out.run(0, py, stroke_x, tincture);
    if (b.mode == BAND_WHOLE_MIRROR) {
        // The copy of a down-running stroke sits at 280 - x + l, not at the
        // mirror of its own pixel; the flaunches' curve is one pixel wide,
        // where the two agree.
        int xm = b.horizontal ? w - stroke_x : w - stroke_x + l;
        out.pixel(xm, py, tincture);
        if (fill) out.run(xm, py, w, tincture);
    }
}

// The pattern walk across one stroke: row, zone and column.
struct walk {
    int row = 0;    // R: row of the pattern
    int zone = 0;   // Z: 0 first edge zone, 1 second
    int column = 0; // n: position along the segment within the period
};

// Whether row `row` of a dancetty tooth covers `column`: the tooth
// narrows evenly from the whole period on its last row to its apex on row
// 0, which lies apex_shift strokes from the middle (the other way in a
// mirrored second zone, whose rows count from the band's other side).
bool leaning_tooth(const band& b, int row, int column, int zone) {
    int shift = zone == 1 && b.mirrored ? -b.apex_shift : b.apex_shift;
    int apex = b.period / 2 + shift;
    int depth = b.measured ? b.rows_used : b.depth;
    int last = depth > 1 ? depth - 1 : 1;
    int left = apex - apex * row / last;
    int right = apex + (b.period - apex) * row / last;
    return column >= left && column <= right;
}

// Whether row `row`, column `column` of the pattern is painted.
bool pattern_set(const band& b, int row, int column, int zone) {
    return b.tooth_computed ? leaning_tooth(b, row, column, zone) : b.rows[row][column] == 'X';
}

// Whether the pattern covers the point `depth` rows in from the band's
// outside and `along` columns along it: the four nearest cells blended,
// more than half of them painted. Read so, a pattern turned to a slant
// keeps smooth edges instead of a cell's steps at every pixel. `margin`,
// when given, receives how far the blend lies from the verdict's turning
// point, in rows (an outline) or in cover (the cells).
bool pattern_covers(const band& b, double depth, double along, int zone, double* margin = nullptr) {
    if (b.profiled) {
        // The outline of each column, blended between the two nearest.
        double c = along - 0.5, c0 = std::floor(c), fc = c - c0;
        int ci = int(c0) % b.period;
        if (ci < 0) ci += b.period;
        int cj = ci + 1 == b.period ? 0 : ci + 1;
        double outline = b.edge[size_t(ci)] * (1 - fc) + b.edge[size_t(cj)] * fc;
        if (margin) *margin = std::abs(depth - outline);
        return depth >= outline;
    }
    double r = depth - 0.5, c = along - 0.5;
    double r0 = std::floor(r), c0 = std::floor(c);
    double fr = r - r0, fc = c - c0;
    int d = b.rows_used;
    auto cell = [&](int row, int column) {
        row = row < 0 ? 0 : row >= d ? d - 1 : row;
        column %= b.period;
        if (column < 0) column += b.period;
        return pattern_set(b, row, column, zone) ? 1.0 : 0.0;
    };
    int ri = int(r0), ci = int(c0);
    double top = cell(ri, ci) * (1 - fc) + cell(ri, ci + 1) * fc;
    double bottom = cell(ri + 1, ci) * (1 - fc) + cell(ri + 1, ci + 1) * fc;
    double cover = top * (1 - fr) + bottom * fr;
    if (margin) *margin = std::abs(cover - 0.5);
    return cover > 0.5;
}

// How fast a measured pixel's figures can change for one step of a run of
// pixels: its distance across the band, and the pattern's blend (rows for
// an outline, cover for the cells).
struct step_slopes {
    double across;
    double pattern;
};

// Beyond rounding: a figure this far from where its verdict turns keeps the
// verdict however its last bits fall.
constexpr double SURE_MARGIN = 1e-6;

// What a measured band paints at one pixel, and how many further steps
// of a run surely paint the same.
// A verdict that paints nothing; every tincture code, -1 (none named, shown
// in Or) among them, paints.
constexpr int PAINTS_NOTHING = -1000;

struct measured_verdict {
    int tincture; // PAINTS_NOTHING for nothing
    bool middle;  // in the solid middle (the flaunches fill their rows from these)
    double reach; // steps; 0 unless slopes were given
};

// One pixel of a slanted band. Its distance across the band decides its
// zone and pattern row, its distance along the segment the column, so the
// edges are the pattern's own shapes turned to the segment: no column of a
// stroke is read out of step with its neighbours, and two limbs drawn from
// the same point (a chevron's) mirror each other. With `slopes`, the
// verdict also says how far along a run it surely holds: each figure it
// was drawn from changes at most by its slope a step, and the blends are
// continuous, so no verdict turns before its figure has crossed its margin.
measured_verdict judge_measured(const band& b, int px, int py, const step_slopes* slopes) {
    double dx = px - b.x1, dy = py - b.y1;
    double across = dx * b.nx + dy * b.ny;
    double along = dx * b.ux + dy * b.uy;
    if (b.fold > 0 && along > b.fold / 2) along = b.fold - along;
    double hw = b.half_perp;
    int d = b.depth_perp;
    int zone = across < -hw + d ? 0 : across > hw - d ? 1 : -1;
    measured_verdict v{PAINTS_NOTHING, zone < 0, 0.0};
    double pattern_margin = -1;
    if (zone < 0) {
        if (b.variant != VARIANT_VOIDED) v.tincture = b.tincture;
    } else {
        bool solid = (b.mode == BAND_SECOND_SHAPED && zone == 0) ||
                     (b.mode == BAND_FIRST_SHAPED && zone == 1);
        bool set = solid;
        if (!solid) {
            double from_outside =
                zone == 0 || b.mirrored ? hw - std::abs(across) : across - (hw - d);
            set = pattern_covers(b, from_outside / b.grain, (along - b.origin[zone]) * b.stretch,
                                 zone, slopes ? &pattern_margin : nullptr);
            if (!b.mirrored && zone == 1) set = !set;
        }
        if (set) v.tincture = b.variant == VARIANT_FIMBRIATED ? b.edge_tincture : b.tincture;
    }
    if (slopes) {
        double zone_margin = std::min(std::abs(across - (-hw + d)), std::abs(across - (hw - d)));
        double reach = slopes->across > 0 ? (zone_margin - SURE_MARGIN) / slopes->across : 1e9;
        if (pattern_margin >= 0)
            reach = std::min(reach, (pattern_margin - SURE_MARGIN) / slopes->pattern);
        v.reach = reach > 0 ? reach : 0;
    }
    return v;
}

void measured_pixel(const band& b, int px, int py, int x, int l) {
    measured_verdict v = judge_measured(b, px, py, nullptr);
    if (v.tincture != PAINTS_NOTHING) put_pixel(b, px, py, x, l, v.tincture, v.middle);
}

// One pixel of a stroke at offset l, by the rules of its zone.
void stroke_pixel(const band& b, walk& s, int x, int y, int l) {
    int d = b.depth;
    int px = b.horizontal ? x : x + l;
    int py = b.horizontal ? y + l : y;
    if (b.measured) {
        measured_pixel(b, px, py, x, l);
        return;
    }
    bool in_first = l <= -b.half + d - 1;
    bool in_second = l >= b.half - d + 1;
    if (!b.rows || (!in_first && !in_second)) {
        // A plain pixel.
        int t = b.tincture;
        if (b.variant != VARIANT_PLAIN && !in_first && !in_second) {
            if (b.variant == VARIANT_VOIDED) return;
        } else if (b.variant == VARIANT_FIMBRIATED) {
            t = b.edge_tincture;
        }
        if (b.horizontal && b.gap && std::abs(l) < GAMEL_HALF_GAP) return;
        put_pixel(b, px, py, x, l, t, true);
        return;
    }
    // A pixel of an edge zone.
    if (l == -b.half) s.row = 0, s.zone = 0;
    if (l == b.half - d + 1) {
        if (b.mirrored)
            s.row = d - 1, s.zone = 1;
        else
            s.row = 0, s.zone = 0;
    }
    int column = s.column < b.period ? s.column : s.column % b.period;
    bool set =
        b.tooth_computed ? leaning_tooth(b, s.row, column, s.zone) : b.rows[s.row][column] == 'X';
    // The second edge zone: a parallel band walks both zones as the first,
    // so it is told by the side of the middle.
    bool second = b.mirrored ? s.zone == 1 : l > 0;
    if (!b.mirrored && l > 0) set = !set;
    if (set || (b.mode == BAND_SECOND_SHAPED && !second) || (b.mode == BAND_FIRST_SHAPED && second))
        put_pixel(b, px, py, x, l, b.variant == VARIANT_FIMBRIATED ? b.edge_tincture : b.tincture,
                  false);
    s.row += s.zone == 0 ? 1 : -1;
    if (s.row == d || s.row == -1) {
        s.row = s.zone == 0 ? 0 : d - 1;
        if (l == b.half) ++s.column;
    }
}

// The pixels of one stroke in order of increasing offset. The solid middle
// of a band is all one tincture (a voided band leaves it out)
// and goes to the runs in one piece, except under Gamel's gap and the
// flaunches' mirroring and fills.
// The offsets of a stroke's solid middle, lo to hi; false when every pixel
// of the stroke is painted by the rules of its zone.
bool stroke_middle(const band& b, int& lo, int& hi) {
    bool plain_middle =
        b.mode != BAND_WHOLE_MIRROR && !line_band.flaunch_fill && !(b.gap && b.horizontal);
    lo = -b.half + b.depth, hi = b.half - b.depth;
    if (b.measured && b.variant == VARIANT_PLAIN) {
        // The unshaped edge zone of a measured band is as solid as its
        // middle: one run with it.
        if (b.mode == BAND_FIRST_SHAPED) hi = b.half;
        if (b.mode == BAND_SECOND_SHAPED) lo = -b.half;
    }
    return plain_middle && lo <= hi;
}

void paint_stroke(const band& b, walk& s, int x, int y) {
    int lo, hi;
    if (!stroke_middle(b, lo, hi)) {
        for (int l = -b.half; l <= b.half; ++l) stroke_pixel(b, s, x, y, l);
        return;
    }
    for (int l = -b.half; l < lo; ++l) stroke_pixel(b, s, x, y, l);
    if (b.variant != VARIANT_VOIDED) {
        // The folded copy of the middle follows it; all of it is one
        // tincture, so the order of its pixels makes no difference.
        int h = geometry.shield_height, w = geometry.shield_width;
        if (b.horizontal) {
            b.out->column(x, y + lo, y + hi, b.tincture);
            if (b.mirror) b.out->column(x, h - (y + hi), h - (y + lo), b.tincture);
        } else {
            b.out->across(x + lo, x + hi, y, b.tincture);
            if (b.mirror) b.out->across(w - (x + hi), w - (x + lo), y, b.tincture);
        }
    }
    for (int l = hi + 1; l <= b.half; ++l) stroke_pixel(b, s, x, y, l);
}

// Dancetty's teeth on a band `width` across along (dx, dy). Along a slant,
// measured down the strokes, a tooth square to the segment is deeper by the
// segment's length per stroke, and its apex leans downhill along the
// segment. A band shaped on both edges that is narrower than two teeth (a
// bar of barry, a bendlet) gets shallower teeth, so its edges never cross;
// a band shaped on one edge is widened instead, as for every line.
void shape_dancetty(band& b, int dx, int dy, int width) {
    int major = b.horizontal ? std::abs(dx) : std::abs(dy);
    int minor = b.horizontal ? dy : dx;
    double slope = major == 0 ? 0.0 : double(minor) / major;
    double stretch = std::sqrt(1.0 + slope * slope);
    int depth = int(std::lround(DANCETTY_DEPTH * stretch));
    int fit = width / 2;
    bool both_shaped = b.mode == BAND_WHOLE || b.mode == BAND_WHOLE_MIRROR;
    int shallow = both_shaped && depth > fit && fit >= 2 ? fit : depth;
    b.apex_shift = int(std::lround(slope * shallow / (stretch * stretch)));
    b.depth = shallow;
    b.tooth_computed = b.apex_shift != 0 || b.depth != DANCETTY_DEPTH;
}

// The column outline of a measured band's pattern, when every column is
// painted from one row down to the last.
void find_profile(band& b) {
    b.profiled = false;
    if (b.period <= 0 || size_t(b.period) > PROFILE_MAX) return;
    int d = b.rows_used;
    for (int c = 0; c < b.period; ++c) {
        int first = d;
        for (int r = 0; r < d; ++r)
            if (pattern_set(b, r, c, 0)) {
                first = r;
                break;
            }
        for (int r = first; r < d; ++r)
            if (!pattern_set(b, r, c, 0)) return;
        b.edge[size_t(c)] = float(first);
    }
    b.edge_slope = 0;
    for (int c = 0; c < b.period; ++c) {
        float step = std::abs(b.edge[size_t(c + 1 == b.period ? 0 : c + 1)] - b.edge[size_t(c)]);
        if (step > b.edge_slope) b.edge_slope = step;
    }
    b.profiled = true;
}

// The last pattern profiled and its outline: the bands of one coat (a
// chevron's limbs, bendy's bends, a bordure's sides) mostly share theirs,
// and working a large pattern's outline out cell by cell costs more than
// painting its band.
struct profile_memo {
    bool known;
    const char* const* rows;
    bool tooth_computed;
    int apex_shift, rows_used, period;
    bool profiled;
    std::array<float, PROFILE_MAX> edge;
    float edge_slope;
};

profile_memo last_profile;

void profile_pattern(band& b) {
    profile_memo& m = last_profile;
    if (!(m.known && m.rows == b.rows && m.tooth_computed == b.tooth_computed &&
          m.apex_shift == b.apex_shift && m.rows_used == b.rows_used && m.period == b.period)) {
        find_profile(b);
        m = {true,     b.rows,     b.tooth_computed, b.apex_shift, b.rows_used,
             b.period, b.profiled, b.edge,           b.edge_slope};
        return;
    }
    b.profiled = m.profiled;
    b.edge = m.edge;
    b.edge_slope = m.edge_slope;
}

// An outline LONG_OUTLINE times as deep as its steepest step is long.
constexpr float LONG_OUTLINE = 24;

// Sets a shaped band up to be measured pixel by pixel (measured_pixel):
// along a slant, where reading the pattern down the strokes shears its
// shapes, and along a side of a bordure, whose pattern is stretched so
// that a whole number of repeats fits, and read from the nearer end of the
// side, so that both ends and all four corners match.
// The breadth stays the one asked for down the strokes; the pattern's
// depth is measured square to the segment. A dancetty band shaped on both
// edges gets shallower teeth where it is narrow; a band shaped on one edge
// is widened instead, as for every line.
void measure_band(band& b, const line_pattern& p, int x1, int y1, int dx, int dy, int asked) {
    double len = std::hypot(double(dx), double(dy));
    b.ux = dx / len, b.uy = dy / len;
    b.nx = -b.uy, b.ny = b.ux;
    if (b.horizontal ? b.ny < 0 : b.nx < 0) b.nx = -b.nx, b.ny = -b.ny;
    double c = (b.horizontal ? std::abs(dx) : std::abs(dy)) / len;
    int d = p.depth;
    b.apex_shift = 0;
    b.tooth_computed = false;
    bool fitted = line_band.fit_period != 0;
    bool both_shaped = b.mode == BAND_WHOLE || b.mode == BAND_WHOLE_MIRROR;
    int fit = int(asked / 2 * c);
    if (p.rows == DANCETTY_PATTERN.data()) {
        if (!fitted) {
            // Along a slant a deep tooth; on a band too narrow for that, a
            // right angle at each point, as deep as the band allows.
            d = DANCETTY_SLANT_DEPTH;
            if (both_shaped && d > fit && fit >= 2) {
                d = fit;
                b.period = 2 * d;
            }
        } else if (both_shaped && d > fit && fit >= 2) {
            d = fit;
        }
        b.tooth_computed = d != DANCETTY_DEPTH || b.period != DANCETTY_PERIOD;
    }
    // Wavy is drawn larger along a slant, where its small waves read as
    // steps: the pattern's cells grow square to the segment and along it.
    b.grain = p.rows == WAVY_PATTERN && !fitted ? WAVY_SLANT_GRAIN : 1.0;
    b.rows_used = d;
    d = int(std::lround(d * b.grain));
    int need = int(std::ceil(d / c));
    if (b.half < need) b.half = need;
    b.depth_perp = d;
    b.half_perp = b.half * c;
    b.depth = need + 1 < b.half + 1 ? need + 1 : b.half + 1;
    b.stretch = 1.0 / b.grain;
    b.origin[0] = b.origin[1] = 0;
    if (fitted) {
        // The bordure's sides lie as far in from the shield's edges as
        // this one lies from its own start, with the same breadth: the inner
        // corner is as far along. A valley of the line at each inner corner,
        // and a whole number of repeats between them.
        double corner = (b.horizontal ? y1 : x1) + b.half;
        double inner = len - 2 * corner;
        if (inner < b.period) inner = len, corner = 0;
        long repeats = std::lround(inner / b.period);
        b.stretch = b.period * double(repeats < 1 ? 1 : repeats) / inner;
        b.fold = len;
        b.origin[0] = b.origin[1] = corner;
    } else {
        // The corners of the start, half the breadth down the strokes either
        // side of it: two limbs drawn from one apex start their patterns
        // at the same corner and mirror each other there.
        double step = b.half * (b.horizontal ? b.uy : b.ux);
        b.origin[0] = -step;
        b.origin[1] = b.mirrored ? step : b.origin[0];
    }
    b.x1 = x1, b.y1 = y1;
    b.measured = true;
    profile_pattern(b);
    b.long_outline = b.profiled && b.rows_used >= LONG_OUTLINE * b.edge_slope;
}

// Where a stroke is centred.
struct stroke_centre {
    int x, y;
};

// Whether a measured band may be painted run by run, verdicts worked out
// only where they might turn, with the same pixels as one by one: every
// pixel in a plain tincture, so a row shows the union of its runs; thin
// lines, so no row reaches another; nothing recorded and no flaunch fills,
// which follow the order of the calls; and no mirrored copy of a band of
// two tinctures, where the copy could paint over the band in the other.
bool runs_paint_alike(const band& b) {
    if (!b.measured || b.out->direct() || line_band.flaunch_fill) return false;
    if (gfx.line_thickness == THICK_WIDTH || !span_batch::batchable(b.tincture)) return false;
    if (b.variant == VARIANT_FIMBRIATED) return !b.mirror && span_batch::batchable(b.edge_tincture);
    return true;
}

// How far a zone reaches along a run that never leaves it.
constexpr double NO_LIMIT = 1e300;

// Beyond rounding, for figures worked out step by step along a run rather
// than as judge_measured works them out: closer than this to where a
// verdict turns, the pixel is judged as one pixel.
constexpr double RUN_DOUBT = 1e-6;

// How many further steps of a run surely keep the sign of f, the depth
// into the edge zone less the column outline there, f at the run's pixel
// now. Along the run the depth changes by `depth_step` a step and the
// outline's column c by `column_step`; between two whole columns the
// outline is straight, so f is straight too and keeps its sign over a
// stretch when it keeps it at both ends. The whole columns ahead are
// visited in turn up to `limit` steps; in the first where the sign might
// turn, the stretch ends where f comes within RUN_DOUBT of turning. c is
// the column now, ci its whole part c0 within the period.
template <bool passing>
double outline_reach(const band& b, double f, double c, int ci, int c0, double depth_step,
                     double column_step, double limit) {
    if (limit < 1) return 0;
    bool positive = f > 0;
    double sure = positive ? RUN_DOUBT : -RUN_DOUBT;
    // The last point where f was seen to keep its sign: prev_j steps on.
    double prev_j = 0, prev_f = f;
    auto fails = [&](double fj) { return positive ? fj <= RUN_DOUBT : fj >= -RUN_DOUBT; };
    auto turn = [&](double j, double fj) {
        // Where f comes within RUN_DOUBT of turning, between prev_j and j,
        // a hair short of it against rounding.
        double t = (prev_f - sure) / (prev_f - fj);
        double reach = (prev_j + t * (j - prev_j)) * (1 - 1e-9) - 1e-9;
        return reach > 0 ? reach : 0;
    };
    double depth0 = f + b.edge[size_t(ci)] * (1 - (c - c0)) +
                    b.edge[size_t(ci + 1 == b.period ? 0 : ci + 1)] * (c - c0);
    if (column_step != 0) {
        bool up = column_step > 0;
        int m = up ? c0 + 1 : (c > c0 ? c0 : c0 - 1);
        int mi = up ? (ci + 1 == b.period ? 0 : ci + 1)
                    : (c > c0 ? ci : (ci == 0 ? b.period - 1 : ci - 1));
        // Steps from one whole column to the next, added up rather than
        // divided out at each: the sums stay far within RUN_DOUBT.
        double j = (m - c) / column_step, per_column = 1 / std::abs(column_step);
        // How much f can change from one whole column to the next at the
        // most: the depth's change, and the outline's steepest step.
        double per_column_change = std::abs(depth_step) * per_column + b.edge_slope;
        for (;; j += per_column) {
            if (j >= limit) break;
            double fj = depth0 + depth_step * j - b.edge[size_t(mi)];
            if (fails(fj)) return turn(j, fj);
            prev_j = j, prev_f = fj;
            // Far from turning, the columns f surely keeps its sign over are
            // passed but the last, where f is worked out again.
            double room = (std::abs(fj) - RUN_DOUBT) * (1 - 1e-9);
            if (passing && room > 2 * per_column_change) {
                double ahead = (limit - j) / per_column;
                double columns = per_column_change > 0 ? room / per_column_change : ahead;
                int skip = int(std::min(columns, ahead)) - 1;
                if (skip >= 1) {
                    j += skip * per_column;
                    mi = up ? (mi + skip) % b.period
                            : ((mi - skip) % b.period + b.period) % b.period;
                }
            }
            if (up)
                mi = mi + 1 == b.period ? 0 : mi + 1;
            else
                mi = mi == 0 ? b.period - 1 : mi - 1;
        }
    }
    // The stretch's end.
    double ce = c + column_step * limit;
    double ce0 = std::floor(ce);
    int ei = int(ce0) % b.period;
    if (ei < 0) ei += b.period;
    double fe = ce - ce0;
    double outline =
        b.edge[size_t(ei)] * (1 - fe) + b.edge[size_t(ei + 1 == b.period ? 0 : ei + 1)] * fe;
    double f_end = depth0 + depth_step * limit - outline;
    if (fails(f_end)) return turn(limit, f_end);
    return limit;
}

// The measured pixels (px + k ax, py + k ay) for k = 0..n-1, as runs:
// emit(k0, k1, tincture) for each stretch of one painting verdict, in the
// order of k. A pattern read from its column outline is followed along the
// run step by step, each pixel near a turn of its verdict judged on its
// own; one read from its cells is judged again only where the last verdict
// might turn.
template <class Emit>
void scan_measured(const band& b, int px, int py, int ax, int ay, int n, Emit&& emit) {
    int start = 0, tincture = PAINTS_NOTHING;
    auto take = [&](int k, int t) {
        if (t == tincture) return;
        if (tincture != PAINTS_NOTHING) emit(start, k - 1, tincture);
        start = k, tincture = t;
    };
    double da = ax * b.nx + ay * b.ny, du = ax * b.ux + ay * b.uy;
    if (!b.profiled) {
        step_slopes slopes;
        slopes.across = std::abs(da);
        slopes.pattern = slopes.across / b.grain + std::abs(du) * b.stretch;
        // A hair steeper, against the rounding of the slopes themselves.
        slopes.across = slopes.across * (1 + 1e-9) + 1e-12;
        slopes.pattern = slopes.pattern * (1 + 1e-9) + 1e-12;
        for (int k = 0; k < n;) {
            measured_verdict v = judge_measured(b, px + k * ax, py + k * ay, &slopes);
            take(k, v.tincture);
            k = v.reach >= n - 1 - k ? n : k + int(v.reach) + 1;
        }
    } else {
        double dx = px - b.x1, dy = py - b.y1;
        double a0 = dx * b.nx + dy * b.ny, u0 = dx * b.ux + dy * b.uy;
        double hw = b.half_perp;
        int d = b.depth_perp;
        double first_limit = -hw + d, second_limit = hw - d;
        double per_across = std::abs(da) > 0 ? (1 - 1e-9) / std::abs(da) : 1e9;
        // Steps a row of the outline's blend surely takes at the least: the
        // blend's figures change at most this fast (see judge_measured).
        double per_row =
            (1 - 1e-9) / (std::abs(da) / b.grain + b.edge_slope * std::abs(du) * b.stretch + 1e-12);
        double per_grain = 1 / b.grain;
        int edge_tincture = b.variant == VARIANT_FIMBRIATED ? b.edge_tincture : b.tincture;
        int middle_tincture = b.variant == VARIANT_VOIDED ? PAINTS_NOTHING : b.tincture;
        int last_c0 = 0, last_ci = -1;
        for (int k = 0; k < n; ++k) {
            double across = a0 + k * da;
            double zone_margin =
                std::min(std::abs(across - first_limit), std::abs(across - second_limit));
            if (zone_margin < RUN_DOUBT) {
                take(k, judge_measured(b, px + k * ax, py + k * ay, nullptr).tincture);
                continue;
            }
            int zone = across < first_limit ? 0 : across > second_limit ? 1 : -1;
            // How far the zone reaches ahead: to the limit the run moves
            // towards, none when it moves away from every limit.
            double ahead = zone == 0   ? (da > 0 ? first_limit - across : NO_LIMIT)
                           : zone == 1 ? (da < 0 ? across - second_limit : NO_LIMIT)
                           : da > 0    ? second_limit - across
                           : da < 0    ? across - first_limit
                                       : NO_LIMIT;
            double zone_reach = (ahead - RUN_DOUBT) * per_across;
            bool solid = zone < 0 || (b.mode == BAND_SECOND_SHAPED && zone == 0) ||
                         (b.mode == BAND_FIRST_SHAPED && zone == 1);
            if (solid) {
                // The same verdict until the zone ends.
                take(k, zone < 0 ? middle_tincture : edge_tincture);
                if (zone_reach >= 1) k += zone_reach >= n ? n : int(zone_reach);
                continue;
            }
            double along = u0 + k * du;
            // A bordure's side is read from its nearer end: past its middle
            // the run reads the pattern backwards. Steps before the run
            // passes the middle, where its reading turns.
            bool folded = b.fold > 0 && along > b.fold / 2;
            double fold_reach = NO_LIMIT;
            if (b.fold > 0 && (folded ? du < 0 : du > 0))
                fold_reach = std::abs(along - b.fold / 2) / std::abs(du) * (1 - 1e-9) - 1e-9;
            if (folded) along = b.fold - along;
            double from_outside =
                zone == 0 || b.mirrored ? hw - std::abs(across) : across - (hw - d);
            double depth = from_outside * per_grain;
            double c = (along - b.origin[zone]) * b.stretch - 0.5;
            int c0 = int(c);
            if (c < c0) --c0;
            double fc = c - c0;
            int ci = last_ci + (c0 - last_c0);
            if (last_ci < 0 || ci < -b.period || ci >= 2 * b.period) {
                ci = c0 % b.period;
                if (ci < 0) ci += b.period;
            } else if (ci < 0) {
                ci += b.period;
            } else if (ci >= b.period) {
                ci -= b.period;
            }
            last_c0 = c0, last_ci = ci;
            int cj = ci + 1 == b.period ? 0 : ci + 1;
            double outline = b.edge[size_t(ci)] * (1 - fc) + b.edge[size_t(cj)] * fc;
            double f = depth - outline;
            if (std::abs(f) < RUN_DOUBT) {
                take(k, judge_measured(b, px + k * ax, py + k * ay, nullptr).tincture);
                continue;
            }
            bool set = f > 0;
            if (!b.mirrored && zone == 1) set = !set;
            take(k, set ? edge_tincture : PAINTS_NOTHING);
            // The same verdict while neither the zone nor the blend can turn.
            double depth_step = (zone == 1 && b.mirrored ? -da : da) * per_grain;
            double limit = std::min({zone_reach, double(n - 1 - k), fold_reach});
            double column_step = (folded ? -du : du) * b.stretch;
            double reach =
                fold_reach < 1 ? std::min(zone_reach, (std::abs(f) - RUN_DOUBT) * per_row)
                : b.long_outline
                    ? outline_reach<true>(b, f, c, ci, c0, depth_step, column_step, limit)
                    : outline_reach<false>(b, f, c, ci, c0, depth_step, column_step, limit);
            if (reach >= 1) k += reach >= n ? n : int(reach);
        }
    }
    if (tincture != PAINTS_NOTHING) emit(start, n - 1, tincture);
}

// A stroke's offsets by how they are painted: the first edge zone (to
// lo - 1) and the second (from hi + 1) by measure, the middle (lo to hi)
// solid; all of it by measure when the middle is not painted whole.
struct stroke_parts {
    int lo, hi;
};

stroke_parts measured_parts(const band& b) {
    int lo, hi;
    if (!stroke_middle(b, lo, hi)) lo = b.half + 1, hi = b.half;
    return {lo, hi};
}

// Whether a band painted as runs may leave row y out: paint_span leaves
// rows above the shield alone, and a row the screen hides shows nothing,
// its colour set anew by the pending runs painted at the end (all of
// them plain, so none is painted straight away).
bool skips_row(const span_batch& out, int y) {
    return y < 0 ||
           (y >= EDGE_ROWS && ega.quarters == 0 && out.pending_any() && row_hidden(out.clip(), y));
}

// A mostly vertical measured band: each stroke is a row of its own,
// painted left to right as runs.
void paint_measured_strokes(const band& b, const std::vector<stroke_centre>& strokes) {
    stroke_parts p = measured_parts(b);
    int w = geometry.shield_width;
    span_batch& out = *b.out;
    for (const stroke_centre& c : strokes) {
        if (c.y < 0 || skips_row(out, c.y)) continue;
        auto paint = [&](int x0, int x1, int t) {
            out.across(x0, x1, c.y, t);
            if (b.mirror) out.across(w - x1, w - x0, c.y, t);
        };
        int first = c.x - b.half, second = c.x + p.hi + 1;
        scan_measured(b, first, c.y, 1, 0, p.lo + b.half,
                      [&](int k0, int k1, int t) { paint(first + k0, first + k1, t); });
        if (p.lo <= p.hi && b.variant != VARIANT_VOIDED) paint(c.x + p.lo, c.x + p.hi, b.tincture);
        scan_measured(b, second, c.y, 1, 0, b.half - p.hi,
                      [&](int k0, int k1, int t) { paint(second + k0, second + k1, t); });
    }
}

// A mostly horizontal measured band, row by row: its strokes run down, so
// a row holds one pixel of each stroke that reaches it, and those are
// painted along the row as runs, in the order of the strokes.
void paint_measured_rows(const band& b, const std::vector<stroke_centre>& strokes, int sx, int sy) {
    int n = int(strokes.size());
    if (n == 0) return;
    stroke_parts p = measured_parts(b);
    int h = geometry.shield_height;
    span_batch& out = *b.out;
    // The strokes' rows rise or fall steadily: key(i) never falls. first_at
    // finds the first stroke whose key is at least v.
    auto key = [&](int i) { return sy >= 0 ? strokes[size_t(i)].y : -strokes[size_t(i)].y; };
    int kmin = key(0), kmax = key(n - 1);
    std::vector<int> first(size_t(kmax - kmin + 2));
    for (int v = kmin, i = 0; v <= kmax + 1; ++v) {
        while (i < n && key(i) < v) ++i;
        first[size_t(v - kmin)] = i;
    }
    auto first_at = [&](int v) { return v <= kmin ? 0 : v > kmax ? n : first[size_t(v - kmin)]; };
    int ax = sx != 0 ? sx : 1;
    int top = std::min(strokes.front().y, strokes.back().y) - b.half;
    int bottom = std::max(strokes.front().y, strokes.back().y) + b.half;
    for (int y = top; y <= bottom; ++y) {
        bool own = y >= 0 && !skips_row(out, y);
        bool copy = b.mirror && h - y >= 0 && !skips_row(out, h - y);
        if (!own && !copy) continue;
        auto paint = [&](int x0, int x1, int t) {
            if (x0 > x1) std::swap(x0, x1);
            if (own) out.across(x0, x1, y, t);
            if (copy) out.across(x0, x1, h - y, t);
        };
        // The strokes whose offset on this row lies in la..lb.
        struct part {
            int from, to; // strokes from..to-1
            bool solid;
        };
        auto strokes_at = [&](int la, int lb, bool solid) {
            if (la > lb) return part{0, 0, solid};
            if (sy >= 0) return part{first_at(y - lb), first_at(y - la + 1), solid};
            return part{first_at(la - y), first_at(lb - y + 1), solid};
        };
        part parts[3] = {strokes_at(-b.half, p.lo - 1, false), strokes_at(p.lo, p.hi, true),
                         strokes_at(p.hi + 1, b.half, false)};
        // By where they start (the strokes of two parts never overlap).
        auto order = [&](int i, int j) {
            if (parts[j].from < parts[i].from) std::swap(parts[i], parts[j]);
        };
        order(0, 1), order(1, 2), order(0, 1);
        for (const part& q : parts) {
            if (q.from >= q.to) continue;
            int x0 = strokes[size_t(q.from)].x;
            if (!q.solid)
                scan_measured(b, x0, y, ax, 0, q.to - q.from,
                              [&](int k0, int k1, int t) { paint(x0 + ax * k0, x0 + ax * k1, t); });
            else if (b.variant != VARIANT_VOIDED)
                paint(x0, strokes[size_t(q.to - 1)].x, b.tincture);
        }
    }
}

} // namespace

void draw_line_band(int x1, int y1, int x2, int y2, int width, int mode) {
    band b{};
    int asked = width;
    b.tincture = ega.now.tincture;
    b.edge_tincture = ega.now.edge_tincture;
    b.variant = ega.now.variant;
    int dx = x2 - x1, dy = y2 - y1;
    int sx = dx > 0 ? 1 : dx < 0 ? -1 : 0;
    int sy = dy > 0 ? 1 : dy < 0 ? -1 : 0;
    int adx = std::abs(dx), ady = std::abs(dy);
    if (mode == BAND_FOLDED) {
        mode = BAND_SECOND_SHAPED;
        b.mirror = true;
    }

    int style = ega.now.line;
    line_pattern p = style >= 0 && style < LINE_COUNT ? LINE_PATTERNS[style] : PLAIN_BAND;
    // Embattled is shaped on its first edge only; counterembattled on both.
    if (style == LINE_EMBATTLED && mode != BAND_SECOND_SHAPED) mode = BAND_FIRST_SHAPED;
    if (style == LINE_GAMEL) {
        b.gap = true;
        ega.now.line = LINE_PLAIN;
    }
    b.mode = mode;
    b.rows = p.rows;
    b.depth = p.depth;
    b.period = p.period;
    b.mirrored = mirrored_edges(p.edges, mode);
    b.horizontal = adx >= ady;
    if (style == LINE_DANCETTY) {
        shape_dancetty(b, dx, dy, width);
        if (width < 2 * b.depth) width = 2 * b.depth;
    }
    if (p.rows && width < b.depth) width = 2 * b.depth;
    if (!p.rows && b.variant != VARIANT_PLAIN) b.depth = OUTLINE_DEPTH;
    b.half = width / 2;
    bool slant = adx != 0 && ady != 0;
    if (p.rows && !b.gap && mode != BAND_WHOLE_MIRROR && (slant || line_band.fit_period))
        measure_band(b, p, x1, y1, dx, dy, asked);

    span_batch out;
    b.out = &out;
    std::vector<stroke_centre> centres;
    int x = x1, y = y1, err = 0;
    int steps = b.horizontal ? adx : ady;
    centres.reserve(size_t(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        if (b.horizontal) {
            err += ady;
            if (err > adx) err -= adx, y += sy;
        } else {
            err += adx;
            if (err > ady) err -= ady, x += sx;
        }
        centres.push_back({x, y});
        if (b.horizontal)
            x += sx;
        else
            y += sy;
    }
    if (runs_paint_alike(b)) {
        if (b.horizontal)
            paint_measured_rows(b, centres, sx, sy);
        else
            paint_measured_strokes(b, centres);
    } else {
        walk s;
        int strokes = 0; // k: strokes since the pattern last started over
        for (const stroke_centre& c : centres) {
            paint_stroke(b, s, c.x, c.y);
            if (++strokes == b.period) strokes = 0, s.row = 0, s.column = 0;
        }
    }
    out.flush_all();
    ega.now.tincture = int16_t(b.tincture);
}

namespace {

// A band as its centre line and half its breadth square to it.
struct line_across {
    double x, y, nx, ny, half;
};

// A band's signed distance from its centre line at (x, y): along a row it
// rises or falls steadily (each step rounds alike), so the pixels of a row
// where it lies within given bounds are one stretch.
double distance_across(const line_across& l, int x, int y) {
    return (x - l.x) * l.nx + (y - l.y) * l.ny;
}

// The first x of lo..hi where `past` holds, hi + 1 when none: past turns
// from false to true at most once along the row, near `guess`.
template <class Past> int first_past(int lo, int hi, double guess, Past&& past) {
    int x = !(guess > lo) ? lo : !(guess < hi + 1) ? hi + 1 : int(std::ceil(guess));
    while (x > lo && past(x - 1)) --x;
    while (x <= hi && !past(x)) ++x;
    return x;
}

// The pixels x of row y, within lo..hi, whose distance across band l lies
// within `bound` (at most it, or, when `strict`, less than it): from..to,
// empty when from > to.
struct stretch {
    int from, to;
};

stretch within_bound(const line_across& l, int y, int lo, int hi, double bound, bool strict) {
    double c = (y - l.y) * l.ny;
    // Walking right the distance rises (or stays) when nx >= 0: the stretch
    // starts where it passes -bound and ends before it passes bound.
    bool rising = l.nx >= 0;
    double enter = rising ? -bound : bound, leave = rising ? bound : -bound;
    auto beyond = [&](double v, double limit, bool inclusive) {
        return rising ? (inclusive ? v >= limit : v > limit) : (inclusive ? v <= limit : v < limit);
    };
    auto guess = [&](double limit) { return l.nx != 0 ? l.x + (limit - c) / l.nx : double(lo); };
    int from = first_past(lo, hi, guess(enter),
                          [&](int x) { return beyond(distance_across(l, x, y), enter, !strict); });
    int to = first_past(from, hi, guess(leave),
                        [&](int x) { return beyond(distance_across(l, x, y), leave, strict); }) -
             1;
    return {from, to};
}

} // namespace

void draw_crossing_outline(const int (*segments)[4], const int* widths, int count) {
    // The breadth is asked down the strokes, as draw_line_band measures it.
    line_across lines[4];
    int n = count < 4 ? count : 4;
    for (int i = 0; i < n; ++i) {
        double dx = segments[i][2] - segments[i][0], dy = segments[i][3] - segments[i][1];
        double len = std::hypot(dx, dy);
        if (len <= 0) return;
        double major = std::abs(dx) >= std::abs(dy) ? std::abs(dx) : std::abs(dy);
        lines[i] = {double(segments[i][0]), double(segments[i][1]), -dy / len, dx / len,
                    widths[i] / 2 * major / len};
    }
    int tincture = ega.now.tincture;
    span_batch out;
    int w = geometry.shield_width;
    for (int y = 0; y < geometry.shield_height; ++y) {
        // Only pixels a band reaches can be painted: each band's reach along
        // the row, widened by two pixels so rounding never cuts a pixel off,
        // the reaches visited left to right, each pixel once.
        stretch r[4];
        for (int i = 0; i < n; ++i) {
            double nx = lines[i].nx, c = (y - lines[i].y) * lines[i].ny;
            if (std::abs(nx) < 1e-6) {
                r[i] = {0, w - 1};
                continue;
            }
            double centre = lines[i].x - c / nx, spread = lines[i].half / std::abs(nx);
            double lo = std::floor(centre - spread) - 2, hi = std::ceil(centre + spread) + 2;
            r[i].from = lo < 0 ? 0 : lo > w ? w : int(lo);
            r[i].to = hi < -1 ? -1 : hi > w - 1 ? w - 1 : int(hi);
        }
        // A pixel is painted when it lies in a reach, inside some band and
        // not within the rim's depth of any band's edge. Each of those sets
        // is a stretch of the row, so the row is cut where any of them
        // starts or ends and each piece is painted whole or not at all.
        stretch inside[4], within[4];
        int cuts[24], m = 0;
        for (int i = 0; i < n; ++i) {
            inside[i] = within_bound(lines[i], y, 0, w - 1, lines[i].half, false);
            within[i] = within_bound(lines[i], y, 0, w - 1, lines[i].half - OUTLINE_DEPTH, true);
            for (stretch s : {r[i], inside[i], within[i]})
                if (s.from <= s.to) cuts[m++] = s.from, cuts[m++] = s.to + 1;
        }
        std::sort(cuts, cuts + m);
        auto in = [](const stretch* s, int count, int x) {
            for (int i = 0; i < count; ++i)
                if (x >= s[i].from && x <= s[i].to) return true;
            return false;
        };
        int run_from = -1;
        for (int j = 0; j + 1 < m; ++j) {
            int x = cuts[j];
            if (x == cuts[j + 1]) continue;
            bool painted = in(r, n, x) && in(inside, n, x) && !in(within, n, x);
            if (painted && run_from < 0) run_from = x;
            if (!painted && run_from >= 0) out.across(run_from, x - 1, y, tincture), run_from = -1;
        }
        if (run_from >= 0) out.across(run_from, cuts[m - 1] - 1, y, tincture);
    }
    out.flush_all();
    ega.now.tincture = int16_t(tincture);
}
