// A small rasterizer for charge art: SVG path data (M L H V C S Q T A Z, in
// absolute and relative form) is flattened into closed contours and filled
// by the nonzero rule, or stroked with round ends, into a grid of pixels.
// A pixel is inside when its centre is; x and y have scales of their own,
// since a screen pixel is about 1.37 times as tall as it is wide.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace blz {

struct point {
    double x, y;
};

// One subpath after flattening: a polyline, closed for filling.
using contour = std::vector<point>;

// One piece of a subpath as the path data gave it, its points absolute
// (relative and smooth forms resolved).
struct segment {
    enum kind_t : uint8_t { LINE, QUADRATIC, CUBIC, ARC } kind = LINE;
    point c1{0, 0}, c2{0, 0}; // control points: c1 of a quadratic, c1 and c2 of a cubic
    point end{0, 0};
    double rx = 0, ry = 0, rotation = 0; // of an arc: radii, x-axis rotation in degrees
    bool large = false, sweep = false;   // of an arc: its flags
};

// A subpath: where it starts, its pieces, and whether Z closed it.
struct subpath {
    point start{0, 0};
    std::vector<segment> segments;
    bool closed = false;
};

// Parses path data into subpaths. Returns false, with a message, when the
// data does not parse; a path that does parse but draws nothing is fine.
bool parse_path_data(const std::string& data, std::vector<subpath>& out, std::string* error);

// Subpaths as contours: curves and arcs flattened finely enough for
// pictures of a few hundred pixels. A subpath of a lone move is dropped.
std::vector<contour> flatten(const std::vector<subpath>& paths);

// parse_path_data and flatten in one, the contours added to `out`.
bool parse_path(const std::string& data, std::vector<contour>& out, std::string* error);

// An arc of a subpath in centre form: point(angle) for angles from theta1
// through theta1 + delta (radians, delta signed by the sweep).
struct arc_centre {
    point centre{0, 0};
    double rx = 0, ry = 0, cos_phi = 1, sin_phi = 0;
    double theta1 = 0, delta = 0;
    point at(double angle) const;
};

// The centre form of the arc `s` drawn from p0, radii grown as SVG grows
// them when too small; false when the arc is no arc (it ends where it
// starts, or a radius is 0).
bool arc_centre_form(point p0, const segment& s, arc_centre& out);

// Source units to pixels: pixel = source * scale + offset, per axis.
struct transform {
    double scale_x = 1, scale_y = 1;
    double offset_x = 0, offset_y = 0;
    point apply(point p) const { return {p.x * scale_x + offset_x, p.y * scale_y + offset_y}; }
};

// One byte a pixel, 0 or 1, rows top to bottom.
struct bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    bitmap() = default;
    bitmap(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h), 0) {}
    uint8_t get(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : pixels[size_t(y) * width + x];
    }
    void set(int x, int y, uint8_t v) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * width + x] = v;
    }
};

// A bitmap as text, a line a row: '#' set, '.' clear. For people: the dump
// of a picture, the messages of failed tests.
std::string bitmap_text(const bitmap& bm);

// Sets every pixel whose centre the contours enclose by the nonzero rule
// (or, when `even_odd`, by the even-odd rule) to `value` (1 fills, 0 cuts).
void fill_nonzero(bitmap& bm, const std::vector<contour>& contours, const transform& t,
                  uint8_t value, bool even_odd = false);

// Sets every pixel whose centre lies within half of `width` (source units)
// of the contours' polylines (open: a closed contour repeats its first
// point) to `value`.
void stroke(bitmap& bm, const std::vector<contour>& contours, const transform& t, double width,
            uint8_t value);

// The bounding box of the contours' points, in source units; false when
// there is none.
bool bounds(const std::vector<contour>& contours, point& min, point& max);

} // namespace blz
