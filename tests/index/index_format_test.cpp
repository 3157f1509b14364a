// The index at its edges: the bytes of a new file, where blocks go, the key
// order, duplicates, the root split and the loss of a level, stepping at both
// ends, refused keys, and damaged files that must end in a clear result.
#include "index/index_block.h"
#include "index_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

// A key of `length` characters that sorts by `n`.
std::string long_key(int n, int length = 60) {
    char head[16];
    std::snprintf(head, sizeof head, "K%05d", n);
    std::string key = head;
    key.resize(static_cast<size_t>(length), 'x');
    return key;
}

class IndexFile : public ::testing::Test {
  protected:
    void SetUp() override { reset_index_memory(); }
    void TearDown() override {
        if (h.file > 0) index_close(&h);
    }
    std::vector<uint8_t>& bytes() { return index_memory_file("t.idx"); }
    void create(int duplicates = 0) { ASSERT_EQ(index_create("t.idx", &h, duplicates), 1); }
    void reopen(int duplicates = 0) {
        index_close(&h);
        ASSERT_EQ(index_open("t.idx", &h, duplicates), 1);
    }
    void insert(const std::string& key, int32_t pos) {
        index_entry e = make_entry(key, pos);
        ASSERT_EQ(index_insert(&e, &h), 1) << key;
    }
    void expect_sound() {
        index_close(&h);
        index_check_report r = check_memory_file("t.idx");
        EXPECT_TRUE(r.faults.empty()) << faults_text(r);
        ASSERT_EQ(index_open("t.idx", &h, h.duplicates), 1);
    }
    int32_t header32(int at) { return index_get32(bytes().data() + at); }
    index_handle h{};
};

TEST_F(IndexFile, NewIndexIsTheBareHeader) {
    create();
    index_close(&h);
    ASSERT_EQ(bytes().size(), 1030u);
    EXPECT_EQ(block_own(bytes().data()), 0);
    EXPECT_EQ(block_used(bytes().data()), 0);
    EXPECT_EQ(block_leftmost(bytes().data()), -1);
    EXPECT_EQ(header32(1024), -1) << "free-list head";
    EXPECT_EQ(index_get16u(bytes().data() + 1028), 1) << "levels";
}

// The root splits: the block made by the split goes to the end of the file
// (1030), then the old root's content (2054); the root keeps one entry.
TEST_F(IndexFile, RootSplitGivesTwoLevelsWithBlocksAtTheEnd) {
    create();
    int n = 0;
    while (h.levels == 1) {
        insert(long_key(n), n);
        n++;
    }
    index_close(&h);
    ASSERT_EQ(bytes().size(), 1030u + 2 * 1024);
    const uint8_t* root = bytes().data();
    EXPECT_EQ(index_get16u(root + 1028), 2);
    EXPECT_EQ(block_leftmost(root), 2054) << "old root content";
    EXPECT_EQ(block_used(root), 9 + 60) << "one entry";
    EXPECT_EQ(index_get32(block_area(root)), 1030) << "the split's block";
    EXPECT_EQ(block_own(root + 1030), 1030);
    EXPECT_EQ(block_own(root + 2054), 2054);
    index_check_report r = check_memory_file("t.idx");
    EXPECT_TRUE(r.faults.empty()) << faults_text(r);
    EXPECT_EQ(r.entries, n);
}

