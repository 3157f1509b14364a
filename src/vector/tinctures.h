// The tinctures in heraldic colours, and the furs, chequy and the semés as
// SVG patterns drawn in vector form: ermine spots, vair bells, drops,
// billets and bezants. Every tincture code of the blazon model has a fill.
//
// A fill is the value of a `fill` attribute: a colour ("#fcdd09") or a
// reference to a pattern ("url(#ermine)"), which tincture_fill adds to the
// document's <defs> the first time it is asked for. Patterns are laid out
// from the field's box, so that chequy starts with a whole square of the
// first tincture in the dexter chief corner, and sized by its width, so
// that a quarter of a marshalled coat gets furs of its own scale.
#pragma once

#include <string>

#include "vector/geometry.h"
#include "vector/svg.h"

namespace vec {

// What a fill is drawn for: the field's box, the two tinctures that vairé,
// chequy and the semés are made of (first the ground), and for
// counterchanging the division of the field whose tinctures are swapped
// (nullptr: per pale).
struct fill_context {
    box field{};
    int first = 1;  // TINCTURE_ARGENT
    int second = 3; // TINCTURE_AZURE
    const path* division = nullptr;
};

// The colour of a plain tincture (or, argent, gules, azure, sable, vert,
// purpure, and brown for "proper" browns), as heraldic artists paint them.
// A fur or a pattern gives its ground's colour; a code outside the tables
// (-1 when none was named) gives Or, as the screen shows it.
std::string heraldic_colour(int tincture);

// The tincture's name for ids and labels ("or", "ermine", "vaire", "brown").
std::string tincture_label(int tincture);

// The fill for a tincture code, adding to `defs` what it refers to.
std::string tincture_fill(svg_element& defs, int tincture, const fill_context& context);

// The ermine spot (three dots over a tail with three points), `size` units
// tall, centred on the point: the fur's motif, also an ermine spot charge.
path ermine_spot(point centre, double size);

// The region of a lattice's second tincture over box b (PATTERN_LOZENGY,
// _FUSILY, _MASCULY: the lozenges, fusils or mascles between those of the
// ground; PATTERN_FRETTY: the fret's bands, along both diagonals of the
// box), `unit` units to the screen's pixel across, so that the lattice has
// the screen's cells. Other codes give an empty path.
path lattice_region(int pattern, box b, double unit);
// The stripes of PATTERN_PALY, _BARRY or _BENDY, `pieces` of them across
// the whole shield (not box b), the odd ones: the second tincture's region.
path stripes_region(int pattern, int pieces);

} // namespace vec
