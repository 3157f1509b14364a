// Helpers shared by the index tests: a fresh index state over the memory
// files, entries from text, the whole index read back in key order.
#pragma once

#include "index/index.h"
#include "index/index_check.h"
#include "index/index_memory.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

// The messages the index printed since the last reset.
inline std::string& index_messages() {
    static std::string text;
    return text;
}

inline void capture_report(const char* text) {
    index_messages() += text;
}

// A fresh index state and fresh memory files, messages captured.
inline void reset_index_memory() {
    idx = index_state{};
    index_memory = index_memory_state{};
    index_use_memory_files();
    idx.report = capture_report;
    index_messages().clear();
}

inline index_entry make_entry(const std::string& key, int32_t record_pos = 0) {
    index_entry e{};
    std::memcpy(e.key, key.c_str(), std::min<size_t>(key.size(), INDEX_KEY_MAX) + 1);
    e.key[INDEX_KEY_MAX] = 0;
    e.record_pos = record_pos;
    return e;
}

using stored_entry = std::pair<std::string, int32_t>;

// The entries from the first to the last with index_next.
inline std::vector<stored_entry> read_all(index_handle& h) {
    std::vector<stored_entry> out;
    index_first(&h);
    index_entry e{};
    while (index_next(&e, &h) == 1) out.emplace_back(e.key, e.record_pos);
    return out;
}

inline index_check_report check_memory_file(const char* name) {
    std::vector<uint8_t>& bytes = index_memory_file(name);
    return index_check_bytes(bytes.data(), bytes.size());
}

inline std::string faults_text(const index_check_report& r) {
    std::string text;
    for (const std::string& f : r.faults) text += f + "\n";
    return text;
}
