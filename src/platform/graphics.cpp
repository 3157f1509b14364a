// The graphics services over the in-memory screen. Every drawing call works
// in viewport coordinates and, with clipping on, leaves no mark outside the
// viewport; nothing ever lands outside the 640 x 350 screen.
#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/display.h"
#include "platform/font_tables.h"

graphics_state gfx;

namespace {

// The gothic font's scale in 1/100 pixel per font unit for each text size
// 1..10, across and down. Down is smaller because a screen pixel is about
// 1.37 times as tall as it is wide; size 3 fits the status panel and size 5
// spans the title.
constexpr int GOTHIC_SCALE_X[11] = {0, 33, 50, 67, 83, 100, 133, 167, 200, 250, 300};
constexpr int GOTHIC_SCALE_Y[11] = {0, 30, 44, 60, 74, 90, 118, 148, 178, 222, 266};

int clamp_size(int size) {
    return size < 1 ? 1 : (size > 10 ? 10 : size);
}

} // namespace

clip_rect drawable() {
    clip_rect r{0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1};
    if (gfx.view.clip) {
        if (gfx.view.left > r.left) r.left = gfx.view.left;
        if (gfx.view.top > r.top) r.top = gfx.view.top;
        if (gfx.view.right < r.right) r.right = gfx.view.right;
        if (gfx.view.bottom < r.bottom) r.bottom = gfx.view.bottom;
    }
    return r;
}

namespace {

// Sets a pixel given in viewport coordinates, clipped.
void plot(int x, int y, int colour) {
    int ax = x + gfx.view.left, ay = y + gfx.view.top;
    clip_rect r = drawable();
    if (ax < r.left || ax > r.right || ay < r.top || ay > r.bottom) return;
    gfx.screen[ay][ax] = uint8_t(colour & 15);
}

void thin_line(int x1, int y1, int x2, int y2, int colour) {
    if (x1 == x2 && y1 == y2) {
        plot(x1, y1, colour); // single pixels: every picture charge is painted so
        return;
    }
    if (y1 == y2) {
        // Rows are the common case (every painted span is one): clip once
        // and fill.
        clip_rect r = drawable();
        int ay = y1 + gfx.view.top;
        int a = std::min(x1, x2) + gfx.view.left, b = std::max(x1, x2) + gfx.view.left;
        if (ay < r.top || ay > r.bottom) return;
        a = std::max(a, r.left);
        b = std::min(b, r.right);
        if (a <= b) std::memset(&gfx.screen[ay][a], colour & 15, size_t(b - a + 1));
        return;
    }
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void draw_bitmap_char(int x, int y, unsigned char c, int size, int colour) {
    for (int row = 0; row < 8; ++row) {
        uint8_t bits = FONT_8X8[c][row];
        for (int col = 0; col < 8; ++col) {
            if (!(bits & (0x80 >> col))) continue;
            for (int dy = 0; dy < size; ++dy)
                for (int dx = 0; dx < size; ++dx)
                    plot(x + col * size + dx, y + row * size + dy, colour);
        }
    }
}

const stroke_glyph* gothic_glyph(unsigned char c) {
    if (c < STROKE_FIRST_CHAR || c >= STROKE_FIRST_CHAR + STROKE_CHAR_COUNT) c = '?';
    return &STROKE_GLYPHS[c - STROKE_FIRST_CHAR];
}

// Draws one gothic glyph with its left bound at x and the font's top at y;
// returns its advance in pixels.
int draw_gothic_char(int x, int y, unsigned char c, int size, int colour, bool draw) {
    const stroke_glyph* g = gothic_glyph(c);
    int sx = GOTHIC_SCALE_X[size], sy = GOTHIC_SCALE_Y[size];
    int top = 9 - STROKE_ASCENT; // font units of the top line
    if (draw) {
        bool pen = false;
        int px = 0, py = 0;
        for (int i = 0; i < g->count; ++i) {
            const int8_t* p = STROKE_POINTS[g->first + i];
            if (p[0] == STROKE_PEN_UP) {
                pen = false;
                continue;
            }
            int nx = x + ((p[0] - g->left) * sx + 50) / 100;
            int ny = y + ((p[1] - top) * sy + 50) / 100;
            if (pen) thin_line(px, py, nx, ny, colour);
            px = nx;
            py = ny;
            pen = true;
        }
    }
    return ((g->right - g->left) * sx + 50) / 100;
}

// Writes text at (x, y) in the current style; returns its width.
int draw_text(int x, int y, const char* text, bool draw) {
    int width = 0;
    int size = clamp_size(gfx.text_size);
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (gfx.text_font == GOTHIC_FONT) {
            width += draw_gothic_char(x + width, y, *p, size, gfx.colour, draw);
        } else {
            if (draw) draw_bitmap_char(x + width, y, *p, size, gfx.colour);
            width += 8 * size;
        }
    }
    return width;
}

} // namespace

