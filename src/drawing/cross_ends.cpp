// Each arm is drawn in a frame of its own, pointing away from the centre:
// u across the arm (negative to its left), v out along it, in square units
// that the shield's tall pixels turn into fewer rows on the upright arms. An
// arm is its shaft and the end of its form, each piece a convex polygon
// filled through the edge list, or a roundel.
#include "drawing/cross_ends.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "drawing/picture.h"
#include "drawing/shapes.h"

namespace {

// The shield's pixels are taller than wide: a row covers 4/3 of a column.
constexpr double ROW = 0.75;
constexpr double SHAFT = 20;    // half the breadth of an arm
constexpr double UPRIGHT = 148; // reach of the upper and lower arms, square units
constexpr double ACROSS = 130;  // reach of the side arms

struct uv {
    double u, v;
};

// One arm: its direction and reach.
struct arm {
    int dx, dy; // the unit step out along it, in shield axes
    double reach;
};

constexpr arm ARMS[4] = {{0, -1, UPRIGHT}, {1, 0, ACROSS}, {0, 1, UPRIGHT}, {-1, 0, ACROSS}};

struct pixel {
    int x, y;
};

pixel at(const arm& a, uv p) {
    double cx = geometry.width_half, cy = geometry.height_half;
    // Across the arm is the arm's direction turned a quarter to the right.
    double x = cx + a.dx * p.v - a.dy * p.u;
    double y = cy + (a.dy * p.v + a.dx * p.u) * ROW;
    return {int(std::lround(x)), int(std::lround(y))};
}

// A convex polygon of the arm's frame, filled row by row between its
// leftmost and rightmost crossing at the row's middle.
void polygon(const arm& a, std::initializer_list<uv> corners) {
    constexpr int MAX_CORNERS = 8;
    pixel p[MAX_CORNERS] = {};
    int n = 0;
    for (uv c : corners)
        if (n < MAX_CORNERS) p[n++] = at(a, c);
    int top = p[0].y, bottom = p[0].y;
    for (int i = 1; i < n; ++i) top = std::min(top, p[i].y), bottom = std::max(bottom, p[i].y);
    for (int y = std::max(top, 0); y <= bottom && y <= geometry.shield_height; ++y) {
        double mid = y + 0.5, left = 1e9, right = -1e9;
        for (int i = 0; i < n; ++i) {
            pixel s = p[i], e = p[(i + 1) % n];
            if ((s.y <= mid) == (e.y <= mid)) continue;
            double x = s.x + (mid - s.y) * (e.x - s.x) / double(e.y - s.y);
            left = std::min(left, x), right = std::max(right, x);
        }
        if (left > right) continue;
        paint_span(int(std::lround(left)), y, int(std::lround(right)));
    }
}

void roundel(const arm& a, uv centre, double radius) {
    pixel p = at(a, centre);
    draw_roundel(p.x, p.y, int(std::lround(radius)));
}

void shaft(const arm& a, double to) {
    polygon(a, {{-SHAFT, 0}, {SHAFT, 0}, {SHAFT, to}, {-SHAFT, to}});
}

// A curling band along the points of `line` (its left side; the right is
// mirrored), `width` across at its start, tapering to a third at its tip.
template <size_t N> void curl(const arm& a, const uv (&line)[N], double width) {
    static_assert(N >= 2);
    for (int side = -1; side <= 1; side += 2)
        for (size_t i = 0; i + 1 < N; ++i) {
            uv p = line[i], q = line[i + 1];
            double du = q.u - p.u, dv = q.v - p.v, len = std::sqrt(du * du + dv * dv);
            if (len == 0) continue;
            double nu = -dv / len, nv = du / len; // across the band
            double w0 = width * (1 - 0.66 * double(i) / double(N - 1)) / 2;
            double w1 = width * (1 - 0.66 * double(i + 1) / double(N - 1)) / 2;
            // Each piece overlaps the next by a little, so that no row
            // between two pieces is left out.
            double eu = du / len, ev = dv / len;
            uv c[4] = {{p.u + nu * w0 - eu, p.v + nv * w0 - ev},
                       {q.u + nu * w1 + eu, q.v + nv * w1 + ev},
                       {q.u - nu * w1 + eu, q.v - nv * w1 + ev},
                       {p.u - nu * w0 - eu, p.v - nv * w0 - ev}};
            for (uv& k : c) k.u *= side;
            polygon(a, {c[0], c[1], c[2], c[3]});
        }
}

// The fleur at an arm's end: a tie across it, a pointed middle leaf and two
// leaves curling outward and back.
void flory_end(const arm& a, double R) {
    shaft(a, R - 30);
    polygon(a, {{-26, R - 40}, {26, R - 40}, {26, R - 28}, {-26, R - 28}});
    polygon(a, {{-9, R - 28}, {9, R - 28}, {12, R - 16}, {0, R}, {-12, R - 16}});
    const uv leaf[] = {{-6, R - 32},  {-16, R - 14}, {-28, R - 8},
                       {-38, R - 12}, {-42, R - 22}, {-40, R - 34}};
    curl(a, leaf, 15);
}

// Two horns curling back, as the ends of a millrind.
void moline_end(const arm& a, double R) {
    shaft(a, R - 24);
    const uv horn[] = {{-6, R - 28}, {-14, R - 14}, {-26, R - 6},
                       {-38, R - 8}, {-44, R - 18}, {-42, R - 32}};
    curl(a, horn, 22);
}

void pattee_end(const arm& a, double R) {
    polygon(a, {{-10, 0}, {10, 0}, {36, R}, {-36, R}});
}

void botonny_end(const arm& a, double R) {
    shaft(a, R - 16);
    roundel(a, {0, R - 12}, 12);
    roundel(a, {-15, R - 28}, 12);
    roundel(a, {15, R - 28}, 12);
}

void crosslet_end(const arm& a, double R) {
    shaft(a, R);
    polygon(a, {{-36, R - 48}, {36, R - 48}, {36, R - 30}, {-36, R - 30}});
}

void potent_end(const arm& a, double R) {
    shaft(a, R);
    polygon(a, {{-36, R - 18}, {36, R - 18}, {36, R}, {-36, R}});
}

void pointed_foot(const arm& a, double R) {
    shaft(a, R - 60);
    polygon(a, {{-SHAFT, R - 60}, {SHAFT, R - 60}, {0, R}});
}

} // namespace

void draw_cross_ends(double shrink) {
    int form = ega.now.cross_ends;
    for (int i = 0; i < 4; ++i) {
        arm a = ARMS[i];
        a.reach /= shrink;
        if (i == 2 && ega.now.cross_fitchy) {
            pointed_foot(a, a.reach);
            continue;
        }
        switch (form) {
        case 1: crosslet_end(a, a.reach); break;
        case 2: pattee_end(a, a.reach); break;
        case 3: moline_end(a, a.reach); break;
        case 4: flory_end(a, a.reach); break;
        case 7: botonny_end(a, a.reach); break;
        case 9: potent_end(a, a.reach); break;
        default: shaft(a, a.reach); break;
        }
    }
}
