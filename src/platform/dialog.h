// The dialogue services every part of the program uses: framed boxes, the
// message box in the status panel that waits for a key, and the line editor
// of the prompts. After a dialogue the viewport goes back to the home
// viewport, the shield area, which the program sets at start-up.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics.h"

// The screen's background and the prompt strip's: light red, as an EGA colour value.
constexpr int SCREEN_BACKGROUND_COLOUR = 60;

// The status panel beside the shield, where messages and questions appear.
constexpr int STATUS_PANEL_X = 344;
constexpr int STATUS_PANEL_Y = 104;
constexpr int STATUS_PANEL_WIDTH = 230;
constexpr int STATUS_PANEL_HEIGHT = 60;

struct dialog_state {
    std::vector<uint8_t>
        status_panel_image;          // the panel's interior with the title; empty until saved
    viewport_settings home_viewport; // the viewport every dialogue leaves behind
    bool echo_messages;              // messages also go to standard error (for the batch tools)
};

extern dialog_state dialog;

// Makes the home viewport (the shield area) current again, with clipping.
void set_shield_viewport();

void draw_box(int x, int y, int width, int height, int fill_colour);
// Message kinds: no heading, "ERROR:", "SYNTAX ERROR:".
constexpr int MESSAGE_PLAIN = 0;
constexpr int MESSAGE_ERROR = 1;
constexpr int MESSAGE_SYNTAX = 2;
void show_message(int kind, const char* text);
// Reads a line at the current position into buffer (max_length characters
// and a NUL); 0 when ended with Enter, 1 when abandoned with Esc.
int input_line(char* buffer, int max_length);
