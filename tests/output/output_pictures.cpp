// varloms-output-pictures DIR: draws the test coat, saves it as a PCX and
// prints it in colour and in black and white, all into DIR: Montgo00.pcx,
// print-colour.prn and print-mono.prn, and screen.png, the screen itself.
// The pictures in docs/ were made from these:
//
//   varloms-output-pictures /tmp/pictures && cd /tmp/pictures
//   convert Montgo00.pcx docs/output-pcx.png              (ImageMagick reads the PCX)
//   varloms-prn2png print-colour.prn docs/output-print-colour.png
//   varloms-prn2png print-mono.prn docs/output-print-mono.png
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/output_ui.h"
#include "app/ui.h"
#include "coat_fixture.h"
#include "output/pcx.h"
#include "output/print.h"
#include "platform/display.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/png.h"
#include "platform/printer.h"

namespace {

void answer(const char* keys) {
    for (const char* p = keys; *p; ++p)
        queue_key(key_code_for_char(static_cast<unsigned char>(*p)));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: varloms-output-pictures DIR\n");
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    std::filesystem::current_path(argv[1]);
    display_select(backend_kind::headless);
    draw_coat_screen("Montgomery");
    write_screen_png("screen.png", 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);

    // Nobody presses a key while the prints run.
    static script_item quiet = {script_item::wait, 0, 1 << 30, {}};
    keyboard.script = &quiet;
    keyboard.script_length = 1;
    keyboard.scripted = true;

    std::remove("Montgo00.pcx");
    answer("y\r ");
    save_pcx("Montgomery");
    for (const char* colour : {"y", "n"}) {
        const char* file = *colour == 'y' ? "print-colour.prn" : "print-mono.prn";
        std::remove(file);
        setenv(PRINTER_VARIABLE, file, 1);
        answer("y\r");
        answer(colour);
        answer("\r");
        print_coat(1);
    }
    return 0;
}
