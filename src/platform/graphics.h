// The graphics services the whole program draws with: a 640 x 350 screen of
// 16 colours held in memory, with a viewport, clipping, lines, fills, the two
// text fonts, image blocks, pixel access, the palette and arcs. A display
// backend (display.h) presents this screen; nothing here knows about it.
//
// Coordinates are relative to the current viewport. Colour numbers act by
// their low four bits: 62 draws as 14 (yellow), 63 as 15 (white).
#pragma once

#include <cstddef>
#include <cstdint>

#include "codec/ega.h"
#include "codec/image_block.h"

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 350;

// Font numbers for settextstyle.
constexpr int DEFAULT_FONT = 0; // the 8 x 8 bitmap font, 8 x size pixels a cell
constexpr int GOTHIC_FONT = 4;  // the stroked gothic font
constexpr int HORIZ_DIR = 0;

// Fill patterns for setfillstyle.
constexpr int EMPTY_FILL = 0; // the background colour (black)
constexpr int SOLID_FILL = 1;

// Line styles and thicknesses for setlinestyle.
constexpr int SOLID_LINE = 0;
constexpr int NORM_WIDTH = 1;
constexpr int THICK_WIDTH = 3;

// Put operations for putimage.
constexpr int COPY_PUT = 0;

// The driver number detectgraph reports for a usable screen, and a negative
// one when there is none.
constexpr int EGA_DRIVER = 3;
constexpr int NO_GRAPHICS = -2;
constexpr int EGA_HI_MODE = 1;

struct viewport_settings {
    int left, top, right, bottom; // absolute screen corners, both included
    bool clip;                    // drawing outside the corners is suppressed
};

struct arc_coords {
    int x, y;           // centre
    int xstart, ystart; // point at the start angle
    int xend, yend;     // point at the end angle
};

// The screen and the drawing state: one instance, `gfx`.
struct graphics_state {
    uint8_t screen[SCREEN_HEIGHT][SCREEN_WIDTH]; // colour number 0..15 of each pixel
    bool open;                                   // between initgraph and closegraph
    viewport_settings view;                      // the current viewport
    int colour;                                  // drawing colour as set (read back unmasked)
    int fill_pattern;                            // EMPTY_FILL or SOLID_FILL
    int fill_colour;                             // colour of solid fills
    int line_thickness;                          // NORM_WIDTH or THICK_WIDTH
    int cp_x, cp_y;                              // current position, viewport coordinates
    int text_font;                               // DEFAULT_FONT or GOTHIC_FONT
    int text_size;                               // magnification 1..10
    arc_coords last_arc;                         // end points of the last arc
    uint8_t palette[16];                         // EGA colour values 0..63 (codec/ega.h)
};

extern graphics_state gfx;

// Start and end.
void detectgraph(int* driver, int* mode);
void initgraph(int* driver, int* mode, const char* path);
void closegraph();
// Puts the screen and every setting back to what initgraph gives, without
// opening or closing anything (tests use it between cases).
void graphics_reset();

// Viewport.
// The rectangle, in absolute screen coordinates, that drawing may touch:
// the viewport while clipping is on, else the whole screen.
struct clip_rect {
    int left, top, right, bottom;
};
clip_rect drawable();
void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(viewport_settings* view);
void clearviewport();
void cleardevice();

// Colours and fills.
void setcolor(int colour);
int getcolor();
void setfillstyle(int pattern, int colour);
void floodfill(int x, int y, int border);
void bar(int left, int top, int right, int bottom);

// Lines and the current position.
void setlinestyle(int style, unsigned pattern, int thickness);
void line(int x1, int y1, int x2, int y2);
void lineto(int x, int y);
void rectangle(int left, int top, int right, int bottom);
void moveto(int x, int y);
int getx();
int gety();

// Text, placed by its top-left corner.
void settextstyle(int font, int direction, int size);
void outtext(const char* text);
void outtextxy(int x, int y, const char* text);
int textwidth(const char* text);
int textheight(const char* text);

// Image blocks (their layout and image_block_size in codec/image_block.h):
// a rectangle saved with its corners in either order, put back by its
// top-left corner, clipped.
unsigned imagesize(int left, int top, int right, int bottom);
void getimage(int left, int top, int right, int bottom, void* block);
void putimage(int left, int top, const void* block, int op);

// Pixels and the palette.
unsigned getpixel(int x, int y);
void putpixel(int x, int y, int colour);
void getpalette(uint8_t entries[16]);
// Sets one pixel by absolute screen coordinates, outside any viewport: the
// service behind the patterned painters, which address the screen directly.
void plot_screen_pixel(int screen_x, int screen_y, int colour);

// Arcs: the vertical radius is corrected for the screen's aspect ratio, so
// that an arc looks round on a 4:3 display.
void arc(int x, int y, int start_angle, int end_angle, int radius);
void getarccoords(arc_coords* coords);
// The vertical radius arc() draws for a horizontal radius of 10000.
constexpr int ASPECT_Y_PER_10000 = 7292;
