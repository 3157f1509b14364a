// Damaged user pairs of 300 records, whose index has three levels: each is
// opened, browsed, saved into and deleted from, and after each step the pair
// must hold every record of its text file and no other. The text is the
// record of truth; the index is checked against it and rebuilt. Also a
// deletion that meets a read error, a read-only pair and a pair locked by
// another program.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "index/index_check.h"
#include "interpreter/pipeline.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "records_fixture.h"

namespace fs = std::filesystem;

namespace {

// Names of letters only (the pipeline keeps only the letters), long enough
// that a block holds about ten, so that 300 make three levels.
std::string long_name(int i) {
    std::string name = "N";
    for (int k = 0, v = i * 7919 % 1000; k < 3; ++k, v /= 10) name += char('a' + v % 10);
    return name + std::string(85, 'x');
}

std::vector<std::string> many_lines() {
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) lines.push_back(long_name(i) + " Azure a bend or");
    return lines;
}

// What a text file holds as records: every line with a name, read as a
// record is read.
std::vector<held_record> records_of(const std::string& text) {
    std::vector<held_record> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        std::string line =
            text.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
        std::string key = line.substr(0, line.find_first_of(" \r\n"));
        if (!key.empty()) out.push_back({key, line.substr(0, RECORD_READ_MAX)});
        if (end == std::string::npos) break;
        at = end + 1;
    }
    std::sort(out.begin(), out.end());
    return out;
}

int32_t get32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(bytes[at + size_t(i)]);
    return int32_t(v);
}

// The leftmost child of the block at `block`.
int32_t leftmost(const std::string& index, int32_t block) {
    return get32(index, size_t(block) + 6);
}

struct damage {
    const char* what;
    // Changes the text and the index of the sound 300-record pair.
    std::function<void(std::string& text, std::string& index)> make;
    bool rebuilt;          // opening must rebuild the index
    std::string bad_lines; // what "ublazons.bad" must hold after opening
};

TEST_F(RecordsTest, DamagedPairsHoldEveryRecordOfTheirTextAfterEachStep) {
    write_user_records(many_lines());
    const std::string sound_text = read_bytes(USER_TEXT), sound_index = read_bytes(USER_INDEX);
    index_check_report report;
    ASSERT_TRUE(index_check_file(USER_INDEX, report));
    ASSERT_EQ(report.levels, 3) << "a tree with inner blocks";
    const int32_t inner = leftmost(sound_index, 0), leaf = leftmost(sound_index, inner);
    const long blocks = long(sound_index.size() - 1030) / 1024;
    auto line_start = [&](int n) {
        size_t at = 0;
        for (int i = 0; i < n; ++i) at = sound_text.find('\n', at) + 1;
        return at;
    };
    const std::string fragment = long_name(150).substr(0, 10);
    damage rows[] = {
        {"a sound pair", [](std::string&, std::string&) {}, false, ""},
        {"a byte changed in the root (its used bytes)",
         [](std::string&, std::string& index) { index[5] = char(0x7f); }, true, ""},
        {"a byte changed in an inner block (a link)",
         [&](std::string&, std::string& index) { index[size_t(inner) + 11] ^= 0x55; }, true, ""},
        {"a byte changed in a leaf block (a key)",
         [&](std::string&, std::string& index) { index[size_t(leaf) + 19] ^= 0x01; }, true, ""},
        {"the index cut at a block boundary",
         [&](std::string&, std::string& index) { index.resize(size_t(1030 + blocks / 2 * 1024)); },
         true, ""},
        {"the index cut inside a block",
         [&](std::string&, std::string& index) {
             index.resize(size_t(1030 + blocks / 2 * 1024 + 500));
         },
         true, ""},
        {"the text cut inside a name: the torn line is moved aside",
         [&](std::string& text, std::string&) { text.resize(line_start(150) + 10); }, true,
         fragment + "\n"},
        {"the text cut inside a blazon: the torn line is kept",
         [&](std::string& text, std::string&) {
             text.resize(line_start(150) + long_name(150).size() + 6);
         },
         true, ""},
        {"the text cut at a line end",
         [&](std::string& text, std::string&) { text.resize(line_start(150)); }, true, ""},
        {"a line deleted by hand",
         [&](std::string& text, std::string&) {
             text.erase(line_start(100), line_start(101) - line_start(100));
         },
         true, ""},
        {"an empty text with a full index", [](std::string& text, std::string&) { text.clear(); },
         true, ""},
        {"an empty index with a full text",
         [](std::string&, std::string& index) {
             index = std::string(1030, '\0');
             for (int i = 6; i < 10; ++i) index[size_t(i)] = char(0xff);      // no leftmost child
             for (int i = 1024; i < 1028; ++i) index[size_t(i)] = char(0xff); // no free block
             index[1028] = 1;                                                 // one level
         },
         true, ""},
    };
    for (const damage& r : rows) {
        SCOPED_TRACE(r.what);
        release_user_lock();
        records = records_state{};
        for (const char* f : {USER_TEXT, USER_INDEX, BAD_USER_LINES}) fs::remove(f);
        std::string text = sound_text, index = sound_index;
        r.make(text, index);
        write_bytes(USER_TEXT, text);
        write_bytes(USER_INDEX, index);
        std::vector<held_record> expected = records_of(text);
        if (!r.bad_lines.empty()) expected = records_of(text.substr(0, line_start(150)));

        // Opened: the index agrees with the text, rebuilt only when it did not.
        ASSERT_TRUE(open_user_file());
        close_browse_files();
        EXPECT_EQ(records.notices & NOTICE_INDEX_REBUILT ? true : false, r.rebuilt);
        if (!r.rebuilt) {
            EXPECT_EQ(read_bytes(USER_TEXT), text) << "a sound pair is not written";
            EXPECT_EQ(read_bytes(USER_INDEX), index) << "a sound pair is not written";
        }
        EXPECT_EQ(read_bytes(BAD_USER_LINES), r.bad_lines);
        EXPECT_EQ(held_records(), expected);
        ASSERT_TRUE(index_check_file(USER_INDEX, report));
        EXPECT_TRUE(report.faults.empty());

        // Browsed: every record, each once.
        std::vector<held_record> shown = browse_user_file();
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown.size(), expected.size());

        // Saved into: one record more, and the text holds nothing else.
        ASSERT_EQ(save_typed("New", "Or a pale azure"), save_result::saved);
        for (held_record& h : expected)
            if (h.line.back() != '\n') h.line += '\n'; // the torn line got its line feed
        expected.push_back({"New", "New Or a pale azure\n"});
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(held_records(), expected);
        EXPECT_EQ(records_of(read_bytes(USER_TEXT)), expected);

        // Deleted from: one record less, no phantom records in the text.
        const held_record gone = expected[expected.size() / 2];
        ASSERT_TRUE(show_user_record(gone.key, gone.line));
        ASSERT_EQ(delete_shown(), 1);
        expected.erase(std::find(expected.begin(), expected.end(), gone));
        EXPECT_EQ(held_records(), expected);
        EXPECT_EQ(records_of(read_bytes(USER_TEXT)), expected);
        EXPECT_EQ(text_lines(read_bytes(USER_TEXT)).size(), expected.size());
    }
}

