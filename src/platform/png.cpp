// Screenshots: a part of the in-memory screen through the PNG codec.
#include "platform/png.h"

#include "codec/png.h"
#include "platform/graphics.h"

bool write_screen_png(const char* path, int left, int top, int width, int height, int scale_x,
                      int scale_y) {
    if (left < 0 || top < 0 || left + width > SCREEN_WIDTH || top + height > SCREEN_HEIGHT)
        return false;
    if (scale_x < 1 || scale_y < 1) return false;
    return png_write_file(path, png_scaled(&gfx.screen[top][left], width, height, SCREEN_WIDTH,
                                           gfx.palette, scale_x, scale_y));
}