TEST_F(IndexFile, DeletingEverythingLeavesOneLevelAndReusesTheFreedBlocks) {
    create();
    const int count = 600; // four levels of 60-character keys
    std::vector<int> order(count);
    for (int i = 0; i < count; i++) order[static_cast<size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    for (int i : order) insert(long_key(i), i);
    EXPECT_GE(h.levels, 3);
    expect_sound();
    size_t length = bytes().size();
    long blocks = static_cast<long>((length - 1030) / 1024);
    std::shuffle(order.begin(), order.end(), std::mt19937(8));
    for (int i : order) {
        index_entry e = make_entry(long_key(i), i);
        ASSERT_EQ(index_delete(&e, &h), 1) << i;
    }
    index_close(&h);
    EXPECT_EQ(bytes().size(), length) << "the file does not shrink";
    EXPECT_EQ(index_get16u(bytes().data() + 1028), 1);
    EXPECT_EQ(block_used(bytes().data()), 0);
    EXPECT_EQ(block_leftmost(bytes().data()), -1);
    index_check_report r = check_memory_file("t.idx");
    EXPECT_TRUE(r.faults.empty()) << faults_text(r);
    EXPECT_EQ(r.free_blocks, blocks) << "every block on the free list";
    // New blocks come from the free list before the file grows.
    ASSERT_EQ(index_open("t.idx", &h, 0), 1);
    for (int i = 0; i < count / 2; i++) insert(long_key(i), i);
    index_close(&h);
    EXPECT_EQ(bytes().size(), length);
    r = check_memory_file("t.idx");
    EXPECT_TRUE(r.faults.empty()) << faults_text(r);
    EXPECT_EQ(r.free_blocks + r.tree_blocks - 1, blocks);
}

// A block taken from the free list under a parent that is not the root must
// still reach the header's free-list head at close; otherwise the next
// session hands the same block out again while it is in the tree.
TEST_F(IndexFile, FreeListHeadSurvivesWhenOnlyInnerBlocksChange) {
    create();
    for (int i = 0; i < 700; i++) insert(long_key(i * 2), i);
    for (int i = 300; i < 400; i++) { // frees a run of leaves
        index_entry e = make_entry(long_key(i * 2));
        ASSERT_EQ(index_delete(&e, &h), 1);
    }
    ASSERT_GE(h.levels, 3);
    expect_sound();
    // Two sessions, each splitting one leaf low in the tree into a block
    // from the free list; the second must not be handed the first's block.
    for (int start : {10, 1200}) {
        ASSERT_NE(h.free_head, -1);
        int32_t head = h.free_head;
        for (int k = start; h.free_head == head; k++) {
            ASSERT_LT(k, start + 100);
            insert(long_key(k * 2 + 1), k);
        }
        expect_sound();
    }
    index_check_report r = check_memory_file("t.idx");
    EXPECT_EQ(r.entries, static_cast<long>(read_all(h).size()));
}

// Indexes open at once share the eight cache buffers; a file number reused
// after a close must not find the closed file's blocks.
TEST_F(IndexFile, IndexesOpenAtOnceShareTheCache) {
    idx = index_state{}; // files on disk: file numbers are reused as on the real system
    idx.report = capture_report;
    index_handle a{}, b{}, c{};
    ASSERT_EQ(index_create("c.idx", &c, 0), 1);
    std::vector<stored_entry> in_c;
    for (int i = 0; i < 300; i++) {
        index_entry e = make_entry(long_key(1000 + i), i);
        ASSERT_EQ(index_insert(&e, &c), 1);
        in_c.emplace_back(e.key, i);
    }
    index_close(&c);
    ASSERT_EQ(index_create("a.idx", &a, 0), 1);
    ASSERT_EQ(index_create("b.idx", &b, 1), 1);
    std::vector<stored_entry> in_a, in_b;
    for (int i = 0; i < 400; i++) {
        index_entry e = make_entry(long_key(i * 7 % 400), i);
        ASSERT_EQ(index_insert(&e, &a), 1);
        in_a.emplace_back(e.key, i);
        e = make_entry(long_key(i % 50, 80), i);
        ASSERT_EQ(index_insert(&e, &b), 1);
        in_b.emplace_back(e.key, i);
        index_entry probe = make_entry(long_key(i * 7 % 400));
        ASSERT_EQ(index_find(&probe, &a), 1) << "between inserts into the other index";
    }
    std::sort(in_a.begin(), in_a.end());
    // Equal keys in b: the newest first.
    std::stable_sort(in_b.begin(), in_b.end(), [](const stored_entry& x, const stored_entry& y) {
        return x.first < y.first || (x.first == y.first && x.second > y.second);
    });
    EXPECT_EQ(read_all(b), in_b);
    EXPECT_EQ(read_all(a), in_a); // the cache now holds a's blocks
    index_close(&a);
    // c gets a's file number; a's blocks still in the cache must stay unseen.
    ASSERT_EQ(index_open("c.idx", &c, 0), 1);
    EXPECT_EQ(c.file, 1) << "a's file number again";
    EXPECT_EQ(read_all(c), in_c);
    index_close(&c);
    index_close(&b);
    EXPECT_EQ(c.file, 0);
    for (const char* name : {"a.idx", "b.idx", "c.idx"}) {
        index_check_report r;
        ASSERT_TRUE(index_check_file(name, r));
        EXPECT_TRUE(r.faults.empty()) << name << "\n" << faults_text(r);
        std::remove(name);
    }
}

struct order_row {
    const char* a;
    const char* b;
    int expected;
    const char* why;
};

TEST(IndexKeyOrder, Table) {
    const order_row rows[] = {
        {"9", "10", -1, "numbers compare as numbers"},
        {"10", "9", 1, "numbers compare as numbers"},
        {"010", "10", 0, "leading zeros do not count"},
        {"12abc", "12xyz", 0, "text behind the number does not count"},
        {"  12", "+12", 0, "white space and a plus sign are skipped"},
        {"-5", "3", -1, "a sign is taken"},
        {"0", "abc", -1, "a zero compares as text"},
        {"abc", "0", 1, "a zero compares as text"},
        {"65545", "9", 0, "the value wraps at 65536"},
        {"40000", "5", -1, "over 32767 the value turns negative"},
        {"65536", "7", -1, "a multiple of 65536 reads as 0: compared as text"},
        {"65536", "1", 1, "a multiple of 65536 reads as 0: compared as text"},
        {"Smith", "Smyth", -1, "text byte by byte"},
        {"smith", "Smith", 1, "case counts"},
        {"Smit", "Smith", -1, "a prefix sorts first"},
        {"", "A", -1, "the empty key sorts first"},
        {"\xe9", "z", 1, "bytes are unsigned"},
        {"Smith", "Smith", 0, "equal text"},
    };
    for (const order_row& row : rows) {
        EXPECT_EQ(index_compare_keys(row.a, row.b), row.expected)
            << "\"" << row.a << "\" vs \"" << row.b << "\": " << row.why;
    }
}

// With duplicates the newest of equal keys comes first, and deletion by key
// and record position removes exactly that entry, in one block or across
// several levels.
TEST_F(IndexFile, DuplicatesNewestFirstAndDeletedExactly) {
    for (int count : {2, 300}) {
        SCOPED_TRACE(count);
        reset_index_memory();
        create(1);
        insert("Abbot", 1);
        for (int i = 0; i < count; i++) insert("Smith", 100 * (i + 1));
        insert("Tudor", 2);
        index_entry e = make_entry("Smith");
        ASSERT_EQ(index_find(&e, &h), 1);
        EXPECT_EQ(e.record_pos, 100 * count) << "the most recent first";
        ASSERT_EQ(index_next(&e, &h), 1);
        EXPECT_EQ(e.record_pos, 100 * (count - 1));
        int victim = 100 * (count / 2 + 1);
        e = make_entry("Smith", victim);
        ASSERT_EQ(index_delete(&e, &h), 1);
        EXPECT_EQ(e.record_pos, victim);
        e = make_entry("Smith", victim);
        EXPECT_EQ(index_delete(&e, &h), 0) << "gone";
        e = make_entry("Smith", 12345);
        EXPECT_EQ(index_delete(&e, &h), 0) << "no such record position";
        std::vector<stored_entry> expected{{"Abbot", 1}};
        for (int i = count; i >= 1; i--) {
            if (100 * i != victim) expected.emplace_back("Smith", 100 * i);
        }
        expected.emplace_back("Tudor", 2);
        EXPECT_EQ(read_all(h), expected);
        expect_sound();
        index_close(&h);
    }
}

TEST_F(IndexFile, ExistingKeyRefusedWithoutDuplicatesFileUnchanged) {
    create();
    for (int i = 0; i < 200; i++) insert(long_key(i), i);
    index_close(&h);
    std::vector<uint8_t> before = bytes();
    // The root's first entry sits in an inner block; key 0 sits in a leaf.
    std::string inner(reinterpret_cast<const char*>(block_area(before.data()) + 8));
    for (const std::string& key : {inner, long_key(0), long_key(7)}) {
        ASSERT_EQ(index_open("t.idx", &h, 0), 1);
        index_entry e = make_entry(key, 999);
        EXPECT_EQ(index_insert(&e, &h), 0) << key;
        index_close(&h);
        EXPECT_EQ(bytes(), before) << key;
    }
}

TEST_F(IndexFile, CloseWritesTheHeaderOnlyWhenTheRootChanged) {
    create();
    for (int i = 0; i < 100; i++) insert(long_key(i), i);
    index_close(&h);
    long writes = index_memory.writes;
    ASSERT_EQ(index_open("t.idx", &h, 0), 1);
    index_entry e = make_entry(long_key(50));
    ASSERT_EQ(index_find(&e, &h), 1);
    index_close(&h);
    EXPECT_EQ(index_memory.writes, writes) << "nothing written after a find";
}

TEST_F(IndexFile, DeletingInnerKeysKeepsTheOrder) {
    create();
    for (int i = 0; i < 400; i++) insert(long_key(i, 20 + i % 70), i);
    std::vector<stored_entry> all = read_all(h);
    for (int round = 0; round < 60; round++) {
        // Take the root's first entry: always an inner key while there are levels.
        std::string key(reinterpret_cast<const char*>(block_area(h.root) + 8));
        index_entry e = make_entry(key);
        ASSERT_EQ(index_delete(&e, &h), 1) << key;
        std::erase_if(all, [&](const stored_entry& s) { return s.first == key; });
        // The position is before the first key not less than the deleted one.
        index_entry next{};
        auto greater = std::find_if(all.begin(), all.end(), [&](const stored_entry& s) {
            return index_compare_keys(s.first.c_str(), key.c_str()) > 0;
        });
        if (greater != all.end()) {
            ASSERT_EQ(index_next(&next, &h), 1);
            EXPECT_EQ(next.key, greater->first);
        }
        ASSERT_EQ(read_all(h), all) << "after deleting " << key;
    }
    expect_sound();
}

// A step script: each row is an operation, its result and the key it hands
// back ("" when the entry is not looked at).
struct step_row {
    char op; // f find, n next, p prev, F first, L last
    const char* key;
    int result;
    const char* returned;
};

void run_steps(index_handle& h, const std::vector<step_row>& rows, const char* name) {
    int line = 0;
    for (const step_row& row : rows) {
        line++;
        index_entry e = make_entry(row.key);
        int result = 0;
        switch (row.op) {
        case 'f': result = index_find(&e, &h); break;
        case 'n': result = index_next(&e, &h); break;
        case 'p': result = index_prev(&e, &h); break;
        case 'F': result = index_first(&h); break;
        case 'L': result = index_last(&h); break;
        }
        EXPECT_EQ(result, row.result) << name << " step " << line;
        if (row.returned[0] != 0) { EXPECT_STREQ(e.key, row.returned) << name << " step " << line; }
    }
}

TEST_F(IndexFile, SteppingAtBothEnds) {
    create();
    run_steps(h,
              {{'n', "", -2, ""},
               {'p', "", -2, ""},
               {'f', "Any", -2, ""},
               {'F', "", 1, ""},
               {'n', "", -2, ""},
               {'L', "", 1, ""},
               {'p', "", -2, ""}},
              "empty index");
    // Small: all in the root. Large: the ends lie in leaves three levels down.
    for (int count : {3, 500}) {
        reset_index_memory();
        create();
        for (int i = 1; i <= count; i++) insert(long_key(i * 10, 40), i);
        std::string first = long_key(10, 40), second = long_key(20, 40),
                    last = long_key(count * 10, 40), before_last = long_key(count * 10 - 10, 40);
        std::string name = count == 3 ? "three keys" : "three levels";
        run_steps(h,
                  {{'f', "A", 0, first.c_str()},
                   {'n', "", 1, second.c_str()},
                   {'f', "Z", -2, ""},
                   {'p', "", 1, last.c_str()},
                   {'p', "", 1, before_last.c_str()},
                   {'n', "", 1, last.c_str()},
                   {'n', "", -2, ""},
                   {'n', "", -2, ""},
                   {'p', "", 1, last.c_str()},
                   {'F', "", 1, ""},
                   {'p', "", -2, ""},
                   {'p', "", -2, ""},
                   {'n', "", 1, first.c_str()},
                   {'p', "", -2, ""},
                   {'n', "", 1, first.c_str()},
                   {'f', second.c_str(), 1, second.c_str()},
                   {'p', "", 1, first.c_str()},
                   {'L', "", 1, ""},
                   {'p', "", 1, last.c_str()}},
                  name.c_str());
        if (count == 500) { EXPECT_GE(h.levels, 3); }
        index_close(&h);
    }
}

TEST_F(IndexFile, KeyOverNinetyNineCharactersRefused) {
    create();
    index_entry e{};
    std::memset(e.key, 'a', sizeof e.key); // no terminator within the 100 bytes
    EXPECT_EQ(index_insert(&e, &h), 0);
    index_entry ok = make_entry(std::string(99, 'b'), 5);
    EXPECT_EQ(index_insert(&ok, &h), 1);
    index_entry found = make_entry(std::string(99, 'b'));
    EXPECT_EQ(index_find(&found, &h), 1);
    EXPECT_EQ(found.record_pos, 5);
    // Without a terminator find goes by the first 99 characters and delete refuses.
    index_entry unterminated{};
    std::memset(unterminated.key, 'b', sizeof unterminated.key);
    EXPECT_EQ(index_delete(&unterminated, &h), 0);
    EXPECT_EQ(index_find(&unterminated, &h), 1);
    EXPECT_EQ(unterminated.record_pos, 5);
}

TEST_F(IndexFile, OpenAndCreateFailures) {
    EXPECT_EQ(index_open("missing.idx", &h, 0), 0);
    EXPECT_EQ(h.file, 0);
    EXPECT_EQ(index_messages(), "") << "an open failure is silent";
    index_entry e = make_entry("A");
    EXPECT_EQ(index_find(&e, &h), -2) << "a handle that is not open";
    EXPECT_EQ(index_insert(&e, &h), 0);
    // A file shorter than its header is not an index.
    index_memory_file("short.idx").assign(1000, 0);
    EXPECT_EQ(index_open("short.idx", &h, 0), 0);
    EXPECT_EQ(index_messages(), "\n  ERROR WHILE READING FILE - Record Number 0\n");
    // A create that cannot write its header says so and fails.
    index_messages().clear();
    index_memory.write_budget = 0;
    EXPECT_EQ(index_create("t.idx", &h, 0), 0);
    EXPECT_EQ(index_messages(), "\n  ERROR WHILE WRITING FILE - Record Number 0\n");
}

// Damaged files: each patch of a sound three-level index must give a clear
// result (the walk names the fault, reads and writes stay inside the buffers,
// nothing loops) and, where a block cannot be read, the read error message.
struct damage_row {
    const char* name;
    void (*patch)(std::vector<uint8_t>& file);
    const char* fault; // a piece of the walk's fault line
};

int32_t first_child(const std::vector<uint8_t>& f, int32_t block) {
    return block_leftmost(f.data() + block);
}

const damage_row DAMAGE[] = {
    {"nine levels claimed", [](std::vector<uint8_t>& f) { index_put16(f.data() + 1028, 9); },
     "claims 9 levels"},
    {"root used bytes over 1014", [](std::vector<uint8_t>& f) { set_block_used(f.data(), 1015); },
     "more than 1014"},
    {"leaf used bytes over 1014",
     [](std::vector<uint8_t>& f) {
         set_block_used(f.data() + first_child(f, first_child(f, 0)), 2000);
     },
     "more than 1014"},
    {"key without terminator",
     [](std::vector<uint8_t>& f) {
         uint8_t* leaf = f.data() + first_child(f, first_child(f, 0));
         block_area(leaf)[block_used(leaf) - 1] = 'x';
     },
     "no terminator"},
    {"link outside the file",
     [](std::vector<uint8_t>& f) { set_block_leftmost(f.data(), 1030 + 1024 * 500); },
     "outside the file"},
    {"link off the block grid", [](std::vector<uint8_t>& f) { set_block_leftmost(f.data(), 1031); },
     "outside the file"},
    {"link back to a block above",
     [](std::vector<uint8_t>& f) {
         int32_t child = first_child(f, 0);
         set_block_leftmost(f.data() + child, child);
     },
     "reached twice"},
    {"free list loops",
     [](std::vector<uint8_t>& f) {
         int32_t head = index_get32(f.data() + 1024);
         int32_t p = head;
         while (block_own(f.data() + p) != -1) p = block_own(f.data() + p);
         set_block_own(f.data() + p, head);
     },
     "loops"},
    {"free list meets the tree",
     [](std::vector<uint8_t>& f) { index_put32(f.data() + 1024, first_child(f, 0)); },
     "meets the tree"},
    {"file cut short", [](std::vector<uint8_t>& f) { f.resize(f.size() - 1024 * 3 - 100); },
     "outside the file"},
    {"free block in the tree",
     [](std::vector<uint8_t>& f) {
         uint8_t* leaf = f.data() + first_child(f, first_child(f, 0));
         set_block_leftmost(leaf, -2);
     },
     "free block inside the tree"},
};

TEST_F(IndexFile, DamagedFilesGiveAClearResult) {
    create();
    for (int i = 0; i < 700; i++) insert(long_key(i * 2), i);
    for (int i = 300; i < 400; i++) { // some free blocks
        index_entry e = make_entry(long_key(i * 2));
        ASSERT_EQ(index_delete(&e, &h), 1);
    }
    index_close(&h);
    const std::vector<uint8_t> sound = bytes();
    ASSERT_TRUE(check_memory_file("t.idx").faults.empty());
    for (const damage_row& row : DAMAGE) {
        SCOPED_TRACE(row.name);
        bytes() = sound;
        row.patch(bytes());
        index_check_report r = check_memory_file("t.idx");
        EXPECT_NE(faults_text(r).find(row.fault), std::string::npos) << faults_text(r);
        for (int dups = 0; dups <= 1; dups++) {
            if (index_open("t.idx", &h, dups) != 1) continue;
            for (int i = 0; i < 1400; i += 7) {
                index_entry e = make_entry(long_key(i));
                index_find(&e, &h);
                index_next(&e, &h);
                index_prev(&e, &h);
                e = make_entry(long_key(i + 1), i);
                index_insert(&e, &h);
                e = make_entry(long_key(i), i / 2);
                index_delete(&e, &h);
            }
            index_first(&h);
            index_entry e{};
            for (int steps = 0; steps < 5000 && index_next(&e, &h) == 1; steps++) {}
            index_close(&h);
        }
    }
}

// A block that cannot be read prints the message with its position, and the
// operation ends with its end code.
TEST_F(IndexFile, UnreadableBlockReportsItsPosition) {
    create();
    for (int i = 0; i < 100; i++) insert(long_key(i), i);
    index_close(&h);
    int32_t leaf = block_leftmost(bytes().data());
    bytes().resize(static_cast<size_t>(leaf) + 100); // cut inside the first leaf
    ASSERT_EQ(index_open("t.idx", &h, 0), 1);
    index_messages().clear();
    index_entry e = make_entry(long_key(0));
    EXPECT_EQ(index_find(&e, &h), -2);
    EXPECT_EQ(index_messages(),
              "\n  ERROR WHILE READING FILE - Record Number " + std::to_string(leaf) + "\n");
}

} // namespace
