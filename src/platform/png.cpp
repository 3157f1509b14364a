// A small PNG writer: 8-bit palette pictures, compressed with zlib.
//
// Layout written: the 8-byte signature, then chunks (4-byte big-endian length,
// 4-byte type, data, CRC-32 of type and data): IHDR (width, height, bit depth
// 8, colour type 3, compression 0, filter 0, interlace 0), PLTE (16 RGB
// entries), IDAT (the zlib stream of the rows, each led by filter byte 0), IEND.
#include "platform/png.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

#include "platform/display.h"
#include "platform/graphics.h"

namespace {

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, uint32_t(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + start, uInt(out.size() - start));
    put32(out, uint32_t(crc));
}

} // namespace

bool write_png(const char* path, const uint8_t* pixels, int width, int height, int stride,
               const uint8_t palette[16], int scale_x, int scale_y) {
    if (scale_x < 1 || scale_y < 1) return false;
    return write_png_sized(path, pixels, width, height, stride, palette, width * scale_x,
                           height * scale_y);
}

bool write_png_sized(const char* path, const uint8_t* pixels, int width, int height, int stride,
                     const uint8_t palette[16], int ow, int oh) {
    if (width <= 0 || height <= 0 || ow <= 0 || oh <= 0) return false;
    std::vector<uint8_t> raw;
    raw.reserve(size_t(ow + 1) * oh);
    for (int y = 0; y < oh; ++y) {
        raw.push_back(0);
        const uint8_t* row = pixels + size_t(y * height / oh) * stride;
        for (int x = 0; x < ow; ++x) raw.push_back(row[x * width / ow] & 15);
    }
    uLongf zlen = compressBound(uLong(raw.size()));
    std::vector<uint8_t> z(zlen);
    if (compress2(z.data(), &zlen, raw.data(), uLong(raw.size()), 9) != Z_OK) return false;
    z.resize(zlen);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, uint32_t(ow));
    put32(ihdr, uint32_t(oh));
    ihdr.insert(ihdr.end(), {8, 3, 0, 0, 0});
    chunk(out, "IHDR", ihdr);
    std::vector<uint8_t> plte;
    for (int i = 0; i < 16; ++i) {
        uint8_t rgb[3];
        ega_rgb(palette[i], rgb);
        plte.insert(plte.end(), rgb, rgb + 3);
    }
    chunk(out, "PLTE", plte);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});

    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}

bool write_screen_png(const char* path, int left, int top, int width, int height, int scale_x,
                      int scale_y) {
    if (left < 0 || top < 0 || left + width > SCREEN_WIDTH || top + height > SCREEN_HEIGHT)
        return false;
    return write_png(path, &gfx.screen[top][left], width, height, SCREEN_WIDTH, gfx.palette,
                     scale_x, scale_y);
}
