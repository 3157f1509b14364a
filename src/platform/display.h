// The display backends that present the in-memory screen and deliver keys:
// the SDL2 window, and headless (keys from a script, no window, no time).
// Only display.cpp knows SDL; the rest of the program sees these calls.
#pragma once

#include <cstdint>

enum class backend_kind {
    window,   // a real SDL2 window
    headless, // no window; keys come from the key script (keyboard.h)
};

struct display_state {
    backend_kind kind; // chosen at start-up, before detectgraph
    bool sdl_started;  // SDL's video subsystem is initialised
    bool window_open;  // the window exists (between display_open and display_close)
    bool fullscreen;   // the window covers the screen (Alt+Enter toggles)
    bool quit_asked;   // the window was closed: the program should leave
    void* window;      // SDL_Window*, opaque outside display.cpp
    void* renderer;    // SDL_Renderer*
    void* texture;     // SDL_Texture* of 640 x 350 pixels
};

extern display_state display;

void display_select(backend_kind kind);
// True when the chosen backend can show a screen: always for headless; for the
// window, only when SDL finds a real display (not its offscreen or dummy
// stand-ins, unless the user named one through SDL_VIDEODRIVER).
bool display_available();
bool display_open();
void display_close();
// Shows the current screen; called whenever the program waits.
void display_present();
// Waits up to `milliseconds` (-1: without limit) for an event and handles
// every event that has arrived: keys go into the key queue.
void display_pump(int milliseconds);

// The RGB colour of an EGA colour value 0..63.
void ega_rgb(int ega_value, uint8_t rgb[3]);
