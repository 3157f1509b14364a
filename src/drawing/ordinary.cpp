#include "drawing/ordinary.h"

void draw_ordinary(int) {}

void draw_fretty() {}
