// Fuzz target: arbitrary bytes as an index file. The first byte chooses
// whether duplicates are allowed and varies the keys; the rest is the file.
// On it run the integrity walk, then find, next, prev, insert and delete, and
// the walk again on what they leave. Nothing may read or write outside its
// buffers, loop without end or crash.
#include "index/index.h"
#include "index/index_check.h"
#include "index/index_memory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

void quiet(const char*) {}

index_entry entry_of(const std::string& key, int32_t record_pos) {
    index_entry e{};
    std::memcpy(e.key, key.data(), std::min<size_t>(key.size(), INDEX_KEY_MAX));
    e.record_pos = record_pos;
    return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    uint8_t flags = data[0];
    idx = index_state{};
    index_memory = index_memory_state{};
    index_use_memory_files();
    idx.report = quiet;
    index_memory_file("f.idx").assign(data + 1, data + size);
    index_check_bytes(data + 1, size - 1);

    index_handle h{};
    if (index_open("f.idx", &h, flags & 1) != 1) return 0;
    // Keys met while stepping both ways.
    std::vector<std::string> keys;
    index_entry e{};
    for (int n = 0; n < 300 && index_next(&e, &h) == 1; n++) {
        if (n % 3 == 0) keys.emplace_back(e.key);
    }
    index_last(&h);
    for (int n = 0; n < 300 && index_prev(&e, &h) == 1; n++) {
        if (n % 5 == 0) keys.emplace_back(e.key);
    }
    const char* probes[] = {"", "A", "Smith", "9", "10", "010", "65536", "-5", "zzzz"};
    for (const char* probe : probes) {
        e = entry_of(probe, 0);
        index_find(&e, &h);
        index_next(&e, &h);
        index_prev(&e, &h);
    }
    // Inserts that split, deletes that merge, and the keys found in the file.
    for (int n = 0; n < 60; n++) {
        std::string key = "K" + std::to_string((n * 7 + flags) % 97);
        key.resize(static_cast<size_t>(1 + (n * 13 + flags) % INDEX_KEY_MAX), 'x');
        e = entry_of(key, n);
        index_insert(&e, &h);
    }
    for (size_t n = 0; n < keys.size(); n++) {
        e = entry_of(keys[n], static_cast<int32_t>(n));
        if (n % 2 == 0) {
            index_insert(&e, &h);
        } else {
            index_find(&e, &h);
        }
    }
    for (size_t n = 0; n < keys.size(); n++) {
        e = entry_of(keys[n], static_cast<int32_t>(n));
        index_delete(&e, &h);
        index_next(&e, &h);
    }
    for (int n = 0; n < 60; n += 2) {
        std::string key = "K" + std::to_string((n * 7 + flags) % 97);
        key.resize(static_cast<size_t>(1 + (n * 13 + flags) % INDEX_KEY_MAX), 'x');
        e = entry_of(key, n);
        index_delete(&e, &h);
    }
    index_first(&h);
    for (int n = 0; n < 300 && index_next(&e, &h) == 1; n++) {}
    index_close(&h);
    std::vector<uint8_t>& after = index_memory_file("f.idx");
    index_check_bytes(after.data(), after.size());
    return 0;
}
