// The dialogues of the status panel and the prompt strip: framed boxes,
// the message boxes that wait for a key, the line editor of the prompts and
// the one-letter questions.
#include "app/ui.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "drawing/geometry.h"
#include "interpreter/model.h"
#include "interpreter/pipeline.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"

dialog_state dialog = {{}, false};

namespace {

const char* heading_of(int kind) {
    return kind == MESSAGE_ERROR ? "ERROR:" : kind == MESSAGE_SYNTAX ? "SYNTAX ERROR:" : "";
}

// The end of every message box: the prompt to press a key, the key, and
// the panel put back.
void wait_for_any_key() {
    outtextxy(10, 45, "  Press any key.");
    read_char();
    restore_panel();
}

} // namespace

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

void panel_box() {
    draw_box(STATUS_PANEL_X, STATUS_PANEL_Y, STATUS_PANEL_WIDTH, STATUS_PANEL_HEIGHT,
             PANEL_BOX_COLOUR);
    setcolor(0);
}

void restore_panel() {
    if (!dialog.status_panel_image.empty()) {
        // The panel's viewport as its box has it, whatever came since.
        setviewport(STATUS_PANEL_X, STATUS_PANEL_Y, STATUS_PANEL_X + STATUS_PANEL_WIDTH + 2,
                    STATUS_PANEL_Y + STATUS_PANEL_HEIGHT + 1, 1);
        putimage(1, 1, dialog.status_panel_image.data(), COPY_PUT);
    }
    set_shield_viewport();
}

void reframe_panel() {
    panel_box();
    restore_panel();
}

void show_message(int kind, const char* text) {
    panel_box();
    const char* heading = heading_of(kind);
    outtextxy(10, 5, heading);
    outtextxy(10, 25, text);
    if (dialog.echo_messages) std::fprintf(stderr, "%s%s%s\n", heading, *heading ? " " : "", text);
    wait_for_any_key();
}

void show_message_lines(int kind, const char* first, const char* second) {
    panel_box();
    const char* heading = heading_of(kind);
    outtextxy(10, 5, heading);
    outtextxy(10, 20, first);
    outtextxy(10, 30, second);
    if (dialog.echo_messages)
        std::fprintf(stderr, "%s%s%s %s\n", heading, *heading ? " " : "", first, second);
    wait_for_any_key();
}

void show_syntax_error() {
    const char* text = pipeline.syntax_error;
    // Told once: a later step that interprets nothing must not tell it again.
    pipeline.syntax_error = nullptr;
    if (!text) return;
    if (!pipeline.syntax_word[0]) return show_message(MESSAGE_SYNTAX, text);
    // The word it stopped at, and its near miss, on the screen only: the
    // batch tools' standard error keeps its one line.
    char at[64];
    std::snprintf(at, sizeof at, "at '%s'", pipeline.syntax_word);
    if (pipeline.syntax_suggestion[0])
        std::snprintf(at, sizeof at, "at '%s' (%s?)", pipeline.syntax_word,
                      pipeline.syntax_suggestion);
    bool echo = dialog.echo_messages;
    dialog.echo_messages = false;
    show_message_lines(MESSAGE_SYNTAX, text, at);
    dialog.echo_messages = echo;
    if (echo) std::fprintf(stderr, "%s %s\n", heading_of(MESSAGE_SYNTAX), text);
}

void not_understood_text(char* out, size_t size) {
    if (size) out[0] = 0;
    if (pipeline.not_understood_count == 0 || size == 0) return;
    size_t used = 0;
    auto add = [&](const char* piece) {
        int n = std::snprintf(out + used, size - used, "%s", piece);
        used = n < 0 ? used : std::min(size - 1, used + size_t(n));
    };
    add("  Not understood:");
    for (int k = 0; k < pipeline.not_understood_count; ++k) {
        const not_understood_word& w = pipeline.not_understood[k];
        char piece[2 * SYNTAX_WORD_SIZE + 8];
        if (w.suggestion[0])
            std::snprintf(piece, sizeof piece, " %s (%s?)", w.word, w.suggestion);
        else
            std::snprintf(piece, sizeof piece, " %s", w.word);
        // A piece that does not fit whole is left out, and the line says so.
        if (used + std::strlen(piece) + 4 >= size) {
            if (size > 4 && used + 4 >= size) used = size - 5; // room for the sign
            add(" ...");
            return;
        }
        add(piece);
    }
}

namespace {

// The text line of the prompt strip the blazon's words end on, wrapped as
// the painter wraps them: from x 90 after "  Blazon: ", at x 620.
int last_blazon_line_y() {
    int x = 90, y = 35;
    const char* w = blazon_coat.shown_words;
    for (int i = 0; i < blazon_coat.shown_word_count && *w; ++i) {
        int n = 0;
        while (w[n] && w[n] != ' ') ++n;
        if (i != 0) x += 8;
        if (x + 8 * n > 620) x = 90, y += 10;
        x += 8 * n;
        w += w[n] == ' ' ? n + 1 : n;
    }
    return y;
}

} // namespace

void show_not_understood() {
    char text[NOT_UNDERSTOOD_LINE_SIZE];
    // Under the blazon when there is room above the family name's title;
    // else beside the title, shorter.
    int y = last_blazon_line_y() + 12, x = NOT_UNDERSTOOD_X;
    size_t size = sizeof text;
    if (y > NOT_UNDERSTOOD_LAST_Y) {
        x = NOT_UNDERSTOOD_SIDE_X, y = NOT_UNDERSTOOD_SIDE_Y;
        size = (SCREEN_WIDTH - 10 - x) / 8 + 1;
    }
    not_understood_text(text, size);
    if (!text[0]) return;
    setviewport(0, 0, 639, geometry.shield_top, 1);
    setcolor(0);
    outtextxy(x, y, text);
    set_shield_viewport();
}

int ask_letter(const char* question, int x) {
    outtextxy(10, 25, question);
    moveto(x, 25);
    char answer[2];
    if (input_line(answer, 1) == 1) return 27;
    return std::tolower(static_cast<unsigned char>(answer[0]));
}

bool ask_yes(const char* question, int x) {
    return ask_letter(question, x) == 'y';
}

void clear_prompt_strip(int top_row) {
    clear_text_rows(0, top_row, 79, 6, SCREEN_BACKGROUND_COLOUR);
}

int input_line(char* buffer, int max_length, bool keep_text) {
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
    // The text already in the buffer, to be corrected, is typed in first.
    char kept[256] = "";
    if (keep_text) std::snprintf(kept, sizeof kept, "%s", buffer);
    for (size_t next = 0;;) {
        int c = kept[next] ? static_cast<unsigned char>(kept[next++]) : read_key() & 0xFF;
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
