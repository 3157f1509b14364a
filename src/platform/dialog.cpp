// The dialogue services: framed boxes, the message box that waits for a
// key, and the line editor of the prompts.
#include "platform/dialog.h"

#include <cstdio>

#include "platform/keyboard.h"

dialog_state dialog = {{}, {0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, true}, false};

void set_shield_viewport() {
    const viewport_settings& v = dialog.home_viewport;
    setviewport(v.left, v.top, v.right, v.bottom, 1);
}

void draw_box(int x, int y, int width, int height, int fill_colour) {
    int colour = getcolor();
    setviewport(x, y, x + width + 2, y + height + 1, 1);
    clearviewport();
    setcolor(63);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    rectangle(0, 0, width + 1, height + 1);
    setfillstyle(SOLID_FILL, fill_colour);
    floodfill(1, 1, 63);
    setcolor(colour);
}

void show_message(int kind, const char* text) {
    draw_box(STATUS_PANEL_X, STATUS_PANEL_Y, STATUS_PANEL_WIDTH, STATUS_PANEL_HEIGHT, 61);
    setcolor(0);
    const char* heading = kind == MESSAGE_ERROR    ? "ERROR:"
                          : kind == MESSAGE_SYNTAX ? "SYNTAX ERROR:"
                                                   : "";
    outtextxy(10, 5, heading);
    outtextxy(10, 25, text);
    if (dialog.echo_messages) std::fprintf(stderr, "%s%s%s\n", heading, *heading ? " " : "", text);
    outtextxy(10, 45, "  Press any key.");
    read_char();
    // Before the panel's image exists (a message during set-up) the box stays.
    if (!dialog.status_panel_image.empty())
        putimage(1, 1, dialog.status_panel_image.data(), COPY_PUT);
    set_shield_viewport();
}

int input_line(char* buffer, int max_length) {
    // The erase patch: the background at the viewport's top-left corner now.
    // Putting it over a character cell erases it (and, in a box, brings the
    // box's white corner with it: the faint line this leaves is how the
    // prompts have always looked).
    std::vector<uint8_t> patch(imagesize(0, 0, 8, 8));
    getimage(0, 0, 8, 8, patch.data());
    int start_x = getx(), break_x = 0, count = 0;
    auto erase_last = [&]() {
        putimage(getx() - 8, gety(), patch.data(), COPY_PUT);
        moveto(getx() - 8, gety());
    };
    for (;;) {
        int c = read_key() & 0xFF;
        if (c == 0) continue;
        if (c == 8) {
            if (count == 0) continue;
            if (getx() == start_x) moveto(break_x, gety() - 10);
            erase_last();
            --count;
            continue;
        }
        if (c == 13) {
            buffer[count] = 0;
            return 0;
        }
        if (c == 27) {
            buffer[0] = 0;
            return 1;
        }
        if (count >= max_length || c < 32 || c > 126) continue;
        if (getx() > 620) {
            // The word being typed moves down whole to a new line at start_x;
            // the blank before it stays at the end of this line. A word with
            // no blank before it on this line moves down alone from here.
            int word_start = count;
            while (word_start > 0 && buffer[word_start - 1] != ' ') --word_start;
            bool has_blank = word_start > 0;
            if (has_blank)
                for (int i = count; i > word_start; --i) erase_last();
            break_x = getx();
            moveto(start_x, gety() + 10);
            if (has_blank) {
                for (int i = word_start; i < count; ++i) {
                    char one[2] = {buffer[i], 0};
                    outtext(one);
                }
            }
        }
        buffer[count++] = char(c);
        char one[2] = {char(c), 0};
        outtext(one);
    }
}
