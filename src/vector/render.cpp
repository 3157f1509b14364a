// The coat model drawn as SVG: see render.h.
#include "vector/render.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "vector/layout.h"
#include "vector/marshal.h"
#include "vector/ordinaries.h"
#include "vector/several.h"
#include "vector/svg.h"
#include "vector/tinctures.h"
#include "vector/worn.h"

namespace vec {

namespace {

// The mask of the charges of one group, one drawing and one fill whose
// drawing clears details: one mask over the coat holding every such charge
// where it lies, so that a renderer makes one picture of the coat for the
// group instead of one a charge.
struct charge_cuts {
    std::string id;
    size_t drawing = 0;                  // its index in the table
    std::vector<std::string> transforms; // of each charge, as drawn
    bool own = false;       // one charge's mask, in its drawing's units (a pattern fill)
    size_t body = 0;        // the index of the box among the coat's parts
    box covers{0, 0, 0, 0}; // what the charges cover, in shield units: the mask's
                            // and the box's extent (renderers draw a mask that size)
};

// What each drawing paints (drawing_ink), once found.
using ink_boxes = std::map<const charge_drawing*, box>;

// What drawing one coat keeps between the painting list's turns.
struct coat_drawing {
    const coat* c = nullptr;
    const charge_table* charges = nullptr;
    shield_shape shape = SHIELD_HEATER;
    svg_element* defs = nullptr;
    svg_element* parts = nullptr;            // the group clipped to the shield
    path division;                           // the field's division, for counterchanging
    bool divided = false;                    // the field has a division or pieces
    int first = TINCTURE_ARGENT;             // the field's two tinctures, as codes
    int second = TINCTURE_AZURE;             //
    std::map<std::string, charge_cuts> cuts; // by group, drawing and fill
    int charges_drawn[COAT_MAX_GROUPS] = {}; // charges drawn so far, by group
    std::map<std::string, int> ids;          // ids given, and how often asked for
    int last_ordinary_group = COAT_NO_GROUP; // whose ordinary was drawn last: its cotises follow
    bool own_masks = false;                  // charges drawn now keep a mask each (a half)
    std::string division_clips[2];           // the ids of the clips of the division and the rest
    std::vector<charge_place> layout;        // each turn's charge, placed in the vector shield
    ink_boxes inks;                          // what each drawing paints
};

// The id asked for the first time, then with a number: a group's ordinary
// drawn in two turns (an ordinary, then bars on it) keeps ids unique.
std::string unique_id(coat_drawing& d, const std::string& id) {
    int n = ++d.ids[id];
    return n == 1 ? id : id + "-" + std::to_string(n);
}

// A semé's colour numbers as the tincture codes of its plain colours.
int tincture_of_colour(int colour) {
    for (int t = TINCTURE_OR; t <= TINCTURE_PURPURE; ++t)
        if (tincture_colour[t] == colour || (tincture_colour[t] & 15) == colour) return t;
    if (colour == BROWN_COLOUR) return TINCTURE_BROWN;
    return TINCTURE_OR;
}

bool is_seme(int tincture) {
    return tincture == TINCTURE_GUTTEE || tincture == TINCTURE_BILLETTEE ||
           tincture == TINCTURE_BEZANTEE;
}

fill_context context(const coat_drawing& d) {
    return {box{}, d.first, d.second, d.divided ? &d.division : nullptr};
}

// A clipPath of the region in the defs, under a new id made from `name`;
// the region's even-odd rule is the clip's.
std::string add_clip(coat_drawing& d, const path& region, const std::string& name) {
    std::string id = unique_id(d, name);
    svg_element& clip = add(*d.defs, "clipPath");
    set(clip, "id", id);
    svg_element& shape = add(clip, svg_path(region));
    if (region.even_odd) set(shape, "clip-rule", "evenodd");
    return id;
}

// The pattern element of a fill "url(#ID)" in the defs, when it is one that
// can be laid out as shapes instead: a ground box and shapes of plain
// colours. Null for anything else.
const svg_element* plain_pattern(const svg_element& defs, const std::string& fill) {
    if (fill.rfind("url(#", 0) != 0 || fill.back() != ')') return nullptr;
    std::string id = fill.substr(5, fill.size() - 6);
    for (const svg_element& e : defs.children) {
        const std::string* have = attribute(e, "id");
        if (e.name != "pattern" || !have || *have != id) continue;
        if (e.children.empty() || e.children[0].name != "rect") return nullptr;
        for (const svg_element& c : e.children) {
            const std::string* f = attribute(c, "fill");
            if (c.name != "path" && c.name != "rect") return nullptr;
            if (!f || f->rfind("url(", 0) == 0 || attribute(c, "transform")) return nullptr;
        }
        return &e;
    }
    return nullptr;
}

double number_of(const svg_element& e, const char* name) {
    const std::string* v = attribute(e, name);
    return v ? std::atof(v->c_str()) : 0;
}

// The pattern's tiles over what the path covers, as shapes clipped to the
// path: the same picture as the pattern fill, which renderers draw slowly
// (librsvg spent 70 ms on an ermine field at 1,024 pixels).
void lay_out_tiles(coat_drawing& d, const path& p, const svg_element& pattern,
                   const std::string& cls) {
    double x0 = number_of(pattern, "x"), y0 = number_of(pattern, "y");
    double tw = number_of(pattern, "width"), th = number_of(pattern, "height");
    if (!(tw > 0) || !(th > 0) || p.segs.empty()) return;
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    auto cover = [&](point q) {
        left = std::min(left, q.x);
        right = std::max(right, q.x);
        top = std::min(top, q.y);
        bottom = std::max(bottom, q.y);
    };
    // A cubic lies within its control points.
    for (const segment& sg : p.segs) {
        if (sg.kind == SEG_CLOSE) continue;
        cover(sg.to);
        if (sg.kind == SEG_CUBIC) {
            cover(sg.c1);
            cover(sg.c2);
        }
    }
    std::string clip_id = add_clip(d, p, "tiles-clip");
    svg_element& g = add(*d.parts, "g");
    set(g, "class", "tiles " + cls);
    set(g, "clip-path", "url(#" + clip_id + ")");
    const double max_tiles = 4096; // a pattern far finer than any tincture's
    long across = long(std::floor((right - x0) / tw)) - long(std::floor((left - x0) / tw)) + 1;
    long down = long(std::floor((bottom - y0) / th)) - long(std::floor((top - y0) / th)) + 1;
    if (double(across) * double(down) > max_tiles) return;
    for (double ty = y0 + std::floor((top - y0) / th) * th; ty < bottom; ty += th)
        for (double tx = x0 + std::floor((left - x0) / tw) * tw; tx < right; tx += tw) {
            svg_element& tile = add(g, "g");
            set(tile, "transform", "translate(" + svg_number(tx) + " " + svg_number(ty) + ")");
            for (size_t i = 1; i < pattern.children.size(); ++i) add(tile, pattern.children[i]);
        }
}

svg_element& filled(coat_drawing& d, const path& p, int tincture, const std::string& id,
                    const std::string& cls, bool outlined) {
    std::string fill = tincture_fill(*d.defs, tincture, context(d));
    // A copy: laying the tiles out adds to the defs the pattern is in.
    const svg_element* found = plain_pattern(*d.defs, fill);
    svg_element copy = found ? *found : svg_element{};
    const svg_element* pattern = found ? &copy : nullptr;
    size_t at = d.parts->children.size();
    add(*d.parts, svg_path(p));
    if (pattern) {
        // The ground in the part itself, the tiles over it, then the
        // outline over both as the pattern's part would have it.
        lay_out_tiles(d, p, *pattern, cls);
        if (outlined) {
            svg_element& edge = add(*d.parts, svg_path(p));
            set(edge, "class", "outline " + cls);
            set(edge, "fill", "none");
            set(edge, "stroke", "#000000");
            set(edge, "stroke-width", PART_OUTLINE);
            set(edge, "stroke-linejoin", "round");
        }
    }
    svg_element& e = d.parts->children[at];
    if (!id.empty()) set(e, "id", id);
    set(e, "class", cls);
    if (pattern) {
        const std::string* ground = attribute(pattern->children[0], "fill");
        set(e, "fill", ground ? *ground : fill);
    } else {
        set(e, "fill", fill);
    }
    if (outlined && !pattern) {
        set(e, "stroke", "#000000");
        set(e, "stroke-width", PART_OUTLINE);
        set(e, "stroke-linejoin", "round");
    }
    return e;
}

// The type division_shape and ordinary_shape know a field's division by.
int division_type(const coat_field& f) {
    if (f.sinister && f.division == ORDINARY_BEND) return ORDINARY_BEND_SINISTER;
    if (f.sinister && f.division == ORDINARY_BENDY) return SHAPE_BENDY_SINISTER;
    return f.division;
}

void draw_field(coat_drawing& d) {
    const coat_field& f = d.c->field;
    int ground = f.tincture;
    if (f.kind == FIELD_DIVIDED || f.kind == FIELD_PIECES) {
        d.first = f.colour_1;
        d.second = f.colour_2;
        ground = f.colour_1;
    } else if (is_seme(f.tincture)) {
        d.first = tincture_of_colour(f.colour_1);
        d.second = tincture_of_colour(f.colour_2);
    } else if (f.tincture == TINCTURE_CHEQUY || f.tincture == TINCTURE_VAIRE) {
        d.first = f.colour_1;
        d.second = f.colour_2;
    }
    filled(d, rectangle(box{}), ground, "field", "field", false);
    if (f.pattern != PATTERN_NONE)
        filled(d, lattice_region(f.pattern, box{}, SHIELD_WIDTH / 280), f.colour_2, "field-pattern",
               "field", false);
}

// Quarterly with the line of partition on one of its lines only: the
// division per fess (or per pale) along the line, its tinctures swapped
// beyond the plain line.
void draw_quarterly_one_line(coat_drawing& d, bool fess) {
    const coat_field& f = d.c->field;
    shape_request r;
    r.type = fess ? ORDINARY_FESS : ORDINARY_PALE;
    r.line = f.line;
    r.shield = d.shape;
    path along = division_shape(r, box{});
    box whole{};
    // The quarters of the second tincture, plain, for counterchanging.
    shape_request quarters = r;
    quarters.type = ORDINARY_CROSS;
    quarters.line = LINE_PLAIN;
    d.division = division_shape(quarters, whole);
    d.divided = true;
    box first = fess ? box{whole.x, whole.y, whole.w / 2, whole.h}
                     : box{whole.x, whole.y, whole.w, whole.h / 2};
    box second = fess ? box{whole.x + whole.w / 2, whole.y, whole.w / 2, whole.h}
                      : box{whole.x, whole.y + whole.h / 2, whole.w, whole.h / 2};
    svg_element* parts = d.parts;
    for (int half = 0; half < 2; ++half) {
        svg_element& g = add(*parts, "g");
        set(g, "class", "field");
        std::string clip = add_clip(d, rectangle(half == 0 ? first : second), "quarterly-clip");
        set(g, "clip-path", "url(#" + clip + ")");
        d.parts = &g;
        if (half == 1) filled(d, rectangle(whole), f.colour_2, "", "field", false);
        filled(d, along, half == 0 ? f.colour_2 : f.colour_1, "", "field", false);
    }
    d.parts = parts;
}

void draw_division(coat_drawing& d, const coat_paint& p) {
    const coat_field& f = d.c->field;
    if (p.arg == QUARTERLY_LINE_ON_FESS || p.arg == QUARTERLY_LINE_ON_PALE)
        return draw_quarterly_one_line(d, p.arg == QUARTERLY_LINE_ON_FESS);
    shape_request r;
    r.type = division_type(f);
    r.line = f.line;
    r.count = f.kind == FIELD_PIECES ? f.piece_count : 0;
    r.shield = d.shape;
    d.division = division_shape(r, box{});
    d.divided = true;
    filled(d, d.division, f.colour_2, "field-division", "field", false);
}

std::string group_id(const std::string& kind, int group) {
    return group >= 0 ? part_id(kind, group + 1) : kind;
}

// The centre line of a band an ordinary is made of, in shield units: a
// point on it, its direction (a unit vector), its half breadth, and whether
// it runs one way from the point only (a chevron's arm from its apex).
struct band_axis {
    point o, u;
    double half = 0;
    bool one_way = false;
};

// The bands of an ordinary in the proportions of ordinaries.h; 0 for one
// that has none.
int band_axes(int ordinary, bool plain_bend, band_axis axes[2]) {
    box b{};
    const double W = b.w, H = b.h;
    point c = b.centre();
    double bend_half = (plain_bend ? BEND_PLAIN_HALF : BEND_HALF) * W;
    point bend = unit(b.at(1, 1) - b.at(0, 0)), sinister = unit(b.at(0, 1) - b.at(1, 0));
    switch (ordinary) {
    case ORDINARY_FESS: axes[0] = {c, {1, 0}, 0.15 * W}; return 1;
    case ORDINARY_PALE: axes[0] = {c, {0, 1}, 0.15 * W}; return 1;
    case ORDINARY_BEND: axes[0] = {c, bend, bend_half}; return 1;
    case ORDINARY_BENDLET: axes[0] = {c, bend, 0.15 * W}; return 1;
    case ORDINARY_BEND_SINISTER: axes[0] = {c, sinister, bend_half}; return 1;
    case ORDINARY_CROSS:
        axes[0] = {c, {0, 1}, 0.125 * W};
        axes[1] = {c, {1, 0}, 0.125 * W};
        return 2;
    case ORDINARY_SALTIRE:
        axes[0] = {c, bend, 0.125 * W};
        axes[1] = {c, sinister, 0.125 * W};
        return 2;
    case ORDINARY_CHEVRON: {
        point apex{c.x, b.y + 0.42 * H}; // the chevron's apex, as ordinaries.cpp has it
        axes[0] = {apex, unit(point{-1, 1}), 0.125 * W, true};
        axes[1] = {apex, unit(point{1, 1}), 0.125 * W, true};
        return 2;
    }
    default: return 0;
    }
}

// A convex polygon cut to the side of the vertical line x = at that keeps
// `left` (or the other side).
std::vector<point> cut_at_x(const std::vector<point>& poly, double at, bool left) {
    std::vector<point> out;
    auto inside = [&](point q) { return left ? q.x <= at : q.x >= at; };
    for (size_t i = 0; i < poly.size(); ++i) {
        point a = poly[i], z = poly[(i + 1) % poly.size()];
        if (inside(a)) out.push_back(a);
        if (inside(a) != inside(z)) out.push_back(lerp(a, z, (at - a.x) / (z.x - a.x)));
    }
    return out;
}

// The pieces of the second tincture of bands compony (counter-compony: two
// rows, half as long), as the screen cuts them: squares as long as the band
// is broad, counted from its middle; where two bands cross, the crossing is
// of the first tincture; a chevron's arms are counted from the apex.
path band_cells(const band_axis* axes, int n, bool counter) {
    path region;
    const double reach = SHIELD_WIDTH + SHIELD_HEIGHT;
    for (int i = 0; i < n; ++i) {
        const band_axis& a = axes[i];
        point nrm{-a.u.y, a.u.x};
        bool crossing = n == 2 && !a.one_way;
        double len = counter ? a.half : 2 * a.half;
        double r = crossing ? a.half : 1.5 * a.half;
        double hub = crossing ? axes[1 - i].half : 0;
        int last = int(reach / len) + 1, first = a.one_way ? 0 : -last;
        for (int k = first; k <= last; ++k) {
            double t0 = counter || a.one_way ? k * len : (k - 0.5) * len, t1 = t0 + len;
            if (crossing && t0 >= -hub - 1e-6 && t1 <= hub + 1e-6) continue;
            for (int row = 0; row < (counter ? 2 : 1); ++row) {
                // Rows: the one below the centre line, then the one above.
                double s0 = counter ? (row == 0 ? 0 : -r) : -r,
                       s1 = counter ? (row == 0 ? r : 0) : r;
                bool below = row == 0;
                if (a.one_way && a.u.x < 0) below = !below; // nrm points up on the dexter arm
                int index = counter ? k + (below ? 1 : 0) : k;
                if (index % 2 == 0) continue;
                std::vector<point> q = {a.o + a.u * t0 + nrm * s0, a.o + a.u * t1 + nrm * s0,
                                        a.o + a.u * t1 + nrm * s1, a.o + a.u * t0 + nrm * s1};
                if (a.one_way) q = cut_at_x(q, a.o.x, a.u.x < 0);
                if (q.size() >= 3) append(region, polygon(q));
            }
        }
    }
    return region;
}

// The pieces of the second tincture of a bordure compony: BORDURE_PIECES_A_SIDE
// along the chief, as many along each flank and the base, cut square to the
// shield's edge (mitred at the corners); counter-compony splits each in an
// outer and an inner row.
path bordure_cells(shield_shape shape, bool counter) {
    path region;
    std::vector<std::vector<point>> rings = flatten(shield_outline(shape), 1.0);
    if (rings.empty() || rings[0].size() < 3) return region;
    std::vector<point> o = rings[0];
    // Clockwise on the screen, from the point nearest the dexter chief corner.
    double area = 0;
    for (size_t i = 0; i < o.size(); ++i) {
        point a = o[i], z = o[(i + 1) % o.size()];
        area += a.x * z.y - z.x * a.y;
    }
    if (area < 0) std::reverse(o.begin(), o.end());
    auto nearest = [&](point q) {
        size_t best = 0;
        for (size_t i = 1; i < o.size(); ++i)
            if (length(o[i] - q) < length(o[best] - q)) best = i;
        return best;
    };
    std::rotate(o.begin(), o.begin() + long(nearest({0, 0})), o.end());
    o.push_back(o[0]);
    std::vector<double> at(o.size(), 0);
    for (size_t i = 1; i < o.size(); ++i) at[i] = at[i - 1] + length(o[i] - o[i - 1]);
    double total = at.back(), chief = at[nearest({SHIELD_WIDTH, 0})];
    if (!(total > 0) || !(chief > 0) || chief >= total) return region;
    auto point_at = [&](double s) {
        s = std::fmod(std::fmod(s, total) + total, total);
        size_t i = size_t(std::upper_bound(at.begin(), at.end(), s) - at.begin());
        i = std::clamp<size_t>(i, 1, o.size() - 1);
        double span = at[i] - at[i - 1];
        return span > 0 ? lerp(o[i - 1], o[i], (s - at[i - 1]) / span) : o[i];
    };
    // Inwards, square to the edge; at a corner along the bisector.
    auto inward = [&](double s) {
        point t = unit(point_at(s + 20) - point_at(s - 20));
        return point{-t.y, t.x};
    };
    const int n = BORDURE_PIECES_A_SIDE;
    const double breadth = SHIELD_WIDTH / 8;
    auto division = [&](int i) {
        return i <= n ? chief * i / n : chief + (total - chief) * (i - n) / (3 * n);
    };
    for (int i = 0; i < 4 * n; ++i) {
        double s0 = division(i), s1 = division(i + 1);
        std::vector<double> along = {s0};
        for (size_t k = 0; k < at.size(); ++k)
            if (at[k] > s0 && at[k] < s1) along.push_back(at[k]);
        along.push_back(s1);
        for (int row = 0; row < (counter ? 2 : 1); ++row) {
            if ((i + row) % 2 == 0) continue;
            double from = counter && row == 1 ? breadth / 2 : -breadth;
            double to = counter && row == 0 ? breadth / 2 : 2 * breadth;
            std::vector<point> q;
            for (double s : along) q.push_back(point_at(s) + inward(s) * from);
            for (size_t k = along.size(); k-- > 0;)
                q.push_back(point_at(along[k]) + inward(along[k]) * to);
            append(region, polygon(q));
        }
    }
    return region;
}

// The region of the turn's pattern in its second tincture, in shield units:
// a lattice over the shield, or the pieces of its ordinary compony.
path pattern_region(const coat_drawing& d, const coat_paint& p, bool plain_bend) {
    bool counter = p.pattern == PATTERN_COUNTER_COMPONY;
    box whole{};
    if (p.pattern == PATTERN_PER_PALE)
        return rectangle({whole.w / 2, -whole.h, whole.w * 2, whole.h * 3});
    // A chief per fess is halved at its own middle (a third of the width deep).
    if (p.pattern == PATTERN_PER_FESS && p.op == PAINT_ORDINARY && p.ordinary == ORDINARY_CHIEF)
        return rectangle({-whole.w, whole.y + whole.w / 6, whole.w * 3, whole.h * 2});
    if (p.pattern == PATTERN_PER_FESS)
        return rectangle({-whole.w, whole.h / 2, whole.w * 3, whole.h * 2});
    if (p.pattern == PATTERN_PALY || p.pattern == PATTERN_BARRY || p.pattern == PATTERN_BENDY)
        return stripes_region(p.pattern, p.pattern_pieces);
    if (p.pattern != PATTERN_COMPONY && !counter)
        return lattice_region(p.pattern, box{}, SHIELD_WIDTH / 280);
    if (p.op != PAINT_ORDINARY) return path{};
    if (p.ordinary == ORDINARY_BORDURE) return bordure_cells(d.shape, counter);
    band_axis axes[2];
    int n = band_axes(p.ordinary, plain_bend, axes);
    return n ? band_cells(axes, n, counter) : path{};
}

// The pieces of an ordinary-like shape in their tinctures, outlined, in a
// group of their own named by the ordinary's group; the body's pattern
// region (when not empty) laid over the body in `second`, clipped to it.
void draw_pieces(coat_drawing& d, const shape_request& r, box b, int tincture, int edge,
                 const std::string& id, const path& pattern = path{}, int second = 0) {
    std::vector<piece> pieces = ordinary_shape(r, b);
    if (pieces.empty()) return;
    svg_element* parts = d.parts;
    svg_element& g = add(*parts, "g");
    set(g, "id", unique_id(d, id));
    set(g, "class", "ordinary " + id);
    d.parts = &g;
    for (const piece& p : pieces) {
        bool own_edges = !p.edges.segs.empty();
        int t = p.role == PIECE_EDGE ? edge : tincture;
        filled(d, p.shape, t, "", p.role == PIECE_EDGE ? "edge" : "body", !own_edges);
        if (p.role == PIECE_BODY && !pattern.segs.empty()) {
            svg_element& over = add(g, "g");
            set(over, "class", "pattern");
            set(over, "clip-path", "url(#" + add_clip(d, p.shape, "pattern-clip") + ")");
            d.parts = &over;
            filled(d, pattern, second, "", "pattern", false);
            d.parts = &g;
            if (!own_edges) {
                svg_element& e = add(g, svg_path(p.shape));
                set(e, "class", "outline");
                set(e, "fill", "none");
                set(e, "stroke", "#000000");
                set(e, "stroke-width", PART_OUTLINE);
                set(e, "stroke-linejoin", "round");
            }
        }
        if (own_edges) {
            svg_element& e = add(g, svg_path(p.edges));
            set(e, "class", "edges");
            set(e, "fill", "none");
            set(e, "stroke", "#000000");
            set(e, "stroke-width", PART_OUTLINE);
        }
    }
    d.parts = parts;
}

// The box bars or pallets lie in at a place: the field, the chief, the fess.
box place_box(int place) {
    box b{};
    if (place == PLACE_CHIEF) b.h = SHIELD_WIDTH / 3;
    return b;
}

// The fretty field's lattice as the screen draws it: ten bands, a screen
// pixel being SHIELD_WIDTH / 280 across and SHIELD_HEIGHT / 240 down, each
// band ten pixels broad, from the corners and the thirds of the sides.
path fretty_field_bands() {
    constexpr double W = 280, H = 240, W3 = 280 / 3, H3 = 240 / 3, BREADTH = 10;
    const double sx = SHIELD_WIDTH / W, sy = SHIELD_HEIGHT / H;
    constexpr double BANDS[][4] = {
        {0, 0, W, H},   {W3, 0, W, H - H3},     {W - W3, 0, W, H3}, {W, 0, 0, H},
        {W3, 0, 0, H3}, {W - W3, 0, 0, H - H3}, {0, H3, W - W3, H}, {0, H - H3, W3, H},
        {W, H3, W3, H}, {W, H - H3, W - W3, H},
    };
    path bands;
    for (const auto& b : BANDS) {
        // Lengthened past both ends, so that each band runs off the shield.
        point a{b[0] * sx, b[1] * sy}, z{b[2] * sx, b[3] * sy};
        point along = z - a;
        double n = std::hypot(along.x, along.y);
        if (!(n > 0)) continue;
        along = along * (1 / n);
        point across{-along.y * BREADTH / 2 * sx, along.x * BREADTH / 2 * sx};
        a = a - along * (BREADTH * sx), z = z + along * (BREADTH * sx);
        append(bands, polygon({a - across, z - across, z + across, a + across}));
    }
    return bands;
}

void draw_ordinary(coat_drawing& d, const coat_paint& p) {
    shape_request r;
    r.shield = d.shape;
    r.line = p.line;
    r.variant = p.variant;
    int tincture = p.tincture;
    box b{};
    switch (p.op) {
    case PAINT_ORDINARY:
        // Only the label and the diminutives in numbers take a count.
        r.type = p.ordinary;
        if (r.type == ORDINARY_LABEL)
            r.count = std::max<int>(p.label_points, 0);
        else if (r.type == ORDINARY_BENDLET || r.type == ORDINARY_CHEVRONNELS ||
                 r.type == ORDINARY_BARS)
            r.count = std::max<int>(p.count, 0);
        else
            r.count = 0;
        break;
    case PAINT_BARS:
    case PAINT_PALLETS:
        r.type = p.op == PAINT_BARS ? ORDINARY_BARS : SHAPE_PALLETS;
        r.count = p.count;
        r.line = p.group_line;
        b = place_box(p.arg);
        break;
    case PAINT_FRET: r.type = SHAPE_FRET; break;
    case PAINT_SEVERAL:
        if (!several_request(p, r)) return;
        break;
    case PAINT_FRETTY:
        // The lattice over the whole field, not one fret.
        filled(d, fretty_field_bands(), d.c->field.fretty, group_id("fretty", p.group), "fretty",
               true);
        return;
    default: return;
    }
    if (r.type < 0) return;
    if (p.op == PAINT_ORDINARY) {
        d.last_ordinary_group = p.group;
        r.plain = ordinary_plain(*d.c, int(&p - d.c->paints));
    }
    // An ordinary chequy or vairé is of the two tinctures its words name
    // (the turn's pair), not of the field's.
    bool own_pair = tincture == TINCTURE_CHEQUY || tincture == TINCTURE_VAIRE;
    int first = d.first, second = d.second;
    if (own_pair) {
        d.first = p.colour_1;
        d.second = p.colour_2;
    }
    path pattern;
    if (p.pattern != PATTERN_NONE && p.pattern_tincture != TINCTURE_NONE)
        pattern = pattern_region(d, p, r.plain);
    draw_pieces(d, r, b, tincture, p.edge_tincture, group_id("ordinary", p.group), pattern,
                p.pattern_tincture);
    d.first = first;
    d.second = second;
}

void draw_cotises(coat_drawing& d, const coat_paint& p) {
    if (p.cotise_count <= 0) return;
    path cotises = cotise_shape(p.ordinary, p.cotise_count, p.cotise_line, box{});
    if (cotises.segs.empty()) return;
    // Painted when the next group begins, they belong to the ordinary before.
    int group = d.last_ordinary_group != COAT_NO_GROUP ? d.last_ordinary_group : p.group;
    std::string id = group_id("ordinary", group);
    filled(d, cotises, p.cotise_tincture, unique_id(d, id + "-cotises"), "cotises " + id, true);
}

// The charge's place in the mask of its group's cut charges; the first
// charge of them adds the box in their fill that the mask shows.
void add_to_cuts(coat_drawing& d, const charge_drawing& drawing, int group, const std::string& fill,
                 const std::string& transform, const std::string& cls, box covers) {
    size_t index = size_t(&drawing - d.charges->drawings.data());
    std::string key = std::to_string(group) + " " + std::to_string(index) + " " + fill;
    auto [it, fresh] = d.cuts.try_emplace(key);
    charge_cuts& cuts = it->second;
    if (fresh) {
        cuts.id = "charge-drawing-" + std::to_string(d.cuts.size());
        cuts.drawing = index;
        cuts.body = d.parts->children.size();
        cuts.covers = covers;
        svg_element& body = add(*d.parts, "rect");
        set(body, "id", unique_id(d, part_id("charge", group + 1) + "-body"));
        set(body, "class", "charge-body " + cls);
        set(body, "fill", fill);
        set(body, "mask", "url(#" + cuts.id + ")");
    }
    box& c = cuts.covers;
    double right = std::max(c.right(), covers.right()),
           bottom = std::max(c.bottom(), covers.bottom());
    c.x = std::min(c.x, covers.x);
    c.y = std::min(c.y, covers.y);
    c.w = right - c.x;
    c.h = bottom - c.y;
    cuts.transforms.push_back(transform);
}

// Whether a drawing clears anything: only then is it drawn through a mask,
// which costs a renderer a picture of the whole coat for every charge.
bool has_cuts(const charge_drawing& drawing) {
    for (const charge_layer& l : drawing.layers)
        if (l.kind == CHARGE_CUT || l.kind == CHARGE_CUT_STROKE) return true;
    return false;
}

// The breadth of the ordinary charges lie on, in shield units (the
// proportions of ordinaries.h); 0 for one that sets no limit.
double band_breadth(int ordinary) {
    switch (ordinary) {
    case ORDINARY_FESS:
    case ORDINARY_PALE:
    case ORDINARY_BEND:
    case ORDINARY_BEND_SINISTER: return 0.3 * SHIELD_WIDTH;
    case ORDINARY_CHEVRON:
    case ORDINARY_CROSS:
    case ORDINARY_SALTIRE: return 0.25 * SHIELD_WIDTH;
    case ORDINARY_CHIEF: return SHIELD_WIDTH / 3;
    case ORDINARY_BORDURE: return SHIELD_WIDTH / 8;
    default: return 0;
    }
}

// The side of the square a charge is drawn in: the coat's scale divides
// what a lone charge fills; a charge of several is kept clear of its
// neighbours in the group, and one lying on an ordinary within its breadth.
double charge_side(const coat& c, const coat_charge& ch) {
    double scale = ch.scale >= 1.0 ? ch.scale : 1.0;
    double side = CHARGE_LONE_SIZE * SHIELD_WIDTH / scale;
    point at = ega_to_vector(ch.x, ch.y);
    int paints = std::min<int>(c.paint_count, COAT_MAX_PAINTS);
    bool several = false;
    for (int i = 0; i < paints; ++i) {
        const coat_paint& other = c.paints[i];
        if (other.op != PAINT_CHARGE || other.charge.group != ch.group) continue;
        double apart = length(ega_to_vector(other.charge.x, other.charge.y) - at);
        if (apart <= 0) continue;
        several = true;
        side = std::min(side, CHARGE_SPACING * apart);
    }
    if (several) side = std::min(side, CHARGE_SEVERAL_SIZE * SHIELD_WIDTH);
    int under = ch.group - 1;
    if (under >= 0 && under < COAT_MAX_GROUPS && under < c.group_count) {
        const coat_group& g = c.groups[under];
        double breadth = g.on && g.kind == GROUP_ORDINARY ? band_breadth(g.ordinary) : 0;
        if (breadth > 0) side = std::min(side, CHARGE_ON_BAND * breadth);
    }
    return side;
}

// A charge's lattice (lozengy, fretty ...) over what its drawing paints, in
// the drawing's units (`unit` of them to a shield unit), in the pattern's
// second tincture: the lattice of the field's scale.
void lay_pattern_on_charge(coat_drawing& d, const coat_paint& p, const charge_drawing& drawing,
                           svg_element& charge, double unit) {
    box frame{0, 0, drawing.width, drawing.height};
    path region = lattice_region(p.pattern, frame, unit * SHIELD_WIDTH / 280);
    // Halved at the drawing's middle (mirrored or not, the same line).
    if (p.pattern == PATTERN_PER_PALE)
        region = rectangle({frame.w / 2, -frame.h, frame.w * 2, frame.h * 3});
    if (p.pattern == PATTERN_PER_FESS)
        region = rectangle({-frame.w, frame.h / 2, frame.w * 3, frame.h * 2});
    if (region.segs.empty()) return;
    std::string id = unique_id(d, "charge-pattern-clip");
    svg_element& clip = add(*d.defs, "clipPath");
    set(clip, "id", id);
    for (const charge_layer& l : drawing.layers) {
        if (l.kind != CHARGE_FILL && l.kind != CHARGE_EVEN_ODD) continue;
        svg_element& shape = add(clip, "path");
        set(shape, "d", l.path);
        if (l.kind == CHARGE_EVEN_ODD) set(shape, "clip-rule", "evenodd");
    }
    svg_element& over = add(charge, "g");
    set(over, "class", "pattern");
    set(over, "clip-path", "url(#" + id + ")");
    svg_element& lattice = add(over, svg_path(region));
    set(lattice, "fill", tincture_fill(*d.defs, p.pattern_tincture, context(d)));
}

// One charge in one tincture, under the id and class given.
void draw_charge_in(coat_drawing& d, const coat_paint& p, int tincture, const std::string& id,
                    const std::string& cls) {
    const coat_charge& ch = p.charge;
    int g = ch.group;
    point at = ega_to_vector(ch.x, ch.y);
    double side = charge_side(*d.c, ch);
    size_t turn = size_t(&p - d.c->paints);
    bool laid = turn < d.layout.size() && d.layout[turn].laid;
    if (laid) {
        at = d.layout[turn].centre;
        side = d.layout[turn].side;
    }
    if (ch.roundel && laid) {
        filled(d, circle(at, side / 2), tincture, id, cls, true);
        return;
    }
    if (ch.roundel) {
        // No larger than a little over the screen's roundel (whose radius
        // is 45 - 10 x scale pixels): a roundel's neighbours are often far.
        double scale = ch.scale >= 1.0 ? ch.scale : 1.0;
        double screen = ega_width_to_vector(std::max(45 - 10 * scale, 5.0));
        filled(d, circle(at, std::min(side * 0.45, ROUNDEL_SCREEN_MAX * screen)), tincture, id, cls,
               true);
        return;
    }
    const charge_drawing* drawing = nullptr;
    if (d.charges) {
        drawing = charge_find(*d.charges, p.path);
        if (!drawing) drawing = charge_find(*d.charges, "question.blz");
    }
    if (!drawing || drawing->width <= 0 || drawing->height <= 0) return;
    // A laid charge fills its place with what it paints, not its frame.
    box ink{0, 0, drawing->width, drawing->height};
    if (laid) {
        auto [known, fresh] = d.inks.try_emplace(drawing);
        if (fresh) known->second = drawing_ink(*drawing);
        ink = known->second;
    }
    double k = side / std::max(ink.w, ink.h);
    std::string transform = "translate(" + svg_number(at.x) + " " + svg_number(at.y) + ")";
    // Turned bendwise, an upright drawing's top goes to dexter chief along
    // the bend (a turn against the clock); a mirrored one is the turned
    // drawing mirrored, so that it lies along the other diagonal, as the
    // screen draws the second of two charges in saltire.
    if (ch.bendwise) {
        if (ch.mirrored) transform += " scale(-1 1)";
        transform +=
            " rotate(" + svg_number(std::atan2(SHIELD_HEIGHT, SHIELD_WIDTH) * 180 / PI - 90) + ")";
    }
    transform +=
        " scale(" + svg_number(ch.mirrored && !ch.bendwise ? -k : k) + " " + svg_number(k) + ")";
    transform += " translate(" + svg_number(-(ink.x + ink.w / 2)) + " " +
                 svg_number(-(ink.y + ink.h / 2)) + ")";
    fill_context strewn = context(d);
    // "A lion or goutty de sang": the drops and their ground are the
    // charge's own, not the field's.
    if (is_seme(tincture) && p.op == PAINT_CHARGE) {
        strewn.first = tincture_of_colour(p.colour_1);
        strewn.second = tincture_of_colour(p.colour_2);
    }
    std::string fill = tincture_fill(*d.defs, tincture, strewn);
    bool cut = has_cuts(*drawing);
    // A fur or pattern is laid on in the charge's own units, as on the
    // charge drawn alone; plain tinctures share their group's mask.
    bool own_mask = cut && (d.own_masks || fill.rfind("url(", 0) == 0);
    // What the charge covers, turned any way, with its outline.
    double reach = side * 0.75 + PART_OUTLINE;
    if (cut && !own_mask)
        add_to_cuts(d, *drawing, g, fill, transform, cls,
                    box{at.x - reach, at.y - reach, 2 * reach, 2 * reach});
    svg_element& e = add(*d.parts, "g");
    set(e, "id", id);
    set(e, "class", cls);
    set(e, "transform", transform);
    if (own_mask) {
        charge_cuts& cuts = d.cuts["charge " + id];
        cuts.id = "charge-drawing-" + std::to_string(d.cuts.size());
        cuts.drawing = size_t(drawing - d.charges->drawings.data());
        cuts.own = true;
        svg_element& body = add(e, "rect");
        set(body, "width", drawing->width);
        set(body, "height", drawing->height);
        set(body, "fill", fill);
        set(body, "mask", "url(#" + cuts.id + ")");
    } else if (!cut) {
        for (svg_element& layer : charge_painted(*drawing, fill).children) add(e, std::move(layer));
    }
    if (p.pattern != PATTERN_NONE && p.pattern_tincture != TINCTURE_NONE)
        lay_pattern_on_charge(d, p, *drawing, e, 1 / k);
    // The outline: the edges of what the drawing paints, in black.
    for (const charge_layer& l : drawing->layers) {
        if (l.kind != CHARGE_FILL && l.kind != CHARGE_EVEN_ODD) continue;
        svg_element& edge = add(e, "path");
        set(edge, "d", l.path);
        set(edge, "fill", "none");
        set(edge, "stroke", "#000000");
        set(edge, "stroke-width", PART_OUTLINE / k);
        set(edge, "stroke-linejoin", "round");
    }
}

// A charge counterchanged on a divided field is split along the division:
// the part on the division in the field's first tincture, the rest in its
// second, each clipped to its side. On an undivided field (charges on an
// ordinary) it is of the field's tincture, the first named.
void draw_charge(coat_drawing& d, const coat_paint& p) {
    int g = p.charge.group;
    int index = 1;
    if (g >= 0 && g < COAT_MAX_GROUPS) index = ++d.charges_drawn[g];
    std::string id = g >= 0 ? part_id("charge", g + 1, index) : "charge";
    // The class names the group too, so that a style sheet reaches all its charges.
    std::string cls = g >= 0 ? "charge " + part_id("charge", g + 1) : "charge";
    if (p.tincture != TINCTURE_COUNTERCHANGED) return draw_charge_in(d, p, p.tincture, id, cls);
    if (!d.divided) return draw_charge_in(d, p, d.c->first_tincture, id, cls);
    if (d.division_clips[0].empty()) {
        path rest = rectangle(box{});
        append(rest, d.division);
        rest.even_odd = true;
        d.division_clips[0] = add_clip(d, d.division, "division-clip");
        d.division_clips[1] = add_clip(d, rest, "division-rest-clip");
    }
    svg_element* parts = d.parts;
    size_t at = parts->children.size();
    add(*parts, "g");
    set(parts->children[at], "id", id);
    set(parts->children[at], "class", "counterchanged " + cls);
    d.own_masks = true;
    for (int half = 0; half < 2; ++half) {
        svg_element& whole = parts->children[at];
        svg_element& side = add(whole, "g");
        set(side, "clip-path", "url(#" + d.division_clips[half] + ")");
        d.parts = &side;
        draw_charge_in(d, p, half == 0 ? d.first : d.second,
                       id + "-part-" + std::to_string(half + 1), cls);
    }
    d.own_masks = false;
    d.parts = parts;
}

} // namespace

svg_element charge_painted(const charge_drawing& drawing, const std::string& fill) {
    svg_element g{"g", {}, {}, {}};
    for (const charge_layer& l : drawing.layers) {
        if (l.kind == CHARGE_CUT || l.kind == CHARGE_CUT_STROKE) continue;
        svg_element& layer = add(g, "path");
        set(layer, "d", l.path);
        if (l.kind == CHARGE_STROKE) {
            set(layer, "fill", "none");
            set(layer, "stroke", fill);
            set(layer, "stroke-width", l.width);
            set(layer, "stroke-linecap", "round");
            set(layer, "stroke-linejoin", "round");
        } else {
            set(layer, "fill", fill);
            if (l.kind == CHARGE_EVEN_ODD) set(layer, "fill-rule", "evenodd");
        }
    }
    return g;
}

std::string coat_svg(const coat& c, shield_shape shape, const charge_table* charges) {
    if (c.marshalled) return marshalled_svg(c, shape, charges);
    svg_element doc = svg_document(box{}, SHIELD_WIDTH, SHIELD_HEIGHT);
    std::string title = c.family_name;
    if (*c.shown_words) title += std::string(title.empty() ? "" : ": ") + c.shown_words;
    add(doc, "title").text = title;
    // The defs, the clipped coat and the shield's outline, made first: the
    // parts are added to the first two, which stay where they are.
    add(doc, "defs");
    add(doc, "g");
    add(doc, svg_path(shield_outline(shape)));
    svg_element& defs = doc.children[1];
    svg_element& coat_g = doc.children[2];
    svg_element& outline = doc.children[3];
    add(defs, shield_clip_path("shield", shape));
    set(coat_g, "id", "coat");
    set(coat_g, "clip-path", "url(#shield)");
    set(outline, "id", "shield-outline");
    set(outline, "fill", "none");
    set(outline, "stroke", "#000000");
    set(outline, "stroke-width", SHIELD_OUTLINE);

    coat_drawing d;
    d.c = &c;
    d.charges = charges;
    d.shape = shape;
    d.defs = &defs;
    d.parts = &coat_g;
    d.layout = charge_layout(c, shape, charges);
    lay_worn_charges(c, charges, d.layout,
                     [&c](const coat_charge& ch) { return charge_side(c, ch); });
    if (c.field.kind != FIELD_UNREAD) {
        draw_field(d);
        int paints = std::min<int>(c.paint_count, COAT_MAX_PAINTS);
        for (int i = 0; i < paints; ++i) {
            const coat_paint& p = c.paints[i];
            switch (p.op) {
            case PAINT_FIELD_ROWS: break; // the field is drawn whole, above
            case PAINT_DIVISION: draw_division(d, p); break;
            case PAINT_CHARGE: draw_charge(d, p); break;
            case PAINT_COTISES: draw_cotises(d, p); break;
            default: draw_ordinary(d, p); break;
            }
        }
    }

    // The boxes of the shared masks, now that their charges are all known.
    for (const auto& [key, cuts] : d.cuts) {
        if (cuts.own) continue;
        svg_element& body = coat_g.children[cuts.body];
        set(body, "x", cuts.covers.x);
        set(body, "y", cuts.covers.y);
        set(body, "width", cuts.covers.w);
        set(body, "height", cuts.covers.h);
    }
    std::string text = svg_write(doc);
    if (d.cuts.empty()) return text;
    // The charges' masks come from their own codec as text; a second <defs>
    // at the end holds them (references in SVG reach forwards as well).
    std::string masks = "<defs id=\"charge-masks\">";
    for (const auto& [key, cuts] : d.cuts) {
        if (cuts.own) {
            masks += charge_svg_mask(charges->drawings[cuts.drawing], cuts.id);
            continue;
        }
        const box& c = cuts.covers;
        masks += "<mask id=\"" + cuts.id + "\" maskUnits=\"userSpaceOnUse\" x=\"" +
                 svg_number(c.x) + "\" y=\"" + svg_number(c.y) + "\" width=\"" + svg_number(c.w) +
                 "\" height=\"" + svg_number(c.h) + "\">";
        std::string layers = charge_svg_mask_layers(charges->drawings[cuts.drawing]);
        for (const std::string& t : cuts.transforms)
            masks += "<g transform=\"" + t + "\">" + layers + "</g>";
        masks += "</mask>";
    }
    masks += "</defs>\n";
    size_t end = text.rfind("</svg>");
    if (end != std::string::npos) text.insert(end, masks);
    return text;
}

} // namespace vec
