// The program's set-up for the batch tools, benchmarks and fuzz targets:
// the headless screen with the main screen drawn, the dictionary and the
// colour buffer, as the interactive program has them before its key loop.
#include "app/app.h"
#include "drawing/raster.h"
#include "interpreter/dictionary.h"
#include "platform/display.h"
#include "platform/graphics.h"

int start_headless_session() {
    set_up_screen_services();
    display_select(backend_kind::headless);
    int driver = EGA_DRIVER, mode = EGA_HI_MODE;
    initgraph(&driver, &mode, "");
    allocate_colour_buffer();
    if (!open_dictionary()) {
        show_message(MESSAGE_ERROR, DICTIONARY_MISSING);
        return 0;
    }
    draw_main_screen_frame();
    draw_panels();
    return 1;
}
