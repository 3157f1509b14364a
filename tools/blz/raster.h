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

// Parses path data into contours (curves and arcs flattened finely enough
// for pictures of a few hundred pixels). Returns false, with a message, when
// the data does not parse; a path that does parse but draws nothing is fine.
bool parse_path(const std::string& data, std::vector<contour>& out, std::string* error);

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
