// The program's entry point and its one way out.
#pragma once

#include <cstddef>

// The program's own data files, which the build puts in the run directory
// beside the executable. They are only read; everything the program writes
// (the user pair, PCX pictures, the spool file) goes to the current directory.
constexpr const char* DATA_FILES[] = {"blazons.txt", "names.idx", "dict.wrd",
                                      "words.idx",   "lion.blz",  "pics"};
constexpr size_t DATA_FILE_COUNT = sizeof DATA_FILES / sizeof DATA_FILES[0];

enum class display_kind {
    window,   // the SDL2 window with real keys
    headless, // keys from a script, no window (tests and tools)
};

// The start-up sequence; returns the process's exit status.
int varloms_main(display_kind kind);
// On standard error: the data files, and the directories they were looked
// for in (after a data file could not be opened).
void report_missing_data();
