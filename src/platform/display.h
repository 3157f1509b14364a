// The display backends that present the in-memory screen and deliver keys:
// the window, and headless (keys from a script, no window, no time).
//
// The core knows no window system. The window backend is a table of calls
// that only the windowed program links (display_sdl.cpp, the SDL2 window)
// and installs with display_install_window before start-up; a program that
// installs none, such as the headless tools, the tests and the fuzz targets,
// finds no window available and so says "No graphics available!".
#pragma once

#include <cstdint>

enum class backend_kind {
    window,   // a real window, through the installed window backend
    headless, // no window; keys come from the key script (keyboard.h)
};

// What a window backend does; each call is the one of the same name below,
// for the window.
struct window_backend {
    bool (*available)();            // a real display is there to open a window on
    bool (*open)();                 // opens the window; false when it cannot
    void (*close)();                // closes it and lets the display go
    void (*present)();              // shows the current screen
    void (*pump)(int milliseconds); // waits for and handles events (keys into the key queue)
};

struct display_state {
    backend_kind kind;            // chosen at start-up, before detectgraph
    const window_backend* window; // the installed window backend, or none
    bool window_open;             // the window exists (between display_open and display_close)
    bool quit_asked;              // the window was closed: the program should leave
};

extern display_state display;

// Makes `backend` the window backend for the rest of the process.
void display_install_window(const window_backend* backend);
void display_select(backend_kind kind);
// True when the chosen backend can show a screen: always for headless; for the
// window, only when a window backend is installed and finds a real display.
bool display_available();
bool display_open();
void display_close();
// Shows the current screen; called whenever the program waits.
void display_present();
// Waits up to `milliseconds` (-1: without limit) for an event and handles
// every event that has arrived: keys go into the key queue.
void display_pump(int milliseconds);
