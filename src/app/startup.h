// The program's entry point and its one way out.
#pragma once

enum class display_kind {
    window,   // the SDL2 window with real keys
    headless, // keys from a script, no window (tests and tools)
};

// The start-up sequence; returns the process's exit status.
int varloms_main(display_kind kind);
