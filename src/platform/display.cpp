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

void ega_rgb(int ega_value, uint8_t rgb[3]) {
    // An EGA colour value holds two bits of each primary: bits 2, 1, 0 give
    // two thirds of red, green, blue; bits 5, 4, 3 add one third.
    int v = ega_value & 63;
    rgb[0] = uint8_t(((v >> 2) & 1) * 0xAA + ((v >> 5) & 1) * 0x55);
    rgb[1] = uint8_t(((v >> 1) & 1) * 0xAA + ((v >> 4) & 1) * 0x55);
    rgb[2] = uint8_t((v & 1) * 0xAA + ((v >> 3) & 1) * 0x55);
}
