// The records layer in-process: reading a record, capitalising, browsing,
// saving and deleting, with sound user pairs and damaged ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

#include "interpreter/model.h"
#include "interpreter/pipeline.h"
#include "platform/keyboard.h"
#include "records_fixture.h"

namespace fs = std::filesystem;

namespace {

TEST_F(RecordsTest, ReadingARecordAtAPosition) {
    std::string long_line = "Long Azure" + std::string(250, 'x') + "\n";
    write_bytes("t.txt", "Ann Or a bend gules\nBob Azure\r\nNul aXb\n" + long_line + "End tail");
    struct row {
        const char* what;
        int position;
        std::string expected;
    } rows[] = {
        {"a line with its line feed", 0, "Ann Or a bend gules\n"},
        {"the middle of a line", 4, "Or a bend gules\n"},
        {"a carriage return before the line feed is dropped", 20, "Bob Azure\n"},
        {"a NUL byte reads as a blank", 31, std::string("Nul a b\n")},
        {"a long line is cut at 199 bytes", 39, long_line.substr(0, 199)},
        {"the last line without its line feed", 39 + int(long_line.size()), "End tail"},
        {"the end of the file", 39 + int(long_line.size()) + 8, ""},
        {"past the end", 100000, ""},
        {"a negative position", -5, ""},
    };
    // The NUL byte cannot stand in a string literal's concatenation above.
    std::string text = read_bytes("t.txt");
    text[36] = 0;
    write_bytes("t.txt", text);
    std::FILE* f = std::fopen("t.txt", "rb");
    ASSERT_NE(f, nullptr);
    for (const row& r : rows) {
        char line[RECORD_LINE_SIZE];
        int n = read_record(f, r.position, line, sizeof line);
        EXPECT_EQ(std::string(line, size_t(n)), r.expected) << r.what;
        EXPECT_EQ(n, int(std::strlen(line))) << r.what;
    }
    std::fclose(f);
}

TEST_F(RecordsTest, CapitalisingPutsOnlyTheFirstLetterInUpperCase) {
    struct row {
        const char* in;
        const char* out;
    } rows[] = {{"smi", "Smi"},
                {"SMI", "Smi"},
                {"sMI", "Smi"},
                {"", ""},
                {"o'NEIL x", "O'neil x"},
                {"1abc", "1abc"},
                {"AZURE A BEND OR", "Azure a bend or"}};
    for (const row& r : rows) {
        char text[40];
        std::snprintf(text, sizeof text, "%s", r.in);
        capitalise(text);
        EXPECT_STREQ(text, r.out) << r.in;
    }
}

TEST_F(RecordsTest, BrowsingShowsEveryRecordInKeyOrderWithEitherLineEnd) {
    write_user_pair("Zed Sable a pale or\r\nAdam Vert a fess argent\nKent Azure a bend or\r\n",
                    {{"Zed", 0}, {"Adam", 21}, {"Kent", 45}});
    std::vector<held_record> shown = browse_user_file();
    std::vector<held_record> expected = {{"Adam", "Adam Vert a fess argent\n"},
                                         {"Kent", "Kent Azure a bend or\n"},
                                         {"Zed", "Zed Sable a pale or\n"}};
    EXPECT_EQ(shown, expected);
}

TEST_F(RecordsTest, LocatingPositionsBeforeTheClosestName) {
    write_user_records({"Adam Vert a fess argent", "Kent Azure a bend or", "Zed Sable a pale or"});
    struct row {
        const char* typed;
        int result;
        const char* shown; // next record shown, "" for none
    } rows[] = {{"kent\r", 1, "Kent"}, {"KE\r", 1, "Kent"}, {"b\r", 1, "Kent"},
                {"\r", 1, "Adam"},     {"zz\r", 0, ""},     {"ad\x1b", 0, ""}};
    for (const row& r : rows) {
        ASSERT_TRUE(open_user_file());
        type_keys(r.typed);
        if (r.result == 0) queue_key(key_code_for_char(' ')); // the message waits for a key
        EXPECT_EQ(locate_record(), r.result) << r.typed;
        EXPECT_EQ(blazon.coat_drawn, 0) << r.typed;
        if (r.result == 1) {
            EXPECT_EQ(show_next_record(), 1) << r.typed;
            EXPECT_STREQ(records.shown_entry.key, r.shown) << r.typed;
        }
        close_browse_files();
        keyboard.count = 0;
    }
}

// Damaged user pairs. Each is opened, browsed to its end, saved into and
// deleted from; every record that could be read before must still be there
// after, but for the one deleted.
struct damaged_pair {
    const char* what;
    std::function<void()> make;
    std::vector<held_record> readable; // what the pair holds once opened
    const char* delete_key;            // the record deleted, "" for none
};

// A record the last line of its file, without a line end, gets one when a
// record is written after it; a line cut at the longest record reads the
// same with one.
void complete_lines(std::vector<held_record>& held) {
    for (held_record& h : held)
        if (h.line.size() < RECORD_READ_MAX && h.line.back() != '\n') {
            if (h.line.back() == '\r') h.line.pop_back(); // no longer before the line feed
            h.line += '\n';
        }
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST_F(RecordsTest, DamagedUserPairsLoseNothingThatCouldBeRead) {
    const std::string long_ann = "Ann Azure a bend or" + repeat(" or", 80) + "\n";
    std::mt19937 random(7);
    std::string junk(4096, 0);
    for (char& c : junk) c = char(random());
    damaged_pair rows[] = {
        {"positions past the end and before the start",
         [] {
             write_user_pair("Ann Or a bend gules\nBob Azure a fess or\n",
                             {{"Ann", 0}, {"Bob", 20}, {"Gone", 5000}, {"Neg", -7}});
         },
         {{"Ann", "Ann Or a bend gules\n"}, {"Bob", "Bob Azure a fess or\n"}},
         "Bob"},
        {"a position into the middle of a line",
         [] {
             write_user_pair("Ann Per pale or and gules\nBob Azure a fess or\n",
                             {{"Ann", 0}, {"Bob", 26}, {"Mid", 8}});
         },
         // The entry into the middle of a line is no record's: the index
         // is rebuilt from the text without it.
         {{"Ann", "Ann Per pale or and gules\n"}, {"Bob", "Bob Azure a fess or\n"}},
         "Ann"},
        {"a line longer than 199 characters",
         [&] {
             write_user_pair(long_ann + "Bob Gules a pale or\n",
                             {{"Ann", 0}, {"Bob", int(long_ann.size())}});
         },
         {{"Ann", long_ann.substr(0, 199)}, {"Bob", "Bob Gules a pale or\n"}},
         "Bob"},
        {"a text file cut short",
         [] {
             write_user_pair("Ann Azure a bend or\nBob Gules a pa", {{"Ann", 0}, {"Bob", 20}});
         },
         {{"Ann", "Ann Azure a bend or\n"}, {"Bob", "Bob Gules a pa"}},
         "Ann"},
        {"binary junk in the text file",
         [] {
             std::string text = "Ann Azure a bend or\n\x01\xff\x02junk\x01\nBob Gules a pale or\n";
             text[20] = 0;
             write_user_pair(text, {{"Ann", 0}, {"Junk", 20}, {"Bob", 29}});
         },
         // The junk line has no name, so no entry once the index is rebuilt.
         {{"Ann", "Ann Azure a bend or\n"}, {"Bob", "Bob Gules a pale or\n"}},
         "Ann"},
        {"an index shorter than its header",
         [] {
             write_bytes(USER_TEXT, "Ann Azure a bend or\nBob Gules a pale or\n");
             write_bytes(USER_INDEX, std::string(100, 'x'));
         },
         {{"Ann", "Ann Azure a bend or\n"}, {"Bob", "Bob Gules a pale or\n"}},
         "Bob"},
        {"an index of junk",
         [&] {
             write_bytes(USER_TEXT, "Ann Azure a bend or\nBob Gules a pale or\n");
             write_bytes(USER_INDEX, junk);
         },
         {{"Ann", "Ann Azure a bend or\n"}, {"Bob", "Bob Gules a pale or\n"}},
         "Ann"},
        {"no index beside the text file",
         [] { write_bytes(USER_TEXT, "Ann Azure a bend or\r\n\nBob Gules a pale or\n"); },
         {{"Ann", "Ann Azure a bend or\n"}, {"Bob", "Bob Gules a pale or\n"}},
         "Ann"},
        {"an index without its text file",
         [] {
             write_user_pair("", {{"Ann", 0}, {"Bob", 20}});
             fs::remove(USER_TEXT);
         },
         {},
         ""},
    };
    for (const damaged_pair& r : rows) {
        SCOPED_TRACE(r.what);
        for (const char* f : {USER_TEXT, USER_INDEX}) fs::remove(f);
        r.make();
        // Opening mends what it can (a lost index is rebuilt from the text).
        ASSERT_TRUE(open_user_file());
        close_browse_files();
        std::vector<held_record> before = held_records();
        EXPECT_EQ(before, r.readable);
        std::vector<held_record> shown = browse_user_file();
        for (const held_record& h : shown)
            EXPECT_TRUE(std::count(before.begin(), before.end(), h)) << h.key;

        // Saving adds one record and keeps the others.
        EXPECT_EQ(save_typed("New", "Or a pale azure"), save_result::saved);
        std::vector<held_record> saved = before;
        complete_lines(saved);
        saved.push_back({"New", "New Or a pale azure\n"});
        std::sort(saved.begin(), saved.end());
        EXPECT_EQ(held_records(), saved);

        if (!*r.delete_key) continue;
        auto gone = std::find_if(saved.begin(), saved.end(),
                                 [&](const held_record& h) { return h.key == r.delete_key; });
        ASSERT_NE(gone, saved.end());
        ASSERT_TRUE(show_user_record(gone->key, gone->line));
        EXPECT_EQ(delete_shown(), 1);
        EXPECT_FALSE(browse_files_open());
        std::vector<held_record> after = saved;
        after.erase(after.begin() + (gone - saved.begin()));
        EXPECT_EQ(held_records(), after);
    }
}

TEST_F(RecordsTest, TheSameNameSavedTwiceThenOneDeleted) {
    for (const char* b : {"Azure a bend or", "Gules a bend or"})
        ASSERT_EQ(save_typed("Kent", b), save_result::saved);
    std::vector<held_record> both = {{"Kent", "Kent Azure a bend or\n"},
                                     {"Kent", "Kent Gules a bend or\n"}};
    EXPECT_EQ(held_records(), both);
    EXPECT_EQ(browse_user_file().size(), 2u);
    ASSERT_TRUE(show_user_record("Kent", "Kent Azure a bend or\n"));
    EXPECT_EQ(delete_shown(), 1);
    EXPECT_EQ(read_bytes(USER_TEXT), "Kent Gules a bend or\n");
    EXPECT_EQ(held_records(), std::vector<held_record>{both[1]});
}

TEST_F(RecordsTest, OnlyYesSaves) {
    for (const char* answer : {"n\r", "\r", "\x1b", "x\r"}) {
        std::snprintf(pipeline.current_name, NAME_SIZE, "Kent");
        std::snprintf(records.typed_blazon, sizeof records.typed_blazon, "Azure a bend or");
        type_keys(answer);
        EXPECT_EQ(save_dialog(), save_result::not_saved);
        EXPECT_FALSE(fs::exists(USER_TEXT));
        keyboard.count = 0;
    }
}

TEST_F(RecordsTest, ADeletionSortsTheFileAndKeepsEveryLineWithAName) {
    // "Stray" had no entry: opening gives it one, so the deletion keeps it;
    // the line without a name (it starts with a blank) and the empty one go.
    // The lines kept are copied byte for byte, a carriage return and all.
    write_user_pair("Zed Sable a pale or\nStray Or a fess\nKent Azure a bend or\r\n no name\n\n"
                    "Adam Vert a fess argent\n",
                    {{"Zed", 0}, {"Kent", 36}, {"Adam", 68}});
    ASSERT_TRUE(show_user_record("Zed", "Zed Sable a pale or\n"));
    ASSERT_EQ(delete_shown(), 1);
    EXPECT_EQ(read_bytes(USER_TEXT),
              "Adam Vert a fess argent\nKent Azure a bend or\r\nStray Or a fess\n");
    EXPECT_FALSE(fs::exists(NEW_USER_TEXT));
    EXPECT_FALSE(fs::exists(NEW_USER_INDEX));
}

TEST_F(RecordsTest, ARecordNoLongerInTheIndexIsNotDeleted) {
    write_user_records({"Adam Vert a fess argent", "Kent Azure a bend or"});
    ASSERT_TRUE(show_user_record("Kent", "Kent Azure a bend or\n"));
    records.shown_entry.record_pos = 3; // not where any entry points
    std::string text = read_bytes(USER_TEXT), index = read_bytes(USER_INDEX);
    EXPECT_EQ(delete_shown(), 0);
    EXPECT_TRUE(browse_files_open()) << "the browse goes on";
    EXPECT_EQ(read_bytes(USER_TEXT), text);
    EXPECT_EQ(read_bytes(USER_INDEX), index);
}

TEST_F(RecordsTest, OpeningFinishesOrDropsAStoppedDeletion) {
    const std::string old_text = "Adam Vert a fess argent\nKent Azure a bend or\n";
    const std::string new_text = "Kent Azure a bend or\n";
    struct row {
        const char* what;
        bool text_renamed; // the stop came after the text file was replaced
        std::vector<held_record> expected;
    } rows[] = {
        {"stopped before the text file was replaced",
         false,
         {{"Adam", "Adam Vert a fess argent\n"}, {"Kent", "Kent Azure a bend or\n"}}},
        {"stopped between the two renames", true, {{"Kent", "Kent Azure a bend or\n"}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        // The new pair, complete, under its temporary names.
        write_user_pair(new_text, {{"Kent", 0}});
        fs::rename(USER_TEXT, NEW_USER_TEXT);
        fs::rename(USER_INDEX, NEW_USER_INDEX);
        write_user_records({"Adam Vert a fess argent", "Kent Azure a bend or"});
        EXPECT_EQ(read_bytes(USER_TEXT), old_text);
        if (r.text_renamed) fs::rename(NEW_USER_TEXT, USER_TEXT);
        ASSERT_TRUE(open_user_file());
        close_browse_files();
        EXPECT_EQ(held_records(), r.expected);
        EXPECT_FALSE(fs::exists(NEW_USER_TEXT));
        EXPECT_FALSE(fs::exists(NEW_USER_INDEX));
    }
}

TEST_F(RecordsTest, TheBuiltInPairAndItsMissingFiles) {
    EXPECT_EQ(open_builtin_file(), open_result::opened);
    close_browse_files();
    fs::remove("blazons.txt");
    EXPECT_EQ(open_builtin_file(), open_result::no_text);
    EXPECT_FALSE(browse_files_open());
    fs::remove("names.idx");
    EXPECT_EQ(open_builtin_file(), open_result::no_index);
}

} // namespace
