// PNG pictures of the screen: the backend's screenshots and the tools' output.
#pragma once

#include <cstdint>

// Writes a picture of colour numbers (one byte a pixel, `stride` bytes a row)
// as an 8-bit palette PNG in the colours of `palette` (EGA colour values),
// each pixel repeated `scale_x` times across and `scale_y` times down.
bool write_png(const char* path, const uint8_t* pixels, int width, int height, int stride,
               const uint8_t palette[16], int scale_x = 1, int scale_y = 1);
// The same, enlarged or shrunk to out_width x out_height by the nearest pixel.
bool write_png_sized(const char* path, const uint8_t* pixels, int width, int height, int stride,
                     const uint8_t palette[16], int out_width, int out_height);
// Writes a part of the screen (absolute coordinates) in the current palette.
bool write_screen_png(const char* path, int left, int top, int width, int height, int scale_x = 1,
                      int scale_y = 1);
