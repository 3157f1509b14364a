// Path parsing, flattening and scan conversion for the charge art.
#include "raster.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace blz {

namespace {

// Turns SVG path data into pixels in three stages. The parser resolves relative and shorthand
// commands into subpaths of absolute segments, flattening replaces curves and arcs by short lines,
// and the fill or stroke sets the pixels whose centres qualify. Contours stay in source units
// until they are drawn, when a transform with separate x and y scales maps them to the bitmap. The
// helpers that flatten one segment append everything but its start point, so the contour must
// already end there.
constexpr double PI = 3.14159265358979323846;
constexpr int CURVE_STEPS = 32;        // line pieces per Bezier curve
constexpr double ARC_STEP = PI / 90.0; // at most 2 degrees of arc per piece

// Reads the tokens of path data: command letters, numbers, and (inside
// arcs) the single-character flags that may stand without separators.
struct path_reader {
    // Held by reference, so the string must outlive the reader.
    const std::string& s;
    size_t pos = 0;

    void skip_separators() {
        while (pos < s.size() && (std::isspace(uint8_t(s[pos])) || s[pos] == ',')) ++pos;
    }
    bool at_end() {
        skip_separators();
        return pos >= s.size();
    }
    // Looks at one character only: a lone '-' passes here and is refused by number().
    bool at_number() {
        skip_separators();
        if (pos >= s.size()) return false;
        char c = s[pos];
        return std::isdigit(uint8_t(c)) || c == '-' || c == '+' || c == '.';
    }
    // Finds the extent of the number by hand, because path data may run numbers together: "1.5.5"
    // reads as 1.5 and .5, and "10-5" as 10 and -5. On failure `v` is untouched, but separators
    // and a sign may already be consumed.
    bool number(double& v) {
        if (!at_number()) return false;
        size_t start = pos;
        if (s[pos] == '-' || s[pos] == '+') ++pos;
        bool digits = false, dot = false;
        while (pos < s.size()) {
            char c = s[pos];
            if (std::isdigit(uint8_t(c))) {
                digits = true;
            } else if (c == '.' && !dot) {
                dot = true;
            } else {
                break;
            }
            ++pos;
        }
        if (!digits) return false;
        // An 'e' belongs to the number only when digits follow, with or without a sign; otherwise
        // it is left for the caller to read as a command.
        if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
            size_t e = pos + 1;
            if (e < s.size() && (s[e] == '-' || s[e] == '+')) ++e;
            if (e < s.size() && std::isdigit(uint8_t(s[e]))) {
                pos = e;
                while (pos < s.size() && std::isdigit(uint8_t(s[pos]))) ++pos;
            }
        }
        v = std::strtod(s.substr(start, pos - start).c_str(), nullptr);
        return true;
    }
    // Takes exactly one character, so in "0110" two calls read 0 and 1 and leave 10 for the next
    // number. Reading flags with number() would swallow all four digits.
    bool flag(bool& f) {
        skip_separators();
        if (pos >= s.size() || (s[pos] != '0' && s[pos] != '1')) return false;
        f = s[pos++] == '1';
        return true;
    }
};

point lerp(point a, point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

void add_cubic(contour& c, point p0, point p1, point p2, point p3) {
    // Starts at 1 because the contour already holds p0. At the last step t is 1 and the weights
    // are 0, 0, 0, 1, which gives p3 itself.
    for (int i = 1; i <= CURVE_STEPS; ++i) {
        double t = double(i) / CURVE_STEPS, u = 1 - t;
        double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
        c.push_back(
            {a * p0.x + b * p1.x + d * p2.x + e * p3.x, a * p0.y + b * p1.y + d * p2.y + e * p3.y});
    }
}

void add_quadratic(contour& c, point p0, point p1, point p2) {
    for (int i = 1; i <= CURVE_STEPS; ++i) {
        double t = double(i) / CURVE_STEPS;
        c.push_back(lerp(lerp(p0, p1, t), lerp(p1, p2, t), t));
    }
}

} // namespace

