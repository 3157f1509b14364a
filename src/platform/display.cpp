// The choice of display backend and the calls the program presents and waits
// through: headless does nothing here (its keys come from the key script, its
// time passes at once); the window goes to the installed window backend.
#include "platform/display.h"

display_state display = {backend_kind::window, nullptr, false, false};

void display_install_window(const window_backend* backend) {
    display.window = backend;
}

void display_select(backend_kind kind) {
    display.kind = kind;
}

bool display_available() {
    if (display.kind == backend_kind::headless) return true;
    return display.window && display.window->available();
}

bool display_open() {
    if (display.kind == backend_kind::headless) return true;
    if (!display.window || !display.window->open()) return false;
    display.window_open = true;
    display.window->present();
    return true;
}

void display_close() {
    if (!display.window_open) return;
    display.window->close();
    display.window_open = false;
}

void display_present() {
    if (display.window_open) display.window->present();
}

void display_pump(int milliseconds) {
    if (display.window_open) display.window->pump(milliseconds);
}
