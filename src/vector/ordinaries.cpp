// The shapes of the ordinaries and divisions. Every region goes round
// clockwise on the screen, so that the lines of partition put their
// outside (the left of the direction of drawing) outside the region.
//
// Most shapes are one of three kinds: a band along a straight axis (fess,
// pale, bend, bars, bendy's pieces), arms from a centre (cross, saltire,
// chevron: the outline visits each arm and the corners between them), or a
// polygon (chief, canton, pile). Each builder takes `grow`, a distance added
// to the shape on every side, so that the fimbriation (grown) and the hole
// of a voided ordinary (shrunk) are the same shape again.
#include "vector/ordinaries.h"

#include <algorithm>
#include <cmath>

#include "coat/coat.h"
#include "vector/mount.h"

namespace vec {

namespace {

constexpr double VOID_RIM = 1.0 / 40;    // of W: what is left of a voided ordinary
constexpr double FIMBRIATION = 1.0 / 40; // of W: the narrow edge of a fimbriated one
constexpr double PILES_GAP = 0.04;       // of W: half the field between two piles at the chief
constexpr double PILES_POINT_STEP = 0.1; // of W: between the points of piles, across the base
constexpr double PILES_POINT = 0.86;     // of H: how far down the points of piles reach

point left_normal(point t) {
    return {t.y, -t.x};
}

// An edge of an ordinary: the line of partition, except that embattled
// shapes only the edges that face upwards or sideways (an embattled fess
// has battlements above and a plain edge below); counter-embattled shapes
// them all.
void edge(path& p, point from, point to, const line_spec& line, bool lined = true) {
    if (p.segs.empty()) move_to(p, from);
    bool shaped = lined;
    if (line.style == LINE_EMBATTLED && left_normal(unit(to - from)).y > 0.3) shaped = false;
    if (shaped)
        line_path(p, from, to, line);
    else
        line_to(p, to);
}

// A band `half` wide each side of the axis a-b, both long edges lined; the
// ends are plain.
path band(point a, point b, double half, const line_spec& line) {
    point n = left_normal(unit(b - a)) * half;
    path p;
    edge(p, a + n, b + n, line);
    line_to(p, b - n);
    edge(p, b - n, a - n, line);
    close_path(p);
    return p;
}

// The axis through `through` in direction t, from where it enters the box
// (grown by `margin`) to where it leaves it.
void axis_across(box b, point through, point t, double margin, point& a, point& z) {
    double lo = -1e18, hi = 1e18;
    double mins[2] = {b.x - margin, b.y - margin},
           maxs[2] = {b.right() + margin, b.bottom() + margin};
    double o[2] = {through.x, through.y}, d[2] = {t.x, t.y};
    for (int k = 0; k < 2; ++k) {
        if (std::fabs(d[k]) < 1e-12) continue;
        double s0 = (mins[k] - o[k]) / d[k], s1 = (maxs[k] - o[k]) / d[k];
        lo = std::max(lo, std::min(s0, s1));
        hi = std::min(hi, std::max(s0, s1));
    }
    a = through + t * lo;
    z = through + t * hi;
}

// The point where the line through p along d meets the line through q along e.
point meet(point p, point d, point q, point e) {
    double den = d.x * e.y - d.y * e.x;
    if (std::fabs(den) < 1e-12) return lerp(p, q, 0.5);
    double s = ((q.x - p.x) * e.y - (q.y - p.y) * e.x) / den;
    return p + d * s;
}

// How many pieces back from a corner two lines are searched for a crossing.
constexpr size_t JOIN_SEARCH = 40;

// Whether the segments p0-p1 and q0-q1 cross, and where.
bool crossing_of(point p0, point p1, point q0, point q1, point& at) {
    point d = p1 - p0, e = q1 - q0;
    double den = d.x * e.y - d.y * e.x;
    if (std::fabs(den) < 1e-12) return false;
    double u = ((q0.x - p0.x) * e.y - (q0.y - p0.y) * e.x) / den;
    double w = ((q0.x - p0.x) * d.y - (q0.y - p0.y) * d.x) / den;
    if (u < 0 || u > 1 || w < 0 || w > 1) return false;
    at = p0 + d * u;
    return true;
}

// The corner p.segs[i].to between two lined edges, each of which may step
// across to it from a point or a valley of its line: moved to where the
// sides ending at those points meet, so that the outline does not cross
// itself there (steps that face each other at an inner corner), or, where
// the sides meet far off or in a notch, left out, the two points joined
// straight; sides that cross before their points are cut where they cross. `step` is the longest
// step the line makes.
void join_at(path& p, size_t i, double step) {
    std::vector<segment>& s = p.segs;
    if (i < 2 || i + 2 >= s.size()) return;
    for (size_t k = i - 1; k <= i + 2; ++k)
        if (s[k].kind != SEG_LINE) return;
    point a = s[i - 1].to, c = s[i].to, b = s[i + 1].to;
    // The sides' other ends: the nearest points apart from a and b (a
    // point can repeat where two repeats of a line meet).
    size_t ka = i - 2, kb = i + 2;
    while (ka > 0 && s[ka].kind == SEG_LINE && length(s[ka].to - a) < 1e-9) --ka;
    while (kb + 1 < s.size() && s[kb].kind == SEG_LINE && length(s[kb].to - b) < 1e-9) ++kb;
    point a0 = s[ka].to, b1 = s[kb].to;
    if (length(a - a0) < 1e-9 || length(b1 - b) < 1e-9) return;
    // Only two steps, each no longer than the line's greatest one: a plain
    // edge (embattled facing down) reaches its corner as drawn.
    double in = length(a - c), out = length(b - c);
    if (in < 1e-9 || out < 1e-9 || in > step || out > step) return;
    double reach = in + out;
    // Lines that cross before they reach their points (the last pieces of
    // two curves, or two straight sides): both cut where they first cross
    // nearest the corner, the rest and the corner left out.
    for (size_t total = 0; total <= 2 * JOIN_SEARCH; ++total)
        for (size_t da = 0; da <= total && da <= JOIN_SEARCH; ++da) {
            size_t db = total - da;
            if (db > JOIN_SEARCH || i < da + 2 || i + 2 + db >= s.size()) continue;
            size_t pa = i - 1 - da, qb = i + 1 + db; // s[pa - 1] -> s[pa], s[qb] -> s[qb + 1]
            if (s[pa].kind != SEG_LINE || s[qb + 1].kind != SEG_LINE || s[pa - 1].kind == SEG_CLOSE)
                continue;
            point x;
            if (!crossing_of(s[pa - 1].to, s[pa].to, s[qb].to, s[qb + 1].to, x)) continue;
            s[pa].to = x;
            s.erase(s.begin() + long(pa) + 1, s.begin() + long(qb) + 1);
            return;
        }
    point x = meet(a, a - a0, b, b1 - b);
    // Which side of the chord from a to b a point lies on: the sides' meeting
    // point makes one point of the two only beyond the chord from the
    // corner; on the corner's side it would be a notch.
    auto side = [&](point q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
    if (length(x - c) <= 2 * reach && side(x) * side(c) < 0)
        s[i].to = x;
    else
        s.erase(s.begin() + long(i));
}

struct arm {
    point dir;     // unit, from the centre outwards
    double length; // from the centre to the arm's end
    double half;   // half its breadth
};

// Arms from a centre, in clockwise order: out along each arm's
// anticlockwise side, across its end, back along its clockwise side to the
// corner it makes with the next arm.
path arms(point c, const std::vector<arm>& list, const line_spec& line) {
    size_t n = list.size();
    auto ccw = [&](size_t k) { return left_normal(list[k].dir) * list[k].half; };
    auto corner = [&](size_t k) { // between arm k and arm k + 1
        size_t j = (k + 1) % n;
        return meet(c - ccw(k), list[k].dir, c + ccw(j), list[j].dir);
    };
    path p;
    move_to(p, corner(n - 1));
    std::vector<size_t> corners; // where the path reaches a corner between two arms
    for (size_t k = 0; k < n; ++k) {
        point end = c + list[k].dir * list[k].length;
        point start = current_point(p);
        point out = end + ccw(k);
        // The corner lies on the anticlockwise side's line; go out along it.
        edge(p, start, out, line);
        line_to(p, end - ccw(k));
        edge(p, end - ccw(k), corner(k), line);
        if (k + 1 < n) corners.push_back(p.segs.size() - 1);
    }
    close_path(p);
    if (line_steps_at_ends(line))
        for (size_t i = corners.size(); i-- > 0;) join_at(p, corners[i], line_step(line));
    return p;
}

// The distance from the centre along t to beyond the box's edge.
double reach(box b, point c, point t, double margin) {
    point a, z;
    axis_across(b, c, t, margin, a, z);
    return length(z - c);
}

struct metrics {
    double W, H;
    point centre;
};

metrics measure(box b) {
    return {b.w, b.h, b.centre()};
}

// The chevron's arms: from its apex down to either side at 45 degrees on
// the true shield.
const double CHEVRON_APEX = 0.42; // of the height: the centre line's apex
point chevron_dir(bool sinister) {
    return unit(point{sinister ? 1.0 : -1.0, 1.0});
}

path chevron_at(box b, point apex, double half, const line_spec& line) {
    double m = half * 2;
    // Each limb the other's mirror image, also where the line is not its own
    // mirror image as drawn (indented, wavy...).
    line_spec limbs = line;
    limbs.mirrored_ends = true;
    std::vector<arm> list = {
        {chevron_dir(true), reach(b, apex, chevron_dir(true), m), half},
        {chevron_dir(false), reach(b, apex, chevron_dir(false), m), half},
    };
    return arms(apex, list, limbs);
}

// The inner edges of a shield of the given outline, `inset` in from it: the
// heater keeps its shape, narrower by twice the inset.
path inset_outline(shield_shape shape, box b, double inset) {
    box in{b.x + inset, b.y + inset, b.w - 2 * inset, b.h - 2 * inset};
    if (shape == SHIELD_HEATER) in.h = in.w * b.h / b.w;
    return shield_outline(shape, in);
}

// A closed outline lined side by side: cut at its corners (where it turns
// by more than CORNER_TURN), each side takes its own whole number of
// repeats, so the line meets every corner alike (a bordure's top corners
// and its base point) instead of wherever the repeats of the whole round
// happen to fall.
constexpr double CORNER_TURN = 0.35; // radians, about 20 degrees
void line_along_sides(path& p, const std::vector<point>& loop, const line_spec& line) {
    size_t n = loop.size(); // the last point repeats the first
    std::vector<size_t> corners;
    for (size_t i = 0; i + 1 < n; ++i) {
        point in = loop[i] - loop[i == 0 ? n - 2 : i - 1], out = loop[i + 1] - loop[i];
        if (length(in) <= 0 || length(out) <= 0) continue;
        double turn = std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y);
        if (std::fabs(turn) > CORNER_TURN) corners.push_back(i);
    }
    if (corners.empty() || n < 3 || !line_is_shaped(line.style)) {
        line_along(p, loop, line);
        return;
    }
    // Each side starts and ends where its line is its own mirror image, so
    // that sides that mirror each other (a heater's two flanks) match at
    // the base point too.
    line_spec sides = line;
    sides.mirrored_ends = true;
    std::vector<size_t> joints;
    for (size_t k = 0; k < corners.size(); ++k) {
        size_t from = corners[k], to = corners[(k + 1) % corners.size()];
        std::vector<point> side;
        for (size_t i = from;; i = (i + 1) % (n - 1)) {
            side.push_back(loop[i]);
            if (i == to && side.size() > 1) break;
        }
        line_along(p, side, sides);
        if (k + 1 < corners.size()) joints.push_back(p.segs.size() - 1);
    }
    if (!line_steps_at_ends(sides)) return;
    for (size_t i = joints.size(); i-- > 0;) join_at(p, joints[i], line_step(sides));
    // The corner where the round starts and ends, joined the same way: the
    // path opened there, so the round is turned to start further on, with
    // that corner among the others and room either side to search.
    std::vector<segment>& s = p.segs;
    size_t turns = std::min(JOIN_SEARCH + 2, s.size() / 2);
    if (s.size() < 5 || s[0].kind != SEG_MOVE) return;
    for (size_t k = 1; k <= turns; ++k)
        if (s[k].kind != SEG_LINE) return;
    for (size_t turn = 0; turn < turns; ++turn) {
        point next = s[1].to;
        s.push_back(s[1]);
        s.erase(s.begin() + 1);
        s[0].to = next;
    }
    join_at(p, s.size() - 1 - turns, line_step(sides));
}

// A ring between two insets of the shield's outline, the inner edge lined
// (its outside, as the ring sees it, the middle of the shield).
path ring(shield_shape shape, box b, double outer, double inner, const line_spec& line,
          bool outer_lined) {
    path p;
    auto add_loop = [&](double inset, bool reversed, bool lined) {
        std::vector<point> loop = flatten(inset_outline(shape, b, inset), 0.5)[0];
        if (reversed) std::reverse(loop.begin(), loop.end());
        loop.push_back(loop.front());
        path part;
        if (lined)
            line_along_sides(part, loop, line);
        else
            part = polygon(loop);
        if (lined) close_path(part);
        append(p, part);
    };
    add_loop(outer, false, outer_lined);
    add_loop(inner, true, true); // against the outer loop: the hole
    return p;
}

// A band across the box at height y; gemel, a pair of narrow bands in its
// place with the field between them (the bar gemel), each a third of it.
path across(box b, double y, double half, const line_spec& line, bool gemel) {
    if (!gemel) return band({b.x, y}, {b.right(), y}, half, line);
    path p = band({b.x, y - 2 * half / 3}, {b.right(), y - 2 * half / 3}, half / 3, line);
    append(p, band({b.x, y + 2 * half / 3}, {b.right(), y + 2 * half / 3}, half / 3, line));
    return p;
}

// n bands across a span, the field between them as wide as they are.
template <typename F> path bands(int n, F one) {
    path p;
    for (int i = 0; i < n; ++i) append(p, one(i));
    return p;
}

// The line made smaller, period and amplitude alike, where the shape is too
// narrow for it: a line's teeth take at most a fifth of the breadth from
// each edge, so that an orle or a bar keeps its middle.
line_spec fitted(line_spec line, double breadth) {
    double most = 0.2 * breadth;
    if (line.amplitude > most) {
        line.period *= most / line.amplitude;
        line.amplitude = most;
    }
    return line;
}

// A pile: a wedge from its top edge tl-tr (above the box) to its tip, its
// two long sides along the line. Grown, each side moves out along its own
// normal.
path wedge(point tl, point tr, point tip, double grow, const line_spec& line) {
    point nr = left_normal(unit(tip - tr)) * grow, nl = left_normal(unit(tl - tip)) * grow;
    point tip_g = meet(tr + nr, unit(tip - tr), tip + nl, unit(tl - tip));
    path p;
    move_to(p, tl + point{-grow, 0});
    line_to(p, tr + point{grow, 0});
    edge(p, tr + point{grow, 0}, tip_g, line);
    edge(p, tip_g, tl + point{-grow, 0}, line);
    close_path(p);
    return p;
}

// The fret's mascle: its sides' middle lines make a lozenge `middle` from
// the centre to each corner; its sides and the saltire's limbs are `half`
// each side of their middle lines.
struct fret {
    point c;
    double middle;
    double half;
};

fret fret_of(box b, double grow) {
    return {b.centre(), 0.3 * b.w + 0.05 * b.w * std::sqrt(2.0), 0.05 * b.w + grow};
}

// A lozenge standing on its point, `d` from the centre to each corner,
// clockwise.
path lozenge(point c, double d) {
    return polygon({c + point{0, -d}, c + point{d, 0}, c + point{0, d}, c + point{-d, 0}});
}

// Where a band (through `o` along `d`, `half` each side) lies over another:
// the square where they meet, drawn a little longer along the upper band so
// that it hides the lower band's outline, and outlined along the upper
// band's edges only.
piece crossing(point o, point d, double half, point u, point e, double under_half, double margin) {
    point no = left_normal(d) * half, nu = left_normal(e) * under_half;
    point q[2][2];
    for (int s = 0; s < 2; ++s) {
        for (int t = 0; t < 2; ++t)
            q[s][t] = meet(o + no * (s ? -1 : 1), d, u + nu * (t ? -1 : 1), e);
        auto along = [&](point a) { return (a.x - o.x) * d.x + (a.y - o.y) * d.y; };
        if (along(q[s][0]) > along(q[s][1])) std::swap(q[s][0], q[s][1]);
        q[s][0] = q[s][0] - d * margin;
        q[s][1] = q[s][1] + d * margin;
    }
    std::vector<point> corners = {q[0][0], q[0][1], q[1][1], q[1][0]};
    double area = 0;
    for (int i = 0; i < 4; ++i)
        area += corners[i].x * corners[(i + 1) % 4].y - corners[(i + 1) % 4].x * corners[i].y;
    if (area < 0) std::reverse(corners.begin(), corners.end());
    piece p;
    p.shape = polygon(corners);
    move_to(p.edges, q[0][0]);
    line_to(p.edges, q[0][1]);
    move_to(p.edges, q[1][0]);
    line_to(p.edges, q[1][1]);
    return p;
}

// The fret interlaced: going round the mascle it lies over the saltire at
// the dexter chief and the sinister base and under it at the other two;
// the bend's limb of the saltire lies over the other at the middle. So
// every band goes over and under in turn.
std::vector<piece> fret_crossings(box b) {
    fret f = fret_of(b, 0);
    const double margin = 0.01 * b.w;
    const point corner_dir[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}; // the mascle's corners
    const point limb_end[4] = {b.at(1, 0), b.at(1, 1), b.at(0, 1), b.at(0, 0)};
    std::vector<piece> out;
    for (int k = 0; k < 4; ++k) { // the side from corner k to corner k + 1, and its limb
        point side = unit(corner_dir[(k + 1) % 4] - corner_dir[k]);
        point on_side = f.c + corner_dir[k] * f.middle;
        point limb = unit(limb_end[k] - f.c);
        bool mascle_over = k == 1 || k == 3;
        out.push_back(mascle_over ? crossing(on_side, side, f.half, f.c, limb, f.half, margin)
                                  : crossing(f.c, limb, f.half, on_side, side, f.half, margin));
    }
    out.push_back(crossing(f.c, unit(b.at(1, 1) - b.at(0, 0)), f.half, f.c,
                           unit(b.at(1, 0) - b.at(0, 1)), f.half, margin));
    return out;
}

// The ordinary's region, grown on every side by `grow`.
path body(const shape_request& r, box b, const line_spec& full_line, double grow) {
    line_spec line = full_line;
    metrics m = measure(b);
    const double W = m.W, H = m.H;
    const point c = m.centre;
    auto count = [&](int usual) { return r.count > 0 ? r.count : usual; };
    switch (r.type) {
    case ORDINARY_FESS: return across(b, c.y, 0.15 * W + grow, line, r.line == LINE_GAMEL);
    case ORDINARY_PALE: return band({c.x, b.y}, {c.x, b.bottom()}, 0.15 * W + grow, line);
    case ORDINARY_BEND:
    case ORDINARY_BEND_SINISTER: {
        bool sinister = r.type == ORDINARY_BEND_SINISTER;
        point from = sinister ? b.at(1, 0) : b.at(0, 0), to = sinister ? b.at(0, 1) : b.at(1, 1);
        point a, z;
        axis_across(b, from, unit(to - from), 0.2 * W, a, z);
        return band(a, z, (r.plain ? BEND_PLAIN_HALF : BEND_HALF) * W + grow, line);
    }
    case ORDINARY_CROSS: {
        // Arms to the edges, or couped: short of them, each end grown as the body is.
        double h = 0.125 * W * r.breadth + grow, k = r.reach, e = r.reach < 1 ? grow : 0;
        return arms(c,
                    {{{0, -1}, (c.y - b.y) * k + e, h},
                     {{1, 0}, (b.right() - c.x) * k + e, h},
                     {{0, 1}, (b.bottom() - c.y) * k + e, h},
                     {{-1, 0}, (c.x - b.x) * k + e, h}},
                    line);
    }
    case ORDINARY_SALTIRE: {
        double h = 0.125 * W * r.breadth + grow;
        std::vector<arm> list;
        for (point corner : {b.at(0, 0), b.at(1, 0), b.at(1, 1), b.at(0, 1)}) {
            point t = unit(corner - c);
            double to = r.reach < 1 ? length(corner - c) * r.reach + grow : reach(b, c, t, 0.2 * W);
            list.push_back({t, to, h});
        }
        return arms(c, list, line);
    }
    case ORDINARY_CHEVRON:
        return chevron_at(b, {c.x, b.y + CHEVRON_APEX * H}, 0.125 * W * r.breadth + grow, line);
    case ORDINARY_CHIEF: {
        double d = W / 3 + grow;
        path p;
        move_to(p, {b.x - 1, b.y - 1});
        line_to(p, {b.right() + 1, b.y - 1});
        line_to(p, {b.right() + 1, b.y + d});
        edge(p, {b.right() + 1, b.y + d}, {b.x - 1, b.y + d}, line);
        close_path(p);
        return p;
    }
    case ORDINARY_BASE: {
        double top = b.bottom() - 0.3 * W - grow;
        path p;
        move_to(p, {b.x - 1, top});
        edge(p, {b.x - 1, top}, {b.right() + 1, top}, line);
        line_to(p, {b.right() + 1, b.bottom() + 1});
        line_to(p, {b.x - 1, b.bottom() + 1});
        close_path(p);
        return p;
    }
    case ORDINARY_MOUNT: return mount_region(b, grow);
    case ORDINARY_BORDURE:
        return ring(r.shield, b, -grow - 1, W / 8 + grow, fitted(line, W / 8), false);
    case ORDINARY_ORLE:
        return ring(r.shield, b, W / 8 - grow, W / 8 + W / 16 + grow, fitted(line, W / 16), true);
    case ORDINARY_CANTON:
    case SHAPE_QUARTER: {
        double w = r.type == ORDINARY_CANTON ? CANTON_ACROSS * W : W / 2;
        double h = r.type == ORDINARY_CANTON ? CANTON_DOWN * H : H / 2;
        path p;
        move_to(p, {b.x - 1, b.y - 1});
        line_to(p, {b.x + w + grow, b.y - 1});
        edge(p, {b.x + w + grow, b.y - 1}, {b.x + w + grow, b.y + h + grow}, line);
        edge(p, {b.x + w + grow, b.y + h + grow}, {b.x - 1, b.y + h + grow}, line);
        close_path(p);
        return p;
    }
    case ORDINARY_PILE:
        // From a third of the chief to a point near the base.
        return wedge({c.x - 0.2 * W, b.y - 1}, {c.x + 0.2 * W, b.y - 1}, {c.x, b.y + 0.88 * H},
                     grow, line);
    case SHAPE_PILES: {
        // Side by side across the chief, the field between them at the
        // top, their points drawn together towards the middle of the base.
        int n = std::clamp(count(3), 1, 6);
        double slot = W / n, gap = PILES_GAP * W;
        return bands(n, [&](int i) {
            double left = b.x + i * slot + gap, right = b.x + (i + 1) * slot - gap;
            point tip{c.x + (i - (n - 1) / 2.0) * PILES_POINT_STEP * W, b.y + PILES_POINT * H};
            return wedge({left, b.y - 1}, {right, b.y - 1}, tip, grow, fitted(line, right - left));
        });
    }
    case ORDINARY_FLAUNCHES: {
        // Each a curve from the chief corner to the base, bulging a quarter
        // of the width into the field at mid height.
        auto side = [&](bool sinister) {
            double x0 = sinister ? b.right() : b.x, s = sinister ? -1 : 1;
            path curve;
            move_to(curve, {x0, b.y - 1});
            cubic_to(curve, {x0 + s * (W / 3 + 4 * grow / 3), b.y + 0.2 * H},
                     {x0 + s * (W / 3 + 4 * grow / 3), b.y + 0.8 * H}, {x0, b.bottom() + 1});
            std::vector<point> pts = flatten(curve, 0.5)[0];
            if (sinister) std::reverse(pts.begin(), pts.end());
            path p;
            line_along(p, pts, line);
            line_to(p, {sinister ? x0 + 1 : x0 - 1, sinister ? b.y - 1 : b.bottom() + 1});
            line_to(p, {sinister ? x0 + 1 : x0 - 1, sinister ? b.bottom() + 1 : b.y - 1});
            close_path(p);
            return p;
        };
        path p = side(false);
        append(p, side(true));
        return p;
    }
    case ORDINARY_LABEL: {
        // A bar couped across the chief with its points hanging from it,
        // each wider at its foot; one outline.
        int n = std::clamp(count(3), 1, 9);
        double left = b.x + 0.12 * W, right = b.right() - 0.12 * W;
        double top = b.y + 0.07 * W - grow, bottom = b.y + 0.13 * W + grow;
        double foot = bottom + 0.16 * W + grow, step = (right - left) / n;
        path p;
        move_to(p, {left - grow, top});
        line_to(p, {right + grow, top});
        line_to(p, {right + grow, bottom});
        for (int i = n - 1; i >= 0; --i) {
            double mid = left + (i + 0.5) * step;
            double neck = 0.03 * W + grow, spread = 0.05 * W + grow;
            line_to(p, {mid + neck, bottom});
            line_to(p, {mid + spread, foot});
            line_to(p, {mid - spread, foot});
            line_to(p, {mid - neck, bottom});
        }
        line_to(p, {left - grow, bottom});
        close_path(p);
        return p;
    }
    case ORDINARY_BARS: {
        int n = std::clamp(count(2), 1, 8);
        double span = 0.7 * H, step = span / n, top = c.y - span / 2;
        return bands(n, [&](int i) {
            double y = top + (i + 0.5) * step;
            return across(b, y, step / 4 + grow, fitted(line, step / 2), r.line == LINE_GAMEL);
        });
    }
    case SHAPE_PALLETS: {
        int n = std::clamp(count(2), 1, 8);
        double span = 0.7 * W, step = span / n, left = c.x - span / 2;
        return bands(n, [&](int i) {
            double x = left + (i + 0.5) * step;
            return band({x, b.y}, {x, b.bottom()}, step / 4 + grow, fitted(line, step / 2));
        });
    }
    case ORDINARY_BENDLET:
    case SHAPE_BENDLETS_SINISTER: {
        // Along the bend's diagonal, or the bend sinister's.
        int n = std::clamp(count(2), 1, 8);
        point t = r.type == ORDINARY_BENDLET ? unit(b.at(1, 1) - b.at(0, 0))
                                             : unit(b.at(0, 1) - b.at(1, 0));
        point nrm = left_normal(t);
        double span = (n == 2 ? BENDLETS_PAIR_SPAN : BENDLETS_SPAN) * W, step = span / n;
        double half = BENDLETS_SPAN * W / n / 4;
        return bands(n, [&](int i) {
            point a, z;
            axis_across(b, c + nrm * ((i + 0.5) * step - span / 2), t, 0.2 * W, a, z);
            return band(a, z, half + grow, fitted(line, 2 * half));
        });
    }
    case ORDINARY_CHEVRONNELS: {
        int n = std::clamp(count(2), 1, 6);
        double step = 0.5 * W / n, dy = step / std::cos(PI / 4); // across the arms, then upright
        point apex{c.x, b.y + CHEVRON_APEX * H + 0.1 * H};
        return bands(n, [&](int i) {
            point at = apex + point{0, ((i + 0.5) - n / 2.0) * dy};
            return chevron_at(b, at, step / 4 + grow, fitted(line, step / 2));
        });
    }
    case SHAPE_FRET: {
        // A mascle (a lozenge voided) and a saltire, both narrow; where
        // they cross see fret_crossings.
        fret f = fret_of(b, grow);
        path p = lozenge(f.c, f.middle + f.half * std::sqrt(2.0));
        append(p, reversed(lozenge(f.c, f.middle - f.half * std::sqrt(2.0))));
        std::vector<arm> list;
        for (point corner : {b.at(0, 0), b.at(1, 0), b.at(1, 1), b.at(0, 1)}) {
            point t = unit(corner - c);
            list.push_back({t, reach(b, c, t, 0.2 * W), f.half});
        }
        append(p, arms(c, list, fitted(line, 2 * f.half)));
        return p;
    }
    default: return {};
    }
}

// Joins two limbs of a line drawn from their apex, each the other's mirror
// about the upright through it (`left` ends at the apex, `right` starts
// there), where the last sides of their shapes meet on that upright: a
// point or a valley of each line there becomes one point of the two, not
// a notch down to the apex and up again. Where the sides do not meet above
// the line, the limbs join at the apex as drawn.
void meet_at_apex(path& left, const path& right, point apex) {
    size_t n = left.segs.size();
    bool joinable = n >= 3 && right.segs.size() >= 2 && right.segs[1].kind == SEG_LINE &&
                    left.segs[n - 2].kind == SEG_LINE && left.segs[n - 1].kind == SEG_LINE;
    if (joinable) {
        point tip = left.segs[n - 2].to, before = left.segs[n - 3].to;
        point d = tip - before;
        if (std::fabs(d.x) > 1e-9 && (apex.x - tip.x) / d.x >= 0) {
            point q = tip + d * ((apex.x - tip.x) / d.x);
            if (length(q - apex) < 4 * length(tip - apex) + 1) {
                left.segs.resize(n - 2);
                line_to(left, q);
                left.segs.insert(left.segs.end(), right.segs.begin() + 2, right.segs.end());
                return;
            }
        }
    }
    left.segs.insert(left.segs.end(), right.segs.begin() + 1, right.segs.end());
}

} // namespace

void line_along(path& p, const std::vector<point>& polyline, const line_spec& line) {
    if (polyline.empty()) return;
    if (p.segs.empty()) move_to(p, polyline.front());
    // The arc length at each vertex.
    std::vector<double> at(polyline.size(), 0);
    for (size_t i = 1; i < polyline.size(); ++i)
        at[i] = at[i - 1] + length(polyline[i] - polyline[i - 1]);
    double total = at.back();
    if (!line_is_shaped(line.style) || total <= 0) {
        for (size_t i = 1; i < polyline.size(); ++i) line_to(p, polyline[i]);
        return;
    }
    // The line drawn straight along the x axis, flattened finely, then bent
    // along the polyline: x is the arc length, -y the distance to the left.
    path straight;
    line_path(straight, {0, 0}, {total, 0}, line);
    std::vector<point> pts = flatten(straight, 0.2)[0];
    size_t k = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        double s = std::clamp(pts[i].x, 0.0, total);
        while (k + 2 < polyline.size() && at[k + 1] < s) ++k;
        while (k > 0 && at[k] > s) --k;
        double seg = at[k + 1] - at[k];
        point t = unit(polyline[k + 1] - polyline[k]);
        point on = lerp(polyline[k], polyline[k + 1], seg > 0 ? (s - at[k]) / seg : 0);
        line_to(p, on + left_normal(t) * (-pts[i].y));
    }
    p.segs.back().to = polyline.back();
}

