// The memory file layer (see index_memory.h). File number n is slot n - 1.
#include "index/index_memory.h"
#include "index/index.h"

#include <algorithm>
#include <cstring>

// Backs the index's file operations with a fixed table of named byte vectors, all held in this one
// global state. Once index_use_memory_files has installed the functions, open or create hands out
// a file number that the other calls check before use. Closing only clears the open flag, so the
// content can be inspected or reopened afterwards.
index_memory_state index_memory;

namespace {

int slot_of(const char* path) {
    for (int n = 0; n < INDEX_MEMORY_FILES; n++) {
        if (index_memory.names[n] == path) return n;
    }
    return -1;
}

// Returns 0 for failure, which no file number uses: the name is unknown or the file is already
// open.
int open_slot(int n) {
    if (n < 0 || index_memory.open[n]) return 0;
    index_memory.open[n] = true;
    return n + 1;
}

std::vector<uint8_t>* open_data(int file) {
    if (file < 1 || file > INDEX_MEMORY_FILES || !index_memory.open[file - 1]) return nullptr;
    return &index_memory.data[file - 1];
}

int memory_open(const char* path) {
    return open_slot(slot_of(path));
}

int memory_create(const char* path) {
    std::vector<uint8_t>& data = index_memory_file(path);
    data.clear();
    return open_slot(slot_of(path));
}

int memory_close(int file) {
    if (open_data(file) == nullptr) return -1;
    index_memory.open[file - 1] = false;
    return 0;
}

long memory_read(int file, int32_t position, void* out, int count) {
    std::vector<uint8_t>* data = open_data(file);
    if (data == nullptr || position < 0) return -1;
    long size = static_cast<long>(data->size());
    // Reads stop at the file's end: 32 bytes asked at position 90 of 100 give 10, and at or past
    // the end 0.
    long got = position >= size ? 0 : std::min<long>(count, size - position);
    if (got > 0) std::memcpy(out, data->data() + position, static_cast<size_t>(got));
    return got;
}

long memory_write(int file, int32_t position, const void* in, int count) {
    std::vector<uint8_t>* data = open_data(file);
    if (data == nullptr || position < 0 ||
        position + static_cast<long>(count) > INDEX_MEMORY_LIMIT) {
        return -1;
    }
    index_memory.writes++;
    long put = count;
    // With a budget of 10, a 16-byte write stores 10 bytes and returns 10; the budget is then 0,
    // so later writes store nothing and return 0. The short count is how the caller sees the
    // failure.
    if (index_memory.write_budget >= 0 && put > index_memory.write_budget) {
        put = index_memory.write_budget;
    }
    if (put > 0) {
        if (data->size() < static_cast<size_t>(position + put)) {
            // A write beyond the current end fills the gap with zeros.
            data->resize(static_cast<size_t>(position + put));
        }
        std::memcpy(data->data() + position, in, static_cast<size_t>(put));
    }
    if (index_memory.write_budget >= 0) index_memory.write_budget -= put;
    index_memory.bytes_written += put;
    return put;
}

long memory_size(int file) {
    std::vector<uint8_t>* data = open_data(file);
    return data == nullptr ? -1 : static_cast<long>(data->size());
}

} // namespace

void index_use_memory_files() {
    idx.files = {memory_open, memory_create, memory_close, memory_read, memory_write, memory_size};
}

// The reference belongs to the slot, not the name: once the slot is given to another path, it
// shows that file's content.
std::vector<uint8_t>& index_memory_file(const char* path) {
    int n = slot_of(path);
    if (n < 0) {
        for (n = 0; n < INDEX_MEMORY_FILES && !index_memory.names[n].empty(); n++) {}
        if (n == INDEX_MEMORY_FILES) n = 0; // full: the first file gives way
        index_memory.names[n] = path;
        index_memory.data[n].clear();
        index_memory.open[n] = false;
    }
    return index_memory.data[n];
}
