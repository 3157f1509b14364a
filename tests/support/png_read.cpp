// The tests' PNG reader: a file read whole and decoded by the PNG codec.
#include "png_read.h"

#include <fstream>
#include <iterator>

#include "codec/png.h"

bool read_indexed_png(const std::string& path, indexed_picture& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    png_image image;
    if (!png_read(d.data(), d.size(), image)) return false;
    out.width = image.width;
    out.height = image.height;
    out.pixels = std::move(image.pixels);
    return true;
}
