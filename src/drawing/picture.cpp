#include "drawing/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "codec/blz.h"
#include "drawing/geometry.h"
#include "drawing/paint.h"
#include "drawing/raster.h"
#include "platform/graphics.h"
#include "platform/system.h"

picture_state picture = {};

namespace {

// The neighbours of a source pixel are read only inside this area, the
// largest picture a scaled or turned charge was ever meant to come from.
constexpr int NEIGHBOURS_WIDTH = 500;
constexpr int NEIGHBOURS_HEIGHT = 300;

// Bitmaps are rows of whole bytes, the leftmost pixel in the most
// significant bit; pixels outside the bitmap read as 0.
struct bitmap {
    uint8_t* bits;
    size_t size; // bytes available: writes beyond are dropped
    int width, height;
    int stride() const { return (width + 7) / 8; }
    bool get(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        size_t at = size_t(y) * stride() + size_t(x / 8);
        return at < size && (bits[at] & (0x80 >> (x % 8)));
    }
    // Whether the eight pixels of the byte that holds (x, y) are all clear
    // (or lie outside): a row's empty stretches are passed over a byte at a
    // time.
    bool byte_clear(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return true;
        size_t at = size_t(y) * stride() + size_t(x / 8);
        return at >= size || bits[at] == 0;
    }
    void set(int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        size_t at = size_t(y) * stride() + size_t(x / 8);
        if (at < size) bits[at] |= uint8_t(0x80 >> (x % 8));
    }
};

bitmap buffer_bitmap(int width, int height) {
    return {picture.picture_buffer, PICTURE_BUFFER_SIZE, width, height};
}

bool transformed() {
    return ega.now.charge.scale != 1.0 || ega.now.charge.bendwise;
}

// Painting a picture pixel by pixel through paint_span is what the pictures
// are drawn with; neighbouring pixels of one row are gathered into one run
// and painted with one call where that paints exactly the same pixels: not
// while counterchanging records the colour buffer, and a patterned run one
// longer, since patterned runs stop before their end.
bool batching() {
    int t = ega.now.tincture;
    return !picture.each_pixel && !ega.countercharged && t != TINCTURE_COUNTERCHANGED;
}

void flush_pixels() {
    if (!picture.pending.active) return;
    picture.pending.active = false;
    int t = ega.now.tincture;
    paint_span(picture.pending.first, picture.pending.y,
               paints_plain(t) ? picture.pending.last : picture.pending.last + 1);
}

void paint_pixel(int x, int y) {
    if (!batching()) {
        paint_span(x, y, x);
        return;
    }
    pixel_run& r = picture.pending;
    if (r.active && y == r.y && x == r.last + 1) {
        r.last = x;
    } else if (r.active && y == r.y && x == r.first - 1) {
        r.first = x;
    } else {
        flush_pixels();
        r = {true, y, x, x};
    }
}

// Receives the picture's bytes from the decoder as it reads the file.
void place_picture_byte(void*, int bits, int column, int row) {
    if (bits) plot_picture_byte(bits, column, row);
}

void trace_charge(bool roundel) {
    if (picture.trace_count >= CHARGE_TRACE_SIZE) return;
    charge_trace_entry& e = picture.trace[picture.trace_count++];
    e.x = ega.now.charge.x;
    e.y = ega.now.charge.y;
    e.scale = ega.now.charge.scale;
    e.mirrored = ega.now.charge.mirrored != 0;
    e.bendwise = ega.now.charge.bendwise != 0;
    e.roundel = roundel;
    e.stand_by = picture.last_was_stand_by;
    std::snprintf(e.path, PICTURE_PATH_SIZE, "%s", roundel ? "" : picture.last_path);
}

} // namespace

void clear_picture_buffer() {
    std::memset(picture.picture_buffer, 0, PICTURE_CLEARED_SIZE);
}

void clear_charge_trace() {
    picture.trace_count = 0;
}

void draw_roundel(int cx, int cy, int radius) {
    int32_t b = int32_t(0.75 * radius);
    int32_t A = int32_t(b * b / 0.5625), B = b * b;
    int32_t x = 0, y = b;
    int32_t d = 2 * A * y * (y - 1) + A + 2 * B * (1 - A);
    auto column = [&](int px, int from, int to) {
        for (int row = from; row <= to; ++row) paint_span(px, row, px + 1);
    };
    while (A * y > B * x) {
        column(cx + x, cy - y, cy + y - 1);
        column(cx - x, cy - y, cy + y - 1);
        if (d >= 0) {
            --y;
            d -= 4 * A * y;
        }
        d += 2 * B * (2 * x + 3);
        ++x;
    }
    d = 2 * B * x * (x + 1) + 2 * A * (y * (y - 2) + 1) + B * (1 - 2 * A);
    while (y >= 0) {
        column(cx + x, cy - y, cy + y);
        column(cx - x, cy - y, cy + y);
        if (d <= 0) {
            ++x;
            d += 4 * B * x;
        }
        --y;
        d += 2 * A * (3 - 2 * y);
    }
}

