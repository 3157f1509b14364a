// Paths as data: building, moving, writing as SVG path data, flattening.
#include "vector/geometry.h"

#include <algorithm>
#include <cmath>

namespace vec {

double length(point a) {
    return std::hypot(a.x, a.y);
}

point unit(point a) {
    double l = length(a);
    return l > 0 ? point{a.x / l, a.y / l} : point{};
}

point lerp(point a, point b, double t) {
    return a + (b - a) * t;
}

void move_to(path& p, point to) {
    p.segs.push_back({SEG_MOVE, {}, {}, to});
}
void line_to(path& p, point to) {
    p.segs.push_back({SEG_LINE, {}, {}, to});
}
void cubic_to(path& p, point c1, point c2, point to) {
    p.segs.push_back({SEG_CUBIC, c1, c2, to});
}
void close_path(path& p) {
    p.segs.push_back({SEG_CLOSE, {}, {}, {}});
}

point current_point(const path& p) {
    point start{}, at{};
    for (const segment& s : p.segs) {
        if (s.kind == SEG_CLOSE) {
            at = start;
            continue;
        }
        if (s.kind == SEG_MOVE) start = s.to;
        at = s.to;
    }
    return at;
}

void append(path& p, const path& more) {
    p.segs.insert(p.segs.end(), more.segs.begin(), more.segs.end());
    p.even_odd = p.even_odd || more.even_odd;
}

path polygon(const std::vector<point>& corners) {
    path p;
    for (size_t i = 0; i < corners.size(); ++i) {
        if (i == 0)
            move_to(p, corners[i]);
        else
            line_to(p, corners[i]);
    }
    if (!corners.empty()) close_path(p);
    return p;
}

path rectangle(box b) {
    return polygon({{b.x, b.y}, {b.right(), b.y}, {b.right(), b.bottom()}, {b.x, b.bottom()}});
}

path circle(point centre, double radius) {
    path p;
    move_to(p, centre + point{radius, 0});
    arc_to(p, centre, radius, 0, 2 * PI);
    close_path(p);
    return p;
}

void arc_to(path& p, point centre, double radius, double a0, double a1) {
    // At most a quarter turn a cubic, whose control points lie on the
    // tangents at k = 4/3 tan(step / 4) of the radius: within 0.03 % of it.
    int pieces = std::max(1, int(std::ceil(std::fabs(a1 - a0) / (PI / 2) - 1e-9)));
    double step = (a1 - a0) / pieces;
    double k = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < pieces; ++i) {
        double t0 = a0 + step * i, t1 = t0 + step;
        point p0 = centre + point{std::cos(t0), std::sin(t0)} * radius;
        point p3 = centre + point{std::cos(t1), std::sin(t1)} * radius;
        point d0{-std::sin(t0), std::cos(t0)}, d1{-std::sin(t1), std::cos(t1)};
        cubic_to(p, p0 + d0 * (k * radius), p3 - d1 * (k * radius), p3);
    }
}

namespace {

template <typename F> path mapped(const path& p, F f) {
    path out = p;
    for (segment& s : out.segs) {
        s.c1 = f(s.c1);
        s.c2 = f(s.c2);
        s.to = f(s.to);
    }
    return out;
}

// The cubic cut in halves until each piece is flat within the tolerance.
void flatten_cubic(std::vector<point>& out, point p0, point p1, point p2, point p3,
                   double tolerance, int depth) {
    // The control points' distance from the chord bounds the curve's.
    point d = p3 - p0;
    double l = length(d);
    auto off = [&](point q) {
        if (l == 0) return length(q - p0);
        return std::fabs((q.x - p0.x) * d.y - (q.y - p0.y) * d.x) / l;
    };
    if (depth >= 16 || std::max(off(p1), off(p2)) <= tolerance) {
        out.push_back(p3);
        return;
    }
    point a = lerp(p0, p1, 0.5), b = lerp(p1, p2, 0.5), c = lerp(p2, p3, 0.5);
    point ab = lerp(a, b, 0.5), bc = lerp(b, c, 0.5), m = lerp(ab, bc, 0.5);
    flatten_cubic(out, p0, a, ab, m, tolerance, depth + 1);
    flatten_cubic(out, m, bc, c, p3, tolerance, depth + 1);
}

} // namespace

path translated(const path& p, point by) {
    return mapped(p, [&](point a) { return a + by; });
}

path rotated(const path& p, point about, double radians) {
    double c = std::cos(radians), s = std::sin(radians);
    return mapped(p, [&](point a) {
        point d = a - about;
        return about + point{d.x * c - d.y * s, d.x * s + d.y * c};
    });
}

path scaled(const path& p, point about, double sx, double sy) {
    return mapped(p, [&](point a) {
        return point{about.x + (a.x - about.x) * sx, about.y + (a.y - about.y) * sy};
    });
}

path mirrored_x(const path& p, double axis_x) {
    return mapped(p, [&](point a) { return point{2 * axis_x - a.x, a.y}; });
}

path reversed(const path& p) {
    path out;
    out.even_odd = p.even_odd;
    size_t i = 0;
    while (i < p.segs.size()) {
        // One subpath: its points and the segments between them.
        size_t start = i;
        point first = p.segs[i].kind == SEG_MOVE ? p.segs[i].to : point{};
        if (p.segs[i].kind == SEG_MOVE) ++i;
        size_t end = i;
        while (end < p.segs.size() && p.segs[end].kind != SEG_MOVE && p.segs[end].kind != SEG_CLOSE)
            ++end;
        bool closed = end < p.segs.size() && p.segs[end].kind == SEG_CLOSE;
        point last = end > i ? p.segs[end - 1].to : first;
        move_to(out, last);
        for (size_t k = end; k-- > i;) {
            point from = k > i ? p.segs[k - 1].to : first;
            if (p.segs[k].kind == SEG_CUBIC)
                cubic_to(out, p.segs[k].c2, p.segs[k].c1, from);
            else
                line_to(out, from);
        }
        if (closed) close_path(out);
        i = closed ? end + 1 : end;
        if (i == start) ++i; // nothing consumed: a stray segment
    }
    return out;
}

std::vector<std::vector<point>> flatten(const path& p, double tolerance) {
    std::vector<std::vector<point>> out;
    point at{};
    for (const segment& s : p.segs) {
        switch (s.kind) {
        case SEG_MOVE: out.push_back({s.to}); break;
        case SEG_LINE:
            if (out.empty()) out.push_back({at});
            out.back().push_back(s.to);
            break;
        case SEG_CUBIC:
            if (out.empty()) out.push_back({at});
            flatten_cubic(out.back(), at, s.c1, s.c2, s.to, tolerance, 0);
            break;
        case SEG_CLOSE:
            if (!out.empty() && out.back().size() > 1 &&
                length(out.back().back() - out.back().front()) < 1e-9)
                out.back().pop_back();
            if (!out.empty()) at = out.back().front();
            continue;
        }
        at = s.to;
    }
    return out;
}

} // namespace vec
