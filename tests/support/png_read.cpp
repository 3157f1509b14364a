#include "png_read.h"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {
uint32_t be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}
} // namespace

bool read_indexed_png(const std::string& path, indexed_picture& out) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() < 8 || std::memcmp(d.data(), "\x89PNG\r\n\x1a\n", 8) != 0) return false;
    std::vector<uint8_t> z;
    size_t p = 8;
    while (p + 12 <= d.size()) {
        uint32_t len = be32(&d[p]);
        if (p + 12 + len > d.size()) return false;
        const uint8_t* type = &d[p + 4];
        const uint8_t* data = &d[p + 8];
        if (std::memcmp(type, "IHDR", 4) == 0) {
            out.width = int(be32(data));
            out.height = int(be32(data + 4));
            if (data[8] != 8 || data[9] != 3) return false;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            z.insert(z.end(), data, data + len);
        }
        p += 12 + len;
    }
    if (out.width <= 0 || out.height <= 0) return false;
    uLongf size = uLongf(out.width + 1) * out.height;
    std::vector<uint8_t> raw(size);
    if (uncompress(raw.data(), &size, z.data(), uLong(z.size())) != Z_OK) return false;
    out.pixels.resize(size_t(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        if (raw[size_t(y) * (out.width + 1)] != 0) return false; // only filter 0 is written
        std::memcpy(&out.pixels[size_t(y) * out.width], &raw[size_t(y) * (out.width + 1) + 1],
                    size_t(out.width));
    }
    return true;
}
