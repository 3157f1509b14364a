// Reads back the 8-bit palette PNGs that the program's PNG writer makes:
// the palette index of each pixel is the screen's colour number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct indexed_picture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels; // one colour number a pixel, row by row
    int at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// False when the file is missing or is not such a PNG.
bool read_indexed_png(const std::string& path, indexed_picture& out);