void graphics_reset() {
    bool open = gfx.open;
    std::memset(gfx.screen, 0, sizeof gfx.screen);
    gfx.open = open;
    gfx.view = {0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, true};
    gfx.colour = 15;
    gfx.fill_pattern = SOLID_FILL;
    gfx.fill_colour = 15;
    gfx.line_thickness = NORM_WIDTH;
    gfx.cp_x = gfx.cp_y = 0;
    gfx.text_font = DEFAULT_FONT;
    gfx.text_size = 1;
    gfx.last_arc = {};
    std::memcpy(gfx.palette, EGA_DEFAULT_PALETTE, sizeof gfx.palette);
}

void detectgraph(int* driver, int* mode) {
    *driver = display_available() ? EGA_DRIVER : NO_GRAPHICS;
    *mode = EGA_HI_MODE;
}

void initgraph(int* driver, int* mode, const char*) {
    graphics_reset();
    if (*driver < 0 || !display_open()) {
        *driver = NO_GRAPHICS;
        return;
    }
    *mode = EGA_HI_MODE;
    gfx.open = true;
}

void closegraph() {
    if (!gfx.open) return;
    display_close();
    gfx.open = false;
}

void setviewport(int left, int top, int right, int bottom, int clip) {
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    if (right > SCREEN_WIDTH - 1) right = SCREEN_WIDTH - 1;
    if (bottom > SCREEN_HEIGHT - 1) bottom = SCREEN_HEIGHT - 1;
    if (right < left || bottom < top) return; // an empty viewport is refused
    gfx.view = {left, top, right, bottom, clip != 0};
    gfx.cp_x = gfx.cp_y = 0;
}

void getviewsettings(viewport_settings* view) {
    *view = gfx.view;
}

void clearviewport() {
    for (int y = gfx.view.top; y <= gfx.view.bottom; ++y)
        std::memset(&gfx.screen[y][gfx.view.left], 0, size_t(gfx.view.right - gfx.view.left + 1));
    gfx.cp_x = gfx.cp_y = 0;
}

void cleardevice() {
    std::memset(gfx.screen, 0, sizeof gfx.screen);
    gfx.cp_x = gfx.cp_y = 0;
}

void setcolor(int colour) {
    gfx.colour = colour;
}
int getcolor() {
    return gfx.colour;
}

void setfillstyle(int pattern, int colour) {
    gfx.fill_pattern = pattern == EMPTY_FILL ? EMPTY_FILL : SOLID_FILL;
    gfx.fill_colour = colour;
}

static int fill_value() {
    return gfx.fill_pattern == EMPTY_FILL ? 0 : (gfx.fill_colour & 15);
}