void plot_picture_byte(int bits, int column, int row) {
    for (int i = 0; i < 8; ++i) {
        if (!(bits & (0x80 >> i))) continue;
        int px = 8 * column + i;
        if (transformed()) {
            buffer_bitmap(8 * picture.picture_row_bytes, picture.picture_rows).set(px, row);
        } else {
            int x = ega.now.charge.mirrored
                        ? picture.picture_left + 8 * picture.picture_row_bytes - px
                        : picture.picture_left + px;
            paint_pixel(x, picture.picture_top + row);
        }
    }
}

namespace {

// A turned picture's pixels on the screen: pixel (col, row) of the kept
// bitmap, mirrored about the charge's centre when the charge is.
void paint_turned_pixel(int col, int row) {
    int dx = col - picture.turned_x;
    paint_pixel(ega.now.charge.x + (ega.now.charge.mirrored ? -dx : dx),
                ega.now.charge.y + row - picture.turned_y);
}

} // namespace

void rotate_picture(const uint8_t* source, int w, int h) {
    bitmap src{const_cast<uint8_t*>(source), size_t((w + 7) / 8) * size_t(h + 1), w, h + 1};
    // Turned about the charge's centre in a space with square pixels: the
    // screen's pixels are 1.3714 times as tall as they are wide.
    constexpr double AX = 19.0 / 1280.0, AY = 57.0 / 2800.0;
    double c = geometry.tilt_cos, s = geometry.tilt_sin;
    double scx = ega.now.charge.x - picture.picture_left;
    double scy = ega.now.charge.y - picture.picture_top;
    // The painted part of the source, so that the turned picture's bitmap
    // holds all of it: its corners turned give the bitmap's size.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (src.get(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    double lo_x = 0, hi_x = 0, lo_y = 0, hi_y = 0;
    if (x1 >= 0) {
        double corners[4][2] = {{double(x0), double(y0)},
                                {x1 + 1.0, double(y0)},
                                {double(x0), y1 + 1.0},
                                {x1 + 1.0, y1 + 1.0}};
        lo_x = lo_y = 1e9;
        hi_x = hi_y = -1e9;
        for (auto& k : corners) {
            double X = (k[0] - scx) * AX, Y = (k[1] - scy) * AY;
            double tx = (X * c + Y * s) / AX, ty = (Y * c - X * s) / AY;
            lo_x = std::min(lo_x, tx);
            hi_x = std::max(hi_x, tx);
            lo_y = std::min(lo_y, ty);
            hi_y = std::max(hi_y, ty);
        }
    }
    int ox = int(std::ceil(-lo_x)) + 2, oy = int(std::ceil(-lo_y)) + 2;
    int w2 = ox + int(std::ceil(hi_x)) + 3, h2 = oy + int(std::ceil(hi_y)) + 3;
    picture.turned = true;
    picture.turned_x = int16_t(ox);
    picture.turned_y = int16_t(oy);
    picture.scaled_width = int16_t(w2);
    picture.scaled_height = int16_t(h2);
    picture.picture_max_row = int16_t(h2 - 1);
    picture.picture_max_col = int16_t(w2 - 1);
    // The turned bitmap is kept for the group's other charges; what would
    // not fit the buffer is painted now but not kept.
    std::memset(picture.picture_buffer, 0, PICTURE_BUFFER_SIZE);
    bitmap out = buffer_bitmap(w2, h2);
    if (x1 < 0) return;
    // The source point of each pixel moves by a fixed step along a row;
    // points beyond the painted part (and its edge) read nothing.
    double step_x = c, step_y = AX * s / AY;
    for (int i = 0; i < h2; ++i) {
        double dy = (i - oy) * AY;
        double sx = (-ox * AX * c - dy * s) / AX + scx - step_x;
        double sy = (-ox * AX * s + dy * c) / AY + scy - step_y;
        for (int j = 0; j < w2; ++j) {
            sx += step_x;
            sy += step_y;
            if (sx < x0 - 1 || sy < y0 - 1 || sx >= x1 + 1 || sy >= y1 + 1) continue;
            int ix = int(std::floor(sx)), iy = int(std::floor(sy));
            double fx = sx - ix, fy = sy - iy;
            int p00 = src.get(ix, iy), p10 = src.get(ix + 1, iy);
            int p01 = src.get(ix, iy + 1), p11 = src.get(ix + 1, iy + 1);
            double a = p00 + (p10 - p00) * fx, b = p01 + (p11 - p01) * fx;
            if (a + (b - a) * fy >= 0.5) {
                out.set(j, i);
                paint_turned_pixel(j, i);
            }
        }
    }
    flush_pixels();
}

