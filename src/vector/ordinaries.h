// The ordinaries and the divisions of the field, in heraldic proportion, as
// closed regions whose edges are lines of partition. Everything is built in
// a box (the whole shield, or a part of one: a quarter of a marshalled coat
// uses the same code) and reaches to the box's edges or past them; the
// renderer clips it to the shield's outline.
//
// Proportions, as fractions of the box's width W (the shield's height is
// 1.175 W): fess, pale and bend 0.3 W across; cross, saltire and chevron
// 0.25 W; chief W/3 deep; base 0.3 W; bordure W/8; orle W/16, W/8 in from
// the edge; canton W/3 square; quarter half the width and half the height.
// The fess point, where the cross and the saltire meet, is the box's centre.
// The bend runs from the dexter chief corner through the fess point.
// Diminutives and bars share the middle seven tenths of the field with the
// field between them: n of them are each 0.7 / (2n) of it across.
#pragma once

#include <vector>

#include "coat/coat.h"
#include "vector/geometry.h"
#include "vector/lines.h"
#include "vector/shield.h"

namespace vec {

// Shapes the blazon model names outside its ordinary codes: the quarter,
// pallets and the fret are placed by name, bendy sinister and lozengy are
// fields of pieces, bendlets sinister and piles are several ordinaries.
// They follow the ORDINARY_* codes of the model.
constexpr int SHAPE_QUARTER = ORDINARY_COUNT;
constexpr int SHAPE_PALLETS = ORDINARY_COUNT + 1;
constexpr int SHAPE_FRET = ORDINARY_COUNT + 2;
constexpr int SHAPE_BENDY_SINISTER = ORDINARY_COUNT + 3;
constexpr int SHAPE_LOZENGY = ORDINARY_COUNT + 4;
constexpr int SHAPE_BENDLETS_SINISTER = ORDINARY_COUNT + 5; // along the sinister diagonal
constexpr int SHAPE_PILES = ORDINARY_COUNT + 6;             // side by side from the chief

// What to build. `type` is an ORDINARY_* code or one of the SHAPE_* above;
// `line` a LINE_* code (gamel makes a fess or each bar a pair of narrow
// bars, a bar gemel); `count` the number of bars, pallets, bendlets,
// chevronels or label points, of pieces of a field (barry of 6), or 1 and 2
// for cotised and double cotised; `variant` VARIANT_PLAIN, VARIANT_VOIDED
// (only the outline, as a region with a hole) or VARIANT_FIMBRIATED (a
// narrow edge in a second tincture round it).
struct shape_request {
    int type = 0;
    int line = -1;
    int count = 0; // 0: the shape's usual number (two bars, three points, barry of eight)
    int variant = 0;
    shield_shape shield = SHIELD_HEATER; // the bordure and orle follow the shield's outline
    bool plain = false; // a bend neither charged nor cotised: drawn a fifth of the width across
    // A cross, saltire or chevron: its breadth, of the usual one (a cross
    // on a cross is narrower), and the share of the way to the edges its
    // arms reach (below 1 when couped; a cross's and a saltire's).
    double breadth = 1;
    double reach = 1;
    // A bend, bend sinister, fess or pale drawn on the canton: within the
    // canton's square, a quarter of its breadth on the field.
    bool on_canton = false;
    // Bands of `type` (a bend, bend sinister, fess or pale), `count` of
    // them, lying on this ordinary (a pale, a chief, a fess: "on a pale
    // three bendlets"), cut by its edges; ORDINARY_NONE across the field.
    int on_ordinary = ORDINARY_NONE;
    double band_half = 0; // their half breadth, of the shield's width
};

// The half breadths of a bend, of the width: charged or cotised, and plain
// (a plain bend between charges leaves them room).
constexpr double BEND_HALF = 0.15;
constexpr double BEND_PLAIN_HALF = 0.1;
// The canton, of the width and of the height: as the screen draws it (70
// of 280 columns, 60 of 240 rows), a quarter each way.
constexpr double CANTON_ACROSS = 0.25;
constexpr double CANTON_DOWN = 0.25;

// Bendlets spread across this share of the width, each half a bend's
// breadth across.
constexpr double BENDLETS_SPAN = 0.6;
// Two bendlets stand further apart, with room between them for the charges
// that so often lie there.
constexpr double BENDLETS_PAIR_SPAN = 0.8;

// A region in one tincture: the ordinary's own (PIECE_BODY) or its
// fimbriation (PIECE_EDGE), which comes first and lies under the body.
enum piece_role { PIECE_BODY, PIECE_EDGE };

struct piece {
    path shape;
    piece_role role = PIECE_BODY;
    // When not empty, the lines to outline in place of the shape's own
    // outline: a crossing of the fret shows the edges of the band that lies
    // over and hides those of the band under it.
    path edges;
};

// The ordinary in its tincture (and its fimbriation), in the order drawn
// (a fret ends with its crossings, drawn over it, so that its bands are
// interlaced, over and under in turn). A code with no shape
// of its own (a field of pieces, a fusil, which is a charge) gives nothing.
std::vector<piece> ordinary_shape(const shape_request& request, box b);

// The field divided per the ordinary, or into pieces: the region of the
// second tincture (the field itself is the first). Per fess, per bend, per
// bend sinister, per pale, per chevron, quarterly (the cross), per saltire,
// and gyronny, barry, paly, bendy, bendy sinister, chevronny, chequy and
// lozengy of `count` pieces. Other codes give an empty path.
path division_shape(const shape_request& request, box b);

// The cotises of a fess, bend, bend sinister, pale or chevron: one narrow
// band each side (count 1), or two (count 2, double cotised), drawn in the
// line given. Other ordinaries give an empty path.
path cotise_shape(int ordinary, int count, int line, box b);

// The line of partition along a polyline (the inner edge of a bordure, a
// flaunch's curve), its repeats fitted to the polyline's whole length.
void line_along(path& p, const std::vector<point>& polyline, const line_spec& line);

} // namespace vec