// The part of a convex polygon where dot(n, p) <= limit.
std::vector<point> clipped_by(const std::vector<point>& poly, point n, double limit) {
    std::vector<point> out;
    for (size_t i = 0; i < poly.size(); ++i) {
        point a = poly[i], z = poly[(i + 1) % poly.size()];
        double da = n.x * a.x + n.y * a.y - limit, dz = n.x * z.x + n.y * z.y - limit;
        if (da <= 0) out.push_back(a);
        if ((da < 0) != (dz < 0) && da != dz) out.push_back(a + (z - a) * (da / (da - dz)));
    }
    return out;
}

// A bend, bend sinister, fess or pale on the canton: a plain band along its
// diagonal or its middle, cut by the canton's edges.
path band_on_canton(const shape_request& r, box b, double grow) {
    double w = CANTON_ACROSS * b.w, h = CANTON_DOWN * b.h, half = 0.15 * b.w / 4 + grow;
    point tl{b.x, b.y}, tr{b.x + w, b.y}, br{b.x + w, b.y + h}, bl{b.x, b.y + h};
    point from = tl, to = br;
    if (r.type == ORDINARY_BEND_SINISTER) from = tr, to = bl;
    if (r.type == ORDINARY_FESS) from = (tl + bl) * 0.5, to = (tr + br) * 0.5;
    if (r.type == ORDINARY_PALE) from = (tl + tr) * 0.5, to = (bl + br) * 0.5;
    point n = left_normal(unit(to - from));
    double mid = n.x * from.x + n.y * from.y;
    std::vector<point> poly = clipped_by({tl, tr, br, bl}, n, mid + half);
    poly = clipped_by(poly, n * -1.0, -(mid - half));
    path p;
    if (poly.size() < 3) return p;
    move_to(p, poly[0]);
    for (size_t i = 1; i < poly.size(); ++i) line_to(p, poly[i]);
    close_path(p);
    return p;
}