namespace {

// Whether any of the eight bytes of v is b.
bool has_byte(uint64_t v, uint8_t b) {
    uint64_t x = v ^ (0x0101010101010101ull * b);
    return ((x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull) != 0;
}

// A scan-line fill over the 4-connected region of `open` pixels from (sx, sy),
// within r; `open` must turn false for a pixel once it has been filled. A
// seed remembers the run it was found from, whose row needs no second look
// there: that run is filled already.
// `open8(x, y)` may say that the eight pixels from x on are all open, so
// that long runs are passed eight at a time; it may always say no.
template <class Open, class Open8>
void scan_line_fill(clip_rect r, int sx, int sy, uint8_t value, Open open, Open8 open8,
                    std::vector<uint8_t>* seen) {
    struct seed {
        int x, y;
        int parent_y, parent_left, parent_right; // the run it was found from (none: y -1)
    };
    std::vector<seed> stack{{sx, sy, -1, 0, -1}};
    auto scan = [&](int ny, int from, int to, int lx, int rx, int py) {
        bool in_run = false;
        for (int i = from; i <= to; ++i) {
            while (in_run && i + 7 <= to && open8(i, ny)) i += 8;
            if (i > to) break;
            bool o = open(i, ny);
            if (o && !in_run) stack.push_back({i, ny, py, lx, rx});
            in_run = o;
        }
    };
    while (!stack.empty()) {
        seed s = stack.back();
        stack.pop_back();
        int px = s.x, py = s.y;
        if (!open(px, py)) continue;
        int lx = px, rx = px;
        while (lx > r.left && open(lx - 1, py)) --lx;
        while (rx + 8 <= r.right && open8(rx + 1, py)) rx += 8;
        while (rx < r.right && open(rx + 1, py)) ++rx;
        std::memset(&gfx.screen[py][lx], value, size_t(rx - lx + 1));
        if (seen) std::memset(&(*seen)[size_t(py) * SCREEN_WIDTH + lx], 1, size_t(rx - lx + 1));
        for (int ny : {py - 1, py + 1}) {
            if (ny < r.top || ny > r.bottom) continue;
            if (ny != s.parent_y) {
                scan(ny, lx, rx, lx, rx, py);
                continue;
            }
            scan(ny, lx, std::min(rx, s.parent_left - 1), lx, rx, py);
            scan(ny, std::max(lx, s.parent_right + 1), rx, lx, rx, py);
        }
    }
}

} // namespace

void floodfill(int x, int y, int border) {
    clip_rect r = drawable();
    int sx = x + gfx.view.left, sy = y + gfx.view.top;
    if (sx < r.left || sx > r.right || sy < r.top || sy > r.bottom) return;
    uint8_t edge = uint8_t(border & 15), value = uint8_t(fill_value());
    if (gfx.screen[sy][sx] == edge) return;
    // The region is every pixel that is not the border colour and not yet
    // filled. When the fill colour is nowhere in reach before the fill (the
    // usual case), a filled pixel is known by its colour; otherwise a map of
    // the pixels filled keeps the fill finite.
    bool value_present = value != edge;
    if (value_present) {
        value_present = false;
        for (int py = r.top; py <= r.bottom && !value_present; ++py)
            value_present =
                std::memchr(&gfx.screen[py][r.left], value, size_t(r.right - r.left + 1));
    }
    if (!value_present) {
        scan_line_fill(
            r, sx, sy, value,
            [&](int px, int py) {
                uint8_t c = gfx.screen[py][px];
                return c != edge && c != value;
            },
            [&](int px, int py) {
                uint64_t v;
                std::memcpy(&v, &gfx.screen[py][px], sizeof v);
                return !has_byte(v, edge) && !has_byte(v, value);
            },
            nullptr);
        return;
    }
    std::vector<uint8_t> seen(size_t(SCREEN_WIDTH) * SCREEN_HEIGHT, 0);
    scan_line_fill(
        r, sx, sy, value,
        [&](int px, int py) {
            return gfx.screen[py][px] != edge && !seen[size_t(py) * SCREEN_WIDTH + px];
        },
        [](int, int) { return false; }, &seen);
}

void bar(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    int value = fill_value();
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) plot(x, y, value);
}

void setlinestyle(int, unsigned, int thickness) {
    gfx.line_thickness = thickness == THICK_WIDTH ? THICK_WIDTH : NORM_WIDTH;
}

void line(int x1, int y1, int x2, int y2) {
    if (gfx.line_thickness != THICK_WIDTH) {
        thin_line(x1, y1, x2, y2, gfx.colour);
        return;
    }
    // A thick line is three thin ones side by side, offset across the line's
    // main direction.
    bool mostly_horizontal = std::abs(x2 - x1) >= std::abs(y2 - y1);
    for (int d = -1; d <= 1; ++d) {
        if (mostly_horizontal)
            thin_line(x1, y1 + d, x2, y2 + d, gfx.colour);
        else
            thin_line(x1 + d, y1, x2 + d, y2, gfx.colour);
    }
}

