// The SDL2 window backend: the 640 x 350 screen in a resizable window at 4:3,
// real keys. Only the windowed program links it; it installs it with
//     display_install_window(&SDL2_WINDOW);
// before start-up. No SDL type appears in this header.
#pragma once

#include "platform/display.h"

extern const window_backend SDL2_WINDOW;
