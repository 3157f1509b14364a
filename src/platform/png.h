// PNG pictures of the screen: the backend's screenshots and the tests'. The
// PNG writer itself is the codec's (codec/png.h).
#pragma once

// Writes a part of the screen (absolute coordinates) in the current palette,
// each pixel repeated `scale_x` times across and `scale_y` times down; false
// when the part leaves the screen or the file cannot be written.
bool write_screen_png(const char* path, int left, int top, int width, int height, int scale_x = 1,
                      int scale_y = 1);
