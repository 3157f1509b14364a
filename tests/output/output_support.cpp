/*
 * Gives each output test the same starting point and the means to drive and observe a run. The
 * functions work through the shared keyboard, dialog, printing and gfx objects: the reset clears
 * the first three and selects the headless display, typed keys and a quiet script feed the
 * keyboard, and the readers copy out files or the screen. The reset also makes the scratch
 * directory current, so relative names used afterwards land there.
 */
#include "output_support.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/ui.h"
#include "output/print.h"
#include "platform/display.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "run_script.h"

namespace {
// A key test that always finds nothing: one wait longer than any print.
script_item quiet_script[1];
} // namespace

void reset_output_test() {
    display_select(backend_kind::headless);
    keyboard = keyboard_state{{}, 0, 0, -1, false, nullptr, 0, 0, 0};
    dialog = dialog_state{};
    printing = print_state{true, false, {}, {}, {}};
    printer_close();
    unsetenv(PRINTER_VARIABLE);
    // The tests write pictures and spool files into a directory of their
    // own, emptied before each test: never anything else is removed.
    namespace fs = std::filesystem;
    const char* scratch = "output-scratch";
    // Only the first call enters the directory; a later one is there already and would otherwise
    // nest a second one inside.
    if (fs::current_path().filename() != scratch) {
        fs::create_directories(scratch);
        fs::current_path(scratch);
    }
    for (const auto& entry : fs::directory_iterator(fs::current_path()))
        fs::remove_all(entry.path());
}

void type_keys(const std::string& text) {
    for (unsigned char c : text) queue_key(key_code_for_char(c));
}

void keep_keyboard_quiet() {
    quiet_script[0] = script_item{script_item::wait, 0, 1 << 30, {}};
    // The keyboard holds a pointer to the script, so the item must outlive this call.
    keyboard.script = quiet_script;
    keyboard.script_length = 1;
    keyboard.script_next = 0;
    keyboard.scripted = true;
}

std::vector<uint8_t> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
}

bool file_exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::vector<uint8_t> screen_copy() {
    return std::vector<uint8_t>(&gfx.screen[0][0], &gfx.screen[0][0] + sizeof gfx.screen);
}

int run_preview(const std::string& in, const std::string& out, std::string* messages,
                const std::string& options) {
    // The file names are quoted to keep spaces whole, while the options stay bare so that the
    // shell splits them into separate arguments.
    std::string command = tool_dir() + "/varloms-prn2png " + options + " '" + in + "' '" + out +
                          "' >prn2png-messages.txt 2>&1";
    int status = std::system(command.c_str());
    if (messages) {
        std::vector<uint8_t> text = read_file("prn2png-messages.txt");
        messages->assign(text.begin(), text.end());
    }
    std::remove("prn2png-messages.txt");
    // A shell that did not exit normally gives -1, which no exit status can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