// Reads of index blocks past a position fail, as a bad sector would.
int32_t failing_from = 0;
long failing_read(int file, int32_t position, void* data, int count) {
    if (position >= failing_from) return -1;
    return index_host_read(file, position, data, count);
}

TEST_F(RecordsTest, ADeletionThatMeetsAReadErrorDeletesNothing) {
    write_user_records(many_lines());
    const std::string text = read_bytes(USER_TEXT), index = read_bytes(USER_INDEX);
    const std::string first = many_lines()[0];
    ASSERT_TRUE(show_user_record(first.substr(0, first.find(' ')), first + "\n"));
    failing_from = int32_t(index.size() / 2);
    idx.files.read = failing_read;
    EXPECT_EQ(delete_shown(), 0);
    EXPECT_TRUE(browse_files_open()) << "the browse goes on";
    EXPECT_EQ(read_bytes(USER_TEXT), text);
    EXPECT_EQ(read_bytes(USER_INDEX), index);
    EXPECT_FALSE(fs::exists(NEW_USER_TEXT));
    EXPECT_FALSE(fs::exists(NEW_USER_INDEX));
}

TEST_F(RecordsTest, APairLockedByAnotherProgramIsBrowsedButNotWritten) {
    write_user_records({"Adam Vert a fess argent", "Kent Azure a bend or"});
    const std::string text = read_bytes(USER_TEXT), index = read_bytes(USER_INDEX);
    // The other program's lock: an open file of its own.
    int other = -1;
    ASSERT_EQ(lock_file(USER_LOCK, &other), lock_result::taken);
    EXPECT_FALSE(take_user_lock());
    EXPECT_EQ(browse_user_file().size(), 2u);
    EXPECT_EQ(save_typed("New", "Or a pale azure"), save_result::not_saved);
    ASSERT_TRUE(show_user_record("Kent", "Kent Azure a bend or\n"));
    EXPECT_EQ(delete_shown(), 0);
    close_browse_files();
    EXPECT_EQ(read_bytes(USER_TEXT), text);
    EXPECT_EQ(read_bytes(USER_INDEX), index);
    // Once the other program has ended, this one may write.
    unlock_file(other);
    EXPECT_EQ(save_typed("New", "Or a pale azure"), save_result::saved);
    EXPECT_EQ(held_records().size(), 3u);
}

// A pair the user may only read: browsed, and a save or a deletion refused
// with the program still running. Root may write anything, so the check runs
// in a child that has given up root.
TEST_F(RecordsTest, AReadOnlyPairIsBrowsedAndNeitherSavedIntoNorDeletedFrom) {
    write_user_records({"Adam Vert a fess argent", "Kent Azure a bend or"});
    const std::string text = read_bytes(USER_TEXT), index = read_bytes(USER_INDEX);
    fs::permissions(USER_TEXT,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(USER_INDEX,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    release_user_lock();
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(10);
        if (browse_user_file().size() != 2) std::_Exit(11);
        if (save_typed("New", "Or a pale azure") != save_result::not_saved) std::_Exit(12);
        if (!show_user_record("Kent", "Kent Azure a bend or\n")) std::_Exit(13);
        if (delete_shown() != 0) std::_Exit(14);
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    fs::permissions(".", fs::perms::owner_all, fs::perm_options::add);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10 no other user, 11 browse, 12 save, 13 show, 14 delete";
    EXPECT_EQ(read_bytes(USER_TEXT), text);
    EXPECT_EQ(read_bytes(USER_INDEX), index);
}

} // namespace
