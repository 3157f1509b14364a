// An index file layer that keeps its files in memory: for tools that build an
// index before writing it out, for the fuzz target, and for the crash test,
// which cuts the writes short at a chosen byte to see what an interrupted
// update leaves behind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int INDEX_MEMORY_FILES = 16;         // files the layer can hold
constexpr long INDEX_MEMORY_LIMIT = 64L << 20; // largest file it lets grow

struct index_memory_state {
    std::string names[INDEX_MEMORY_FILES];         // path of each file, "" when unused
    std::vector<uint8_t> data[INDEX_MEMORY_FILES]; // content of each file
    bool open[INDEX_MEMORY_FILES] = {};            // the file is open
    long write_budget = -1; // bytes that may still be written, -1 for no limit; a write
                            // that goes past it lands in part and fails, as do all later
    long writes = 0;        // write calls so far
    long bytes_written = 0; // bytes written so far
};

extern index_memory_state index_memory;

// Points the index file layer at the memory files.
void index_use_memory_files();
// The content of a named memory file, created empty when it does not exist.
std::vector<uint8_t>& index_memory_file(const char* path);
