// Keyed index files: a balanced tree of text keys and 32-bit record positions
// kept on disk in fixed 1024-byte blocks. The name lists and the word
// dictionary are stored this way. The root block lives in the caller's handle;
// every other block passes through a small write-back cache shared by all open
// indexes. Only the C++ standard library is used here, so that the data tools
// can build and read indexes with the program's own code.
//
// File format (all numbers little-endian; a position is a signed 32-bit byte
// offset from the start of the file, -1 meaning "no block"):
//
//   File offset   Size   Content
//   0             1024   the root block (block layout below)
//   1024          4      head of the free-block list, -1 when empty
//   1028          2      number of levels, the root counting as 1
//   1030 ...      1024   every other block, each at the position the tree
//                        records for it (appended, or reusing a freed block)
//
// The first 1030 bytes (the header) are always read and written as one piece.
// There is no signature and no record of whether duplicate keys are allowed;
// that is a property of each open.
//
// Block layout:
//
//   Block offset  Size   Content
//   0             4      own position in the file (ignored for the root)
//   4             2      used bytes of the entry area, 0..1014
//   6             4      leftmost child: the keys below the first entry; -1 in a leaf
//   10            1014   entries packed from the start; bytes behind the used
//                        part are left over from earlier contents
//
// Entry layout (9 + key length bytes, no padding):
//
//   Entry offset  Size   Content
//   0             4      link: child with the keys between this entry and the next; -1 in a leaf
//   4             4      record_pos: the caller's position in its data file
//   8             len+1  key characters and a terminating zero byte
//
//   +-----+------+-----------+----------------------+----------------------+- - - - - -+
//   | own | used | leftmost  | link rec "Adams\0"   | link rec "Baker\0"   | left over |
//   +-----+------+-----------+----------------------+----------------------+- - - - - -+
//   0     4      6           10                     10+15                  10+used    1024
//              leftmost ──► keys <= Adams     link ──► Adams..Baker    link ──► >= Baker
//
// A freed block keeps its place: its own-position field holds the next free
// block (-1 ends the list) and its leftmost-child field holds -2.
//
// Keys live in inner blocks as well as in leaves: every entry is a real key.
// All leaves are at one depth, and there are at most 8 levels.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

constexpr int INDEX_BLOCK_SIZE = 1024;       // one block on disk
constexpr int INDEX_HEADER_SIZE = 1030;      // root block, free-list head, level count
constexpr int INDEX_BLOCK_HEAD = 10;         // own position, used bytes, leftmost child
constexpr int entry_space = 1014;            // entry area of a block
constexpr int underflow_size = 507;          // half of it: below this a block is combined
constexpr int INDEX_ENTRY_HEAD = 8;          // link and record position before the key
constexpr int INDEX_KEY_MAX = 99;            // longest key in characters
constexpr int INDEX_MAX_LEVELS = 8;          // length of the path
constexpr int INDEX_CACHE_BUFFERS = 8;       // buffers of the shared block cache
constexpr int INDEX_MAX_FILES = 16;          // files the default file layer keeps open at once
constexpr long INDEX_COPY_LIMIT = 64L << 20; // larger files are read without a copy

// The record that callers fill and receive (108 bytes in memory).
struct index_entry {
    int32_t link;                // child block; belongs to the index
    int32_t record_pos;          // the caller's record position
    char key[INDEX_KEY_MAX + 1]; // zero-terminated key
};

// One level of the position: a block and an entry offset in it (-1 before the
// first entry, the used bytes after the last).
struct index_step {
    int32_t position; // block position in the file
    int16_t offset;   // byte offset into the entry area
};

// The caller-owned state of one open index. The caller keeps it in place
// while the index is open.
struct index_handle {
    int16_t file;                      // file number of the index file, 0 when not open
    int16_t root_changed;              // the header must be written at close
    int16_t level;                     // depth of the current position, 0 = root
    int16_t duplicates;                // equal keys allowed (1) or refused (0)
    index_step path[INDEX_MAX_LEVELS]; // the position, from the root down
    uint8_t root[INDEX_BLOCK_SIZE];    // root block copy (file bytes 0..1023)
    int32_t free_head;                 // head of the free list (file bytes 1024..1027)
    int16_t levels;                    // number of levels (file bytes 1028..1029)
    int16_t damaged;                   // the root read at open is malformed: every
                                       // operation fails and close writes nothing
};