void scale_picture(double f) {
    picture.picture_max_row = picture.picture_max_col = 0;
    int sw = 8 * picture.picture_row_bytes;
    bitmap src = buffer_bitmap(sw, picture.picture_rows);
    int dw = int(sw * f);
    dw += dw % 8;
    int dh = int(picture.picture_rows * f + 15.5);
    picture.scaled_width = int16_t(dw);
    picture.scaled_height = int16_t(dh);
    std::vector<uint8_t> work(size_t((dw + 7) / 8) * size_t(dh > 0 ? dh : 0) + 1, 0);
    bitmap out{work.data(), work.size(), dw, dh};
    // The source column of each work column, worked out once.
    std::vector<int> source_column(size_t(dw > 0 ? dw : 0));
    for (int k = 0; k < dw; ++k) source_column[size_t(k)] = int(k / f);
    for (int i = 0; i < dh; ++i) {
        int t = int(i / f);
        for (int k = 0; k < dw; ++k) {
            int u = source_column[size_t(k)];
            bool set = src.get(u, t);
            if (!set && !(u + 1 >= NEIGHBOURS_WIDTH || t + 1 >= NEIGHBOURS_HEIGHT))
                set = src.get(u + 1, t) || src.get(u, t + 1) || src.get(u + 1, t + 1);
            if (!set) continue;
            out.set(k, i);
            if (ega.now.charge.bendwise) continue;
            if (i > picture.picture_max_row) picture.picture_max_row = int16_t(i);
            if (k > picture.picture_max_col) picture.picture_max_col = int16_t(k);
            int x =
                ega.now.charge.mirrored ? picture.picture_left + dw - k : picture.picture_left + k;
            paint_pixel(x, picture.picture_top + i);
        }
    }
    flush_pixels();
    picture.turned = false;
    if (ega.now.charge.bendwise) {
        rotate_picture(work.data(), dw, dh - 1);
    } else {
        // The scaled bitmap replaces the source; what does not fit the
        // buffer is dropped (the first charge was painted whole).
        std::memset(picture.picture_buffer, 0, PICTURE_BUFFER_SIZE);
        std::memcpy(picture.picture_buffer, work.data(),
                    std::min(work.size() - 1, size_t(PICTURE_BUFFER_SIZE)));
    }
}

void redraw_picture() {
    picture.picture_top =
        int16_t(ega.now.charge.y - picture.picture_rows / ega.now.charge.scale / 2 + 1);
    picture.picture_left =
        int16_t(ega.now.charge.x - 8 * picture.picture_row_bytes / ega.now.charge.scale / 2);
    bitmap kept = buffer_bitmap(picture.scaled_width, picture.scaled_height);
    for (int row = 0; row <= picture.picture_max_row; ++row)
        for (int col = 0; col <= picture.picture_max_col + 1; ++col) {
            if (col % 8 == 0 && kept.byte_clear(col, row)) {
                col += 7;
                continue;
            }
            if (!kept.get(col, row)) continue;
            if (picture.turned) {
                paint_turned_pixel(col, row);
                continue;
            }
            int x = ega.now.charge.mirrored ? picture.picture_left + picture.scaled_width - col
                                            : picture.picture_left + col;
            paint_pixel(x, picture.picture_top + row);
        }
    flush_pixels();
}

int load_picture(const char* path) {
    // Only a scaled or turned picture is kept in the buffer: one drawn at
    // its own size is read from its file again each time.
    if (ega.now.picture_kept && transformed()) {
        redraw_picture();
        return 0;
    }
    clear_picture_buffer();
    char host[HOST_PATH_SIZE];
    if (!host_path(path, host, sizeof host)) return 1;
    FILE* f = std::fopen(host, "rb");
    if (!f) return 1;
    blz_header header;
    if (!blz_read_header(file_source(f), header)) header = {0, 0}; // an empty file draws nothing
    picture.picture_rows = int16_t(header.rows);
    picture.picture_row_bytes = int16_t(header.row_bytes);
    picture.picture_top = int16_t(ega.now.charge.y - int(header.rows / ega.now.charge.scale / 2));
    picture.picture_left =
        int16_t(ega.now.charge.x - int(8 * header.row_bytes / ega.now.charge.scale / 2));
    blz_read_pixels(file_source(f), header, place_picture_byte, nullptr);
    flush_pixels();
    if (transformed()) {
        scale_picture(1 / ega.now.charge.scale);
        ega.now.picture_kept = 1;
    }
    std::fclose(f);
    return 0;
}

