// Several ordinaries of a kind (the coat's PAINT_SEVERAL turns) as the
// vector shapes that draw them in numbers: pales and pallets as pallets,
// fesses, bars and barrulets as bars, bends and bendlets as bendlets,
// bends sinister and bendlets sinister as bendlets sinister, chevrons and
// chevronels as chevronels, each of them `count` across the middle of the
// field; piles side by side from the chief; one cross, saltire or
// chevron of a breadth and reach of its own (one on a cross or a chevron,
// one couped); and one bend,
// bend sinister, fess or pale on the canton (its turn's field reduced by
// charge.scale: the only part the screen draws them in); and bands on a
// pale, a chief or a fess (charge.scale 0, the ordinary in the turn's
// `ordinary`).
#pragma once

#include "coat/coat.h"
#include "vector/ordinaries.h"
#include "vector/shield.h"

namespace vec {

// The screen's breadth of the cross and the saltire, in shield pixels: a
// several turn's band_width is measured against it.
constexpr int CROSS_BREADTH_PIXELS = 70;
// The screen chevron's breadth square to its arms, in shield pixels.
constexpr int CHEVRON_BREADTH_PIXELS = 53;

// Fills in the request's type, count and line for the turn; false when no
// vector shape draws that kind in numbers.
inline bool several_request(const coat_paint& p, shape_request& r) {
    bool band = p.arg == ORDINARY_BEND || p.arg == ORDINARY_BEND_SINISTER ||
                p.arg == ORDINARY_FESS || p.arg == ORDINARY_PALE;
    if (band && p.charge.scale == 0) { // on the ordinary the turn names
        r.type = p.arg;
        r.count = p.count;
        r.on_ordinary = p.ordinary;
        r.band_half = 0.8 * p.band_width /
                      EGA_SHIELD_WIDTH; // broader than the screen's, as the ordinaries are
        return true;
    }
    if (band && p.charge.scale > 1) { // one, in the field reduced to the canton
        r.type = p.arg;
        r.on_canton = true;
        return true;
    }
    if (p.arg == ORDINARY_CHEVRON && p.count == 1 && p.charge.y != EGA_SHIELD_HEIGHT / 2) {
        // One on a chevron, along its middle: the chevron narrower.
        r.type = ORDINARY_CHEVRON;
        r.breadth = p.band_width / double(CHEVRON_BREADTH_PIXELS);
        r.line = p.group_line;
        return true;
    }
    switch (p.arg) {
    case ORDINARY_PALE: r.type = SHAPE_PALLETS; break;
    case ORDINARY_FESS: r.type = ORDINARY_BARS; break;
    case ORDINARY_BEND: r.type = ORDINARY_BENDLET; break;
    case ORDINARY_BEND_SINISTER: r.type = SHAPE_BENDLETS_SINISTER; break;
    case ORDINARY_PILE: r.type = SHAPE_PILES; break;
    case ORDINARY_CHEVRON: r.type = ORDINARY_CHEVRONNELS; break;
    case ORDINARY_CROSS:
    case ORDINARY_SALTIRE:
        // One, of its own breadth (of the ordinary's) and reach.
        r.type = p.arg;
        r.breadth = p.band_width > 0 ? p.band_width / double(CROSS_BREADTH_PIXELS) : 1;
        r.reach = p.charge.scale > 1 ? 1 / p.charge.scale : 1;
        r.line = p.group_line;
        return true;
    default: return false;
    }
    r.count = p.count;
    r.line = p.group_line;
    return true;
}

} // namespace vec
