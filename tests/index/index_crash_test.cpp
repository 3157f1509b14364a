// An update cut short at every point. The index promises no atomicity: a
// changed block reaches the file when its buffer is reused or at close, the
// header only at close. What this test holds it to: whatever an interrupted
// update leaves, reopening and working on the file never crashes, and the
// integrity walk never calls a file sound that is not: a file it passes reads
// back in order, finds every key it holds, holds only keys that were there
// before or after the update, and takes further updates soundly. The tally of
// what survived is printed.
#include "index_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace {

const char NAME[] = "crash.idx";

// The sizes of the writes of the last update, recorded on their way to the
// memory files.
std::vector<int>& write_sizes() {
    static std::vector<int> sizes;
    return sizes;
}
long (*memory_write)(int, int32_t, const void*, int) = nullptr;
long recording_write(int file, int32_t position, const void* data, int count) {
    write_sizes().push_back(count);
    return memory_write(file, position, data, count);
}
void use_recording_files() {
    index_use_memory_files();
    memory_write = idx.files.write;
    idx.files.write = recording_write;
}

std::string crash_key(int n) {
    // Lengths from 5 to 80 characters so that splits and merges move
    // different amounts.
    char head[16];
    std::snprintf(head, sizeof head, "Name%04d", n);
    std::string key = head;
    key.resize(static_cast<size_t>(8 + (n * 37) % 73), 'q');
    return key;
}

void insert_key(index_handle& h, int n) {
    index_entry e = make_entry(crash_key(n), n);
    index_insert(&e, &h);
}

void delete_key(index_handle& h, int n) {
    index_entry e = make_entry(crash_key(n), n);
    index_delete(&e, &h);
}

// The update under test: new keys that split blocks (taking free blocks and
// growing the file), deletions that merge, rotate and replace inner entries.
void run_update() {
    index_handle h{};
    if (index_open(NAME, &h, 0) != 1) return;
    for (int n = 1000; n < 1090; n++) insert_key(h, n);
    for (int n = 0; n < 500; n += 5) delete_key(h, n);
    index_close(&h);
}

std::set<stored_entry> entries_of(const std::vector<stored_entry>& v) {
    return std::set<stored_entry>(v.begin(), v.end());
}

class IndexCrash : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_index_memory();
        index_handle h{};
        ASSERT_EQ(index_create(NAME, &h, 0), 1);
        for (int n = 0; n < 600; n++) insert_key(h, n);
        for (int n = 500; n < 600; n++) delete_key(h, n); // a free list to draw from
        before = read_all(h);
        index_close(&h);
        base = index_memory_file(NAME);
        ASSERT_TRUE(check_memory_file(NAME).faults.empty());
    }

    // Runs the update on the base file with a budget of bytes that reach it
    // (-1: all), then drops the process state as a crash would.
    void crash_after(long budget) {
        index_memory_file(NAME) = base;
        idx = index_state{};
        use_recording_files();
        idx.report = capture_report;
        write_sizes().clear();
        index_memory.write_budget = budget;
        index_memory.writes = 0;
        index_memory.bytes_written = 0;
        run_update();
        idx = index_state{}; // the crash: nothing in memory survives
        index_use_memory_files();
        idx.report = capture_report;
        for (bool& open : index_memory.open) open = false;
        index_memory.write_budget = -1;
    }

    std::vector<uint8_t> base;
    std::vector<stored_entry> before;
};

TEST_F(IndexCrash, CutAtEveryPointNeverCrashesNorPassesABadFile) {
    // The whole update once, to learn its writes and the final content.
    crash_after(-1);
    const std::vector<uint8_t> full = index_memory_file(NAME);
    long total = index_memory.bytes_written;
    index_handle h{};
    ASSERT_EQ(index_open(NAME, &h, 0), 1);
    const std::vector<stored_entry> after = read_all(h);
    index_close(&h);
    ASSERT_TRUE(check_memory_file(NAME).faults.empty());
    std::set<stored_entry> known = entries_of(before), after_set = entries_of(after);
    known.insert(after.begin(), after.end());

    // Cut points: inside every block-sized write at a few offsets, and at
    // every write boundary.
    std::vector<long> cuts;
    long start = 0;
    for (int size : write_sizes()) {
        for (long inside : {0L, 1L, 5L, 10L, 300L, static_cast<long>(size) - 1}) {
            if (inside < size) cuts.push_back(start + inside);
        }
        start += size;
    }
    ASSERT_EQ(start, total);
    cuts.push_back(total);

    std::map<std::string, int> tally;
    for (long cut : cuts) {
        SCOPED_TRACE("cut after " + std::to_string(cut) + " of " + std::to_string(total) +
                     " bytes");
        crash_after(cut);
        index_check_report r = check_memory_file(NAME);
        bool sound = r.faults.empty();
        index_messages().clear();
        if (index_open(NAME, &h, 0) != 1) {
            EXPECT_FALSE(sound);
            tally["damaged (cannot open)"]++;
            continue;
        }
        std::vector<stored_entry> seen;
        index_first(&h);
        index_entry e{};
        for (int steps = 0; steps < 5000 && index_next(&e, &h) == 1; steps++) {
            seen.emplace_back(e.key, e.record_pos);
        }
        if (!sound) {
            // Work on it anyway: nothing may crash or loop.
            for (int n = 0; n < 1100; n += 13) {
                index_entry f = make_entry(crash_key(n));
                index_find(&f, &h);
                insert_key(h, n + 2000);
                delete_key(h, n);
            }
            index_close(&h);
            bool orphans_only = std::all_of(r.faults.begin(), r.faults.end(), [](const auto& f) {
                return f.find("neither in the tree nor on the free list") != std::string::npos;
            });
            tally[orphans_only ? "damaged: orphaned blocks only" : "damaged: tree or free list"]++;
            continue;
        }
        EXPECT_EQ(static_cast<long>(seen.size()), r.entries);
        for (size_t i = 1; i < seen.size(); i++) {
            EXPECT_LT(index_compare_keys(seen[i - 1].first.c_str(), seen[i].first.c_str()), 0)
                << "a sound file reads back in order";
        }
        for (const stored_entry& s : seen) {
            EXPECT_TRUE(known.count(s)) << "a key that was never written: " << s.first;
            index_entry f = make_entry(s.first);
            EXPECT_EQ(index_find(&f, &h), 1) << s.first;
            EXPECT_EQ(f.record_pos, s.second);
        }
        // It takes further updates soundly.
        for (int n = 2000; n < 2060; n++) insert_key(h, n);
        for (int n = 1; n < 700; n += 4) delete_key(h, n);
        index_close(&h);
        index_check_report again = check_memory_file(NAME);
        EXPECT_TRUE(again.faults.empty()) << faults_text(again);
        std::set<stored_entry> content = entries_of(seen);
        tally[content == entries_of(before) ? "sound, the old content"
              : content == after_set        ? "sound, the new content"
                                            : "sound, a mixture"]++;
        if (cut == total) { EXPECT_EQ(content, after_set); }
    }
    crash_after(total);
    EXPECT_EQ(index_memory_file(NAME), full)
        << "an update that completes writes what it always does";
    std::printf("cut points: %zu over %ld bytes written\n", cuts.size(), total);
    for (const auto& [outcome, count] : tally) std::printf("  %-28s %d\n", outcome.c_str(), count);
}

} // namespace