void lineto(int x, int y) {
    line(gfx.cp_x, gfx.cp_y, x, y);
    gfx.cp_x = x;
    gfx.cp_y = y;
}

void rectangle(int left, int top, int right, int bottom) {
    line(left, top, right, top);
    line(right, top, right, bottom);
    line(right, bottom, left, bottom);
    line(left, bottom, left, top);
}

void moveto(int x, int y) {
    gfx.cp_x = x;
    gfx.cp_y = y;
}
int getx() {
    return gfx.cp_x;
}
int gety() {
    return gfx.cp_y;
}

void settextstyle(int font, int, int size) {
    gfx.text_font = font == GOTHIC_FONT ? GOTHIC_FONT : DEFAULT_FONT;
    gfx.text_size = clamp_size(size);
}

void outtext(const char* text) {
    gfx.cp_x += draw_text(gfx.cp_x, gfx.cp_y, text, true);
}

void outtextxy(int x, int y, const char* text) {
    draw_text(x, y, text, true);
}

int textwidth(const char* text) {
    return draw_text(0, 0, text, false);
}

int textheight(const char*) {
    int size = clamp_size(gfx.text_size);
    if (gfx.text_font == GOTHIC_FONT)
        return ((STROKE_ASCENT + STROKE_DESCENT) * GOTHIC_SCALE_Y[size] + 50) / 100;
    return 8 * size;
}

unsigned imagesize(int left, int top, int right, int bottom) {
    return unsigned(image_block_bytes(std::abs(right - left) + 1, std::abs(bottom - top) + 1));
}

void getimage(int left, int top, int right, int bottom, void* block) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    int w = right - left + 1, h = bottom - top + 1;
    uint8_t* b = static_cast<uint8_t*>(block);
    image_block_begin(b, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image_block_set(b, x, y, getpixel(left + x, top + y));
}

void putimage(int left, int top, const void* block, int) {
    const uint8_t* b = static_cast<const uint8_t*>(block);
    int w = image_block_width(b), h = image_block_height(b);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) plot(left + x, top + y, int(image_block_get(b, x, y)));
}

unsigned getpixel(int x, int y) {
    int ax = x + gfx.view.left, ay = y + gfx.view.top;
    if (ax < 0 || ax >= SCREEN_WIDTH || ay < 0 || ay >= SCREEN_HEIGHT) return 0;
    return gfx.screen[ay][ax];
}

void putpixel(int x, int y, int colour) {
    plot(x, y, colour);
}

void getpalette(uint8_t entries[16]) {
    std::memcpy(entries, gfx.palette, 16);
}

void plot_screen_pixel(int screen_x, int screen_y, int colour) {
    if (screen_x < 0 || screen_x >= SCREEN_WIDTH || screen_y < 0 || screen_y >= SCREEN_HEIGHT)
        return;
    gfx.screen[screen_y][screen_x] = uint8_t(colour & 15);
}

void arc(int x, int y, int start_angle, int end_angle, int radius) {
    constexpr double RAD = 3.14159265358979323846 / 180.0;
    double rx = radius, ry = radius * ASPECT_Y_PER_10000 / 10000.0;
    if (end_angle < start_angle) end_angle += 360;
    gfx.last_arc.x = x;
    gfx.last_arc.y = y;
    gfx.last_arc.xstart = x + int(std::lround(rx * std::cos(start_angle * RAD)));
    gfx.last_arc.ystart = y - int(std::lround(ry * std::sin(start_angle * RAD)));
    gfx.last_arc.xend = x + int(std::lround(rx * std::cos(end_angle * RAD)));
    gfx.last_arc.yend = y - int(std::lround(ry * std::sin(end_angle * RAD)));
    // Steps small enough that neighbouring points touch.
    double step = radius > 0 ? 0.5 / radius : 1.0;
    for (double a = start_angle * RAD; a <= end_angle * RAD + 1e-9; a += step)
        plot(x + int(std::lround(rx * std::cos(a))), y - int(std::lround(ry * std::sin(a))),
             gfx.colour);
}

void getarccoords(arc_coords* coords) {
    *coords = gfx.last_arc;
}
