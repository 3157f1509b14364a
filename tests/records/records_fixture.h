// A scratch directory for each test with the program's data beside it and
// the headless screen set up, and helpers that write user pairs (sound or
// damaged) and read back what a user pair holds.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/records_ui.h"
#include "records/records.h"

// One record as the user pair holds it: the key and the line read for it.
struct held_record {
    std::string key, line;
    bool operator==(const held_record&) const = default;
    bool operator<(const held_record& o) const {
        return key != o.key ? key < o.key : line < o.line;
    }
};

void PrintTo(const held_record& r, std::ostream* out);

class RecordsTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path dir;
};

// Writes `text` as the user text file and an index of `entries` (key,
// position), duplicates allowed, as the user index.
void write_user_pair(const std::string& text,
                     const std::vector<std::pair<std::string, int>>& entries);
// Writes the lines as the user text file with an index of their names.
void write_user_records(const std::vector<std::string>& lines);
void write_bytes(const std::string& path, const std::string& bytes);
std::string read_bytes(const std::string& path);
// What the user pair holds: every index entry whose record can be read,
// with that record, sorted.
std::vector<held_record> held_records();
// Opens the user file, steps through it with show_next_record and returns
// the records it drew, in order.
std::vector<held_record> browse_user_file();
// Opens the user file and shows records until the one with `key` and
// `line`; false when it is not reached.
bool show_user_record(const std::string& key, const std::string& line);
// Keys typed for the prompts, as the keyboard queue takes them.
void type_keys(const std::string& text);
// Saves a typed coat as F2 does when the answer is yes (and a key is
// pressed for the message after it).
save_result save_typed(const std::string& name, const std::string& blazon_text);
// Deletes the record on screen, with a key for the message after it.
int delete_shown();
// The lines of a text, without their line feeds.
std::vector<std::string> text_lines(const std::string& text);
