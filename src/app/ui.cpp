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

namespace {

// The line editor while it reads a line. Each character shown has its cell
// (the place outtext drew it); the next character typed at the end goes to
// the current position, as it always has.
struct line_editor {
    char* buffer;
    int max_length, count, cursor; // characters typed, the cursor's index (count at the end)
    int start_x, start_y, break_x; // where the line began, where its first part ended
    std::vector<uint8_t> patch;    // the erase patch
    std::vector<int> cell_x, cell_y;
    bool cursor_shown;
    int cursor_x, cursor_y;
    std::vector<uint8_t> under_cursor; // the pixels the cursor's stroke covers
    bool full_shown;                   // the status panel says the line is full
};

// The cursor is a stroke under the cell where the next character goes.
constexpr int CURSOR_ROW = 8;

void hide_cursor(line_editor& ed) {
    if (!ed.cursor_shown) return;
    putimage(ed.cursor_x, ed.cursor_y + CURSOR_ROW, ed.under_cursor.data(), COPY_PUT);
    ed.cursor_shown = false;
}

void show_cursor(line_editor& ed) {
    bool inside = ed.cursor < ed.count;
    ed.cursor_x = inside ? ed.cell_x[size_t(ed.cursor)] : getx();
    ed.cursor_y = inside ? ed.cell_y[size_t(ed.cursor)] : gety();
    int y = ed.cursor_y + CURSOR_ROW;
    ed.under_cursor.resize(imagesize(ed.cursor_x, y, ed.cursor_x + 7, y));
    getimage(ed.cursor_x, y, ed.cursor_x + 7, y, ed.under_cursor.data());
    int x = getx(), cy = gety();
    line(ed.cursor_x, y, ed.cursor_x + 7, y);
    moveto(x, cy);
    ed.cursor_shown = true;
}

void erase_last(line_editor& ed) {
    putimage(getx() - 8, gety(), ed.patch.data(), COPY_PUT);
    moveto(getx() - 8, gety());
}

void draw_char(line_editor& ed, int i) {
    ed.cell_x[size_t(i)] = getx();
    ed.cell_y[size_t(i)] = gety();
    char one[2] = {ed.buffer[i], 0};
    outtext(one);
}

// Shows character i after the i before it, breaking the line before x 620.
void put_char(line_editor& ed, int i) {
    if (getx() > 620) {
        // The word being typed moves down whole to a new line at start_x;
        // the blank before it stays at the end of this line. A word with
        // no blank before it on this line moves down alone from here.
        int word_start = i;
        while (word_start > 0 && ed.buffer[word_start - 1] != ' ') --word_start;
        bool has_blank = word_start > 0;
        if (has_blank)
            for (int j = i; j > word_start; --j) erase_last(ed);
        ed.break_x = getx();
        moveto(ed.start_x, gety() + 10);
        if (has_blank)
            for (int j = word_start; j < i; ++j) draw_char(ed, j);
    }
    draw_char(ed, i);
}

// After an edit inside the line: every character erased and shown afresh
// from the start, broken as if typed in one go.
void redraw(line_editor& ed, int shown) {
    for (int i = 0; i < shown; ++i)
        putimage(ed.cell_x[size_t(i)], ed.cell_y[size_t(i)], ed.patch.data(), COPY_PUT);
    moveto(ed.start_x, ed.start_y);
    ed.break_x = 0;
    for (int i = 0; i < ed.count; ++i) put_char(ed, i);
}

// The status panel tells why characters were not taken, and the entry
// line goes on where it was.
void tell_full(line_editor& ed, const char* first, const char* second) {
    viewport_settings view;
    getviewsettings(&view);
    int x = getx(), y = gety(), colour = getcolor();
    panel_box();
    outtextxy(10, 5, "The line is full:");
    outtextxy(10, 20, first);
    outtextxy(10, 30, second);
    if (dialog.echo_messages) std::fprintf(stderr, "The line is full: %s %s\n", first, second);
    setviewport(view.left, view.top, view.right, view.bottom, view.clip);
    setcolor(colour);
    moveto(x, y);
    ed.full_shown = true;
}

void clear_full(line_editor& ed) {
    if (!ed.full_shown) return;
    viewport_settings view;
    getviewsettings(&view);
    int x = getx(), y = gety(), colour = getcolor();
    restore_panel();
    setviewport(view.left, view.top, view.right, view.bottom, view.clip);
    setcolor(colour);
    moveto(x, y);
    ed.full_shown = false;
}

// Puts text in at the cursor, as much as fits; returns the characters taken.
int insert_text(line_editor& ed, const char* text, int length) {
    int room = ed.max_length - ed.count;
    int n = length < room ? length : room;
    if (n <= 0) return 0;
    if (ed.cursor == ed.count) {
        for (int i = 0; i < n; ++i) {
            ed.buffer[ed.count] = text[i];
            put_char(ed, ed.count++);
        }
    } else {
        int shown = ed.count;
        std::memmove(ed.buffer + ed.cursor + n, ed.buffer + ed.cursor,
                     size_t(ed.count - ed.cursor));
        std::memcpy(ed.buffer + ed.cursor, text, size_t(n));
        ed.count += n;
        redraw(ed, shown);
    }
    ed.cursor += n;
    return n;
}

// Takes character `at` out of the line.
void remove_char(line_editor& ed, int at) {
    if (at == ed.count - 1 && ed.cursor == ed.count) {
        // Backspace at the end: the last cell erased, as it always was.
        if (getx() == ed.start_x) moveto(ed.break_x, gety() - 10);
        erase_last(ed);
        --ed.count;
        ed.cursor = ed.count;
        return;
    }
    int shown = ed.count;
    std::memmove(ed.buffer + at, ed.buffer + at + 1, size_t(ed.count - at - 1));
    --ed.count;
    if (ed.cursor > at) --ed.cursor;
    redraw(ed, shown);
}

} // namespace

