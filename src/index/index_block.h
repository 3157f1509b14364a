// Byte-level access to index blocks, shared by the index operations and the
// integrity walk. A block is 1024 bytes in file order (layout in index.h).
#pragma once

#include "index/index.h"

#include <cstdint>
#include <cstring>

inline int32_t index_get32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 |
                                static_cast<uint32_t>(p[3]) << 24);
}
inline void index_put32(uint8_t* p, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
    p[2] = static_cast<uint8_t>(u >> 16);
    p[3] = static_cast<uint8_t>(u >> 24);
}
inline int index_get16u(const uint8_t* p) {
    return p[0] | p[1] << 8;
}
inline void index_put16(uint8_t* p, int v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

inline int32_t block_own(const uint8_t* b) {
    return index_get32(b);
}
inline int block_used(const uint8_t* b) {
    return index_get16u(b + 4);
}
inline int32_t block_leftmost(const uint8_t* b) {
    return index_get32(b + 6);
}
inline void set_block_own(uint8_t* b, int32_t v) {
    index_put32(b, v);
}
inline void set_block_used(uint8_t* b, int v) {
    index_put16(b + 4, v);
}
inline void set_block_leftmost(uint8_t* b, int32_t v) {
    index_put32(b + 6, v);
}
inline uint8_t* block_area(uint8_t* b) {
    return b + INDEX_BLOCK_HEAD;
}
inline const uint8_t* block_area(const uint8_t* b) {
    return b + INDEX_BLOCK_HEAD;
}

// A position where a block other than the root can stand: past the header,
// on the grid of whole blocks.
inline bool index_block_position(int64_t p) {
    return p >= INDEX_HEADER_SIZE && (p - INDEX_HEADER_SIZE) % INDEX_BLOCK_SIZE == 0 &&
           p <= INT32_MAX - INDEX_BLOCK_SIZE;
}

// Length of the key of the entry at offset o, or -1 when the entry does not
// lie whole inside the used bytes with its terminator or the key is too long.
inline int index_entry_key_length(const uint8_t* b, int o) {
    int used = block_used(b);
    if (used > entry_space || o < 0 || o + INDEX_ENTRY_HEAD + 1 > used) return -1;
    const uint8_t* key = block_area(b) + o + INDEX_ENTRY_HEAD;
    const void* end = std::memchr(key, 0, static_cast<size_t>(used - o - INDEX_ENTRY_HEAD));
    if (end == nullptr) return -1;
    int length = static_cast<int>(static_cast<const uint8_t*>(end) - key);
    return length > INDEX_KEY_MAX ? -1 : length;
}