// Follows the SVG conversion from end points to centre. The chord's midpoint is moved to the
// origin and the rotation undone, so that the ellipse lies along the axes; the centre is found
// there and then turned and moved back. `out` is written only on success.
bool arc_centre_form(point p0, const segment& s, arc_centre& out) {
    point p1 = s.end;
    if (p0.x == p1.x && p0.y == p1.y) return false;
    double rx = std::fabs(s.rx), ry = std::fabs(s.ry);
    if (rx == 0 || ry == 0) return false;
    double phi = s.rotation * PI / 180.0, cs = std::cos(phi), sn = std::sin(phi);
    double dx = (p0.x - p1.x) / 2, dy = (p0.y - p1.y) / 2;
    double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
    // Above 1 the radii are too short to span the chord, and both grow by the same factor. For a
    // chord of 10 and radii of 3 without rotation, x1 is 5 in size, lambda is 25/9, k is 5/3 and
    // the radii become 5.
    double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
        double k = std::sqrt(lambda);
        rx *= k;
        ry *= k;
    }
    double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // With radii that only just reach, the numerator should be 0 and may round below it; the clamp
    // keeps the square root from giving NaN.
    double coef = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
    // Two ellipses of this size pass through both points, with centres on opposite sides of the
    // chord. The two flags together choose which.
    if (s.large == s.sweep) coef = -coef;
    double cx1 = coef * rx * y1 / ry, cy1 = -coef * ry * x1 / rx;
    out.centre = {cs * cx1 - sn * cy1 + (p0.x + p1.x) / 2, sn * cx1 + cs * cy1 + (p0.y + p1.y) / 2};
    out.rx = rx;
    out.ry = ry;
    out.cos_phi = cs;
    out.sin_phi = sn;
    out.theta1 = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
    // In this frame the start is (x1, y1) and the end is its mirror image (-x1, -y1).
    double theta2 = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx);
    double delta = theta2 - out.theta1;
    // The difference of two atan2 results may go the wrong way round, so a full turn is added or
    // taken off to match the sweep. From 170 to -170 degrees the difference is -340; with sweep
    // set it becomes +20.
    if (s.sweep && delta < 0) delta += 2 * PI;
    if (!s.sweep && delta > 0) delta -= 2 * PI;
    out.delta = delta;
    return true;
}

point arc_centre::at(double angle) const {
    double ex = rx * std::cos(angle), ey = ry * std::sin(angle);
    return {cos_phi * ex - sin_phi * ey + centre.x, sin_phi * ex + cos_phi * ey + centre.y};
}

namespace {

// An elliptical arc from p0 to its end point, flattened through its centre
// form.
void add_arc(contour& c, point p0, const segment& s) {
    point p1 = s.end;
    // Tested before the conversion, which also returns false for this case; past this point false
    // means a zero radius.
    if (p0.x == p1.x && p0.y == p1.y) return;
    arc_centre a;
    if (!arc_centre_form(p0, s, a)) {
        c.push_back(p1); // a radius of 0: the straight line
        return;
    }
    // At least two pieces, so even a very short arc gets one point between its ends.
    int steps = std::max(2, int(std::ceil(std::fabs(a.delta) / ARC_STEP)));
    for (int i = 1; i < steps; ++i) c.push_back(a.at(a.theta1 + a.delta * i / steps));
    c.push_back(p1); // exactly the end point, whatever rounding did
}

// Signed distance is not needed: the squared distance from p to the
// segment a-b.
double distance2(point p, point a, point b) {
    double vx = b.x - a.x, vy = b.y - a.y;
    double len2 = vx * vx + vy * vy;
    // When a and b coincide there is no direction to project on, and the distance is taken to that
    // point.
    double t = len2 == 0 ? 0 : ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2;
    // Clamping to the ends of the segment is what makes strokes end in half circles.
    t = std::clamp(t, 0.0, 1.0);
    double qx = a.x + vx * t - p.x, qy = a.y + vy * t - p.y;
    return qx * qx + qy * qy;
}

} // namespace

