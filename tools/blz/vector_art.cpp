// Curves for the vector form of the charge art.
#include "vector_art.h"

#include "vector/charges.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace blz {

namespace {

// Reworks parsed subpaths without flattening them, so that curves stay curves in the path text.
// Quadratics and arcs are first turned into cubics, and the result can then be cut by a half plane
// and written out with a scale and offset. Cutting and writing know only lines and cubics, so
// as_cubics has to come before them whenever other kinds may occur. Cuts are found as parameters
// along a segment, and the pieces between them are kept or dropped.
constexpr double PI = 3.14159265358979323846;
constexpr int ROOT_SAMPLES = 64; // pieces of a curve searched for crossings of a line
// Measured in the curve parameter, 0 to 1, and not in source units.
constexpr double EPSILON = 1e-9;

point cubic_at(point p0, const segment& s, double t) {
    double u = 1 - t, a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
    return {a * p0.x + b * s.c1.x + d * s.c2.x + e * s.end.x,
            a * p0.y + b * s.c1.y + d * s.c2.y + e * s.end.y};
}

point lerp(point a, point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The piece of a cubic from p0 between t0 and t1, by de Casteljau.
segment cubic_piece(point p0, const segment& s, double t0, double t1, point& start) {
    // Gives the control points of the part of the cubic after t, its start in out[0].
    auto split_after = [](point a, point b, point c, point d, double t, point out[4]) {
        point ab = lerp(a, b, t), bc = lerp(b, c, t), cd = lerp(c, d, t);
        point abc = lerp(ab, bc, t), bcd = lerp(bc, cd, t);
        out[0] = lerp(abc, bcd, t), out[1] = bcd, out[2] = cd, out[3] = d;
    };
    point q[4];
    split_after(p0, s.c1, s.c2, s.end, t0, q); // the curve from t0 on
    // The remainder runs from 0 to 1 again, so t1 has to be rescaled: from 0.25 to 0.5 becomes
    // 0.25 / 0.75, a third. Testing for 1 first also avoids 0 / 0 when t0 is 1.
    double t = t1 >= 1 ? 1 : (t1 - t0) / (1 - t0);
    // The first part of q up to t.
    point ab = lerp(q[0], q[1], t), bc = lerp(q[1], q[2], t), cd = lerp(q[2], q[3], t);
    point abc = lerp(ab, bc, t), bcd = lerp(bc, cd, t);
    start = q[0];
    return {segment::CUBIC, ab, abc, lerp(abc, bcd, t)};
}

// Distance from the line, positive on the kept side whichever side that is. Callers count 0 as
// kept.
double side(const half_plane& h, point p) {
    double v = (h.on_x ? p.x : p.y) - h.at;
    return h.keep_less ? -v : v;
}

// Where a segment from p0 crosses the line, as parameters in (0, 1).
std::vector<double> crossings(point p0, const segment& s, const half_plane& h) {
    std::vector<double> out;
    if (s.kind == segment::LINE) {
        double a = side(h, p0), b = side(h, s.end);
        // The distance changes evenly along a line, so 3 at the start and -1 at the end put the
        // crossing at 3 / 4.
        if ((a < 0) != (b < 0) && a != b) out.push_back(a / (a - b));
        return out;
    }
    // Every kind but LINE is evaluated as a cubic. The curve is sampled at even steps, and a
    // change of sign between two samples brackets a crossing; the results come out in ascending
    // order, which clip() relies on.
    double prev = side(h, p0);
    double tp = 0;
    for (int i = 1; i <= ROOT_SAMPLES; ++i) {
        double t = double(i) / ROOT_SAMPLES, v = side(h, cubic_at(p0, s, t));
        if ((prev < 0) != (v < 0)) {
            double lo = tp, hi = t, flo = prev;
            // Halves the bracket 60 times, keeping at `lo` the sign it began with, which narrows
            // it to about the precision of a double.
            for (int k = 0; k < 60; ++k) {
                double mid = (lo + hi) / 2, fm = side(h, cubic_at(p0, s, mid));
                if ((fm < 0) == (flo < 0)) {
                    lo = mid, flo = fm;
                } else {
                    hi = mid;
                }
            }
            out.push_back((lo + hi) / 2);
        }
        prev = v, tp = t;
    }
    return out;
}

// Sets the coordinate outright, so that all cut ends lie exactly on the line despite rounding in
// the search.
point on_line(const half_plane& h, point p) {
    return h.on_x ? point{h.at, p.y} : point{p.x, h.at};
}

} // namespace

std::vector<subpath> as_cubics(const std::vector<subpath>& in) {
    std::vector<subpath> out;
    for (const subpath& sp : in) {
        subpath o{sp.start, {}, sp.closed};
        point cur = sp.start;
        for (const segment& s : sp.segments) {
            switch (s.kind) {
            case segment::LINE:
            case segment::CUBIC: o.segments.push_back(s); break;
            case segment::QUADRATIC:
                // A quadratic is a cubic whose control points lie two thirds of the way from each
                // end to its own. From (0, 0) by (3, 3) to (6, 0) they are (2, 2) and (4, 2).
                o.segments.push_back(
                    {segment::CUBIC, lerp(cur, s.c1, 2.0 / 3), lerp(s.end, s.c1, 2.0 / 3), s.end});
                break;
            case segment::ARC: {
                if (cur.x == s.end.x && cur.y == s.end.y) break;
                arc_centre a;
                if (!arc_centre_form(cur, s, a)) {
                    o.segments.push_back({segment::LINE, {}, {}, s.end});
                    break;
                }
                // One cubic for each quarter turn or part of one. The small subtraction keeps a
                // half turn that rounded slightly up at two pieces instead of three.
                int pieces = std::max(1, int(std::ceil(std::fabs(a.delta) / (PI / 2) - 1e-9)));
                // The handle length that fits a cubic to an arc of angle d, about 0.5523 for a
                // quarter turn. It takes the sign of d, so the handles also point the right way on
                // a backward sweep.
                double d = a.delta / pieces, k = 4.0 / 3 * std::tan(d / 4);
                // The derivative of the ellipse point by the angle.
                auto tangent = [&](double th) {
                    double ex = -a.rx * std::sin(th), ey = a.ry * std::cos(th);
                    return point{a.cos_phi * ex - a.sin_phi * ey, a.sin_phi * ex + a.cos_phi * ey};
                };
                point p = cur;
                for (int i = 0; i < pieces; ++i) {
                    double t0 = a.theta1 + d * i, t1 = t0 + d;
                    // The last piece takes the given end point, so that rounding opens no gap
                    // before the next segment.
                    point q = i + 1 == pieces ? s.end : a.at(t1);
                    point d0 = tangent(t0), d1 = tangent(t1);
                    o.segments.push_back({segment::CUBIC,
                                          {p.x + k * d0.x, p.y + k * d0.y},
                                          {q.x - k * d1.x, q.y - k * d1.y},
                                          q});
                    p = q;
                }
                break;
            }
            }
            cur = s.end;
        }
        out.push_back(std::move(o));
    }
    return out;
}

// Splits every segment where it crosses the line and gathers the kept parts into runs. Open
// subpaths come out as separate runs; a closed one is joined into one closed outline, unless
// `lines` asks for the runs alone, without edges along the cut.
std::vector<subpath> clip(const std::vector<subpath>& paths, const half_plane& h, bool lines) {
    std::vector<subpath> out;
    for (const subpath& sp : paths) {
        // The subpath as pieces that lie inside, in order.
        std::vector<subpath> pieces;
        // While `inside` is true, the last entry of `pieces` is the run being extended.
        bool inside = side(h, sp.start) >= 0;
        if (inside) pieces.push_back({sp.start, {}, false});
        point cur = sp.start;
        std::vector<segment> segs = sp.segments;
        if (sp.closed &&
            (segs.empty() || segs.back().end.x != sp.start.x || segs.back().end.y != sp.start.y))
            segs.push_back({segment::LINE, {}, {}, sp.start}); // the closing line counts
        for (const segment& s : segs) {
            std::vector<double> ts = crossings(cur, s, h);
            // The final 1 makes the loop also handle the stretch after the last crossing, or the
            // whole segment when there is none.
            ts.push_back(1);
            double t0 = 0;
            for (double t1 : ts) {
                // Skips the empty stretch before a crossing at the very start of a segment, but
                // always handles the one that reaches its end.
                if (t1 - t0 > EPSILON || t1 == 1) {
                    segment piece;
                    point from;
                    if (s.kind == segment::LINE) {
                        from = lerp(cur, s.end, t0);
                        piece = {segment::LINE, {}, {}, t1 == 1 ? s.end : lerp(cur, s.end, t1)};
                    } else {
                        piece = cubic_piece(cur, s, t0, t1, from);
                        if (t1 == 1) piece.end = s.end;
                    }
                    // Inside is judged by the piece's middle, not its ends on the line.
                    point mid = s.kind == segment::LINE ? lerp(from, piece.end, 0.5)
                                                        : cubic_at(from, piece, 0.5);
                    bool in = side(h, mid) >= 0;
                    if (in) {
                        // Coming back to the kept side starts a new run on the cut.
                        if (!inside) pieces.push_back({on_line(h, from), {}, false});
                        if (t1 != 1) piece.end = on_line(h, piece.end);
                        pieces.back().segments.push_back(piece);
                    }
                    inside = in;
                }
                t0 = t1;
            }
            cur = s.end;
        }
        // A subpath that starts inside and leaves at once has opened a run without segments.
        pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                                    [](const subpath& p) { return p.segments.empty(); }),
                     pieces.end());
        if (pieces.empty()) {
            // A closed dot on the kept side stays a dot.
            if (sp.segments.empty() && sp.closed && side(h, sp.start) >= 0) out.push_back(sp);
            continue;
        }
        if (!sp.closed || lines) {
            out.insert(out.end(), pieces.begin(), pieces.end());
            continue;
        }
        // Closed: the pieces joined by lines along the cut, in their order.
        subpath joined{pieces[0].start, {}, true};
        // A square from (0, 0) to (10, 10) cut to x below 5 leaves a run ending at (5, 0) and one
        // starting at (5, 10); the line added between them follows the cut. The closed flag joins
        // the last run to the first.
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (i > 0) joined.segments.push_back({segment::LINE, {}, {}, pieces[i].start});
            joined.segments.insert(joined.segments.end(), pieces[i].segments.begin(),
                                   pieces[i].segments.end());
        }
        out.push_back(std::move(joined));
    }
    return out;
}

// Writes absolute M, L, C and Z only; a segment that is not a cubic becomes a line to its end.
std::string path_text(const std::vector<subpath>& paths, double scale, point offset) {
    std::string out;
    auto num = [&](double v) { out += charge_number_text(v); };
    auto pt = [&](point p) {
        num(p.x * scale + offset.x);
        out += ' ';
        num(p.y * scale + offset.y);
    };
    for (const subpath& sp : paths) {
        if (!out.empty()) out += ' ';
        out += "M ";
        pt(sp.start);
        for (const segment& s : sp.segments) {
            if (s.kind == segment::CUBIC) {
                out += " C ";
                pt(s.c1);
                out += ' ';
                pt(s.c2);
                out += ' ';
            } else {
                out += " L ";
            }
            pt(s.end);
        }
        if (sp.closed) out += " Z";
    }
    return out;
}

} // namespace blz
