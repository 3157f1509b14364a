// PCX export of the shield area: 280 x 240 pixels of 16 colours, four bit
// planes, run-length coded, read straight from the screen (what is shown,
// not what the painters meant to show).
//
// Header (128 bytes, 16-bit fields little-endian):
//
// | Offset | Size | Content                                             |
// |--------|------|-----------------------------------------------------|
// | 0      | 1    | 10, the PCX mark                                    |
// | 1      | 1    | 5, the version                                      |
// | 2      | 1    | 1, run-length coded                                 |
// | 3      | 1    | 1 bit per pixel in each plane                       |
// | 4      | 4    | left 0, top 0                                       |
// | 8      | 4    | right 279, bottom 239                               |
// | 12     | 4    | resolution fields: 280, 240                         |
// | 16     | 48   | 16 colours of 3 bytes, red, green, blue             |
// | 64     | 1    | 0                                                   |
// | 65     | 1    | 4 planes                                            |
// | 66     | 2    | 35 bytes per row of one plane                       |
// | 68     | 2    | 0, palette interpretation                           |
// | 70     | 2    | 240                                                 |
// | 72     | 56   | 0                                                   |
//
// Then each of the 240 rows, top to bottom: the 35 bytes of plane 0 (bit 0
// of each colour number, leftmost pixel in the top bit), then planes 1, 2
// and 3, coded as one sequence. A run is (192 + count, value) for a count of
// 2..63 or a value of 192 or more, and the bare value otherwise. Runs go on
// across the plane boundaries of a row but never into the next row.
#include "output/pcx.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "drawing/geometry.h"
#include "platform/graphics.h"
#include "platform/system.h"

namespace {

constexpr int MAX_RUN = 63;
constexpr uint8_t RUN_MARK = 192; // both top bits: a count byte

void put16(uint8_t* p, int v) {
    p[0] = uint8_t(v & 0xFF);
    p[1] = uint8_t((v >> 8) & 0xFF);
}

void emit_run(uint8_t value, int count, std::vector<uint8_t>& out) {
    if (count > 1 || value >= RUN_MARK) out.push_back(uint8_t(RUN_MARK + count));
    out.push_back(value);
}

// The 140 plane bytes of one screen row of the shield area.
void plane_bytes(int screen_y, uint8_t row[PCX_ROW_BYTES]) {
    std::memset(row, 0, PCX_ROW_BYTES);
    for (int b = 0; b < PCX_BYTES_PER_PLANE; ++b)
        for (int bit = 0; bit < 8; ++bit) {
            int x = (PCX_FIRST_BYTE_COLUMN + b) * 8 + bit;
            unsigned colour = gfx.screen[screen_y][x];
            for (int plane = 0; plane < 4; ++plane)
                if (colour & (1u << plane))
                    row[plane * PCX_BYTES_PER_PLANE + b] |= uint8_t(0x80 >> bit);
        }
}

bool name_exists(const char* name) {
    struct stat st;
    return ::lstat(name, &st) == 0;
}

} // namespace

void pcx_header(const uint8_t palette[16], uint8_t header[PCX_HEADER_SIZE]) {
    std::memset(header, 0, PCX_HEADER_SIZE);
    int w = geometry.shield_width, h = geometry.shield_height;
    header[0] = 10;
    header[1] = 5;
    header[2] = 1;
    header[3] = 1;
    put16(header + 8, w - 1);
    put16(header + 10, h - 1);
    put16(header + 12, w);
    put16(header + 14, h);
    for (int i = 0; i < 16; ++i) ega_rgb(palette[i], header + 16 + 3 * i);
    header[65] = 4;
    put16(header + 66, PCX_BYTES_PER_PLANE);
    put16(header + 70, h);
}

void pcx_encode_row(const uint8_t row[PCX_ROW_BYTES], std::vector<uint8_t>& out) {
    uint8_t value = row[0];
    int count = 1;
    for (int i = 1; i < PCX_ROW_BYTES; ++i) {
        if (row[i] == value && count < MAX_RUN) {
            ++count;
        } else {
            emit_run(value, count, out);
            value = row[i];
            count = 1;
        }
    }
    emit_run(value, count, out);
}

std::vector<uint8_t> pcx_image() {
    std::vector<uint8_t> out(PCX_HEADER_SIZE);
    uint8_t palette[16];
    getpalette(palette);
    pcx_header(palette, out.data());
    uint8_t row[PCX_ROW_BYTES];
    for (int y = 0; y < geometry.shield_height; ++y) {
        plane_bytes(geometry.shield_top + y, row);
        pcx_encode_row(row, out);
    }
    return out;
}

bool pcx_base_name(const char* family_name, char name[PCX_NAME_SIZE]) {
    int n = 0;
    bool usable = true;
    for (; n < PCX_NAME_LETTERS && family_name[n]; ++n) {
        // A slash would put the picture in another directory, and the
        // program's own names use the backslash between directories.
        if (family_name[n] == '/' || family_name[n] == '\\') usable = false;
        name[n] = family_name[n];
    }
    std::memcpy(name + n, "00.pcx", 7);
    return usable;
}

bool pcx_free_name(char name[PCX_NAME_SIZE]) {
    char* digits = name + std::strlen(name) - 6;
    while (digits[0] <= '9') {
        if (!name_exists(name)) return true;
        if (++digits[1] > '9') {
            digits[1] = '0';
            ++digits[0];
        }
    }
    digits[0] = '9'; // leave the last name tried, for the report
    digits[1] = '9';
    return false;
}

pcx_outcome pcx_pick_name(const char* family_name, char name[PCX_NAME_SIZE]) {
    if (!pcx_base_name(family_name, name)) return pcx_outcome::unusable_name;
    if (!pcx_free_name(name)) return pcx_outcome::names_taken;
    return pcx_outcome::saved;
}

pcx_outcome pcx_write(const char* name) {
    std::vector<uint8_t> file = pcx_image();
    // Written whole beside its name and renamed into place, so that a failed
    // write leaves no half picture behind.
    return replace_file(name, file.data(), file.size()) ? pcx_outcome::saved
                                                        : pcx_outcome::write_failed;
}
