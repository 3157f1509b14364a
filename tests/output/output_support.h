// What the output tests share: a clean start for the screen, the keys and
// the files, typed answers, files read whole, and the print preview run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "png_read.h"

// Resets the keyboard (headless, keys from the queue only), the dialogues,
// the print state, the printer port, and removes the files earlier tests
// left in the scratch directory.
void reset_output_test();
// Queues the keys of a text; '\r' is Enter, '\x1b' Esc, '\b' Backspace.
void type_keys(const std::string& text);
// From now on a test for a waiting key finds none (as when nobody touches
// the keyboard during a print); keys already queued are read first.
void keep_keyboard_quiet();
std::vector<uint8_t> read_file(const std::string& path);
bool file_exists(const std::string& path);
// The whole screen as it is now.
std::vector<uint8_t> screen_copy();
// Runs varloms-prn2png with `options` before its file names; returns its exit
// status, and what it said (standard output and error) in `messages`.
int run_preview(const std::string& in, const std::string& out, std::string* messages = nullptr,
                const std::string& options = "");
