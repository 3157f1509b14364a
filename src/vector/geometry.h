// The plane geometry of the vector renderer: points, the box a shield (or a
// part of one) occupies, and paths made of straight and cubic segments, as
// SVG draws them. Paths are kept as data so that the same shape can be
// written into a document, flattened into polygons for tests, and turned or
// moved without knowing what it shows.
//
// Coordinates are SVG's: x to the right, y downwards. A whole shield is the
// box (0, 0) - (SHIELD_WIDTH, SHIELD_HEIGHT), 1000 by 1175 units, the
// screen's shield area of 280 x 240 pixels at their true proportions (a
// pixel of the 640 x 350 screen shown at 4:3 is 1.3714 times as tall as it is
// wide: 240 x 1.3714 / 280 x 1000 = 1175).
#pragma once

#include <vector>

namespace vec {

constexpr double SHIELD_WIDTH = 1000.0;
constexpr double SHIELD_HEIGHT = 1175.0;
constexpr double PI = 3.14159265358979323846;

struct point {
    double x = 0;
    double y = 0;
};

inline point operator+(point a, point b) {
    return {a.x + b.x, a.y + b.y};
}
inline point operator-(point a, point b) {
    return {a.x - b.x, a.y - b.y};
}
inline point operator*(point a, double k) {
    return {a.x * k, a.y * k};
}
double length(point a);
point unit(point a); // a / |a|, or (0, 0) for a point at the origin
point lerp(point a, point b, double t);

// The rectangle a shield, a quarter of a marshalled coat or an ordinary's
// own space occupies; every shape is built from one.
struct box {
    double x = 0;
    double y = 0;
    double w = SHIELD_WIDTH;
    double h = SHIELD_HEIGHT;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    point at(double fx, double fy) const {
        return {x + fx * w, y + fy * h};
    } // fractions of the box
    point centre() const { return at(0.5, 0.5); }
};

enum segment_kind { SEG_MOVE, SEG_LINE, SEG_CUBIC, SEG_CLOSE };

// One drawing command; c1 and c2 are the control points of a cubic, `to`
// the end point (unused by SEG_CLOSE).
struct segment {
    segment_kind kind = SEG_LINE;
    point c1{};
    point c2{};
    point to{};
};

// A path: one or more subpaths, each opened by SEG_MOVE. Closed regions end
// each subpath with SEG_CLOSE; a region with holes (a bordure, a voided
// ordinary) holds the holes as further subpaths and is filled even-odd.
struct path {
    std::vector<segment> segs;
    bool even_odd = false;
};

void move_to(path& p, point to);
void line_to(path& p, point to);
void cubic_to(path& p, point c1, point c2, point to);
void close_path(path& p);
point current_point(const path& p);     // the end of the last segment, (0, 0) when empty
void append(path& p, const path& more); // the subpaths of `more` after those of p

// A closed polygon of a box's corners, clockwise on the screen.
path rectangle(box b);
path polygon(const std::vector<point>& corners);
path circle(point centre, double radius);
// A circular arc about `centre` from angle a0 to a1 (radians, SVG's
// clockwise-positive angles), as cubics, appended from the current point,
// which should lie on it.
void arc_to(path& p, point centre, double radius, double a0, double a1);

// The same path moved, turned about a point, or scaled about a point.
path translated(const path& p, point by);
path rotated(const path& p, point about, double radians);
path scaled(const path& p, point about, double sx, double sy);
path mirrored_x(const path& p, double axis_x); // left to right about x = axis_x
// The same path drawn the other way round, subpath by subpath: a hole in a
// region filled by the non-zero rule goes round against the region.
path reversed(const path& p);

// Each subpath as a polygon, its cubics cut into straight pieces no more
// than `tolerance` units from the curve; a closed subpath's last point is not
// repeated.
std::vector<std::vector<point>> flatten(const path& p, double tolerance = 0.25);

} // namespace vec
