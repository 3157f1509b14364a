// The few steps every ordinary drawer is made of: switching the current
// group's tincture, painting the whole shield, and filling an area bounded
// by straight segments through the edge list.
#pragma once

#include <initializer_list>

#include "drawing/geometry.h"
#include "drawing/paint.h"
#include "drawing/raster.h"

struct segment {
    int x1, y1, x2, y2;
};

// Makes `tincture` the current group's tincture: what the next paints use.
inline void set_tincture(int tincture) {
    ega.now.tincture = int16_t(tincture);
}

// Paints every row of the shield area, 0..240, from x 0 to 280.
inline void paint_all() {
    for (int y = 0; y <= geometry.shield_height; ++y) paint_span(0, y, geometry.shield_width);
}

// Fills, row by row, the area between the segments' crossings.
inline void fill(std::initializer_list<segment> segments) {
    edge_list_reset();
    for (const segment& s : segments) edge_list_add_line(s.x1, s.y1, s.x2, s.y2);
    edge_list_fill();
}
