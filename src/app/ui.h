// The dialogues of the program, all in the status panel beside the shield
// and the prompt strip above it: framed boxes, the message box that waits
// for a key, the line editor of the prompts, the one-letter questions, and
// putting the panel's title back afterwards. Every dialogue ends with the
// shield viewport current (drawing/geometry.h). The layers below the
// application only report what happened; what the user is shown is
// decided here and in the flows built on it (records_ui, output_ui).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The status panel beside the shield, where messages and questions appear.
constexpr int STATUS_PANEL_X = 344;
constexpr int STATUS_PANEL_Y = 104;
constexpr int STATUS_PANEL_WIDTH = 230;
constexpr int STATUS_PANEL_HEIGHT = 60;
// The key menu box below it: the key menu and the help pages.
constexpr int KEY_MENU_X = 344;
constexpr int KEY_MENU_Y = 175;
constexpr int KEY_MENU_WIDTH = 230;
constexpr int KEY_MENU_HEIGHT = 155;
// The fill of a box asking or telling something in the status panel.
constexpr int PANEL_BOX_COLOUR = 61;

struct dialog_state {
    std::vector<uint8_t>
        status_panel_image; // the panel's interior with the title; empty until saved
    bool echo_messages;     // messages also go to standard error (for the batch tools)
};

extern dialog_state dialog;

void draw_box(int x, int y, int width, int height, int fill_colour);
// Message kinds: no heading, "ERROR:", "SYNTAX ERROR:".
constexpr int MESSAGE_PLAIN = 0;
constexpr int MESSAGE_ERROR = 1;
constexpr int MESSAGE_SYNTAX = 2;
// A message of one line in the status panel, waiting for a key.
void show_message(int kind, const char* text);
// A message of two lines in the status panel, waiting for a key.
void show_message_lines(int kind, const char* first, const char* second);
// The field parser's syntax error of the blazon interpreted last, when it
// stopped at one and it has not been told yet; nothing otherwise.
void show_syntax_error();
// The line naming the words of the blazon interpreted last that were not
// understood, with their near misses ("  Not understood: lyon (lion?)"); empty
// when every word was understood. Pieces that do not fit end it with "...".
void not_understood_text(char* out, size_t size);
// Writes that line in the prompt strip under the blazon, after a coat is
// painted, without waiting; nothing when every word was understood.
void show_not_understood();
// Where it goes: a line under the blazon's last, 76 characters wide, down
// to y 62 (the family name's title is below); after a longer blazon, beside
// that title, as much as fits.
constexpr int NOT_UNDERSTOOD_X = 10;
constexpr int NOT_UNDERSTOOD_LAST_Y = 62;
constexpr int NOT_UNDERSTOOD_SIDE_X = 330;
constexpr int NOT_UNDERSTOOD_SIDE_Y = 80;
constexpr int NOT_UNDERSTOOD_LINE_SIZE = 77;
// Reads a line at the current position into buffer (max_length characters
// and a NUL); 0 when ended with Enter, 1 when abandoned with Esc. With
// keep_text the buffer's text is shown first and stays to be edited.
int input_line(char* buffer, int max_length, bool keep_text = false);

// An empty box in the status panel for a question or a report, with black
// as the colour to write in; the panel is then the viewport.
void panel_box();
// Puts the title's image back into the status panel (while none is saved, a
// message during set-up, the box stays) and makes the shield viewport current.
void restore_panel();
// The same after the panel's frame is drawn afresh, over anything a long
// line of text wrote on it.
void reframe_panel();
// Asks a one-letter question on the middle line of the panel box, the
// answer read at x; returns the answer in small letters, 0 for none and 27
// (Esc) when the question was abandoned.
int ask_letter(const char* question, int x);
// The same question answered yes (y or Y) or not.
bool ask_yes(const char* question, int x);
// Clears the prompt strip above the shield from text row top_row down.
void clear_prompt_strip(int top_row);
