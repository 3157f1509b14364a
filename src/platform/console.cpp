// Console output on the graphics screen. Standard output in graphics mode
// lands at the text cursor, in the 8 x 14 font, over what is there (clear
// pixels of a glyph leave the screen as it was); it is copied to standard
// error so that nothing the program says is lost when the screen closes.
#include "platform/console.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/font_tables.h"
#include "platform/graphics.h"

console_state console = {0, 0};

void clear_text_rows(int left_column, int top_row, int right_column, int bottom_row, int colour) {
    int left = std::max(left_column * CELL_WIDTH, 0);
    int right = std::min((right_column + 1) * CELL_WIDTH, SCREEN_WIDTH);
    int top = std::max(top_row * CELL_HEIGHT, 0);
    int bottom = std::min((bottom_row + 1) * CELL_HEIGHT, SCREEN_HEIGHT);
    for (int y = top; y < bottom && left < right; ++y)
        std::memset(&gfx.screen[y][left], colour & 15, size_t(right - left));
}

void text_cursor_to(int column, int row) {
    if (column < 1 || column > CONSOLE_COLUMNS || row < 1 || row > CONSOLE_ROWS) return;
    console.column = column - 1;
    console.row = row - 1;
}

static void console_char(unsigned char c) {
    if (c == '\n') {
        console.column = 0;
        if (console.row < CONSOLE_ROWS - 1) ++console.row;
        return;
    }
    if (c == '\r') {
        console.column = 0;
        return;
    }
    int x0 = console.column * CELL_WIDTH, y0 = console.row * CELL_HEIGHT;
    for (int r = 0; r < CELL_HEIGHT; ++r)
        for (int b = 0; b < 8; ++b)
            if (FONT_8X14[c][r] & (0x80 >> b))
                plot_screen_pixel(x0 + b, y0 + r, CONSOLE_TEXT_COLOUR);
    if (++console.column >= CONSOLE_COLUMNS) console_char('\n');
}

void console_write(const char* text) {
    if (!gfx.open) {
        std::fputs(text, stdout);
        std::fflush(stdout);
        return;
    }
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        console_char(*p);
    std::fputs(text, stderr);
}
