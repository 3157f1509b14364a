// Where a decoder takes its bytes from: a file read byte by byte, or bytes in
// memory. The program reads its picture files as a stream and stops where the
// format says the picture ends; the tools and tests hold whole files in
// memory. Both go through the same decoder with one of these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct byte_source {
    int (*next)(void* context); // the next byte 0..255, or -1 at the end
    void* context;              // the file or the memory_cursor read
};

// Bytes in memory, read from `at` on.
struct memory_cursor {
    const uint8_t* data;
    size_t size;
    size_t at;
};

// Reads an open file from its current position; the file stays open.
byte_source file_source(FILE* file);
byte_source memory_source(memory_cursor& cursor);

inline int next_byte(const byte_source& source) {
    return source.next(source.context);
}