namespace {

using screen_copy = uint8_t[SCREEN_HEIGHT][SCREEN_WIDTH];

// A charge paints only within the drawable rectangle (the shield's viewport),
// so the copies and comparisons of the screen need go no further.
void copy_drawable(screen_copy& to, const screen_copy& from, const clip_rect& r) {
    for (int y = r.top; y <= r.bottom; ++y)
        std::memcpy(&to[y][r.left], &from[y][r.left], size_t(r.right - r.left + 1));
}

// Where the charge about to be drawn can paint: within the drawable
// rectangle, and for a group's later charges, whose picture is kept scaled
// and upright, within its width and height either side of its middle (it is
// centred there, and its outline reaches a pixel further): a semé's many
// charges are tested each in its own small square.
clip_rect reach_of_charge() {
    clip_rect r = drawable();
    if (!ega.now.picture_kept || !transformed() || picture.turned) return r;
    // The charge's middle on the screen: its place is the viewport's.
    const int x = gfx.view.left + ega.now.charge.x, y = gfx.view.top + ega.now.charge.y;
    const int margin = 4;
    const int across = picture.scaled_width + margin, down = picture.scaled_height + margin;
    r.left = std::max(r.left, x - across), r.right = std::min(r.right, x + across);
    r.top = std::max(r.top, y - down), r.bottom = std::min(r.bottom, y + down);
    if (r.left > r.right || r.top > r.bottom) r.right = r.left - 1, r.bottom = r.top;
    return r;
}

// The drawable pixels of the screen that differ from `before`.
int pixels_changed(const screen_copy& before, const clip_rect& r) {
    int n = 0;
    const size_t width = size_t(r.right - r.left + 1);
    for (int y = r.top; y <= r.bottom; ++y) {
        // Most rows the charge does not reach: passed over whole.
        if (std::memcmp(&before[y][r.left], &gfx.screen[y][r.left], width) == 0) continue;
        for (int x = r.left; x <= r.right; ++x) n += before[y][x] != gfx.screen[y][x];
    }
    return n;
}

// The charge's picture; where a quarter of it or more lies on its own
// tincture and would merge with what it lies on ("argent, two lions gules
// supporting a sword argent", "two keys in saltire over all a lamb, all
// or"), it is
// drawn again inside an outline a pixel wide, in sable (argent round a sable
// charge), as the vector side outlines every charge. What it covers is
// found by painting it once more in the outline's tincture, then undone.
void draw_seen_picture() {
    static screen_copy before, painted;
    const int t = ega.now.tincture;
    const int16_t edge = int16_t(t == TINCTURE_SABLE ? TINCTURE_ARGENT : TINCTURE_SABLE);
    bool plain = paints_plain(t) && !ega.countercharged && t != TINCTURE_COUNTERCHANGED;
    const clip_rect r = reach_of_charge();
    if (plain) copy_drawable(before, gfx.screen, r);
    load_picture(ega.now.path);
    if (!plain) return;
    int seen = pixels_changed(before, r);
    copy_drawable(painted, gfx.screen, r);
    ega.now.tincture = edge;
    load_picture(ega.now.path);
    int covered = pixels_changed(painted, r);
    copy_drawable(gfx.screen, painted, r);
    if (covered == 0 || 4 * seen >= 3 * covered) {
        ega.now.tincture = int16_t(t);
        return;
    }
    const coat_charge at = ega.now.charge;
    for (const auto& d : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        ega.now.charge.x = int16_t(at.x + d.first);
        ega.now.charge.y = int16_t(at.y + d.second);
        load_picture(ega.now.path);
    }
    ega.now.charge = at;
    ega.now.tincture = int16_t(t);
    load_picture(ega.now.path);
}

} // namespace

void draw_picture_charge() {
    if (ega.now.charge.roundel) {
        draw_roundel(ega.now.charge.x, ega.now.charge.y, int(45 - 10 * ega.now.charge.scale));
        trace_charge(true);
        return;
    }
    // The interpreter chose the file (or the stand-by picture, or none when
    // even that is missing: then nothing is drawn).
    picture.last_was_stand_by = ega.now.stand_by;
    std::snprintf(picture.last_path, PICTURE_PATH_SIZE, "%s", ega.now.path);
    if (*ega.now.path)
        draw_seen_picture();
    else
        clear_picture_buffer();
    trace_charge(false);
}
