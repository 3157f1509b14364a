// Heraldic colours and the patterns of the furs, chequy and the semés.
#include "vector/tinctures.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>

#include "coat/coat.h"

namespace vec {

namespace {

// The plain tinctures as heraldic artists paint them: a warm gold, white,
// a clear red and blue, black, a deep green, a red purple; and a mid brown
// for the browns the dictionary calls proper. One row a code.
struct colour_row {
    int code;
    const char* name;
    const char* colour;
};

const colour_row COLOURS[] = {
    {TINCTURE_OR, "or", "#fcd20a"},           {TINCTURE_ARGENT, "argent", "#ffffff"},
    {TINCTURE_GULES, "gules", "#d7141a"},     {TINCTURE_AZURE, "azure", "#1450b4"},
    {TINCTURE_SABLE, "sable", "#000000"},     {TINCTURE_VERT, "vert", "#0a8232"},
    {TINCTURE_PURPURE, "purpure", "#8c1e82"}, {TINCTURE_BROWN, "brown", "#8c5a28"},
};

// The furs of fixed tinctures: spots (or bells) on a ground.
struct fur_row {
    int code;
    int spot;
    int ground;
};

const fur_row FURS[] = {
    {TINCTURE_ERMINE, TINCTURE_SABLE, TINCTURE_ARGENT},  // sable spots on argent
    {TINCTURE_ERMINES, TINCTURE_ARGENT, TINCTURE_SABLE}, // argent on sable
    {TINCTURE_ERMINOIS, TINCTURE_SABLE, TINCTURE_OR},    // sable on or
    {TINCTURE_PEAN, TINCTURE_OR, TINCTURE_SABLE},        // or on sable
    {TINCTURE_VAIR, TINCTURE_ARGENT, TINCTURE_AZURE},    // argent bells on azure
};

const fur_row* fur_of(int code) {
    for (const fur_row& f : FURS)
        if (f.code == code) return &f;
    return nullptr;
}

bool plain(int code) {
    for (const colour_row& c : COLOURS)
        if (c.code == code) return true;
    return false;
}

// The first two colours of a pattern of two tinctures, each a plain one
// (a fur or pattern named as a part of vairé or a semé stands for its
// ground, so that nothing refers to itself).
int ground_of(int code) {
    if (plain(code)) return code;
    if (const fur_row* f = fur_of(code)) return f->ground;
    return TINCTURE_OR;
}

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A pattern of the given tile, laid out from the field's dexter chief
// corner, with its ground painted; an id that is there already is not
// added twice.
svg_element* new_pattern(svg_element& defs, const std::string& id, const box& field, double tw,
                         double th, int ground) {
    for (svg_element& e : defs.children)
        if (const std::string* have = attribute(e, "id"); have && *have == id) return nullptr;
    svg_element& p = add(defs, "pattern");
    set(p, "id", id);
    set(p, "patternUnits", "userSpaceOnUse");
    set(p, "x", field.x);
    set(p, "y", field.y);
    set(p, "width", tw);
    set(p, "height", th);
    svg_element& r = add(p, "rect");
    set(r, "width", tw);
    set(r, "height", th);
    set(r, "fill", heraldic_colour(ground));
    return &p;
}

void add_shape(svg_element& pattern, const path& shape, int tincture) {
    svg_element& e = add(pattern, svg_path(shape));
    set(e, "fill", heraldic_colour(tincture));
}

// The same motif at the two places of a quincunx in a tile tw x th: a
// quarter in from the top left, and a quarter in from the bottom right.
template <typename F> path quincunx(double tw, double th, F motif) {
    path p = motif(point{tw / 4, th / 4});
    append(p, motif(point{3 * tw / 4, 3 * th / 4}));
    return p;
}

path drop(point c, double size) {
    // A tear: a point above, a half circle below.
    double r = 0.3 * size;
    path p;
    move_to(p, c + point{0, -0.5 * size});
    cubic_to(p, c + point{0.1 * size, -0.2 * size}, c + point{r, 0.05 * size},
             c + point{r, 0.2 * size});
    arc_to(p, c + point{0, 0.2 * size}, r, 0, PI);
    cubic_to(p, c + point{-r, 0.05 * size}, c + point{-0.1 * size, -0.2 * size},
             c + point{0, -0.5 * size});
    close_path(p);
    return p;
}

// A vair bell with its narrow end at the top, `c` the middle of its top,
// `half` half the width of a bell and its neighbour (the repeat across),
// `h` its height: a neck a quarter wide, shoulders, a body three quarters.
path vair_bell(point c, double half, double h) {
    double n = half / 4, w = 3 * half / 4;
    return polygon({c + point{-n, 0}, c + point{n, 0}, c + point{n, h / 3}, c + point{w, 2 * h / 3},
                    c + point{w, h}, c + point{-w, h}, c + point{-w, 2 * h / 3},
                    c + point{-n, h / 3}});
}

} // namespace

std::string heraldic_colour(int tincture) {
    for (const colour_row& c : COLOURS)
        if (c.code == tincture) return c.colour;
    return heraldic_colour(ground_of(tincture));
}

std::string tincture_label(int tincture) {
    for (const colour_row& c : COLOURS)
        if (c.code == tincture) return c.name;
    if (tincture >= 0 && tincture < TINCTURE_COUNT) return lower(tincture_names[tincture]);
    return "or";
}

path ermine_spot(point c, double s) {
    path p = circle(c + point{0, -0.42 * s}, 0.08 * s);
    append(p, circle(c + point{-0.17 * s, -0.28 * s}, 0.08 * s));
    append(p, circle(c + point{0.17 * s, -0.28 * s}, 0.08 * s));
    path tail;
    move_to(tail, c + point{0, -0.3 * s});
    cubic_to(tail, c + point{0.05 * s, -0.1 * s}, c + point{0.2 * s, 0.25 * s},
             c + point{0.24 * s, 0.5 * s});
    line_to(tail, c + point{0.1 * s, 0.4 * s});
    line_to(tail, c + point{0, 0.5 * s});
    line_to(tail, c + point{-0.1 * s, 0.4 * s});
    line_to(tail, c + point{-0.24 * s, 0.5 * s});
    cubic_to(tail, c + point{-0.2 * s, 0.25 * s}, c + point{-0.05 * s, -0.1 * s},
             c + point{0, -0.3 * s});
    close_path(tail);
    append(p, tail);
    return p;
}

std::string tincture_fill(svg_element& defs, int tincture, const fill_context& context) {
    if (plain(tincture)) return heraldic_colour(tincture);
    const box& f = context.field;
    const double u = f.w / SHIELD_WIDTH; // the patterns' scale
    const int first = ground_of(context.first), second = ground_of(context.second);
    auto part = [](const std::string& word) { return std::string(1, '-').append(word); };
    std::string scale = u == 1 ? std::string() : part(svg_number(f.w));
    std::string pair = part(tincture_label(first)).append(part(tincture_label(second)));
    std::string id;
    switch (tincture) {
    case TINCTURE_ERMINE:
    case TINCTURE_ERMINES:
    case TINCTURE_ERMINOIS:
    case TINCTURE_PEAN: {
        // Spots in a quincunx, four across the shield in each row.
        const fur_row& fur = *fur_of(tincture);
        id = tincture_label(tincture) + scale;
        double tw = 250 * u, th = 300 * u;
        if (svg_element* p = new_pattern(defs, id, f, tw, th, fur.ground))
            add_shape(*p, quincunx(tw, th, [&](point c) { return ermine_spot(c, 125 * u); }),
                      fur.spot);
        break;
    }
    case TINCTURE_VAIR:
    case TINCTURE_VAIRE: {
        // Rows of bells, the bells of one row under the gaps of the row
        // above, four bells of the upper tincture across the shield.
        int bells = tincture == TINCTURE_VAIR ? TINCTURE_ARGENT : second;
        int ground = tincture == TINCTURE_VAIR ? TINCTURE_AZURE : first;
        id = tincture == TINCTURE_VAIR ? "vair" + scale : "vaire" + pair + scale;
        double half = 125 * u, h = 150 * u;
        if (svg_element* p = new_pattern(defs, id, f, 2 * half, 2 * h, ground)) {
            path shape = vair_bell({half, 0}, half, h);
            append(shape, vair_bell({0, h}, half, h));
            append(shape, vair_bell({2 * half, h}, half, h));
            add_shape(*p, shape, bells);
        }
        break;
    }
    case TINCTURE_CHEQUY: {
        // Six squares across, the dexter chief one of the first tincture.
        id = "chequy" + pair + scale;
        double s = f.w / 6;
        if (svg_element* p = new_pattern(defs, id, f, 2 * s, 2 * s, first)) {
            path shape = rectangle({s, 0, s, s});
            append(shape, rectangle({0, s, s, s}));
            add_shape(*p, shape, second);
        }
        break;
    }
    case TINCTURE_GUTTEE:
    case TINCTURE_BILLETTEE:
    case TINCTURE_BEZANTEE: {
        // Strewn in a quincunx, five across the shield in two rows.
        int strewn = tincture == TINCTURE_BEZANTEE ? TINCTURE_OR : second;
        id = tincture_label(tincture) +
             (tincture == TINCTURE_BEZANTEE ? part(tincture_label(first)) : pair) + scale;
        double tw = 400 * u, th = 400 * u;
        if (svg_element* p = new_pattern(defs, id, f, tw, th, first)) {
            path shape = quincunx(tw, th, [&](point c) {
                if (tincture == TINCTURE_GUTTEE) return drop(c, 110 * u);
                if (tincture == TINCTURE_BILLETTEE)
                    return rectangle({c.x - 30 * u, c.y - 50 * u, 60 * u, 100 * u});
                return circle(c, 45 * u);
            });
            add_shape(*p, shape, strewn);
        }
        break;
    }
    case TINCTURE_COUNTERCHANGED: {
        // The field's division with its tinctures swapped, as one pattern
        // the size of the field: whatever is filled with it shows the
        // second tincture where the field shows the first.
        // Named by the division's shape too, so that two coats' patterns
        // in one document do not meet.
        id = "counterchanged" + pair + scale;
        if (context.division) {
            char hash[20];
            std::snprintf(hash, sizeof hash, "-%08zx",
                          std::hash<std::string>{}(svg_path_data(*context.division)) & 0xffffffffu);
            id += hash;
        }
        if (svg_element* p = new_pattern(defs, id, f, f.w, f.h, second)) {
            path division = context.division ? translated(*context.division, {-f.x, -f.y})
                                             : rectangle({f.w / 2, 0, f.w / 2, f.h});
            add_shape(*p, division, first);
        }
        break;
    }
    default: return heraldic_colour(TINCTURE_OR);
    }
    return "url(#" + id + ")";
}

path lattice_region(int pattern, box b, double pixel) {
    path p;
    // The screen's pixels are 1.3714 times as tall as wide: 240 rows are
    // the height that 280 columns are the width of.
    double sx = pixel, sy = pixel * (SHIELD_HEIGHT / 240.0) / (SHIELD_WIDTH / 280.0);
    if (!(sx > 0)) return p;
    // A point given in the box's screen pixels.
    auto at = [&](point q) { return point{b.x + q.x * sx, b.y + q.y * sy}; };
    if (pattern == PATTERN_FRETTY) {
        // Bands along both diagonals of the box, as on the fretty field:
        // where (x h -+ y w) / d, in pixels, lies within a band's breadth
        // of a multiple of the cell.
        double w = b.w / sx, h = b.h / sy, d = std::hypot(w, h), reach = w + h;
        for (int sign : {-1, 1}) {
            point n{h / d, sign * w / d}, t{-sign * w / d, h / d};
            for (double o = -reach; o <= reach; o += FRETTY_CELL) {
                point a = n * o, z = n * (o + FRETTY_BAND);
                append(p, polygon({at(a - t * reach), at(a + t * reach), at(z + t * reach),
                                   at(z - t * reach)}));
            }
        }
        return p;
    }
    if (pattern != PATTERN_LOZENGY && pattern != PATTERN_FUSILY && pattern != PATTERN_MASCULY)
        return p;
    bool fusils = pattern == PATTERN_FUSILY;
    double cw = (fusils ? FUSILY_WIDTH : LOZENGY_WIDTH) * sx;
    double ch = (fusils ? FUSILY_HEIGHT : LOZENGY_HEIGHT) * sy;
    // The ground's lozenges stand on the palar line and the top edge; the
    // second's between them, their centres half a cell off both ways.
    double x0 = b.x + b.w / 2 + cw / 2 - cw * (std::ceil(b.w / 2 / cw) + 1);
    auto lozenge_of = [](point c, double hw, double hh) {
        return polygon({{c.x, c.y - hh}, {c.x + hw, c.y}, {c.x, c.y + hh}, {c.x - hw, c.y}});
    };
    for (double y = b.y + ch / 2 - ch; y < b.bottom() + ch; y += ch)
        for (double x = x0; x < b.right() + cw; x += cw) {
            point c{x, y};
            append(p, lozenge_of(c, cw / 2, ch / 2));
            if (pattern == PATTERN_MASCULY) append(p, reversed(lozenge_of(c, cw / 4, ch / 4)));
        }
    return p;
}

path stripes_region(int pattern, int pieces) {
    path p;
    if (pieces < 2) return p;
    const double w = SHIELD_WIDTH, h = SHIELD_HEIGHT;
    for (int k = 1; k < pieces; k += 2) {
        double a = double(k) / pieces, z = double(k + 1) / pieces;
        if (pattern == PATTERN_PALY) {
            append(p, rectangle({a * w, -h, (z - a) * w, 3 * h}));
        } else if (pattern == PATTERN_BARRY) {
            append(p, rectangle({-w, a * h, 3 * w, (z - a) * h}));
        } else if (pattern == PATTERN_BENDY) {
            // Where x / w - y / h runs from 2a - 1 to 2z - 1: bands parallel
            // to the diagonal from dexter chief to sinister base.
            auto edge = [&](double t, double y) { return point{(t + y / h) * w, y}; };
            double lo = 2 * a - 1, hi = 2 * z - 1;
            append(p, polygon({edge(lo, -h), edge(hi, -h), edge(hi, 2 * h), edge(lo, 2 * h)}));
        }
    }
    return p;
}

} // namespace vec