int input_line(char* buffer, int max_length, bool keep_text) {
    // The text already in the buffer, to be corrected, is taken first.
    char kept[256] = "";
    if (keep_text) std::snprintf(kept, sizeof kept, "%s", buffer);
    line_editor ed{buffer, max_length, 0, 0, getx(), gety(), 0, {}, {}, {}, false, 0, 0, {}, false};
    // The erase patch: the background at the viewport's top-left corner now.
    // Putting it over a character cell erases it (and, in a box, brings the
    // box's white corner with it: the faint line this leaves is how the
    // prompts have always looked).
    ed.patch.resize(imagesize(0, 0, 8, 8));
    getimage(0, 0, 8, 8, ed.patch.data());
    ed.cell_x.resize(size_t(max_length > 0 ? max_length : 0));
    ed.cell_y.resize(ed.cell_x.size());
    auto finish = [&](int result) {
        hide_cursor(ed);
        clear_full(ed);
        buffer[result == 0 ? ed.count : 0] = 0;
        return result;
    };
    // It goes in as typed text does, so it breaks where typing would.
    if (kept[0]) insert_text(ed, kept, int(std::strlen(kept)));
    for (;;) {
        show_cursor(ed);
        uint16_t key = read_key();
        hide_cursor(ed);
        int c = key & 0xFF, scan = key >> 8;
        if (c == 13) return finish(0);
        if (c == 27) return finish(1);
        if (c == 0) {
            switch (scan) {
            case SCAN_LEFT:
                if (ed.cursor > 0) --ed.cursor;
                break;
            case SCAN_RIGHT:
                if (ed.cursor < ed.count) ++ed.cursor;
                break;
            case SCAN_HOME: ed.cursor = 0; break;
            case SCAN_END: ed.cursor = ed.count; break;
            case SCAN_DELETE:
                if (ed.cursor < ed.count) {
                    clear_full(ed);
                    remove_char(ed, ed.cursor);
                }
                break;
            case SCAN_PASTE: {
                int length = int(std::strlen(keyboard.paste));
                int taken = insert_text(ed, keyboard.paste, length);
                if (taken < length && max_length > 1) {
                    char first[40], second[40];
                    std::snprintf(first, sizeof first, "%d of %d pasted", taken, length);
                    std::snprintf(second, sizeof second, "(%d characters at most).", max_length);
                    tell_full(ed, first, second);
                }
                break;
            }
            default: break;
            }
            continue;
        }
        if (c == 8) {
            if (ed.cursor == 0) continue;
            clear_full(ed);
            remove_char(ed, ed.cursor - 1);
            continue;
        }
        if (c < 32 || c > 126) continue;
        char one = char(c);
        if (insert_text(ed, &one, 1) == 0 && max_length > 1) {
            char first[40];
            std::snprintf(first, sizeof first, "%d characters at most.", max_length);
            tell_full(ed, first, "");
        }
    }
}