// Bands on a pale, a chief or a fess: their centres spread evenly along
// its length, each at its own slope (a bend's along the field's diagonal),
// cut by the ordinary's edges. The ordinary's box as body() draws it.
std::vector<piece> bands_on_ordinary(const shape_request& r, box b) {
    const double W = b.w;
    const point c = b.centre();
    double x0 = b.x, y0 = b.y, x1 = b.right(), y1 = b.bottom();
    switch (r.on_ordinary) {
    case ORDINARY_PALE: x0 = c.x - 0.15 * W, x1 = c.x + 0.15 * W; break;
    case ORDINARY_CHIEF: y1 = b.y + W / 3; break;
    case ORDINARY_FESS: y0 = c.y - 0.15 * W, y1 = c.y + 0.15 * W; break;
    default: return {};
    }
    point t = r.type == ORDINARY_BEND            ? unit(b.at(1, 1) - b.at(0, 0))
              : r.type == ORDINARY_BEND_SINISTER ? unit(b.at(0, 1) - b.at(1, 0))
              : r.type == ORDINARY_PALE          ? point{0, 1}
                                                 : point{1, 0};
    point n = left_normal(t);
    double half = r.band_half * W;
    bool upright = y1 - y0 > x1 - x0;
    int count = std::clamp(r.count, 1, 8);
    std::vector<piece> out;
    for (int k = 1; k <= count; ++k) {
        point at = upright ? point{(x0 + x1) / 2, y0 + (y1 - y0) * k / (count + 1)}
                           : point{x0 + (x1 - x0) * k / (count + 1), (y0 + y1) / 2};
        double mid = n.x * at.x + n.y * at.y;
        std::vector<point> poly =
            clipped_by({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, n, mid + half);
        poly = clipped_by(poly, n * -1.0, -(mid - half));
        if (poly.size() < 3) continue;
        path p;
        move_to(p, poly[0]);
        for (size_t i = 1; i < poly.size(); ++i) line_to(p, poly[i]);
        close_path(p);
        out.push_back({p, PIECE_BODY, {}});
    }
    return out;
}

std::vector<piece> ordinary_shape(const shape_request& r, box b) {
    if (r.on_ordinary != ORDINARY_NONE) return bands_on_ordinary(r, b);
    if (r.on_canton) {
        path band = band_on_canton(r, b, 0);
        if (band.segs.empty()) return {};
        return {{band, PIECE_BODY, {}}};
    }
    line_spec line = line_for(r.line, b);
    std::vector<piece> out;
    path main = body(r, b, line, 0);
    if (main.segs.empty()) return out;
    if (r.variant == VARIANT_FIMBRIATED)
        out.push_back({body(r, b, line, FIMBRIATION * b.w), PIECE_EDGE, {}});
    // The hole follows the line, so that the rim is even all round.
    if (r.variant == VARIANT_VOIDED) append(main, reversed(body(r, b, line, -VOID_RIM * b.w)));
    out.push_back({main, PIECE_BODY, {}});
    if (r.type == SHAPE_FRET && r.variant != VARIANT_VOIDED)
        for (const piece& crossing : fret_crossings(b)) out.push_back(crossing);
    return out;
}

path division_shape(const shape_request& r, box b) {
    metrics m = measure(b);
    const double W = m.W, H = m.H;
    const point c = m.centre;
    const line_spec line = line_for(r.line, b);
    const double M = 0.2 * W; // how far the regions reach past the box
    auto count = [&](int usual) { return std::clamp(r.count > 0 ? r.count : usual, 1, 24); };
    path p;
    switch (r.type) {
    case ORDINARY_PALE: // per pale: the sinister half
        move_to(p, {c.x, b.y - M});
        line_to(p, {b.right() + M, b.y - M});
        line_to(p, {b.right() + M, b.bottom() + M});
        line_to(p, {c.x, b.bottom() + M});
        line_path(p, {c.x, b.bottom() + M}, {c.x, b.y - M}, line);
        close_path(p);
        return p;
    case ORDINARY_FESS: // per fess: the base half
        move_to(p, {b.x, c.y});
        line_path(p, {b.x, c.y}, {b.right(), c.y}, line);
        line_to(p, {b.right() + M, c.y});
        line_to(p, {b.right() + M, b.bottom() + M});
        line_to(p, {b.x - M, b.bottom() + M});
        line_to(p, {b.x - M, c.y});
        close_path(p);
        return p;
    case ORDINARY_BEND:
    case ORDINARY_BEND_SINISTER: {
        // The part below the line, drawn with the region on its right.
        bool sinister = r.type == ORDINARY_BEND_SINISTER;
        point a, z;
        point t = sinister ? unit(b.at(1, 0) - b.at(0, 1)) : unit(b.at(1, 1) - b.at(0, 0));
        axis_across(b, c, t, M / 2, a, z);
        move_to(p, a);
        line_path(p, a, z, line);
        if (sinister)
            line_to(p, {b.right() + M, b.bottom() + M});
        else
            line_to(p, {b.x - M, b.bottom() + M});
        close_path(p);
        return p;
    }
    case ORDINARY_CHEVRON: { // per chevron: below the chevron's line
        point apex{c.x, b.y + CHEVRON_APEX * H};
        point l = apex + chevron_dir(false) * reach(b, apex, chevron_dir(false), M / 2);
        point rt = apex + chevron_dir(true) * reach(b, apex, chevron_dir(true), M / 2);
        move_to(p, l);
        line_spec limb = line;
        limb.mirrored_ends = true;
        line_path(p, l, apex, limb);
        path right;
        line_path(right, apex, rt, limb);
        meet_at_apex(p, right, apex);
        line_to(p, {b.right() + M, b.bottom() + M});
        line_to(p, {b.x - M, b.bottom() + M});
        close_path(p);
        return p;
    }
    case ORDINARY_CROSS: { // quarterly: the second and third quarters
        path q2, q3;
        move_to(q2, c);
        line_path(q2, c, {c.x, b.y - M}, line);
        line_to(q2, {b.right() + M, b.y - M});
        line_to(q2, {b.right() + M, c.y});
        line_path(q2, {b.right() + M, c.y}, c, line);
        close_path(q2);
        move_to(q3, c);
        line_path(q3, c, {c.x, b.bottom() + M}, line);
        line_to(q3, {b.x - M, b.bottom() + M});
        line_to(q3, {b.x - M, c.y});
        line_path(q3, {b.x - M, c.y}, c, line);
        close_path(q3);
        append(p, q2);
        append(p, q3);
        return p;
    }
    case ORDINARY_SALTIRE: { // per saltire: the dexter and sinister flanks
        auto far = [&](double fx, double fy) {
            point t = unit(b.at(fx, fy) - c);
            return c + t * reach(b, c, t, M / 2);
        };
        point tl = far(0, 0), tr = far(1, 0), br = far(1, 1), bl = far(0, 1);
        path left, right;
        move_to(left, tl);
        line_path(left, tl, c, line);
        line_path(left, c, bl, line);
        close_path(left);
        move_to(right, c);
        line_path(right, c, tr, line);
        line_to(right, br);
        line_path(right, br, c, line);
        close_path(right);
        append(p, left);
        append(p, right);
        return p;
    }
    case ORDINARY_BARRY:
    case ORDINARY_PALY: {
        int n = count(ORDINARY_BARRY == r.type ? 8 : 6);
        bool across = r.type == ORDINARY_BARRY;
        for (int i = 1; i < n; i += 2) {
            path s;
            if (across) {
                double y0 = b.y + i * H / n, y1 = b.y + (i + 1) * H / n;
                if (i + 1 == n) y1 = b.bottom() + M;
                move_to(s, {b.x, y0});
                line_path(s, {b.x, y0}, {b.right(), y0}, line);
                line_to(s, {b.right() + M, y0});
                line_to(s, {b.right() + M, y1});
                if (i + 1 == n)
                    line_to(s, {b.x - M, y1});
                else {
                    line_to(s, {b.right(), y1});
                    line_path(s, {b.right(), y1}, {b.x, y1}, line);
                    line_to(s, {b.x - M, y1});
                }
                line_to(s, {b.x - M, y0});
            } else {
                double x0 = b.x + i * W / n, x1 = b.x + (i + 1) * W / n;
                if (i + 1 == n) x1 = b.right() + M;
                move_to(s, {x0, b.bottom() + M});
                line_to(s, {x0, b.bottom()});
                line_path(s, {x0, b.bottom()}, {x0, b.y}, line);
                line_to(s, {x0, b.y - M});
                line_to(s, {x1, b.y - M});
                if (i + 1 == n)
                    line_to(s, {x1, b.bottom() + M});
                else {
                    line_to(s, {x1, b.y});
                    line_path(s, {x1, b.y}, {x1, b.bottom()}, line);
                    line_to(s, {x1, b.bottom() + M});
                }
            }
            close_path(s);
            append(p, s);
        }
        return p;
    }
    case ORDINARY_BENDY:
    case SHAPE_BENDY_SINISTER: {
        // Pieces of equal breadth across the box, parallel to the bend.
        int n = count(6);
        bool sinister = r.type == SHAPE_BENDY_SINISTER;
        // Drawn upwards for bendy sinister, so that its pieces are counted
        // from the dexter chief, bendy's mirror image.
        point t = sinister ? unit(b.at(1, 0) - b.at(0, 1)) : unit(b.at(1, 1) - b.at(0, 0));
        point nrm = left_normal(t);
        double lo = 1e18, hi = -1e18;
        for (point q : {b.at(0, 0), b.at(1, 0), b.at(1, 1), b.at(0, 1)}) {
            double s = (q.x - c.x) * nrm.x + (q.y - c.y) * nrm.y;
            lo = std::min(lo, s);
            hi = std::max(hi, s);
        }
        double step = (hi - lo) / n;
        // Counted from the dexter chief: the first piece is the field's.
        for (int i = 1; i < n; i += 2) {
            double mid = hi - (i + 0.5) * step;
            point a, z;
            axis_across(b, c + nrm * mid, t, M, a, z);
            // The last piece reaches past the box's far corner.
            double extra = i + 1 == n ? M : 0;
            append(p,
                   band(a - nrm * (extra / 2), z - nrm * (extra / 2), step / 2 + extra / 2, line));
        }
        return p;
    }
    case ORDINARY_CHEVRONNY: {
        // Chevrons one within another, from the chief to the base.
        int n = count(6);
        double top = b.y - 0.5 * W, step = (b.bottom() - top) / n;
        double cosine = std::cos(PI / 4);
        for (int i = 1; i < n; i += 2) {
            double extra = (i + 1 == n) ? M : 0;
            point apex{c.x, top + (i + 0.5) * step + extra / 2};
            append(p, chevron_at(b, apex, (step + extra) * cosine / 2, line));
        }
        return p;
    }
    case ORDINARY_CHEQUY: {
        int n = count(6);
        double s = W / n;
        int rows = int(std::ceil(H / s));
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < n; ++i)
                if ((i + j) % 2 == 1) append(p, rectangle({b.x + i * s, b.y + j * s, s, s}));
        return p;
    }
    case SHAPE_LOZENGY: {
        // Lozenges half again as tall as wide; those of the even columns
        // are the field's, the odd ones the second tincture.
        int n = count(5);
        double a = W / n, h = a * 1.5;
        for (int j = -1; j <= int(std::ceil(2 * H / h)) + 1; ++j)
            for (int i = -1; i <= 2 * n + 1; ++i) {
                if ((i + j) % 2 != 0 || (i % 2 + 2) % 2 != 1) continue;
                point q{b.x + i * a / 2, b.y + j * h / 2};
                append(p, polygon({q + point{0, -h / 2}, q + point{a / 2, 0}, q + point{0, h / 2},
                                   q + point{-a / 2, 0}}));
            }
        return p;
    }
    case ORDINARY_GYRONNY: {
        // Gyrons about the fess point, the first in the dexter chief
        // beside the palar line; the lines go out to the box's corners
        // when there are eight (the directions are taken on the box as
        // if it were square).
        int n = std::max(2, count(8));
        double step = 2 * PI / n;
        auto ray = [&](double phi) {
            return c + point{std::cos(phi) * W / 2, std::sin(phi) * H / 2} * 3.0;
        };
        for (int k = 1; k < n; k += 2) {
            double a0 = -PI / 2 - (k + 1) * step, a1 = -PI / 2 - k * step;
            path g;
            move_to(g, c);
            line_path(g, c, ray(a0), line);
            int pieces = std::max(1, int(std::ceil(step / (PI / 4))));
            for (int s = 1; s <= pieces; ++s) line_to(g, ray(a0 + (a1 - a0) * s / pieces));
            line_path(g, ray(a1), c, line);
            close_path(g);
            append(p, g);
        }
        return p;
    }
    default: return {};
    }
}

