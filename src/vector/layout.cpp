// The charges' places and sizes in the vector shield: see layout.h.
#include "vector/layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "vector/lines.h"
#include "vector/ordinaries.h"
#include "vector/several.h"

namespace vec {

namespace {

constexpr double W = SHIELD_WIDTH;
constexpr double H = SHIELD_HEIGHT;
const point FESS_POINT{W / 2, H / 2};
constexpr double CHEVRON_APEX_Y = 0.42 * H; // the chevron's centre line at its apex
constexpr int BISECTIONS = 16;              // halvings in the search for the largest side
constexpr size_t MAX_SPACES = 64;  // spaces of a field of many ordinaries: past this, not laid
constexpr double STRIP_SIDE = 0.3; // the flanks' strips, of the width: charges about a lone one

double dot(point a, point b) {
    return a.x * b.x + a.y * b.y;
}

point turned(point p, double radians) {
    double c = std::cos(radians), s = std::sin(radians);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// The points on the `normal` side of the line through `on`, at least `gap` from it.
half_plane beyond(point normal, point on, double gap) {
    point n = unit(normal);
    return {n * -1.0, -(dot(n, on) + gap)};
}

// The points on the other side of that line, at least `gap` from it.
half_plane short_of(point normal, point on, double gap) {
    point n = unit(normal);
    return {n, dot(n, on) - gap};
}

// The keeping of a polygon's part within a half-plane.
std::vector<point> clipped(const std::vector<point>& poly, const half_plane& h) {
    std::vector<point> out;
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        point a = poly[i], b = poly[(i + 1) % n];
        double da = dot(h.normal, a) - h.limit, db = dot(h.normal, b) - h.limit;
        if (da <= 0) out.push_back(a);
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(lerp(a, b, da / (da - db)));
    }
    return out;
}

double area_of(const std::vector<point>& poly) {
    double sum = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        point a = poly[i], b = poly[(i + 1) % poly.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

point centroid(const std::vector<point>& poly) {
    double a = area_of(poly);
    point sum{};
    if (std::fabs(a) < 1e-9) {
        for (point p : poly) sum = sum + p;
        return poly.empty() ? sum : sum * (1.0 / double(poly.size()));
    }
    for (size_t i = 0; i < poly.size(); ++i) {
        point p = poly[i], q = poly[(i + 1) % poly.size()];
        double cross = p.x * q.y - q.x * p.y;
        sum = sum + (p + q) * cross;
    }
    return sum * (1.0 / (6 * a));
}

std::vector<point> corners_within(const convex_space& space, double reach) {
    std::vector<point> poly = {
        {-reach, -reach}, {W + reach, -reach}, {W + reach, H + reach}, {-reach, H + reach}};
    for (const half_plane& h : space) {
        poly = clipped(poly, h);
        if (poly.empty()) break;
    }
    return poly;
}

double distance_to_segment(point p, point a, point b) {
    point ab = b - a;
    double len2 = dot(ab, ab);
    double t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.0, 1.0) : 0;
    return length(p - (a + ab * t));
}

// How far a point lies outside a convex polygon (0 within it).
double distance_outside(point p, const std::vector<point>& poly, const convex_space& space) {
    bool inside = true;
    for (const half_plane& h : space)
        if (dot(h.normal, p) > h.limit) inside = false;
    if (inside) return 0;
    double best = 1e300;
    for (size_t i = 0; i < poly.size(); ++i)
        best = std::min(best, distance_to_segment(p, poly[i], poly[(i + 1) % poly.size()]));
    return best;
}

// The point of a convex polygon nearest to p (p itself within it).
point nearest_within(const std::vector<point>& poly, point p) {
    bool inside = true;
    double sign = area_of(poly) >= 0 ? 1 : -1;
    for (size_t i = 0; i < poly.size(); ++i) {
        point a = poly[i], b = poly[(i + 1) % poly.size()];
        double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross * sign < 0) inside = false;
    }
    if (inside) return p;
    point best = poly.empty() ? p : poly[0];
    double nearest = 1e300;
    for (size_t i = 0; i < poly.size(); ++i) {
        point a = poly[i], ab = poly[(i + 1) % poly.size()] - a;
        double len2 = dot(ab, ab);
        double t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.0, 1.0) : 0;
        point q = a + ab * t;
        if (length(p - q) < nearest) {
            nearest = length(p - q);
            best = q;
        }
    }
    return best;
}

// An ordinary as painted: its type, its line and its cotises.
struct drawn_ordinary {
    int type = ORDINARY_NONE;
    int line = LINE_PLAIN;
    int cotises = 0;
    int paint = 0; // its turn in the painting list
    int group = COAT_NO_GROUP;
    bool plain = false; // a bend drawn narrower (ordinary_plain)
    int count = 0;      // bendlets: how many
};

// Ordinaries that lie along the shield's edge: charges keep clear of them
// whenever they are painted.
bool lies_at_edge(int type) {
    return type == ORDINARY_CHIEF || type == ORDINARY_BASE || type == ORDINARY_BORDURE ||
           type == ORDINARY_ORLE || type == ORDINARY_CANTON || type == ORDINARY_MOUNT;
}

// Ordinaries charges may lie over without keeping clear of them.
bool passed_over(int type) {
    return type == ORDINARY_LABEL;
}

// How far past its straight edge an ordinary's line of partition reaches,
// and a little more.
double line_reach(const drawn_ordinary& o) {
    if (o.line == LINE_PLAIN) return 0;
    return line_for(o.line, box{}).amplitude + LAYOUT_LINE_ALLOWANCE;
}

// How far a charge beside the ordinary keeps from its centre line.
double clearance(const drawn_ordinary& o, double half) {
    return half * (1 + std::clamp(o.cotises, 0, 2)) + LAYOUT_ORDINARY_MARGIN + line_reach(o);
}

double edge_gap(const drawn_ordinary& o) {
    return LAYOUT_ORDINARY_MARGIN + line_reach(o);
}

point bend_normal(bool sinister) {
    point t = unit(sinister ? point{-W, H} : point{W, H});
    return {-t.y, t.x};
}

// The spaces n parallel bands leave the field: beyond the first and the
// last and between each two, `d` clear of each band's centre line (band i
// through centre(i), the bands in order along `normal`).
template <typename F>
void bands_across(int n, F centre, point normal, double d, std::vector<convex_space>& spaces) {
    spaces = {{short_of(normal, centre(0), d)}};
    for (int i = 0; i + 1 < n; ++i)
        spaces.push_back({beyond(normal, centre(i), d), short_of(normal, centre(i + 1), d)});
    spaces.push_back({beyond(normal, centre(n - 1), d)});
}

// The spaces an ordinary leaves the field, as the half-planes each adds to
// the shield's; false for an ordinary whose spaces are not known here.
bool spaces_beside(const drawn_ordinary& o, std::vector<convex_space>& spaces, double& inset) {
    const point down{0, 1}, across{1, 0};
    switch (o.type) {
    case ORDINARY_FESS: {
        double d = clearance(o, 0.15 * W);
        spaces = {{short_of(down, FESS_POINT, d)}, {beyond(down, FESS_POINT, d)}};
        return true;
    }
    case ORDINARY_PALE: {
        double d = clearance(o, 0.15 * W);
        spaces = {{short_of(across, FESS_POINT, d)}, {beyond(across, FESS_POINT, d)}};
        return true;
    }
    case ORDINARY_BEND:
    case ORDINARY_BEND_SINISTER: {
        point n = bend_normal(o.type == ORDINARY_BEND_SINISTER);
        double d = clearance(o, (o.plain ? BEND_PLAIN_HALF : BEND_HALF) * W);
        spaces = {{short_of(n, FESS_POINT, d)}, {beyond(n, FESS_POINT, d)}};
        return true;
    }
    case ORDINARY_BENDLET:
    case SHAPE_BENDLETS_SINISTER: {
        // As ordinary_shape draws them: their centres evenly across
        // BENDLETS_SPAN of the width (BENDLETS_PAIR_SPAN for two), each a
        // quarter of BENDLETS_SPAN's share across; the field beyond the
        // outer ones and the strips between. A bendlet's line is fitted
        // to its breadth: it reaches past its edge by half of it at most.
        int n = std::clamp(o.count > 0 ? o.count : 2, 1, 8);
        point nrm = bend_normal(o.type == SHAPE_BENDLETS_SINISTER);
        double span = (n == 2 ? BENDLETS_PAIR_SPAN : BENDLETS_SPAN) * W, step = span / n;
        double half = BENDLETS_SPAN * W / n / 4;
        double d = half * (o.line == LINE_PLAIN ? 1 : 1.5) + LAYOUT_ORDINARY_MARGIN;
        bands_across(
            n, [&](int i) { return FESS_POINT + nrm * ((i + 0.5) * step - span / 2); }, nrm, d,
            spaces);
        return true;
    }
    case ORDINARY_BARS:
    case SHAPE_PALLETS: {
        // As ordinary_shape draws them: across 0.7 of the height (the
        // width) about the middle, each a quarter of its share across.
        bool bars = o.type == ORDINARY_BARS;
        int n = std::clamp(o.count > 0 ? o.count : 2, 1, 8);
        double span = 0.7 * (bars ? H : W), step = span / n;
        double d = step / 4 + edge_gap(o);
        point along = bars ? down : across;
        bands_across(
            n, [&](int i) { return FESS_POINT + along * ((i + 0.5) * step - span / 2); }, along, d,
            spaces);
        return true;
    }
    case ORDINARY_CHEVRONNELS: {
        // As ordinary_shape draws them: apexes down the middle line, a
        // step of half the width over their number apart across the arms;
        // the field above the highest (its two chief corners) and below
        // the lowest.
        int n = std::clamp(o.count > 0 ? o.count : 2, 1, 6);
        double step = 0.5 * W / n, dy = step / std::cos(PI / 4);
        double d = step / 4 + edge_gap(o);
        point apex{W / 2, CHEVRON_APEX_Y + 0.1 * H};
        point high = apex + point{0, (0.5 - n / 2.0) * dy};
        point low = apex + point{0, ((n - 0.5) - n / 2.0) * dy};
        point dexter_up{-1, -1}, sinister_up{1, -1};
        double split = LAYOUT_ORDINARY_MARGIN / 2;
        spaces = {{beyond(dexter_up, high, d), short_of(across, FESS_POINT, split)},
                  {beyond(sinister_up, high, d), beyond(across, FESS_POINT, split)},
                  {short_of(dexter_up, low, d), short_of(sinister_up, low, d)}};
        return true;
    }
    case ORDINARY_CROSS: {
        double d = clearance(o, 0.125 * W);
        spaces.clear();
        for (bool low : {false, true})
            for (bool right : {false, true})
                spaces.push_back(
                    {low ? beyond(down, FESS_POINT, d) : short_of(down, FESS_POINT, d),
                     right ? beyond(across, FESS_POINT, d) : short_of(across, FESS_POINT, d)});
        return true;
    }
    case ORDINARY_SALTIRE: {
        double d = clearance(o, 0.125 * W);
        point n1 = bend_normal(false), n2 = bend_normal(true);
        spaces.clear();
        for (bool a : {false, true})
            for (bool b : {false, true})
                spaces.push_back({a ? beyond(n1, FESS_POINT, d) : short_of(n1, FESS_POINT, d),
                                  b ? beyond(n2, FESS_POINT, d) : short_of(n2, FESS_POINT, d)});
        return true;
    }
    case ORDINARY_CHEVRON: {
        double d = clearance(o, 0.125 * W);
        point apex{W / 2, CHEVRON_APEX_Y};
        point dexter_up{-1, -1}, sinister_up{1, -1}; // away from each arm, towards the chief
        double split = LAYOUT_ORDINARY_MARGIN / 2;
        spaces = {{beyond(dexter_up, apex, d), short_of(across, FESS_POINT, split)},
                  {beyond(sinister_up, apex, d), beyond(across, FESS_POINT, split)},
                  {short_of(dexter_up, apex, d), short_of(sinister_up, apex, d)}};
        return true;
    }
    case ORDINARY_CHIEF: spaces = {{beyond(down, {0, W / 3}, edge_gap(o))}}; return true;
    case ORDINARY_BASE: spaces = {{short_of(down, {0, H - 0.3 * W}, edge_gap(o))}}; return true;
    case ORDINARY_BORDURE:
        spaces = {{}};
        inset = std::max(inset, W / 8 + edge_gap(o));
        return true;
    case ORDINARY_ORLE:
        spaces = {{}};
        inset = std::max(inset, W / 8 + W / 16 + edge_gap(o));
        return true;
    case ORDINARY_CANTON: // beside it or below it: see canton_sides
        spaces = {{}};
        return true;
    case ORDINARY_MOUNT: // above its crest, what stands on it meeting it
        spaces = {{short_of(down, {0, H * (1 - MOUNT_CREST)}, 0)}};
        return true;
    default: return false;
    }
}

// A canton leaves the field two spaces that overlap, beside it and below
// it: a group's charges go all to the one where they are largest, so that
// their arrangement stays whole.
std::vector<convex_space> canton_sides(const drawn_ordinary& o) {
    point corner{CANTON_ACROSS * W, CANTON_DOWN * H};
    return {{beyond(point{1, 0}, corner, edge_gap(o))}, {beyond(point{0, 1}, corner, edge_gap(o))}};
}

// The band an ordinary's charges lie on, within its edges by a margin, and
// the turn of a charge laid along it; false for one whose band is not one
// convex space (a cross, a chevron, a bordure).
bool space_on(const drawn_ordinary& o, convex_space& space, double& turn) {
    const point down{0, 1}, across{1, 0};
    turn = 0;
    auto strip = [&](point n, point on, double half) {
        double keep = half * (1 - 2 * LAYOUT_ON_MARGIN);
        space = {short_of(n, on, -keep), beyond(n, on, -keep)};
    };
    switch (o.type) {
    case ORDINARY_FESS: strip(down, FESS_POINT, 0.15 * W); return true;
    case ORDINARY_PALE: strip(across, FESS_POINT, 0.15 * W); return true;
    case ORDINARY_BEND:
    case ORDINARY_BEND_SINISTER:
        strip(bend_normal(o.type == ORDINARY_BEND_SINISTER), FESS_POINT, 0.15 * W);
        turn = std::atan2(H, W);
        return true;
    case ORDINARY_CHIEF: strip(down, {0, W / 6}, W / 6); return true;
    case ORDINARY_BASE: strip(down, {0, H - 0.15 * W}, 0.15 * W); return true;
    case ORDINARY_CANTON: {
        double keep = CANTON_ACROSS * W * LAYOUT_ON_MARGIN;
        space = {short_of(across, {CANTON_ACROSS * W, 0}, keep),
                 short_of(down, {0, CANTON_DOWN * H}, keep)};
        return true;
    }
    default: return false;
    }
}

// A box of the aspect given (width over height) with its corners cut, as
// the shape of a charge whose drawing is not known, in units of its longer side.
std::vector<point> cut_box(double aspect) {
    double hx = 0.5 * std::min(1.0, aspect), hy = 0.5 * std::min(1.0, 1 / aspect);
    double cut = LAYOUT_CORNER_CUT * 2 * std::min(hx, hy);
    return {{-hx + cut, -hy}, {hx - cut, -hy}, {hx, -hy + cut}, {hx, hy - cut},
            {hx - cut, hy},   {-hx + cut, hy}, {-hx, hy - cut}, {-hx, -hy + cut}};
}

// A roundel of diameter 1: the polygon round its circle.
std::vector<point> round_shape() {
    constexpr int SIDES = 16;
    double r = 0.5 / std::cos(PI / SIDES);
    std::vector<point> out;
    for (int i = 0; i < SIDES; ++i)
        out.push_back({r * std::cos(2 * PI * i / SIDES), r * std::sin(2 * PI * i / SIDES)});
    return out;
}

// How far a shape of side 1 reaches from its centre in the direction n.
double reach_of(const std::vector<point>& shape, point n) {
    double most = 0;
    for (point q : shape) most = std::max(most, dot(n, q));
    return most;
}

// A group's charges as the painting list holds them.
struct group_charges {
    std::vector<int> paints; // their turns
    bool semy = false;
    bool all_bendwise = true;
    double aspect = 1;                        // the drawing's width over its height
    std::vector<point> drawn;                 // the drawing's outline, upright (drawing_outline)
    std::vector<std::vector<point>> outlines; // each charge's, as drawn: turned, mirrored
    bool conjoined = false; // "conjoined in fess" ...: neighbours touch along their line
};

// Whether group g's charges are conjoined in a line ("five lozenges
// conjoined in fess", "mascles conjoined in bend"): in such a position, the
// blazon saying so.
bool conjoined_in_line(const coat& c, int g) {
    if (g < 0 || g >= c.group_count || !c.groups[g].in) return false;
    int at = c.groups[g].location;
    if (at != ORDINARY_FESS && at != ORDINARY_PALE && at != ORDINARY_BEND &&
        at != ORDINARY_BEND_SINISTER)
        return false;
    return std::strstr(c.shown_words, "conjoined in") != nullptr;
}

// The charge's outline as the renderer draws it: turned bendwise (its top
// towards dexter chief), then mirrored.
std::vector<point> as_drawn(const std::vector<point>& shape, const coat_charge& ch) {
    std::vector<point> out;
    double turn = std::atan2(H, W) - PI / 2;
    for (point q : shape) {
        if (ch.bendwise) q = turned(q, turn);
        if (ch.mirrored) q.x = -q.x;
        out.push_back(q);
    }
    return out;
}

// The outline of the charge at the centre and side given, in shield units.
std::vector<point> placed(const std::vector<point>& shape, point centre, double side) {
    std::vector<point> out;
    for (point q : shape) out.push_back(centre + q * side);
    return out;
}

// The centre lines of an ordinary of arms (a chevron, a cross, a saltire),
// each a point and a direction, and its half breadth; false for another.
bool arms_of(const drawn_ordinary& o, std::vector<std::pair<point, point>>& arms, double& half) {
    half = 0.125 * W;
    switch (o.type) {
    case ORDINARY_CHEVRON: {
        point apex{W / 2, CHEVRON_APEX_Y};
        arms = {{apex, unit(point{-1, 1})}, {apex, unit(point{1, 1})}};
        return true;
    }
    case ORDINARY_CROSS: arms = {{FESS_POINT, point{0, 1}}, {FESS_POINT, point{1, 0}}}; return true;
    case ORDINARY_SALTIRE:
        arms = {{FESS_POINT, unit(point{W, H})}, {FESS_POINT, unit(point{-W, H})}};
        return true;
    default: return false;
    }
}

// Charges on an ordinary of arms: each moved onto the centre line of the
// arm nearest its screen place, as large as the arm's breadth and their
// neighbours leave them.
void lay_on_arms(const coat& c, const group_charges& gc, const drawn_ordinary& o,
                 shield_shape shape, std::vector<charge_place>& out) {
    std::vector<std::pair<point, point>> arms;
    double half = 0;
    if (!arms_of(o, arms, half)) return;
    double keep = half * (1 - 2 * LAYOUT_ON_MARGIN);
    std::vector<point> at, at_arm; // each charge's place, and the start of its arm
    double side = (gc.paints.size() == 1 ? LAYOUT_LONE_MAX : LAYOUT_SEVERAL_MAX) * W;
    for (int i : gc.paints) {
        point p = ega_to_vector(c.paints[i].charge.x, c.paints[i].charge.y);
        point best = p, along{1, 0}, home = p;
        double nearest = 1e300;
        for (const auto& [from, dir] : arms) {
            double t = dot(p - from, dir);
            // A chevron's arms run only downwards from its apex.
            if (o.type == ORDINARY_CHEVRON) t = std::max(t, 0.0);
            point q = from + dir * t;
            if (length(p - q) < nearest) {
                nearest = length(p - q);
                best = q;
                along = dir;
                home = from;
            }
        }
        at.push_back(best);
        at_arm.push_back(home);
        // An upright charge across a slanting arm reaches out by its corners.
        const std::vector<point>& shape = gc.outlines[at.size() - 1];
        point across{-along.y, along.x};
        double reach = std::max(reach_of(shape, across), reach_of(shape, across * -1.0));
        if (reach > 0) side = std::min(side, keep / reach);
    }
    // Drawn back along its arm until it lies within the shield.
    convex_space shield = shield_space(shape, LAYOUT_EDGE_MARGIN);
    auto within = [&](point q, size_t k) {
        for (const half_plane& h : shield)
            if (dot(h.normal, q) + side * reach_of(gc.outlines[k], h.normal) > h.limit)
                return false;
        return true;
    };
    for (size_t k = 0; k < at.size(); ++k) {
        if (within(at[k], k)) continue;
        point home = at_arm[k];
        if (!within(home, k)) return;
        double lo = 0, hi = 1; // the share of the way back to the arm's start
        for (int i = 0; i < BISECTIONS; ++i) {
            double mid = (lo + hi) / 2;
            (within(lerp(at[k], home, mid), k) ? hi : lo) = mid;
        }
        at[k] = lerp(at[k], home, hi);
    }
    for (size_t a = 0; a < at.size(); ++a)
        for (size_t b = a + 1; b < at.size(); ++b)
            side = std::min(side, LAYOUT_SPACING * length(at[a] - at[b]));
    if (side <= 0) return;
    for (size_t k = 0; k < at.size(); ++k)
        out[size_t(gc.paints[k])] = {true, at[k], side, gc.aspect,
                                     placed(gc.outlines[k], at[k], side)};
}

// How far each charge of a figure reaches, at side 1, towards each
// half-plane of its space: [charge][half-plane]. A charge's reach grows
// with its side, so the layout finds it once for all the sizes it tries.
using reach_table = std::vector<std::vector<double>>;

// The centres a figure of charges of side `side` may take, in the turned
// frame, for every charge of the offsets (side units, in the shield's
// frame) to lie in the space by its shape (its reaches): the half-planes
// for the whole figure's centre.
std::vector<point> centres_that_fit(const convex_space& space, const std::vector<point>& offsets,
                                    const reach_table& reaches, double side, double turn) {
    convex_space centres;
    for (size_t i = 0; i < space.size(); ++i) {
        const half_plane& h = space[i];
        point n = turned(h.normal, -turn);
        // Only the charge reaching furthest towards the edge bounds the centre.
        double furthest = -1e300;
        for (size_t k = 0; k < offsets.size(); ++k)
            furthest =
                std::max(furthest, dot(n, turned(offsets[k], -turn) * side) + side * reaches[k][i]);
        if (!offsets.empty()) centres.push_back({n, h.limit - furthest});
    }
    double r = 2 * (W + H);
    std::vector<point> poly = {{-r, -r}, {r, -r}, {r, r}, {-r, r}};
    for (const half_plane& h : centres) {
        poly = clipped(poly, h);
        if (poly.size() < 3) return {};
    }
    return std::fabs(area_of(poly)) > 1e-9 ? poly : std::vector<point>{};
}

// The largest side, up to `most`, at which the figure fits in the space.
double largest_side(const convex_space& space, const std::vector<point>& offsets,
                    const reach_table& reaches, double most, double turn) {
    if (!centres_that_fit(space, offsets, reaches, most, turn).empty()) return most;
    double lo = 0, hi = most;
    for (int i = 0; i < BISECTIONS; ++i) {
        double mid = (lo + hi) / 2;
        (centres_that_fit(space, offsets, reaches, mid, turn).empty() ? hi : lo) = mid;
    }
    return lo;
}

// Lays one group's charges out in the spaces given: the side they are
// drawn at, 0 when one of its spaces holds nothing.
double lay_out(const coat& c, const group_charges& gc, const std::vector<convex_space>& spaces,
               double turn, std::vector<charge_place>& out) {
    std::vector<std::vector<point>> corners;
    for (const convex_space& s : spaces) corners.push_back(space_corners(s));
    std::vector<point> at;
    for (int i : gc.paints) at.push_back(ega_to_vector(c.paints[i].charge.x, c.paints[i].charge.y));
    // Each charge goes to the space its screen place lies in, or the nearest.
    std::map<size_t, std::vector<size_t>> in_space;
    for (size_t k = 0; k < at.size(); ++k) {
        size_t best = spaces.size();
        double nearest = 1e300;
        for (size_t s = 0; s < spaces.size(); ++s) {
            if (corners[s].size() < 3) continue;
            double d = distance_outside(at[k], corners[s], spaces[s]);
            if (d < nearest) {
                nearest = d;
                best = s;
            }
        }
        if (best == spaces.size()) return 0;
        in_space[best].push_back(k);
    }
    // The figure's scale: neighbours in the group stand apart as a charge's
    // side and the spacing's share of it.
    double apart = 0;
    for (size_t a = 0; a < at.size(); ++a)
        for (size_t b = a + 1; b < at.size(); ++b) {
            double d = length(at[a] - at[b]);
            if (d > 0 && (apart == 0 || d < apart)) apart = d;
        }
    double unit_length = apart > 0 ? LAYOUT_SPACING * apart : 1;
    // Conjoined: neighbours as far apart as a charge reaches along their line.
    if (gc.conjoined && apart > 0 && at.size() > 1 && !gc.outlines.empty()) {
        point along = unit(at[1] - at[0]);
        const std::vector<point>& o = gc.outlines[0];
        double length = reach_of(o, along) + reach_of(o, along * -1.0);
        if (length > 0) unit_length = apart / length;
    }
    std::map<size_t, std::vector<point>> offsets;
    std::map<size_t, reach_table> shapes;
    std::map<size_t, double> largest;
    double most = (gc.paints.size() == 1 ? LAYOUT_LONE_MAX : LAYOUT_SEVERAL_MAX) * W;
    double smallest = most;
    for (const auto& [s, members] : in_space) {
        point mean{};
        for (size_t k : members) mean = mean + at[k];
        mean = mean * (1.0 / double(members.size()));
        std::vector<point>& u = offsets[s];
        for (size_t k : members) {
            u.push_back((at[k] - mean) * (1.0 / unit_length));
            std::vector<double> row;
            for (const half_plane& h : spaces[s]) row.push_back(reach_of(gc.outlines[k], h.normal));
            shapes[s].push_back(row);
        }
        largest[s] = largest_side(spaces[s], u, shapes[s], most, turn);
        smallest = std::min(smallest, largest[s]);
    }
    if (smallest <= 0) return 0;
    for (auto& [s, members] : in_space) {
        // The charges of a group are drawn alike, those of a roomier space
        // a little larger at most.
        double side = LAYOUT_FILL * std::min(largest[s], LAYOUT_SIZE_RATIO * smallest);
        std::vector<point>& u = offsets[s];
        // Spread the charges of a space apart into the room left them, so
        // that a row fills its band and a 2 and 1 its field.
        if (members.size() > 1 && !gc.conjoined) {
            double lo = 1, hi = LAYOUT_SPREAD_MAX;
            auto spread = [&](double f) {
                std::vector<point> wider;
                for (point v : u) wider.push_back(v * f);
                return wider;
            };
            for (int i = 0; i < BISECTIONS / 2; ++i) {
                double mid = (lo + hi) / 2;
                (centres_that_fit(spaces[s], spread(mid), shapes[s], side, turn).empty() ? hi
                                                                                         : lo) =
                    mid;
            }
            u = spread(1 + LAYOUT_SPREAD_SHARE * (lo - 1));
        }
        std::vector<point> fit = centres_that_fit(spaces[s], u, shapes[s], side, turn);
        if (fit.empty()) return 0;
        // As near the screen's place as the room allows, a figure of
        // several midway between that and the middle of its room.
        point mean{};
        for (size_t k : members) mean = mean + at[k];
        point target = turned(mean * (1.0 / double(members.size())), -turn);
        if (members.size() > 1) target = lerp(target, centroid(fit), 0.5);
        point centre = turned(nearest_within(fit, target), turn);
        for (size_t j = 0; j < members.size(); ++j) {
            charge_place& p = out[size_t(gc.paints[members[j]])];
            p.laid = true;
            p.centre = centre + u[j] * side;
            p.side = side;
            p.aspect = gc.aspect;
            p.outline = placed(gc.outlines[members[j]], p.centre, side);
        }
    }
    return LAYOUT_FILL * smallest;
}

// Whether two laid squares overlap (each taken at its widest, turned any way).
bool squares_meet(const charge_place& a, const charge_place& b) {
    double reach = (a.side + b.side) / 2 * std::sqrt(2.0);
    return length(a.centre - b.centre) < reach &&
           std::fabs(a.centre.x - b.centre.x) < (a.side + b.side) / 2 &&
           std::fabs(a.centre.y - b.centre.y) < (a.side + b.side) / 2;
}

} // namespace

