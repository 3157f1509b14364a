// The index against a model: long random runs of insert, delete, find, next
// and prev, with and without duplicates, checked step by step against a
// std::multimap, with the file closed, walked and reopened between batches.
// A failure names its seed; VARLOMS_INDEX_SEED=n runs that seed alone.
#include "index_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <map>
#include <random>
#include <string>

namespace {

// The key order written out again from its description, so that the model
// does not lean on the code under test: the key "0" first, then keys with a
// leading number by its value wrapped to 16 bits, then the others by bytes.
// The pool below only makes keys for which this is a true order.
struct model_key {
    int rank;   // 0 the key "0", 1 a number, 2 text
    int number; // the value of a number
    std::string text;
};

model_key classify(const std::string& key) {
    if (key == "0") return {0, 0, key};
    if (!key.empty() && key[0] >= '0' && key[0] <= '9') {
        long value = 0;
        for (char c : key) {
            if (c < '0' || c > '9') break;
            value = (value * 10 + (c - '0')) % 65536;
        }
        return {1, value >= 32768 ? static_cast<int>(value - 65536) : static_cast<int>(value), key};
    }
    return {2, 0, key};
}

struct model_less {
    bool operator()(const std::string& a, const std::string& b) const {
        model_key x = classify(a), y = classify(b);
        if (x.rank != y.rank) return x.rank < y.rank;
        if (x.rank == 1) return x.number < y.number;
        return x.text < y.text;
    }
};

using model_map = std::multimap<std::string, int32_t, model_less>;

// Keys for one run: text of 1 to 99 characters, numbers with leading zeros
// and text behind them (so that different keys are equal), and "0".
std::vector<std::string> make_pool(std::mt19937& rng, int size) {
    std::vector<std::string> pool{"0"};
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const char letters[] = "abcdefghijklmnopqrstuvwxyz ";
    while (static_cast<int>(pool.size()) < size) {
        std::string key;
        if (pick(3) == 0) {
            int value = 1 + pick(pick(4) == 0 ? 65535 : 300);
            key = std::string(static_cast<size_t>(pick(3) == 0 ? pick(3) : 0), '0') +
                  std::to_string(value);
            if (pick(4) == 0) key += "abc";
        } else {
            int length = pick(5) == 0 ? 60 + pick(40) : 1 + pick(12);
            key += static_cast<char>('A' + pick(26));
            while (static_cast<int>(key.size()) < length) key += letters[pick(27)];
        }
        pool.push_back(key);
    }
    return pool;
}

// The position as the model sees it: between two entries, or on one.
struct model_cursor {
    bool on = false; // on the entry at `at`, else just before it
    model_map::iterator at;
    bool next_known = true; // the stepping rules tell what the next step gives
    bool prev_known = true; // and the previous step
};

class IndexModel : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        idx = index_state{};
        idx.report = capture_report;
        index_messages().clear();
        std::remove(path);
    }
    void TearDown() override {
        if (h.file > 0) index_close(&h);
        std::remove(path);
    }

    void expect_entry(const index_entry& e, model_map::iterator it, const char* what) {
        ASSERT_EQ(std::string(e.key), it->first) << what;
        ASSERT_EQ(e.record_pos, it->second) << what << " " << it->first;
    }

    // A step from a position the rules leave open is preceded by a find.
    void step(bool forward, const std::string& key) {
        if (!(forward ? cursor.next_known : cursor.prev_known)) {
            find(key);
            if (HasFatalFailure()) return;
        }
        index_entry e = make_entry("unchanged");
        int result = forward ? index_next(&e, &h) : index_prev(&e, &h);
        model_map::iterator it = cursor.at;
        if (forward) {
            if (cursor.on) ++it;
            if (it == model.end()) {
                ASSERT_EQ(result, -2) << "next at the end";
                cursor = {false, model.end()};
                return;
            }
        } else {
            if (it == model.begin()) {
                ASSERT_EQ(result, -2) << "prev at the beginning";
                cursor = {false, model.begin()};
                return;
            }
            --it;
        }
        ASSERT_EQ(result, 1) << (forward ? "next" : "prev");
        expect_entry(e, it, forward ? "next" : "prev");
        cursor = {true, it};
    }

    void find(const std::string& key) {
        index_entry e = make_entry(key);
        int result = index_find(&e, &h);
        model_map::iterator it = model.lower_bound(key);
        if (it == model.end()) {
            ASSERT_EQ(result, -2) << "find " << key;
            cursor = {false, model.end()};
            return;
        }
        bool equal = !model_less()(key, it->first);
        ASSERT_EQ(result, equal ? 1 : 0) << "find " << key;
        expect_entry(e, it, "find");
        cursor = {true, it};
    }

    void insert(const std::string& key, int32_t pos) {
        index_entry e = make_entry(key, pos);
        int result = index_insert(&e, &h);
        model_map::iterator it = model.lower_bound(key);
        bool exists = it != model.end() && !model_less()(key, it->first);
        if (exists && !h.duplicates) {
            ASSERT_EQ(result, 0) << "insert of existing " << key;
        } else {
            ASSERT_EQ(result, 1) << "insert " << key;
            model.emplace_hint(it, key, pos); // before the equal keys: the newest first
        }
        cursor = {};
        cursor.next_known = cursor.prev_known = false;
    }

    void remove(const std::string& key, int32_t pos) {
        index_entry e = make_entry(key, pos);
        int result = index_delete(&e, &h);
        auto [first, last] = model.equal_range(key);
        model_map::iterator victim = first;
        if (h.duplicates) {
            while (victim != last && victim->second != pos) ++victim;
        }
        if (victim == last) {
            ASSERT_EQ(result, 0) << "delete of absent " << key << " " << pos;
            cursor = {};
            cursor.next_known = cursor.prev_known = false;
            return;
        }
        ASSERT_EQ(result, 1) << "delete " << key << " " << pos;
        expect_entry(e, victim, "delete hands back the stored entry");
        model.erase(victim);
        // Just before the first entry not less than the deleted key; only
        // the next step is defined from there.
        cursor = {false, model.lower_bound(key)};
        cursor.prev_known = false;
    }

    void batch_end(int batch) {
        index_close(&h);
        index_check_report r;
        ASSERT_TRUE(index_check_file(path, r));
        ASSERT_TRUE(r.faults.empty()) << "after batch " << batch << "\n" << faults_text(r);
        ASSERT_EQ(r.entries, static_cast<long>(model.size()));
        ASSERT_EQ(index_open(path, &h, h.duplicates), 1);
        std::vector<stored_entry> expected(model.begin(), model.end());
        ASSERT_EQ(read_all(h), expected) << "full scan after batch " << batch;
        cursor = {false, model.end()};
        cursor.prev_known = false;
    }

    void run(unsigned seed, int duplicates) {
        std::mt19937 rng(seed);
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        std::vector<std::string> pool = make_pool(rng, duplicates ? 40 : 2500);
        model.clear();
        ASSERT_EQ(index_create(path, &h, duplicates), 1);
        cursor = {false, model.begin()};
        for (int batch = 0; batch < 8; batch++) {
            // The tree grows in the first batches and shrinks in the last.
            int inserts = batch < 5 ? 45 : 10, deletes = inserts + (batch < 5 ? 25 : 60);
            for (int n = 0; n < 1500; n++) {
                int op = pick(100);
                const std::string& key =
                    pool[static_cast<size_t>(pick(static_cast<int>(pool.size())))];
                if (op < inserts) {
                    insert(key, pick(1000));
                } else if (op < deletes) {
                    auto [first, last] = model.equal_range(key);
                    int32_t pos = pick(1000);
                    if (first != last && pick(4) != 0) {
                        auto it =
                            std::next(first, pick(static_cast<int>(std::distance(first, last))));
                        pos = it->second;
                    }
                    remove(key, pos);
                } else if (op < deletes + (100 - deletes) * 4 / 10) {
                    bool text = classify(key).rank == 2 && key.size() < INDEX_KEY_MAX;
                    find(text && pick(3) == 0 ? key + "m" : key); // absent keys too
                } else if (op < deletes + (100 - deletes) * 7 / 10) {
                    step(true, key);
                } else if (op < 98) {
                    step(false, key);
                } else if (op == 98) {
                    index_first(&h);
                    cursor = {false, model.begin()};
                } else {
                    index_last(&h);
                    cursor = {false, model.end()};
                }
                if (HasFatalFailure()) {
                    ADD_FAILURE() << "operation " << n << " of batch " << batch;
                    return;
                }
            }
            batch_end(batch);
            if (HasFatalFailure()) return;
        }
        EXPECT_EQ(index_messages(), "") << "no I/O errors";
    }

    const char* path = "model.idx";
    index_handle h{};
    model_map model;
    model_cursor cursor;
};

TEST_P(IndexModel, MatchesMultimap) {
    int duplicates = GetParam();
    std::vector<unsigned> seeds;
    if (const char* one = std::getenv("VARLOMS_INDEX_SEED")) {
        seeds.push_back(static_cast<unsigned>(std::strtoul(one, nullptr, 10)));
    } else {
        for (unsigned s = 1; s <= 16; s++) seeds.push_back(s);
    }
    for (unsigned seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed) +
                     " (rerun with VARLOMS_INDEX_SEED=" + std::to_string(seed) + ")");
        run(seed, duplicates);
        if (HasFailure()) return;
        index_close(&h);
    }
}

INSTANTIATE_TEST_SUITE_P(Duplicates, IndexModel, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "Allowed" : "Refused"; });

} // namespace