path cotise_shape(int ordinary, int count, int line_style, box b) {
    const double W = b.w;
    path p;
    if (count < 1) return p;
    count = std::min(count, 2);
    // A cotise is a quarter of its ordinary's breadth, as far from it as it
    // is broad, the second as far again.
    double main_half = ordinary == ORDINARY_CHEVRON ? 0.125 * W : 0.15 * W;
    double half = main_half / 4;
    const line_spec line = fitted(line_for(line_style, b), 2 * half);
    for (int k = 0; k < count; ++k)
        for (int side : {-1, 1}) {
            double off = side * (main_half + 2 * half + k * 4 * half + half);
            point c = b.centre();
            switch (ordinary) {
            case ORDINARY_FESS:
                append(p, band({b.x, c.y + off}, {b.right(), c.y + off}, half, line));
                break;
            case ORDINARY_PALE:
                append(p, band({c.x + off, b.y}, {c.x + off, b.bottom()}, half, line));
                break;
            case ORDINARY_BEND:
            case ORDINARY_BEND_SINISTER: {
                bool sinister = ordinary == ORDINARY_BEND_SINISTER;
                point t = sinister ? unit(b.at(0, 1) - b.at(1, 0)) : unit(b.at(1, 1) - b.at(0, 0));
                point a, z;
                axis_across(b, c + left_normal(t) * off, t, 0.2 * W, a, z);
                append(p, band(a, z, half, line));
                break;
            }
            case ORDINARY_CHEVRON: {
                point apex{c.x, b.y + CHEVRON_APEX * b.h + off / std::cos(PI / 4)};
                append(p, chevron_at(b, apex, half, line));
                break;
            }
            default: return p;
            }
        }
    return p;
}

} // namespace vec