namespace {

// Every point of what a drawing paints, as `visit(point, half)`: the
// points and control points of its painting layers (a cubic lies within
// its control points), with the half breadth of a stroke (0 for a fill).
template <typename F> void painted_points(const charge_drawing& drawing, F visit) {
    for (const charge_layer& l : drawing.layers) {
        if (l.kind == CHARGE_CUT || l.kind == CHARGE_CUT_STROKE) continue;
        double half = l.kind == CHARGE_STROKE ? l.width / 2 : 0;
        // Every number of the path data is a point's x, then its y (M, L
        // and C take pairs, Z none).
        const char* at = l.path.c_str();
        double pair[2];
        int n = 0;
        while (*at) {
            if ((*at >= '0' && *at <= '9') || *at == '-' || *at == '.') {
                char* end = nullptr;
                pair[n++] = std::strtod(at, &end);
                if (end == at) break;
                at = end;
                if (n == 2) {
                    visit(point{pair[0], pair[1]}, half);
                    n = 0;
                }
            } else {
                ++at;
            }
        }
    }
}

// The points along what a drawing paints, as `visit(point, half)`: the
// ends of its lines and points along its cubics (the curve itself, not its
// control points, which stand off it), with the half breadth of a stroke.
template <typename F> void painted_samples(const charge_drawing& drawing, F visit) {
    constexpr int CUBIC_SAMPLES = 12;
    for (const charge_layer& l : drawing.layers) {
        if (l.kind == CHARGE_CUT || l.kind == CHARGE_CUT_STROKE) continue;
        double half = l.kind == CHARGE_STROKE ? l.width / 2 : 0;
        const char* at = l.path.c_str();
        char command = 'M';
        point now{}, start{};
        std::vector<double> args;
        auto take = [&](size_t want) {
            while (args.size() < want && *at) {
                char* end = nullptr;
                double v = std::strtod(at, &end);
                if (end == at) return false;
                args.push_back(v);
                at = end;
                while (*at == ' ' || *at == ',') ++at;
            }
            return args.size() == want;
        };
        while (*at) {
            while (*at == ' ' || *at == ',') ++at;
            if (!*at) break;
            if (std::isalpha(static_cast<unsigned char>(*at))) command = *at++;
            args.clear();
            if (command == 'Z' || command == 'z') {
                now = start;
                continue;
            }
            if (command == 'M' || command == 'L') {
                if (!take(2)) break;
                now = {args[0], args[1]};
                if (command == 'M') start = now;
                visit(now, half);
                if (command == 'M') command = 'L';
            } else if (command == 'C') {
                if (!take(6)) break;
                point c1{args[0], args[1]}, c2{args[2], args[3]}, to{args[4], args[5]};
                for (int i = 1; i <= CUBIC_SAMPLES; ++i) {
                    double t = double(i) / CUBIC_SAMPLES, u = 1 - t;
                    visit(now * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) +
                              to * (t * t * t),
                          half);
                }
                now = to;
            } else {
                break; // a command the codec does not write
            }
        }
    }
}

