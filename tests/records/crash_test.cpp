// A deletion and a save stopped at each of their file operations, as a
// power cut or a killed process would stop them: the write of every line,
// every index block written, every close, flush and rename. After each stop
// the user pair must open and hold exactly the old records or the new ones.
// A save on a disk that fills up at each of its writes, and two programs
// saving into one pair at once.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "index/index_check.h"
#include "platform/keyboard.h"
#include "records_fixture.h"

namespace fs = std::filesystem;

namespace {

long counted_write(int file, int32_t position, const void* data, int count) {
    record_file_step();
    return index_host_write(file, position, data, count);
}

// Runs `operation` in a child process that ends at the stop-th file
// operation (counted from when `ready` has run); true when the operation
// finished before it.
bool run_until_stop(long stop, const std::function<bool()>& ready,
                    const std::function<bool()>& operation) {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        if (!ready()) std::_Exit(4);
        idx.files.write = counted_write;
        records.stop_countdown = stop;
        std::_Exit(operation() ? 0 : 5);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    int code = WEXITSTATUS(status);
    EXPECT_TRUE(code == 0 || code == 3) << "stop " << stop << ": exit " << code;
    return code == 0;
}

// A user pair of 120 records: its index has more than its root block.
std::vector<std::string> pair_lines() {
    std::vector<std::string> lines;
    for (int i = 0; i < 120; ++i)
        lines.push_back("Name" + std::string(1, char('a' + i % 26)) +
                        std::string(1, char('a' + i / 26)) + " Azure a bend or");
    return lines;
}

// Every record line of the text has its entry, and no entry is left over:
// what the program would find on opening without having to rebuild.
void expect_whole(const char* what) {
    index_check_report report;
    ASSERT_TRUE(index_check_file(USER_INDEX, report)) << what;
    EXPECT_TRUE(report.faults.empty()) << what;
    EXPECT_EQ(long(text_lines(read_bytes(USER_TEXT)).size()), report.entries) << what;
}

struct stop_counts {
    int old_records = 0, new_records = 0; // stops after which the pair held these
    bool finished = false;                // the operation ran to its end
};

// Stops the operation at each of its file operations in turn, from the
// pair as it is now, until it finishes; after each stop the pair, once
// opened as the next start of the program opens it, must hold the old
// records or the new ones, whole.
stop_counts stop_everywhere(const std::vector<held_record>& new_records,
                            const std::function<bool()>& ready,
                            const std::function<bool()>& operation) {
    const std::vector<held_record> old_records = held_records();
    const std::string old_text = read_bytes(USER_TEXT), old_index = read_bytes(USER_INDEX);
    stop_counts counts;
    for (long stop = 1; stop < 10000 && !counts.finished; ++stop) {
        SCOPED_TRACE("stop " + std::to_string(stop));
        write_bytes(USER_TEXT, old_text);
        write_bytes(USER_INDEX, old_index);
        records.checked_valid = false;
        counts.finished = run_until_stop(stop, ready, operation);
        records.checked_valid = false;
        EXPECT_TRUE(open_user_file());
        close_browse_files();
        std::vector<held_record> held = held_records();
        if (held == old_records)
            ++counts.old_records;
        else if (held == new_records)
            ++counts.new_records;
        else
            ADD_FAILURE() << held.size() << " records";
        expect_whole("after the stop");
        EXPECT_FALSE(fs::exists(NEW_USER_TEXT));
        EXPECT_FALSE(fs::exists(NEW_USER_INDEX));
        if (counts.finished) { EXPECT_EQ(held, new_records); }
        if (::testing::Test::HasFailure()) break;
    }
    return counts;
}

TEST_F(RecordsTest, ADeletionStoppedAnywhereLeavesTheOldOrTheNewRecords) {
    std::vector<std::string> lines = pair_lines();
    lines.push_back("Kent Gules a bend or");
    lines.push_back("Kent Or a bend azure");
    write_user_records(lines);
    const held_record gone = {"Kent", "Kent Gules a bend or\n"};
    std::vector<held_record> new_records = held_records();
    ASSERT_EQ(new_records.size(), lines.size());
    new_records.erase(std::find(new_records.begin(), new_records.end(), gone));
    stop_counts counts = stop_everywhere(
        new_records, [&] { return show_user_record(gone.key, gone.line); },
        [] { return delete_user_record() == 1; });
    EXPECT_TRUE(counts.finished);
    EXPECT_GT(counts.old_records, 100) << "every line and block of the new pair was a stop";
    EXPECT_GE(counts.new_records, 2) << "stops after the text file was replaced";
}

TEST_F(RecordsTest, ASaveStoppedAnywhereLeavesTheOldRecordsOrThemAndTheNewOne) {
    write_user_records(pair_lines());
    std::vector<held_record> new_records = held_records();
    new_records.push_back({"Newname", "Newname Or a pale azure\n"});
    std::sort(new_records.begin(), new_records.end());
    stop_counts counts = stop_everywhere(
        new_records, [] { return true; },
        [] { return save_typed("Newname", "Or a pale azure") == save_result::saved; });
    EXPECT_TRUE(counts.finished);
    EXPECT_GE(counts.old_records, 1) << "a stop before the line was written";
    EXPECT_GE(counts.new_records, 2) << "stops after the line, before the key was in place";
}

// A disk that fills up: once `writes_before_full` writes have been made,
// no write may make a file longer (it lands in part, as far as the file
// already reached, and fails as a full disk does); writes inside a file
// still land.
long writes_before_full = 0, writes_made = 0;
long full_disk_write(int file, int32_t position, const void* data, int count) {
    if (writes_made++ < writes_before_full) return index_host_write(file, position, data, count);
    long size = index_host_size(file);
    if (position + long(count) <= size) return index_host_write(file, position, data, count);
    long fits = std::max(0L, size - long(position));
    long put = fits > 0 ? index_host_write(file, position, data, int(fits)) : 0;
    errno = ENOSPC;
    return put;
}

TEST_F(RecordsTest, ASaveOnAFullDiskFailsAndLeavesThePairAsItWas) {
    write_user_records(pair_lines());
    // A name whose key needs a new index block, as when the issue was seen.
    std::string name, old_text, old_index;
    for (char c = 'a'; c <= 'z' && name.empty(); ++c) {
        old_text = read_bytes(USER_TEXT);
        old_index = read_bytes(USER_INDEX);
        std::string candidate = std::string("Namez") + c;
        ASSERT_EQ(save_typed(candidate, "Or a pale azure"), save_result::saved);
        if (read_bytes(USER_INDEX).size() > old_index.size()) name = candidate;
    }
    ASSERT_FALSE(name.empty()) << "no save split a block";
    const std::vector<held_record> saved = held_records();
    write_bytes(USER_TEXT, old_text);
    write_bytes(USER_INDEX, old_index);
    const std::vector<held_record> old_records = held_records();

    int failed = 0;
    bool completed = false;
    for (writes_before_full = 0; writes_before_full < 100 && !completed; ++writes_before_full) {
        SCOPED_TRACE("full after " + std::to_string(writes_before_full) + " writes");
        write_bytes(USER_TEXT, old_text);
        write_bytes(USER_INDEX, old_index);
        records.checked_valid = false;
        writes_made = 0;
        idx.files.write = full_disk_write;
        save_result result = save_typed(name, "Or a pale azure");
        idx.files.write = index_host_write;
        if (result == save_result::saved) {
            completed = true;
            EXPECT_EQ(held_records(), saved);
            continue;
        }
        ++failed;
        EXPECT_EQ(read_bytes(USER_TEXT), old_text);
        EXPECT_EQ(read_bytes(USER_INDEX), old_index);
        // Space freed again: the pair opens as it was, with nothing to mend.
        records.checked_valid = false;
        ASSERT_TRUE(open_user_file());
        close_browse_files();
        EXPECT_EQ(records.notices, 0);
        EXPECT_EQ(held_records(), old_records);
    }
    EXPECT_TRUE(completed);
    EXPECT_GE(failed, 2) << "the line and the new block each met the full disk";
}

// Two programs save 150 coats each into one pair at the same moment. One
// holds the lock and saves; the other is told the file is in use. Every
// record saved is there whole, with its entry.
TEST_F(RecordsTest, TwoProgramsSavingAtOnceLoseNothing) {
    constexpr int SAVES = 150;
    release_user_lock();
    int go[2], ready[2], end[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(end), 0);
    std::fflush(nullptr);
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        if (children[c] == 0) {
            close(go[1]);
            close(ready[0]);
            close(end[1]);
            // As the program does when it starts: the lock, if it is free.
            take_user_lock();
            char byte = 'r';
            if (write(ready[1], &byte, 1) != 1) std::_Exit(201);
            if (read(go[0], &byte, 1) != 0) std::_Exit(200); // both start when the pipe closes
            int saved = 0;
            for (int i = 0; i < SAVES; ++i) {
                std::string name =
                    std::string(c ? "Bee" : "Ant") + char('a' + i % 26) + char('a' + i / 26);
                if (save_typed(name, c ? "Gules a fess or" : "Azure a bend or") ==
                    save_result::saved)
                    ++saved;
            }
            // Both programs stay running until both have saved.
            if (write(ready[1], &byte, 1) != 1) std::_Exit(201);
            if (read(end[0], &byte, 1) != 0) std::_Exit(200);
            std::_Exit(saved);
        }
    }
    close(go[0]);
    close(ready[1]);
    char byte;
    close(end[0]);
    for (int c = 0; c < 2; ++c) ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(go[1]);
    for (int c = 0; c < 2; ++c) ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(end[1]);
    int saved_total = 0, savers = 0;
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        int saved = WEXITSTATUS(status);
        EXPECT_TRUE(saved == 0 || saved == SAVES) << "all or none: the lock is held throughout";
        saved_total += saved;
        savers += saved > 0;
    }
    EXPECT_EQ(savers, 1);
    expect_whole("after both");
    std::vector<held_record> held = held_records();
    EXPECT_EQ(int(held.size()), saved_total);
    for (const held_record& h : held) {
        EXPECT_EQ(h.line, h.key + (h.key[0] == 'B' ? " Gules a fess or\n" : " Azure a bend or\n"));
    }
}

} // namespace