// Reads one command with its numbers per round and appends to `out` without clearing it. After a
// failure the subpaths read so far remain there.
bool parse_path_data(const std::string& data, std::vector<subpath>& out, std::string* error) {
    path_reader r{data};
    point cur{0, 0}, start{0, 0};
    point last_control{0, 0}; // second control point of the last C/S, or of the last Q/T
    char last_cmd = 0;
    char cmd = 0;
    bool open = false; // out.back() is the subpath being drawn
    auto fail = [&](const char* why) {
        if (error) *error = std::string(why) + " at offset " + std::to_string(r.pos);
        return false;
    };
    // A drawing command after Z goes on from the start point in a subpath of
    // its own.
    auto begin_if_needed = [&]() {
        if (!open) {
            out.push_back(subpath{cur, {}, false});
            open = true;
        }
    };
    // A subpath begins at the current point, before the segment moves it.
    auto add = [&](segment s) {
        begin_if_needed();
        out.back().segments.push_back(s);
    };
    while (!r.at_end()) {
        // Without a letter the previous command repeats, so "L 1 2 3 4" draws two lines.
        if (std::isalpha(uint8_t(data[r.pos]))) {
            cmd = data[r.pos++];
            if (!std::strchr("MmLlHhVvCcSsQqTtAaZz", cmd)) return fail("unknown command");
        } else if (cmd == 0) {
            return fail("number before any command");
        } else if (cmd == 'Z' || cmd == 'z') {
            return fail("number after Z");
        }
        bool rel = std::islower(uint8_t(cmd));
        char up = char(std::toupper(uint8_t(cmd)));
        // Taken afresh for each repeat, so relative pairs chain: "m 10 10 5 0 5 0" ends at (20,
        // 10).
        point base = rel ? cur : point{0, 0};
        double v[7];
        auto read = [&](int n) {
            for (int i = 0; i < n; ++i)
                if (!r.number(v[i])) return false;
            return true;
        };
        switch (up) {
        case 'Z':
            // "M 5 5 Z" leaves a closed subpath without segments, which flattening keeps as two
            // equal points.
            if (open) out.back().closed = true;
            open = false;
            cur = start;
            break;
        case 'M':
            if (!read(2)) return fail("bad moveto");
            cur = {base.x + v[0], base.y + v[1]};
            start = cur;
            out.push_back(subpath{cur, {}, false});
            open = true;
            cmd = rel ? 'l' : 'L'; // further pairs are line-tos
            break;
        case 'L':
            if (!read(2)) return fail("bad lineto");
            add({segment::LINE, {}, {}, {base.x + v[0], base.y + v[1]}});
            cur = out.back().segments.back().end;
            break;
        case 'H':
            if (!read(1)) return fail("bad horizontal line");
            add({segment::LINE, {}, {}, {base.x + v[0], cur.y}});
            cur = out.back().segments.back().end;
            break;
        case 'V':
            if (!read(1)) return fail("bad vertical line");
            add({segment::LINE, {}, {}, {cur.x, (rel ? cur.y : 0) + v[0]}});
            cur = out.back().segments.back().end;
            break;
        case 'C':
        case 'S': {
            point c1;
            if (up == 'C') {
                if (!read(6)) return fail("bad curve");
                c1 = {base.x + v[0], base.y + v[1]};
                // Moves the second control point and the end to where S has them, so both commands
                // share the code below.
                v[0] = v[2], v[1] = v[3], v[2] = v[4], v[3] = v[5];
            } else {
                if (!read(4)) return fail("bad smooth curve");
                char lc = char(std::toupper(uint8_t(last_cmd)));
                // The reflection counts only straight after C or S, since Q and T store their
                // control point in the same variable. At (10, 0) with last control (8, 3) the new
                // one is (12, -3); after other commands it is the current point.
                c1 = (lc == 'C' || lc == 'S')
                         ? point{2 * cur.x - last_control.x, 2 * cur.y - last_control.y}
                         : cur;
            }
            point c2{base.x + v[0], base.y + v[1]}, p{base.x + v[2], base.y + v[3]};
            add({segment::CUBIC, c1, c2, p});
            last_control = c2;
            cur = p;
            break;
        }
        case 'Q':
        case 'T': {
            point c1;
            if (up == 'Q') {
                if (!read(4)) return fail("bad quadratic curve");
                c1 = {base.x + v[0], base.y + v[1]};
                v[0] = v[2], v[1] = v[3];
            } else {
                if (!read(2)) return fail("bad smooth quadratic curve");
                char lc = char(std::toupper(uint8_t(last_cmd)));
                c1 = (lc == 'Q' || lc == 'T')
                         ? point{2 * cur.x - last_control.x, 2 * cur.y - last_control.y}
                         : cur;
            }
            point p{base.x + v[0], base.y + v[1]};
            add({segment::QUADRATIC, c1, {}, p});
            // Kept for T as well, whose control point is implied, so that a run of T commands goes
            // on reflecting.
            last_control = c1;
            cur = p;
            break;
        }
        case 'A': {
            bool large, sweep;
            // The tests run left to right, and this order is the order of the values in the data.
            if (!r.number(v[0]) || !r.number(v[1]) || !r.number(v[2]) || !r.flag(large) ||
                !r.flag(sweep) || !r.number(v[3]) || !r.number(v[4]))
                return fail("bad arc");
            point p{base.x + v[3], base.y + v[4]};
            segment s{segment::ARC, {}, {}, p};
            s.rx = v[0];
            s.ry = v[1];
            s.rotation = v[2];
            s.large = large;
            s.sweep = sweep;
            add(s);
            cur = p;
            break;
        }
        }
        last_cmd = cmd;
        // After Z a new subpath starts at the old start point, without a number.
        if (up == 'Z') last_cmd = 'Z';
    }
    return true;
}