// The file layer: all index I/O goes through these, so that a test can put a
// faulting file system underneath. A file number is positive; 0 or less means
// that the open or create failed.
struct index_file_layer {
    int (*open)(const char* path);   // an existing file for reading and writing
    int (*create)(const char* path); // created or truncated, for reading and writing
    int (*close)(int file);          // 0 on success
    // Reads or writes `count` bytes at `position`; returns the bytes moved,
    // or -1 when the position cannot be reached.
    long (*read)(int file, int32_t position, void* data, int count);
    long (*write)(int file, int32_t position, const void* data, int count);
    long (*size)(int file); // the length of the file, -1 on failure
};

// One cache buffer.
struct index_buffer {
    int16_t changed;                 // the block must be written before reuse
    int16_t owner;                   // file number of the index it belongs to
    uint8_t block[INDEX_BLOCK_SIZE]; // the block, its own position in bytes 0..3
};

void index_report_stdout(const char* text);
int index_host_open(const char* path);
int index_host_create(const char* path);
int index_host_close(int file);
long index_host_read(int file, int32_t position, void* data, int count);
long index_host_write(int file, int32_t position, const void* data, int count);
long index_host_size(int file);

// The operation state and the block cache, one set for the whole program.
struct index_state {
    index_buffer block_cache[INDEX_CACHE_BUFFERS]; // shared by all open indexes
    index_handle* current_index = nullptr;         // handle of the operation in progress
    uint8_t* current_block = nullptr;              // the root copy or a cache buffer's block
    int cache_current = 0;                         // buffer holding the current block
    uint8_t* spare_block = nullptr;                // second block of a split or a merge
    int spare_buffer = 0;                          // the buffer that holds spare_block
    bool cache_ready = false;                      // the cache has been cleared
    // Where the I/O error messages go; the application points it at its console.
    void (*report)(const char* text) = index_report_stdout;
    // The file layer; the default one uses the standard library.
    index_file_layer files = {index_host_open, index_host_create, index_host_close,
                              index_host_read, index_host_write,  index_host_size};
    std::FILE* host_files[INDEX_MAX_FILES] = {}; // streams of the default layer; file n is slot n-1
    // What each of those files holds, kept as it is written, so that reading
    // a block costs no system call (the block cache itself has only 8 buffers).
    std::vector<uint8_t> host_copy[INDEX_MAX_FILES];
    bool host_copied[INDEX_MAX_FILES] = {}; // the copy is in use (not for huge files)
    // The last operation ended on a failed read or write or a malformed
    // block, not on its own result: an end code (-2) from index_next then
    // means "could not read on", not "no more entries".
    bool last_failed = false;
};

extern index_state idx;

// Opening and closing. Paths are host paths. Results: 1 success, 0 failure;
// index_close reports 0 when a block, the header or the file's close could
// not be written (the handle is closed all the same). A file that may only
// be read is opened for reading: it can be searched and stepped, and every
// write to it fails.
int16_t index_open(const char* path, index_handle* handle, int duplicates);
int16_t index_create(const char* path, index_handle* handle, int duplicates);
int16_t index_close(index_handle* handle);

// Positioning and stepping. Results: 1 success; 0 not found (find: the entry
// receives the next greater entry) or failed; -2 end of the index.
int16_t index_first(index_handle* handle);
int16_t index_last(index_handle* handle);
int16_t index_next(index_entry* entry, index_handle* handle);
int16_t index_prev(index_entry* entry, index_handle* handle);
int16_t index_find(index_entry* entry, index_handle* handle);

// Updating. index_insert: 1 inserted, 0 refused (the key exists and the handle
// does not allow duplicates, the key is longer than 99 characters, or the file
// failed). index_delete: 1 deleted (the entry receives the stored entry), 0 not
// found; with duplicates key and record_pos must both match.
int16_t index_insert(index_entry* entry, index_handle* handle);
int16_t index_delete(index_entry* entry, index_handle* handle);

// The key order: a key that starts with a number (after white space and an
// optional sign) compares by that number taken as a signed 16-bit value when
// both numbers are non-zero; otherwise keys compare byte by byte. Returns
// -1, 0 or 1.
int index_compare_keys(const char* a, const char* b);
