// Which points a region covers, worked out in the test from the region's
// flattened outline (the non-zero rule, or even-odd where the path says),
// so that the geometry tests do not trust the code they test.
#pragma once

#include <vector>

#include "vector/geometry.h"

inline bool covers(const vec::path& p, vec::point q) {
    int winding = 0, crossings = 0;
    for (const std::vector<vec::point>& poly : vec::flatten(p, 0.2)) {
        size_t n = poly.size();
        for (size_t i = 0; i < n; ++i) {
            vec::point a = poly[i], b = poly[(i + 1) % n];
            // An edge that crosses the ray from q to the right.
            if ((a.y <= q.y) != (b.y <= q.y)) {
                double x = a.x + (q.y - a.y) / (b.y - a.y) * (b.x - a.x);
                if (x > q.x) {
                    ++crossings;
                    winding += b.y > a.y ? 1 : -1;
                }
            }
        }
    }
    return p.even_odd ? crossings % 2 == 1 : winding != 0;
}

// Twice the signed area of the flattened subpaths: positive when they go
// round clockwise on the screen (y downwards).
inline double signed_area(const vec::path& p) {
    double sum = 0;
    for (const std::vector<vec::point>& poly : vec::flatten(p, 0.2))
        for (size_t i = 0; i < poly.size(); ++i) {
            vec::point a = poly[i], b = poly[(i + 1) % poly.size()];
            sum += a.x * b.y - b.x * a.y;
        }
    return sum;
}
