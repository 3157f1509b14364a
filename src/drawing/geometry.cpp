#include "drawing/geometry.h"

#include <cmath>

#include "platform/graphics.h"

geometry_state geometry = {24, 105, 280, 240, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40.0, 0.0, 0.0};

void compute_geometry() {
    geometry.width_half = int16_t(geometry.shield_width / 2);
    geometry.width_third = int16_t(geometry.shield_width / 3);
    geometry.width_quarter = int16_t(geometry.shield_width / 4);
    geometry.width_fifth = int16_t(geometry.shield_width / 5);
    geometry.width_sixth = int16_t(geometry.shield_width / 6);
    geometry.height_half = int16_t(geometry.shield_height / 2);
    geometry.height_third = int16_t(geometry.shield_height / 3);
    geometry.height_quarter = int16_t(geometry.shield_height / 4);
    geometry.height_fifth = int16_t(geometry.shield_height / 5);
    geometry.height_sixth = int16_t(geometry.shield_height / 6);
    // The degree factor is 3.14159 / 180, not the exact pi / 180: the tilt
    // of bendwise charges has always been drawn with it.
    geometry.tilt_angle = 40.0 * 0.01745327777777778;
    geometry.tilt_cos = std::cos(geometry.tilt_angle);
    geometry.tilt_sin = std::sin(geometry.tilt_angle);
}

void set_shield_viewport() {
    setviewport(geometry.shield_left, geometry.shield_top,
                geometry.shield_left + geometry.shield_width,
                geometry.shield_top + geometry.shield_height, 1);
}
