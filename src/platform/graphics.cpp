#include "platform/graphics.h"

graphics_state gfx;
