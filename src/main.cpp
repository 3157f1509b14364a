// The Varloms program: the SDL2 window backend, then the start-up sequence.
#include "app/startup.h"
#include "platform/display_sdl.h"

int main() {
    display_install_window(&SDL2_WINDOW);
    return varloms_main(display_kind::window);
}
