// Console services on the graphics screen: clearing bands of character rows,
// the text cursor, and standard output, which in graphics mode is drawn at the
// text cursor in the 8 x 14 font (and copied to standard error).
#pragma once

constexpr int CONSOLE_COLUMNS = 80;
constexpr int CONSOLE_ROWS = 25;
constexpr int CELL_WIDTH = 8;
constexpr int CELL_HEIGHT = 14;
constexpr int CONSOLE_TEXT_COLOUR = 15; // white, readable on the light red strip

struct console_state {
    int column, row; // 0-based cell of the text cursor
};

extern console_state console;

void clear_text_rows(int left_column, int top_row, int right_column, int bottom_row, int colour);
// Moves the cursor to a 1-based column and row; a place off the 80 x 25 text
// screen is ignored.
void text_cursor_to(int column, int row);
// Writes text as the program's standard output: drawn at the cursor while the
// graphics screen is open, written to standard output otherwise.
void console_write(const char* text);
