// The integrity walk of an index file: it visits every block of the tree and
// of the free list and reports every fault it finds, one line each, so that
// the maintainers of the data files (and the tests) can tell a sound index
// from a damaged one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct index_check_report {
    std::vector<std::string> faults; // one line per fault; empty when the file is sound
    int levels = 0;                  // number of levels the header claims
    int depth = 0;                   // number of levels found down to the leaves
    long tree_blocks = 0;            // blocks in the tree, the root included
    long free_blocks = 0;            // blocks on the free list
    long entries = 0;                // entries in the tree
    long used_bytes = 0;             // used bytes summed over the tree blocks
};

// One entry found by the walk; its key points into the bytes walked.
struct index_check_entry {
    const char* key;
    int32_t record_pos;
};

// Walks an index file held in memory. With `entries`, every entry of the
// tree's sound blocks is also handed out there (in the walk's order, not the
// key order), so that a caller can check the index against its data file.
index_check_report index_check_bytes(const uint8_t* data, size_t size,
                                     std::vector<index_check_entry>* entries = nullptr);
// Reads and walks a file; false (with a fault line) when it cannot be read.
bool index_check_file(const char* path, index_check_report& report);
