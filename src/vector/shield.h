// The shield: its outline, the clip path that keeps a coat inside it, and
// the map from the screen's shield pixels (where the coat model places the
// charges) into the vector coordinates of geometry.h.
//
// The heater is the shield of the heraldic artists: straight sides down to
// a little below a quarter of its height, then two arcs of a radius equal to
// the shield's width, each centred on the opposite side, meeting in the
// point at the base. The rectangle is the screen's shield area.
#pragma once

#include <string>

#include "vector/geometry.h"
#include "vector/svg.h"

namespace vec {

enum shield_shape { SHIELD_HEATER, SHIELD_RECTANGLE };

constexpr int EGA_SHIELD_WIDTH = 280;  // the screen's shield area, pixels
constexpr int EGA_SHIELD_HEIGHT = 240; // (x 0..280, y 0..240)

// The outline of the shield filling the box, clockwise from the dexter
// chief corner (the top left as one looks at it).
path shield_outline(shield_shape shape, box b = {});

// A point of the screen's shield area (pixel coordinates, as the coat model
// places charges) in the box; the box stands for the whole area, so the
// pixels' aspect is the box's: 280 pixels across its width, 240 down its height.
point ega_to_vector(double px, double py, box b = {});
// A length across the screen's shield area (pixels) in units of the box.
double ega_width_to_vector(double pixels, box b = {});

// <clipPath id="ID"> holding the shield's outline.
svg_element shield_clip_path(const std::string& id, shield_shape shape, box b = {});

// The shape's name as the sheet and the command line say it: "heater",
// "rectangle"; shield_shape_named returns false for any other name.
const char* shield_shape_name(shield_shape shape);
bool shield_shape_named(const std::string& name, shield_shape& shape);

} // namespace vec
