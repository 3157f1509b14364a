// Start-up and shut-down: the geometry tables, the graphics screen, the title
// screen, the main screen's frame, and the one way out.
#include "app/startup.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "app/app.h"
#include "drawing/geometry.h"
#include "drawing/raster.h"
#include "drawing/title_picture.h"
#include "interpreter/dictionary.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "records/records.h"

app_state app = {browse_none, false, 0, {}, nullptr, 0};

void centre_text(int width, int y, const char* text) {
    outtextxy(int(width / 2 - textwidth(text) / 2.0), y, text);
}

void report_missing_data() {
    char here[HOST_PATH_SIZE];
    if (!getcwd(here, sizeof here)) std::snprintf(here, sizeof here, ".");
    std::fprintf(stderr, "varloms: its data files (");
    for (size_t i = 0; i < DATA_FILE_COUNT; ++i)
        std::fprintf(stderr, "%s%s", i ? ", " : "", DATA_FILES[i]);
    std::fprintf(stderr, ") are not all in ");
    if (*sys.data_directory)
        std::fprintf(stderr, "%s, beside the program, nor in ", sys.data_directory);
    std::fprintf(stderr, "the current directory %s/\n", here);
}

void shut_down() {
    // Nothing is written while a pair is browsed; closing it only lets go
    // of the files.
    close_browse_files();
    release_user_lock();
    close_dictionary();
    free_colour_buffer();
    closegraph();
    // The screen is gone: a fatal error's message goes where the user sees it,
    // with where the data files were looked for when some were missing (the
    // message in the panel has no room for that).
    if (app.fatal_message) {
        std::fprintf(stderr, "varloms: %s\n", app.fatal_message);
        if (!sys.data_found) report_missing_data();
    }
    std::fflush(stdout);
    std::exit(app.exit_status);
}

void shut_down_failed(const char* message) {
    app.fatal_message = message;
    app.exit_status = EXIT_FATAL;
    shut_down();
}

namespace {

void title_screen() {
    cleardevice();
    settextstyle(GOTHIC_FONT, HORIZ_DIR, 5);
    setcolor(62);
    centre_text(640, 10, "V A R L O M S !");
    setcolor(4);
    centre_text(638, 10, "V A R L O M S !");
    setcolor(63);
    rectangle(119, 74, 521, 326);
    setviewport(120, 75, 520, 325, 1);
    line(0, 90, 520, 90);
    line(0, 160, 520, 160);
    setfillstyle(SOLID_FILL, 7);
    floodfill(0, 0, 63);
    setfillstyle(SOLID_FILL, 4);
    floodfill(0, 91, 63);
    setfillstyle(SOLID_FILL, 1);
    floodfill(121, 161, 63);
    title_picture(105, 95);
    title_picture(220, 95);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 3);
    setcolor(1);
    centre_text(400, 28, "H E R A L D R Y");
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    centre_text(400, 63, "for your PC");
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    setcolor(7);
    centre_text(400, 240, "version 1.0");
}

} // namespace

void draw_main_screen_frame() {
    setcolor(0);
    setviewport(0, 0, 639, 349, 1);
    cleardevice();
    setfillstyle(SOLID_FILL, SCREEN_BACKGROUND_COLOUR);
    floodfill(1, 1, 63);
    rectangle(geometry.shield_left - 1, geometry.shield_top - 1,
              geometry.shield_left + geometry.shield_width + 1,
              geometry.shield_top + geometry.shield_height + 1);
    set_shield_viewport();
    setfillstyle(SOLID_FILL, 0);
    floodfill(0, 0, 63);
}

void set_up_screen_services() {
    compute_geometry();
}

int varloms_main(display_kind kind) {
    locate_data_directory(DATA_FILES, DATA_FILE_COUNT);
    set_up_screen_services();
    display_select(kind == display_kind::headless ? backend_kind::headless : backend_kind::window);
    int driver = 0, mode = 0;
    detectgraph(&driver, &mode);
    if (driver < 0) {
        console_write("No graphics available!\n");
        return EXIT_NO_GRAPHICS;
    }
    initgraph(&driver, &mode, "");
    if (driver < 0) {
        // Detection found a display but the window would not open: say so
        // rather than run without a screen.
        console_write("No graphics available!\n");
        return EXIT_NO_GRAPHICS;
    }
    title_screen();
    read_char();
    draw_main_screen_frame();
    run_main_loop();
    shut_down();
}