double cross(point o, point a, point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex hull of the points (the monotone chain).
std::vector<point> hull(std::vector<point> pts) {
    std::sort(pts.begin(), pts.end(),
              [](point a, point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (pts.size() < 3) return pts;
    std::vector<point> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
        h[k++] = pts[i - 1];
    }
    h.resize(k - 1);
    return h;
}

} // namespace

box drawing_ink(const charge_drawing& drawing) {
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    painted_points(drawing, [&](point q, double half) {
        left = std::min(left, q.x - half);
        right = std::max(right, q.x + half);
        top = std::min(top, q.y - half);
        bottom = std::max(bottom, q.y + half);
    });
    if (!(right > left) || !(bottom > top)) return {0, 0, drawing.width, drawing.height};
    return {left, top, right - left, bottom - top};
}

bool ordinary_plain(const coat& c, int turn) {
    int paints = std::clamp<int>(c.paint_count, 0, COAT_MAX_PAINTS);
    if (turn < 0 || turn >= paints) return false;
    const coat_paint& p = c.paints[turn];
    if (p.op != PAINT_ORDINARY) return false;
    if (p.ordinary != ORDINARY_BEND && p.ordinary != ORDINARY_BEND_SINISTER) return false;
    if (p.group >= 0 && p.group < c.group_count && p.group < COAT_MAX_GROUPS &&
        c.groups[p.group].on)
        return false;
    // Its cotises follow it, before the next ordinary.
    for (int i = turn + 1; i < paints && c.paints[i].op != PAINT_ORDINARY; ++i)
        if (c.paints[i].op == PAINT_COTISES && c.paints[i].cotise_count > 0) return false;
    return true;
}

std::vector<point> drawing_outline(const charge_drawing& drawing) {
    box ink = drawing_ink(drawing);
    point middle{ink.x + ink.w / 2, ink.y + ink.h / 2};
    double k = 1 / std::max(ink.w, ink.h);
    // A stroke's ends and bends reach out by its half breadth every way:
    // the octagon round that circle.
    constexpr int SIDES = 8;
    double round = 1 / std::cos(PI / SIDES);
    std::vector<point> pts;
    painted_samples(drawing, [&](point q, double half) {
        if (half <= 0) {
            pts.push_back((q - middle) * k);
            return;
        }
        for (int i = 0; i < SIDES; ++i) {
            point off{std::cos(2 * PI * i / SIDES), std::sin(2 * PI * i / SIDES)};
            pts.push_back((q + off * (half * round) - middle) * k);
        }
    });
    std::vector<point> out = hull(pts);
    return out.size() >= 3 ? out : cut_box(ink.w / ink.h);
}

convex_space shield_space(shield_shape shape, double inset) {
    std::vector<std::vector<point>> polys = flatten(shield_outline(shape), 2.0);
    convex_space space;
    if (polys.empty()) return space;
    const std::vector<point>& poly = polys[0];
    point middle = centroid(poly);
    for (size_t i = 0; i < poly.size(); ++i) {
        point a = poly[i], b = poly[(i + 1) % poly.size()];
        point d = b - a;
        if (length(d) < 1e-6) continue;
        point n = unit(point{d.y, -d.x});
        if (dot(n, middle) > dot(n, a)) n = n * -1.0;
        space.push_back({n, dot(n, a) - inset});
    }
    return space;
}

std::vector<point> space_corners(const convex_space& space) {
    std::vector<point> poly = corners_within(space, 10);
    return poly.size() >= 3 && std::fabs(area_of(poly)) > 1e-6 ? poly : std::vector<point>{};
}

// Charges on a bordure: evenly round its middle line, from the chief's
// middle half a step either side of it, as the screen spaces them, each as
// large as the bordure's breadth and its neighbours allow.
void lay_round_bordure(const group_charges& gc, shield_shape shape,
                       std::vector<charge_place>& out) {
    constexpr double BREADTH = W / 8; // the bordure's, as ordinary_shape draws it
    std::vector<point> ring = space_corners(shield_space(shape, BREADTH / 2));
    size_t n = gc.paints.size();
    if (ring.size() < 3 || n == 0) return;
    // Clockwise on the page (y down), from the middle of the chief edge.
    point middle = centroid(ring);
    std::sort(ring.begin(), ring.end(), [&](point a, point b) {
        return std::atan2(a.y - middle.y, a.x - middle.x) <
               std::atan2(b.y - middle.y, b.x - middle.x);
    });
    size_t top = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        point a = ring[i], b = ring[(i + 1) % ring.size()];
        if ((a.x - W / 2) * (b.x - W / 2) <= 0 && a.y < middle.y && b.x > a.x) top = i;
    }
    point a0 = ring[top], b0 = ring[(top + 1) % ring.size()];
    double t0 = b0.x != a0.x ? (W / 2 - a0.x) / (b0.x - a0.x) : 0;
    std::vector<point> path = {a0 + (b0 - a0) * t0};
    for (size_t k = 1; k <= ring.size(); ++k) path.push_back(ring[(top + k) % ring.size()]);
    path.push_back(path.front());
    double round = 0;
    for (size_t k = 0; k + 1 < path.size(); ++k) round += length(path[k + 1] - path[k]);
    double step = round / double(n);
    double side =
        std::min(LAYOUT_FILL * (BREADTH - 2 * LAYOUT_ON_MARGIN * BREADTH), LAYOUT_SPACING * step);
    for (size_t j = 0; j < n; ++j) {
        double s = step * (double(j) + 0.5);
        point at = path.back();
        for (size_t k = 0; k + 1 < path.size(); ++k) {
            double seg = length(path[k + 1] - path[k]);
            if (s <= seg) {
                at = path[k] + (path[k + 1] - path[k]) * (seg > 0 ? s / seg : 0);
                break;
            }
            s -= seg;
        }
        charge_place& p = out[size_t(gc.paints[j])];
        p.laid = true;
        p.centre = at;
        p.side = side;
        p.aspect = gc.aspect;
        p.outline = placed(gc.outlines[j], at, side);
    }
}