// Each segment is flattened from the end of the one before, tracked in `cur`.
std::vector<contour> flatten(const std::vector<subpath>& paths) {
    std::vector<contour> out;
    for (const subpath& sp : paths) {
        contour c{sp.start};
        point cur = sp.start;
        for (const segment& s : sp.segments) {
            switch (s.kind) {
            case segment::LINE: c.push_back(s.end); break;
            case segment::QUADRATIC: add_quadratic(c, cur, s.c1, s.end); break;
            case segment::CUBIC: add_cubic(c, cur, s.c1, s.c2, s.end); break;
            case segment::ARC: add_arc(c, cur, s); break;
            }
            cur = s.end;
        }
        // Repeating the start gives stroke() the closing side, as it does not join last to first.
        // In a fill the extra edge has no height and drops out.
        if (sp.closed) c.push_back(sp.start);
        // A lone move draws nothing; a closed one is a dot for a stroke.
        if (c.size() > 1) out.push_back(std::move(c));
    }
    return out;
}

bool parse_path(const std::string& data, std::vector<contour>& out, std::string* error) {
    std::vector<subpath> paths;
    // Parses into a list of its own, so `out` gains nothing when the data is bad.
    if (!parse_path_data(data, paths, error)) return false;
    std::vector<contour> flat = flatten(paths);
    out.insert(out.end(), flat.begin(), flat.end());
    return true;
}

