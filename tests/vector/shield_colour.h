// The colour of a rendered shield at a point given in shield units, for
// tests that read the vector drawing back as pixels.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "vector/geometry.h"
#include "vector/png.h"

// The pixel of the rendered shield at a point in shield units.
inline const uint8_t* shield_pixel(const rgba_image& im, double x, double y) {
    double k = double(im.width) / vec::SHIELD_WIDTH;
    return im.at(int(x * k), int(y * k));
}

// "#rrggbb" as the pixel shows it when opaque, else "alpha N".
inline std::string colour_at(const rgba_image& im, double x, double y) {
    const uint8_t* p = shield_pixel(im, x, y);
    if (p[3] != 255) return "alpha " + std::to_string(p[3]);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", p[0], p[1], p[2]);
    return text;
}
