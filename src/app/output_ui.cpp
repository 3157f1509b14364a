// The dialogues of F10 and F9: the questions in the status panel, the
// waits for the printer, and the reports of what the output layer did.
#include "app/output_ui.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/ui.h"
#include "drawing/geometry.h"
#include "output/pcx.h"
#include "output/print.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/printer.h"

namespace {

// Says in the panel that nothing was saved and why (two lines of at most 27
// characters, the width of the box), and waits for a key.
void report_not_saved(const char* why, const char* detail) {
    panel_box();
    outtextxy(10, 10, why);
    outtextxy(10, 25, detail);
    outtextxy(10, 40, "Press any key.");
    read_char();
    restore_panel();
}

// The print could not be written: what failed and the system's reason, in
// the panel until a key is pressed.
void say_print_failed(const char* what) {
    const char* reason = std::strerror(printer.error ? printer.error : EIO);
    panel_box();
    outtextxy(10, 10, what);
    outtextxy(10, 20, reason);
    outtextxy(10, 45, "  Press any key.");
    if (dialog.echo_messages) std::fprintf(stderr, "%s %s\n", what, reason);
    read_char();
    // Keys that came while the print ran are left for the main loop.
}

} // namespace

void save_pcx(const char* family_name) {
    panel_box();
    if (!ask_yes("Save this Coat-of-Arms? ", 202)) {
        restore_panel();
        return;
    }

    char name[PCX_NAME_SIZE];
    char detail[40];
    switch (pcx_pick_name(family_name, name)) {
    case pcx_outcome::saved: break;
    case pcx_outcome::unusable_name:
        std::snprintf(detail, sizeof detail, "       %s", name);
        report_not_saved("NOT SAVED: cannot create", detail);
        return;
    default:
        std::snprintf(detail, sizeof detail, "%.*s00 to 99 are taken.", int(std::strlen(name) - 6),
                      name);
        report_not_saved("NOT SAVED: all names from", detail);
        return;
    }

    panel_box();
    outtextxy(10, 10, "Saving Coat-of-Arms in:");
    std::snprintf(detail, sizeof detail, "       %s", name);
    outtextxy(10, 25, detail);
    if (pcx_write(name) != pcx_outcome::saved) {
        report_not_saved("NOT SAVED: cannot write", detail);
        return;
    }
    outtextxy(10, 40, "DONE!  Press any key.");
    read_char();
    restore_panel();
}

void print_coat(int enabled) {
    panel_box();
    bool go = ask_letter("Print this Coat-of-Arms? ", 210) == 'y' && enabled;
    if (go) {
        panel_box();
        printing.mono_print = true;
        int colour = ask_letter("Is this a color printer? ", 210);
        if (colour == 'y') printing.mono_print = false;
        go = colour == 'y' || colour == 'n';
    }
    if (go) {
        panel_box();
        while (go && !printer_ready()) {
            if (printer.error) {
                // A name that cannot be opened will not open by waiting.
                say_print_failed("Can't open printer:");
                go = false;
                break;
            }
            outtextxy(30, 5, "Ready printer.");
            outtextxy(10, 25, "<ENTER> to continue");
            outtextxy(10, 40, " <ESC> to quit");
            go = read_char() != 27;
        }
    }
    if (go) {
        panel_box();
        outtextxy(30, 25, "Printing...");
        set_shield_viewport();
        // The screen is always the EGA colour screen here.
        if (!print_picture(EGA_DRIVER)) say_print_failed("Print not finished:");
    }
    printer_close();
    restore_panel();
}