// Works row by row: the edges of all contours that cross the row's centre line are sorted by x,
// and the spans between neighbouring crossings are set according to the winding so far. All
// contours count together, so an inner one drawn the other way round cuts a hole.
void fill_nonzero(bitmap& bm, const std::vector<contour>& contours, const transform& t,
                  uint8_t value, bool even_odd) {
    struct edge {
        point a, b; // a.y < b.y in pixel space
        int dir;    // +1 downwards in the source order, -1 upwards
    };
    std::vector<edge> edges;
    for (const contour& c : contours) {
        for (size_t i = 0; i < c.size(); ++i) {
            // The modulo joins the last point to the first, so open contours are filled as if
            // closed.
            point a = t.apply(c[i]), b = t.apply(c[(i + 1) % c.size()]);
            // A level edge crosses no row, and would divide by zero below.
            if (a.y == b.y) continue;
            if (a.y < b.y) {
                edges.push_back({a, b, 1});
            } else {
                edges.push_back({b, a, -1});
            }
        }
    }
    struct crossing {
        double x;
        int dir;
    };
    std::vector<crossing> xs;
    for (int y = 0; y < bm.height; ++y) {
        double yc = y + 0.5;
        xs.clear();
        for (const edge& e : edges) {
            // The upper end counts and the lower does not, so a centre line through a corner where
            // two edges meet going down finds one crossing, not two.
            if (e.a.y <= yc && yc < e.b.y) {
                double x = e.a.x + (yc - e.a.y) * (e.b.x - e.a.x) / (e.b.y - e.a.y);
                xs.push_back({x, e.dir});
            }
        }
        std::sort(xs.begin(), xs.end(),
                  [](const crossing& p, const crossing& q) { return p.x < q.x; });
        int winding = 0;
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            winding += xs[i].dir;
            // Each crossing changes the winding by one, so its parity also serves the even-odd
            // rule.
            if (even_odd ? winding % 2 == 0 : winding == 0) continue;
            // Pixels whose centre x + 0.5 lies in [xs[i], xs[i+1]).
            int x0 = int(std::ceil(xs[i].x - 0.5));
            // Crossings at 2.5 and 5.5 give x0 = 2 and x1 = 4, the centres 2.5, 3.5 and 4.5. A
            // span starting at 5.5 begins with pixel 5, so neighbours neither overlap nor leave a
            // gap.
            int x1 = int(std::ceil(xs[i + 1].x - 0.5)) - 1;
            // The pixels are written directly, without the range check of set(), so the span must
            // be cut to the row first.
            x0 = std::max(x0, 0);
            x1 = std::min(x1, bm.width - 1);
            for (int x = x0; x <= x1; ++x) bm.pixels[size_t(y) * bm.width + x] = value;
        }
    }
}

// Tests the pixels in a box around each line piece. Distances are measured in source units, so
// with unequal scales the pen becomes an ellipse in pixels. Both scales must be nonzero, because
// pixel centres are divided by them.
void stroke(bitmap& bm, const std::vector<contour>& contours, const transform& t, double width,
            uint8_t value) {
    double r = width / 2, r2 = r * r;
    for (const contour& c : contours) {
        for (size_t i = 0; i < c.size(); ++i) {
            // The last point is paired with itself, which closes nothing but lets a contour of one
            // point draw a dot.
            point a = c[i], b = c[i + 1 < c.size() ? i + 1 : i];
            point pa = t.apply(a), pb = t.apply(b);
            // A scale may be negative, for a flipped picture; the margin of the box must not be.
            double rx = r * std::fabs(t.scale_x), ry = r * std::fabs(t.scale_y);
            int x0 = std::max(0, int(std::floor(std::min(pa.x, pb.x) - rx)));
            int x1 = std::min(bm.width - 1, int(std::ceil(std::max(pa.x, pb.x) + rx)));
            int y0 = std::max(0, int(std::floor(std::min(pa.y, pb.y) - ry)));
            int y1 = std::min(bm.height - 1, int(std::ceil(std::max(pa.y, pb.y) + ry)));
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    // The pixel centre back in source units.
                    point p{(x + 0.5 - t.offset_x) / t.scale_x, (y + 0.5 - t.offset_y) / t.scale_y};
                    if (distance2(p, a, b) <= r2) bm.pixels[size_t(y) * bm.width + x] = value;
                }
            }
        }
    }
}

std::string bitmap_text(const bitmap& bm) {
    std::string s;
    for (int y = 0; y < bm.height; ++y) {
        for (int x = 0; x < bm.width; ++x) s += bm.get(x, y) ? '#' : '.';
        s += '\n';
    }
    return s;
}

// When there are no points, `min` and `max` are left untouched.
bool bounds(const std::vector<contour>& contours, point& min, point& max) {
    bool any = false;
    for (const contour& c : contours) {
        for (point p : c) {
            if (!any) {
                min = max = p;
                any = true;
            }
            min.x = std::min(min.x, p.x);
            min.y = std::min(min.y, p.y);
            max.x = std::max(max.x, p.x);
            max.y = std::max(max.y, p.y);
        }
    }
    return any;
}

} // namespace blz