// The vector shape that bands across the whole field are drawn as (bars,
// pallets, several bends or chevrons), for the spaces they leave; none for
// bands in a part of the field or of another kind.
int several_shape(const coat_paint& p) {
    if (p.op == PAINT_BARS || p.op == PAINT_PALLETS) {
        if (p.arg != PLACE_FIELD) return ORDINARY_NONE;
        return p.op == PAINT_BARS ? ORDINARY_BARS : SHAPE_PALLETS;
    }
    shape_request r;
    if (!several_request(p, r) || r.on_canton || r.on_ordinary != ORDINARY_NONE)
        return ORDINARY_NONE;
    bool bands = r.type == ORDINARY_BENDLET || r.type == SHAPE_BENDLETS_SINISTER ||
                 r.type == ORDINARY_BARS || r.type == SHAPE_PALLETS ||
                 r.type == ORDINARY_CHEVRONNELS;
    return bands ? r.type : ORDINARY_NONE;
}

std::vector<charge_place> charge_layout(const coat& c, shield_shape shape,
                                        const charge_table* charges) {
    int paints = std::clamp<int>(c.paint_count, 0, COAT_MAX_PAINTS);
    std::vector<charge_place> out(static_cast<size_t>(paints));
    if (c.field.kind == FIELD_UNREAD) return out;

    // The ordinaries painted, and where painting leaves spaces unknown here.
    std::vector<drawn_ordinary> ordinaries;
    int unknown_from = paints; // the first turn that covers the field in a way not known here
    group_charges groups[COAT_MAX_GROUPS];
    for (int i = 0; i < paints; ++i) {
        const coat_paint& p = c.paints[i];
        switch (p.op) {
        case PAINT_ORDINARY:
            ordinaries.push_back(
                {p.ordinary, p.line, 0, i, p.group, ordinary_plain(c, i), p.count});
            break;
        case PAINT_COTISES:
            if (!ordinaries.empty()) ordinaries.back().cotises = p.cotise_count;
            break;
        case PAINT_BARS:
        case PAINT_PALLETS:
        case PAINT_SEVERAL: {
            // Bands across the whole field whose spaces are known: as an
            // ordinary of that shape and number.
            int type = several_shape(p);
            if (type == ORDINARY_NONE) {
                unknown_from = std::min(unknown_from, i);
                break;
            }
            ordinaries.push_back({type, p.group_line, 0, i, p.group, false, p.count});
            break;
        }
        case PAINT_FRET: unknown_from = std::min(unknown_from, i); break;
        case PAINT_CHARGE: {
            int g = p.charge.group;
            if (g < 0 || g >= COAT_MAX_GROUPS) break;
            groups[g].paints.push_back(i);
            groups[g].semy = groups[g].semy || p.charge.semy;
            groups[g].all_bendwise = groups[g].all_bendwise && p.charge.bendwise;
            if (groups[g].paints.size() == 1) {
                const charge_drawing* drawing = nullptr;
                if (charges && !p.charge.roundel) {
                    drawing = charge_find(*charges, p.path);
                    if (!drawing) drawing = charge_find(*charges, "question.blz");
                }
                box ink = drawing ? drawing_ink(*drawing) : box{0, 0, 1, 1};
                if (ink.w > 0 && ink.h > 0) groups[g].aspect = ink.w / ink.h;
                groups[g].drawn = p.charge.roundel ? round_shape()
                                  : drawing        ? drawing_outline(*drawing)
                                                   : cut_box(groups[g].aspect);
            }
            groups[g].outlines.push_back(as_drawn(groups[g].drawn, p.charge));
            break;
        }
        default: break;
        }
    }
    // A group whose charges stand as mirror images about the pale line (a
    // chevron's two chief corners, a saltire's flanks) is fitted by the
    // outline and its mirror together, so that the pair stays level and
    // alike in mirrored spaces.
    for (group_charges& gc : groups) {
        bool mirrored_pair = false;
        for (int i : gc.paints)
            for (int j : gc.paints) {
                const coat_charge &a = c.paints[i].charge, &b = c.paints[j].charge;
                if (i != j && std::abs(a.y - b.y) <= 1 && a.x != b.x &&
                    std::abs(a.x + b.x - EGA_SHIELD_WIDTH) <= 2)
                    mirrored_pair = true;
            }
        if (!mirrored_pair) continue;
        for (std::vector<point>& shape : gc.outlines) {
            std::vector<point> both = shape;
            for (point q : shape) both.push_back({-q.x, q.y});
            shape = hull(both);
        }
    }
    auto in_position = [&](int g, int location) {
        return g < c.group_count && c.groups[g].in && c.groups[g].location == location;
    };
    bool any_in_chief = false, any_in_base = false;
    for (int g = 0; g < COAT_MAX_GROUPS; ++g) {
        if (groups[g].paints.empty() || groups[g].semy) continue;
        any_in_chief = any_in_chief || in_position(g, ORDINARY_CHIEF);
        any_in_base = any_in_base || in_position(g, ORDINARY_BASE);
    }

    // A lone charge with charges about it on the flanks ("a lion between
    // two crosses", "a tree growing out of a mount between two crosses"):
    // the lone one keeps to the middle strip of the field, those about it
    // to the flanks, so that neither covers the other. Which strip each
    // group keeps to: 0 none, 1 the middle, 2 the flanks.
    std::vector<int> strip(COAT_MAX_GROUPS, 0);
    for (int g = 1; g < COAT_MAX_GROUPS && g < c.group_count; ++g) {
        if (!c.groups[g].between || groups[g].paints.empty()) continue;
        int lone = g - 1;
        // Past an empty group (a detail's tincture, "fructed gu.").
        while (lone >= 1 && groups[lone].paints.empty() && c.groups[lone].kind == GROUP_NOTHING)
            --lone;
        if (lone >= 1 && c.groups[lone].ordinary == ORDINARY_MOUNT && !c.groups[lone].on) --lone;
        if (groups[lone].paints.size() != 1 || c.groups[lone].kind != GROUP_CHARGE) continue;
        bool flanks = true;
        for (int i : groups[g].paints) {
            double x = c.paints[i].charge.x;
            flanks = flanks &&
                     (x < STRIP_SIDE * EGA_SHIELD_WIDTH || x > (1 - STRIP_SIDE) * EGA_SHIELD_WIDTH);
        }
        if (!flanks) continue;
        strip[size_t(lone)] = 1;
        strip[size_t(g)] = 2;
    }

    const point down{0, 1};
    // The spaces of a group in the field: those beside the ordinaries, on
    // the canton's side, within the shield, above or below the groups in
    // chief and in base.
    auto field_spaces = [&](const std::vector<convex_space>& spaces, const convex_space& side,
                            const convex_space& shield, int g) {
        std::vector<convex_space> kept;
        for (convex_space s : spaces) {
            s.insert(s.end(), side.begin(), side.end());
            s.insert(s.end(), shield.begin(), shield.end());
            if (in_position(g, ORDINARY_CHIEF))
                s.push_back(short_of(down, {0, LAYOUT_CHIEF_LINE * H}, 0));
            else if (any_in_chief)
                s.push_back(beyond(down, {0, LAYOUT_CHIEF_LINE * H}, LAYOUT_ORDINARY_MARGIN));
            if (in_position(g, ORDINARY_BASE))
                s.push_back(beyond(down, {0, LAYOUT_BASE_LINE * H}, 0));
            else if (any_in_base)
                s.push_back(short_of(down, {0, LAYOUT_BASE_LINE * H}, LAYOUT_ORDINARY_MARGIN));
            const point across{1, 0};
            const point dexter{STRIP_SIDE * W, 0}, sinister{(1 - STRIP_SIDE) * W, 0};
            const double gap = LAYOUT_ORDINARY_MARGIN / 2;
            std::vector<convex_space> strips = {s};
            if (strip[size_t(g)] == 1) {
                strips[0].push_back(beyond(across, dexter, gap));
                strips[0].push_back(short_of(across, sinister, gap));
            } else if (strip[size_t(g)] == 2) {
                strips = {s, s};
                strips[0].push_back(short_of(across, dexter, gap));
                strips[1].push_back(beyond(across, sinister, gap));
            }
            for (const convex_space& t : strips)
                if (!space_corners(t).empty()) kept.push_back(t);
        }
        return kept;
    };
    std::vector<bool> laid_with_before(COAT_MAX_GROUPS, false);
    // Groups laid round a bordure: the field's charges lie within it, clear of them.
    std::vector<bool> on_bordure(COAT_MAX_GROUPS, false);
    for (int g = 0; g < COAT_MAX_GROUPS; ++g) {
        if (groups[g].paints.empty() || groups[g].semy || laid_with_before[size_t(g)]) continue;
        if (g < c.group_count && c.groups[g].wearer != COAT_NO_GROUP)
            continue; // laid on its wearer
        int first = groups[g].paints.front();
        // On the ordinary of a group before ("on a fess between two
        // chevrons three crosslets": the chevrons are between, the
        // crosslets on), as the screen's placement reads it.
        int under = COAT_NO_GROUP;
        bool between = g < c.group_count && c.groups[g].between;
        for (int back = 1; back <= 3 && !between && under == COAT_NO_GROUP; ++back) {
            int k = g - back;
            if (k >= 0 && k < c.group_count && c.groups[k].on && c.groups[k].kind == GROUP_ORDINARY)
                under = k;
        }
        // Charges between those on an ordinary ("on a fess a mullet between
        // two crescents") lie on it with them, and charges between those in
        // a position ("in chief a mullet between two pellets") lie there
        // with them: one row on the screen, laid as one group, so that
        // neither covers the other.
        auto same_row = [&](int a, int b) {
            for (int i : groups[b].paints)
                if (c.paints[i].charge.y != c.paints[groups[a].paints.front()].charge.y)
                    return false;
            return true;
        };
        group_charges on = groups[g];
        on.conjoined = conjoined_in_line(c, g);
        // Past an empty group (a detail's tincture: "five castles in saltire
        // masoned ppr. between two lions"), as the screen places them.
        int next = g + 1;
        while (next < COAT_MAX_GROUPS && next < c.group_count && groups[next].paints.empty() &&
               c.groups[next].kind == GROUP_NOTHING && !c.groups[next].between)
            ++next;
        if (next < COAT_MAX_GROUPS && next < c.group_count && c.groups[next].between &&
            !groups[next].paints.empty() && !groups[next].semy &&
            (under != COAT_NO_GROUP || (c.groups[g].in && same_row(g, next)))) {
            const group_charges& b = groups[next];
            on.paints.insert(on.paints.end(), b.paints.begin(), b.paints.end());
            on.outlines.insert(on.outlines.end(), b.outlines.begin(), b.outlines.end());
            on.all_bendwise = on.all_bendwise && b.all_bendwise;
            laid_with_before[size_t(next)] = true;
        }
        const group_charges& gc = on;
        if (under != COAT_NO_GROUP) {
            const drawn_ordinary* o = nullptr;
            for (const drawn_ordinary& d : ordinaries)
                if (d.group == under) o = &d;
            convex_space band;
            double turn = 0;
            if (!o) continue;
            if (o->type == ORDINARY_BORDURE) {
                lay_round_bordure(gc, shape, out);
                on_bordure[size_t(g)] = true;
                continue;
            }
            if (!space_on(*o, band, turn)) {
                lay_on_arms(c, gc, *o, shape, out);
                continue;
            }
            if (!gc.all_bendwise) turn = 0;
            convex_space space = shield_space(shape, LAYOUT_EDGE_MARGIN);
            space.insert(space.end(), band.begin(), band.end());
            lay_out(c, gc, {space}, turn, out);
            continue;
        }
        // In the field: clear of the ordinaries painted before it and of
        // those along the edge.
        if (first > unknown_from) continue;
        double inset = LAYOUT_EDGE_MARGIN;
        std::vector<convex_space> spaces = {{}};
        std::vector<convex_space> sides = {{}}; // the canton's choices
        bool known = true;
        // The ordinary named after the charges that lie between it ("three
        // torteaux between two bendlets") is painted after them.
        auto named_after = [&](const drawn_ordinary& o) {
            return o.group == g + 1 && g + 1 < c.group_count && c.groups[g + 1].between;
        };
        for (const drawn_ordinary& o : ordinaries) {
            if (!(o.paint < first || lies_at_edge(o.type) || named_after(o)) || passed_over(o.type))
                continue;
            if (o.type == ORDINARY_CANTON) sides = canton_sides(o);
            std::vector<convex_space> beside;
            if (!spaces_beside(o, beside, inset)) {
                known = false;
                break;
            }
            if (spaces.size() * beside.size() > MAX_SPACES) {
                known = false;
                break;
            }
            std::vector<convex_space> product;
            for (const convex_space& s : spaces)
                for (const convex_space& b : beside) {
                    convex_space both = s;
                    both.insert(both.end(), b.begin(), b.end());
                    product.push_back(both);
                }
            spaces = product;
        }
        if (!known) continue;
        convex_space shield = shield_space(shape, inset);
        std::vector<charge_place> best;
        double best_side = 0;
        for (const convex_space& side : sides) {
            std::vector<convex_space> kept = field_spaces(spaces, side, shield, g);
            if (kept.empty()) continue;
            std::vector<charge_place> laid(out.size());
            double drawn = lay_out(c, gc, kept, 0, laid);
            if (drawn > best_side) {
                best_side = drawn;
                best = laid;
            }
        }
        if (best_side > 0)
            for (int i : gc.paints) out[size_t(i)] = best[size_t(i)];
    }

    // Two groups laid over one another (a charge between charges) keep
    // their screen places, both of them.
    // (A lone charge in the middle strip and those about it on the flanks
    // lie in spaces apart: they never meet; nor do the charges on a
    // bordure and those within it.)
    std::vector<bool> clash(COAT_MAX_GROUPS, false);
    for (int a = 0; a < COAT_MAX_GROUPS; ++a)
        for (int b = a + 1; b < COAT_MAX_GROUPS; ++b)
            for (int i : on_bordure[size_t(a)] != on_bordure[size_t(b)] ? std::vector<int>{}
                         : strip[size_t(a)] + strip[size_t(b)] == 3     ? std::vector<int>{}
                                                                        : groups[a].paints)
                for (int j : groups[b].paints) {
                    const charge_place &p = out[size_t(i)], &q = out[size_t(j)];
                    if (p.laid && q.laid && squares_meet(p, q)) clash[a] = clash[b] = true;
                }
    for (int g = 0; g < COAT_MAX_GROUPS; ++g)
        if (clash[g])
            for (int i : groups[g].paints) out[size_t(i)] = charge_place{};
    return out;
}

} // namespace vec
