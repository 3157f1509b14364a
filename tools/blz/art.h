// Charge art: the drawings the pictures are made from, and how one is
// fitted into a picture.
//
// An art file holds one drawing as layers painted in order, one a line (a
// line that begins with a blank continues the one before; # starts a
// comment line):
//
//   box X0 Y0 X1 Y1      the frame the drawing is fitted by (default: the
//                        bounds of what the layers cover)
//   fill PATH            paints what PATH encloses (nonzero rule)
//   evenodd PATH         the same by the even-odd rule
//   cut PATH             clears what PATH encloses
//   stroke W PATH        paints a line W source units wide along PATH
//   cutstroke W PATH     clears such a line
//
// PATH is SVG path data. The icons taken from the icon packages arrive as
// the same structure, one fill layer for each of their paths.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "picture_files.h"
#include "raster.h"
#include "vector/charges.h"

namespace blz {

// The screen's pixel aspect: a pixel is this many times as tall as wide, so
// art is squashed by it vertically.
constexpr double PIXEL_ASPECT = 1.37;

struct layer {
    enum kind_t { FILL, EVEN_ODD, CUT, STROKE, CUT_STROKE } kind = FILL;
    double width = 0;              // of strokes, in source units
    std::vector<contour> contours; // flattened, for the pictures
    std::vector<subpath> paths;    // the same as lines and cubics, for the vector form
};

struct art {
    std::vector<layer> layers;
    bool has_box = false;
    point box_min{0, 0}, box_max{0, 0};
};

// Parses the text of an art file.
bool parse_art(const std::string& text, art& out, std::string* error);

// The frame a drawing is fitted by, unturned: its box, else the bounds of
// what its layers paint. False when it covers nothing.
bool art_frame(const art& a, point& min, point& max);

// The icons extracted from the icon packages, by "set:name". The extract
// file holds, for each icon, a line "icon SET:NAME WIDTH HEIGHT" and then one
// line "path D" or "evenodd D" for each of its paths.
bool load_icons(const std::string& text, std::map<std::string, art>& out, std::string* error);

// How a drawing is turned into a picture.
struct fit_options {
    bool flip = false;     // mirror left to right
    int rotate = 0;        // quarter turns clockwise, 0..3
    int max_width = 120;   // pixels across
    int max_rows = 110;    // pixel rows, the blank last row not counted
    bool has_crop = false; // fit by this source rectangle instead of the box
    point crop_min{0, 0}, crop_max{0, 0};
    int grow = 0;         // pixels added around every painted pixel
    bool pair = false;    // add a mirror image joined at the right edge (wings conjoined)
    bool has_cut = false; // keep only the drawing right of cut_x (source units), before
    double cut_x = 0;     // turning: with flip and pair, a half mirrored into a whole
};

// Renders a drawing into a one-bit charge picture: as large as the limits
// allow with the screen's aspect, centred in whole bytes across, with a
// blank last row and at most MAX_PICTURE_BYTES of bitmap.
bool render_picture(const art& a, const fit_options& o, bitmap& out, std::string* error);

// Where a picture's pixels fall: source units to pixels, and the picture's
// size. render_picture draws with it.
struct picture_fit {
    transform t;
    int width = 0, rows = 0; // the bitmap, its blank last row counted
};

// How render_picture fits the drawing (turned as `o` asks) into a picture.
bool fit_picture(const art& a, const fit_options& o, picture_fit& out, std::string* error);

// The vector form of the picture render_picture makes: the same drawing,
// turned, mirrored, paired, cut and cropped the same way, in true
// proportions, its frame mapped onto a box whose larger side is
// CHARGE_BOX_SIZE units. Names are left for the caller to fill.
bool vector_picture(const art& a, const fit_options& o, charge_drawing& out, std::string* error);

// The map from the vector form's units to the pixels of the picture
// render_picture makes of the same drawing: for comparing the two.
bool vector_to_picture(const art& a, const fit_options& o, transform& out, std::string* error);

// Renders a drawing into a colour picture of exactly width x height: the
// drawing in `body` with its cut details and a one-pixel outline in
// `outline`, on `ground`.
bool render_colour(const art& a, const fit_options& o, int width, int height, uint8_t body,
                   uint8_t outline, uint8_t ground, colour_image& out, std::string* error);

} // namespace blz
