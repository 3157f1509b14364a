// The charge art kept as curves, for the vector form of the pictures: path
// data as lines and cubic curves only (quadratics raised, arcs split into
// cubics of at most a quarter turn), so that every turning and mirroring is
// a map of points and every cut a split of curves, and written back as SVG
// path data.
#pragma once

#include <string>
#include <vector>

#include "raster.h"

namespace blz {

// The same subpaths with only LINE and CUBIC segments: a quadratic exactly,
// an arc to within a few parts in a million of its radius, an arc that is
// no arc as the line (or nothing) it draws.
std::vector<subpath> as_cubics(const std::vector<subpath>& in);

// Every point of the subpaths through f.
template <typename F> void map_subpaths(std::vector<subpath>& paths, F f) {
    for (subpath& sp : paths) {
        sp.start = f(sp.start);
        for (segment& s : sp.segments) {
            s.c1 = f(s.c1);
            s.c2 = f(s.c2);
            s.end = f(s.end);
        }
    }
}

// Which side of an axis-parallel line to keep: the points whose x (or y,
// when `vertical` is false) is at least `at` (or at most, when `below`).
struct half_plane {
    bool on_x = true; // the line is x = at; else y = at
    bool keep_less = false;
    double at = 0;
};

// The subpaths (lines and cubics) clipped to the half-plane, curves split
// where they cross the line. A closed subpath stays closed, its pieces
// joined along the line (as a polygon clipper joins them, so fills are
// right); an open one falls into its pieces, and so does a closed one when
// `lines` says the subpaths are stroked.
std::vector<subpath> clip(const std::vector<subpath>& paths, const half_plane& h,
                          bool lines = false);

// SVG path data of the subpaths (lines and cubics) with p mapped to
// p * scale + offset: absolute M, L, C and Z, two decimals at most.
std::string path_text(const std::vector<subpath>& paths, double scale, point offset);

} // namespace blz
