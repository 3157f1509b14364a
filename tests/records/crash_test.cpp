// A deletion stopped at each of its file operations, as a power cut or a
// killed process would stop it: the write of every line, every index block
// written, every close, flush and rename. After each stop the user pair must
// open and hold exactly the old records or the new ones.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "records_fixture.h"

namespace fs = std::filesystem;

namespace {

long counted_write(int file, int32_t position, const void* data, int count) {
    record_file_step();
    return index_host_write(file, position, data, count);
}

// Runs the deletion in a child process that ends at the stop-th file
// operation; true when the deletion finished before it.
bool delete_until_stop(long stop, const held_record& gone) {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        if (!show_user_record(gone.key, gone.line)) std::_Exit(4);
        idx.files.write = counted_write;
        records.stop_countdown = stop;
        int deleted = delete_user_record();
        std::_Exit(deleted ? 0 : 5);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    int code = WEXITSTATUS(status);
    EXPECT_TRUE(code == 0 || code == 3) << "stop " << stop << ": exit " << code;
    return code == 0;
}

TEST_F(RecordsTest, ADeletionStoppedAnywhereLeavesTheOldOrTheNewRecords) {
    // Enough records for the index to have more than its root block.
    std::vector<std::string> lines;
    for (int i = 0; i < 120; ++i)
        lines.push_back("Name" + std::string(1, char('a' + i % 26)) +
                        std::string(1, char('a' + i / 26)) + " Azure a bend or");
    lines.push_back("Kent Gules a bend or");
    lines.push_back("Kent Or a bend azure");
    write_user_records(lines);
    const std::vector<held_record> old_records = held_records();
    ASSERT_EQ(old_records.size(), lines.size());
    const held_record gone = {"Kent", "Kent Gules a bend or\n"};
    std::vector<held_record> new_records = old_records;
    new_records.erase(std::find(new_records.begin(), new_records.end(), gone));
    const std::string old_text = read_bytes(USER_TEXT), old_index = read_bytes(USER_INDEX);

    int stops_old = 0, stops_new = 0;
    bool finished = false;
    for (long stop = 1; stop < 10000 && !finished; ++stop) {
        write_bytes(USER_TEXT, old_text);
        write_bytes(USER_INDEX, old_index);
        fs::remove(NEW_USER_TEXT);
        fs::remove(NEW_USER_INDEX);
        finished = delete_until_stop(stop, gone);
        // What the next start of the program finds, once it opens the pair.
        ASSERT_TRUE(open_user_file()) << "stop " << stop;
        close_browse_files();
        std::vector<held_record> held = held_records();
        if (held == old_records)
            ++stops_old;
        else if (held == new_records)
            ++stops_new;
        else
            FAIL() << "stop " << stop << ": " << held.size() << " records";
        EXPECT_FALSE(fs::exists(NEW_USER_TEXT)) << stop;
        EXPECT_FALSE(fs::exists(NEW_USER_INDEX)) << stop;
        if (finished) { EXPECT_EQ(held, new_records); }
    }
    EXPECT_TRUE(finished);
    EXPECT_GT(stops_old, 100) << "every line and block of the new pair was a stop";
    EXPECT_GE(stops_new, 2) << "stops after the text file was replaced";
}

} // namespace
