// The shield's outline and the map from screen pixels.
#include "vector/shield.h"

#include <cmath>

namespace vec {

path shield_outline(shield_shape shape, box b) {
    if (shape == SHIELD_RECTANGLE) return rectangle(b);
    // Drawn on the whole shield (1000 x 1175) and scaled into the box. The
    // arcs have the width as radius; from the top of the arcs (at `side`)
    // to the point is sqrt(3)/2 of the width, so the sides are straight for
    // 1175 - 866 = 309 units.
    const double w = SHIELD_WIDTH, h = SHIELD_HEIGHT;
    const double side = h - w * std::sqrt(3.0) / 2;
    path p;
    move_to(p, {0, 0});
    line_to(p, {w, 0});
    line_to(p, {w, side});
    // The sinister arc, centred on the dexter side: from angle 0 (due
    // right of its centre) clockwise on the screen to 60 degrees.
    arc_to(p, {0, side}, w, 0, PI / 3);
    // The dexter arc, centred on the sinister side: from 120 to 180 degrees.
    arc_to(p, {w, side}, w, 2 * PI / 3, PI);
    close_path(p);
    path out = scaled(p, {0, 0}, b.w / w, b.h / h);
    return translated(out, {b.x, b.y});
}

point ega_to_vector(double px, double py, box b) {
    return {b.x + px * b.w / EGA_SHIELD_WIDTH, b.y + py * b.h / EGA_SHIELD_HEIGHT};
}

double ega_width_to_vector(double pixels, box b) {
    return pixels * b.w / EGA_SHIELD_WIDTH;
}

svg_element shield_clip_path(const std::string& id, shield_shape shape, box b) {
    svg_element clip{"clipPath", {}, {}, {}};
    set(clip, "id", svg_id(id));
    add(clip, svg_path(shield_outline(shape, b)));
    return clip;
}

const char* shield_shape_name(shield_shape shape) {
    return shape == SHIELD_RECTANGLE ? "rectangle" : "heater";
}

bool shield_shape_named(const std::string& name, shield_shape& shape) {
    if (name == "heater")
        shape = SHIELD_HEATER;
    else if (name == "rectangle")
        shape = SHIELD_RECTANGLE;
    else
        return false;
    return true;
}

} // namespace vec
