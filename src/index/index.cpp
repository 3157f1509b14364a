// The keyed index operations: the block cache and the file layer underneath,
// the key order, opening and closing, the search and the stepping, insertion
// with its splits and deletion with its combines.
//
// Every public operation makes its handle current and works on the shared
// operation state. A failed read or write prints its message through
// idx.report and ends the operation with its failure or end code; so does a
// malformed block (used bytes over 1014, an entry without its terminator, a
// link off the block grid, a link back to a block above it, a free block
// inside the tree), which is checked whenever a block comes in from the file.
// Nothing is read or written outside the buffers whatever the file holds.
#include "index/index.h"
#include "index/index_block.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

index_state idx;

namespace {

const char READ_ERROR[] = "ERROR WHILE READING FILE";
const char WRITE_ERROR[] = "ERROR WHILE WRITING FILE";

// Thrown inside an operation when it cannot go on; caught by the public
// operation, which returns its failure or end code.
struct index_abort {};

void report_error(const char* what, long position) {
    char text[80];
    std::snprintf(text, sizeof text, "\n  %s - Record Number %ld\n", what, position);
    if (idx.report != nullptr) idx.report(text);
}

[[noreturn]] void fail(const char* what, long position) {
    report_error(what, position);
    throw index_abort{};
}

index_handle& handle() {
    return *idx.current_index;
}
uint8_t* cur() {
    return idx.current_block;
}
int level() {
    return handle().level;
}
int offset_at(int level) {
    return handle().path[level].offset;
}
void set_offset_at(int level, int offset) {
    handle().path[level].offset = static_cast<int16_t>(offset);
}

// ---- the file layer and the header

void write_data(int file, int32_t position, const void* data, int count) {
    long put = idx.files.write(file, position, data, count);
    if (put != count) fail(WRITE_ERROR, position);
}

void header_bytes(const index_handle& h, uint8_t* out) {
    std::memcpy(out, h.root, INDEX_BLOCK_SIZE);
    index_put32(out + 1024, h.free_head);
    index_put16(out + 1028, h.levels);
}

bool write_header(index_handle& h) {
    uint8_t header[INDEX_HEADER_SIZE];
    header_bytes(h, header);
    if (idx.files.write(h.file, 0, header, INDEX_HEADER_SIZE) == INDEX_HEADER_SIZE) return true;
    report_error(WRITE_ERROR, 0);
    return false;
}

// ---- checks on blocks that come in from the file

// A block is sound to work on: its used bytes fit, its entries lie whole
// inside them with their terminators, and all its links are -1 (a leaf) or
// all are block positions (an inner block).
bool block_sound(const uint8_t* b) {
    int used = block_used(b);
    if (used > entry_space) return false;
    int32_t leftmost = block_leftmost(b);
    bool leaf = leftmost == -1;
    if (!leaf && !index_block_position(leftmost)) return false;
    for (int o = 0; o < used;) {
        int length = index_entry_key_length(b, o);
        if (length < 0) return false;
        int32_t link = index_get32(block_area(b) + o);
        if (leaf ? link != -1 : !index_block_position(link)) return false;
        o += INDEX_ENTRY_HEAD + 1 + length;
    }
    return true;
}

// ---- the block cache

void clear_cache() {
    for (index_buffer& buffer : idx.block_cache) {
        buffer.changed = 0;
        set_block_own(buffer.block, -1);
    }
    idx.cache_ready = true;
}

// The buffer after the current one, written back first when it is changed.
int take_buffer() {
    int n = (idx.cache_current + 1) % INDEX_CACHE_BUFFERS;
    index_buffer& buffer = idx.block_cache[n];
    if (buffer.changed) {
        write_data(buffer.owner, block_own(buffer.block), buffer.block, INDEX_BLOCK_SIZE);
    }
    buffer.owner = handle().file;
    buffer.changed = 0;
    return n;
}

void release_buffer(int n) {
    idx.block_cache[n].changed = 0;
    idx.block_cache[n].owner = 0;
}

// Makes the block at `position` current at `level` and records it in the path.
void fetch_block(int level, int32_t position) {
    index_handle& h = handle();
    if (level < 0 || level >= INDEX_MAX_LEVELS) fail(READ_ERROR, position);
    if (level == 0) {
        idx.current_block = h.root;
        h.path[0].position = block_own(h.root);
        return;
    }
    // A link that leaves the block grid or leads back to a block on the way
    // down would make the walk read nonsense or go round for ever.
    if (!index_block_position(position)) fail(READ_ERROR, position);
    for (int k = 1; k < level; k++) {
        if (h.path[k].position == position) fail(READ_ERROR, position);
    }
    for (int n = 0; n < INDEX_CACHE_BUFFERS; n++) {
        index_buffer& buffer = idx.block_cache[n];
        if (block_own(buffer.block) == position && buffer.owner == h.file) {
            idx.cache_current = n;
            idx.current_block = buffer.block;
            h.path[level].position = position;
            return;
        }
    }
    int n = take_buffer();
    idx.cache_current = n;
    uint8_t* block = idx.block_cache[n].block;
    idx.current_block = block;
    long got = idx.files.read(h.file, position, block, INDEX_BLOCK_SIZE);
    // A block that does not come in whole and sound never stays in the cache:
    // its own-position field is what the cache finds blocks by.
    if (got != INDEX_BLOCK_SIZE || block_own(block) != position || !block_sound(block)) {
        set_block_own(block, -1);
        fail(READ_ERROR, position);
    }
    h.path[level].position = position;
}

void mark_changed() {
    if (cur() == handle().root) {
        handle().root_changed = 1;
    } else {
        idx.block_cache[idx.cache_current].changed = 1;
    }
}

// A position for a new block: the head of the free list, or the end of the
// file. A free-list head that is not a free block (it loops back into the
// tree, or the file was cut) is dropped rather than handed out twice.
int32_t allocate_block() {
    index_handle& h = handle();
    if (h.free_head != -1) {
        int32_t head = h.free_head;
        bool usable = index_block_position(head);
        for (const index_buffer& buffer : idx.block_cache) {
            if (buffer.owner == h.file && block_own(buffer.block) == head) usable = false;
        }
        uint8_t start[INDEX_BLOCK_HEAD];
        if (usable && idx.files.read(h.file, head, start, INDEX_BLOCK_HEAD) == INDEX_BLOCK_HEAD &&
            block_leftmost(start) == -2) {
            h.free_head = block_own(start);
            h.root_changed = 1;
            return head;
        }
        h.free_head = -1;
        h.root_changed = 1;
    }
    long length = idx.files.size(h.file);
    if (length < 0) fail(READ_ERROR, 0);
    // Blocks stay on the grid even when a cut write left a piece of one at the end.
    long blocks = (length - INDEX_HEADER_SIZE + INDEX_BLOCK_SIZE - 1) / INDEX_BLOCK_SIZE;
    if (blocks < 0) blocks = 0;
    long position = INDEX_HEADER_SIZE + blocks * INDEX_BLOCK_SIZE;
    if (!index_block_position(position)) fail(WRITE_ERROR, position);
    return static_cast<int32_t>(position);
}

void free_block(int32_t position, uint8_t* block) {
    index_handle& h = handle();
    set_block_leftmost(block, -2);
    set_block_own(block, h.free_head);
    write_data(h.file, position, block, INDEX_BLOCK_SIZE);
    h.free_head = position;
    h.root_changed = 1;
}

// ---- entries of a block

int key_length(const uint8_t* b, int o) {
    int length = index_entry_key_length(b, o);
    if (length < 0) fail(READ_ERROR, block_own(b));
    return length;
}
int entry_size(const uint8_t* b, int o) {
    return INDEX_ENTRY_HEAD + 1 + key_length(b, o);
}
int32_t entry_link(const uint8_t* b, int o) {
    key_length(b, o);
    return index_get32(block_area(b) + o);
}
int memory_entry_size(const index_entry& e) {
    return INDEX_ENTRY_HEAD + 1 + static_cast<int>(strnlen(e.key, INDEX_KEY_MAX));
}

void copy_entry(const uint8_t* b, int o, index_entry* e) {
    int length = key_length(b, o);
    const uint8_t* p = block_area(b) + o;
    e->link = index_get32(p);
    e->record_pos = index_get32(p + 4);
    std::memcpy(e->key, p + INDEX_ENTRY_HEAD, static_cast<size_t>(length) + 1);
}

// The offsets below are stored as the path offset of the current level.
int next_offset(int o) {
    const uint8_t* b = cur();
    int used = block_used(b);
    int next = o < 0 ? 0 : o < used ? o + entry_size(b, o) : o;
    set_offset_at(level(), next);
    return next;
}

int previous_offset(int o) {
    const uint8_t* b = cur();
    int previous = -1;
    if (o > 0) {
        for (int p = 0; p < o && p < block_used(b); p += entry_size(b, p)) previous = p;
    }
    set_offset_at(level(), previous);
    return previous;
}

int last_offset() {
    return previous_offset(block_used(cur()));
}

void insert_entry(uint8_t* b, int o, const index_entry& e) {
    int used = block_used(b);
    int size = memory_entry_size(e);
    if (o < 0 || o > used || used + size > entry_space) fail(WRITE_ERROR, block_own(b));
    uint8_t* area = block_area(b);
    std::memmove(area + o + size, area + o, static_cast<size_t>(used - o));
    index_put32(area + o, e.link);
    index_put32(area + o + 4, e.record_pos);
    std::memcpy(area + o + INDEX_ENTRY_HEAD, e.key, static_cast<size_t>(size - INDEX_ENTRY_HEAD));
    area[o + size - 1] = 0;
    set_block_used(b, used + size);
}

void remove_entry(uint8_t* b, int o) {
    int used = block_used(b);
    int size = entry_size(b, o);
    uint8_t* area = block_area(b);
    std::memmove(area + o, area + o + size, static_cast<size_t>(used - o - size));
    set_block_used(b, used - size);
}

// The leading number of a key, wrapped to 16 bits as the stored files have it;
// 0 when there is none.
int16_t key_number(const char* key) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(key);
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r') p++;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    uint16_t value = 0;
    for (; *p >= '0' && *p <= '9'; p++) value = static_cast<uint16_t>(value * 10 + (*p - '0'));
    if (negative) value = static_cast<uint16_t>(-value);
    return static_cast<int16_t>(value);
}

// The key order, with the first key's number already read.
int compare_keys(const char* a, int16_t na, const char* b) {
    int16_t nb = key_number(b);
    if (na != 0 && nb != 0) return na < nb ? -1 : na > nb ? 1 : 0;
    int c = std::strcmp(a, b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

struct scan_result {
    int comparison; // of the searched key with the entry where the walk stopped
    int chosen;     // the equal entry, else the last smaller one (-1 for none)
    int previous;   // the last smaller entry (-1 for none)
};

scan_result scan_block(const char* key) {
    const uint8_t* b = cur();
    int used = block_used(b);
    scan_result r{1, -1, -1};
    int16_t number = key_number(key);
    for (int o = 0, length = 0; o < used; o += INDEX_ENTRY_HEAD + 1 + length) {
        length = key_length(b, o);
        r.comparison = compare_keys(
            key, number, reinterpret_cast<const char*>(block_area(b) + o + INDEX_ENTRY_HEAD));
        if (r.comparison <= 0) {
            if (r.comparison == 0) r.chosen = o;
            break;
        }
        r.previous = o;
    }
    if (r.comparison != 0) r.chosen = r.previous;
    set_offset_at(level(), r.chosen);
    return r;
}

// ---- search and stepping

enum search_mode { EXACT, INSERT };

int search(const char* key, search_mode mode) {
    index_handle& h = handle();
    int32_t position = 0;
    bool matched = false;
    int match_level = -1, match_offset = -1;
    int32_t match_position = 0;
    for (int lv = 0; position != -1; lv++) {
        if (lv >= INDEX_MAX_LEVELS) fail(READ_ERROR, position);
        h.level = static_cast<int16_t>(lv);
        fetch_block(lv, position);
        scan_result r = scan_block(key);
        int o = r.chosen;
        if (r.comparison == 0) {
            matched = true;
            if (mode == EXACT && !h.duplicates) return 1;
            if (h.duplicates) {
                match_level = lv;
                match_position = h.path[lv].position;
                match_offset = o;
                o = r.previous; // equal keys may lie to the left as well
            }
        }
        set_offset_at(lv, o);
        position = o == -1 ? block_leftmost(cur()) : entry_link(cur(), o);
    }
    if (mode == EXACT && match_level >= 0) {
        if (match_level != h.level) {
            h.level = static_cast<int16_t>(match_level);
            fetch_block(match_level, match_position);
        }
        set_offset_at(match_level, match_offset);
    }
    return matched ? 1 : 0;
}

void go_first() {
    index_handle& h = handle();
    h.level = 0;
    fetch_block(0, 0);
    set_offset_at(0, -1);
    while (block_leftmost(cur()) != -1) {
        int32_t child = block_leftmost(cur());
        h.level++;
        fetch_block(h.level, child);
        set_offset_at(h.level, -1);
    }
}

void go_last() {
    index_handle& h = handle();
    h.level = 0;
    fetch_block(0, 0);
    while (block_used(cur()) > 0) {
        int o = last_offset();
        int32_t child = entry_link(cur(), o);
        if (child == -1) break;
        h.level++;
        fetch_block(h.level, child);
    }
    set_offset_at(h.level, block_used(cur()));
}

// The entry after the position, which then is on it; -2 at the end, with the
// position after the last key.
int16_t step_next(index_entry* entry) {
    index_handle& h = handle();
    fetch_block(h.level, h.path[h.level].position);
    int o = offset_at(h.level);
    int32_t child = o == -1                  ? block_leftmost(cur())
                    : o >= block_used(cur()) ? -1
                                             : entry_link(cur(), o);
    while (child != -1) {
        h.level++;
        fetch_block(h.level, child);
        set_offset_at(h.level, -1);
        child = block_leftmost(cur());
    }
    o = next_offset(offset_at(h.level));
    while (o >= block_used(cur())) {
        if (h.level == 0) {
            go_last();
            return -2;
        }
        h.level--;
        fetch_block(h.level, h.path[h.level].position);
        o = next_offset(offset_at(h.level));
    }
    copy_entry(cur(), o, entry);
    return 1;
}

// The entry before the position; -2 at the beginning, with the position
// before the first key.
int16_t step_prev(index_entry* entry) {
    index_handle& h = handle();
    fetch_block(h.level, h.path[h.level].position);
    int o = previous_offset(offset_at(h.level));
    int32_t child = o == -1 ? block_leftmost(cur()) : entry_link(cur(), o);
    while (child != -1) {
        h.level++;
        fetch_block(h.level, child);
        o = last_offset();
        if (o == -1) break; // an empty block below the root: only in a damaged file
        child = entry_link(cur(), o);
    }
    while (offset_at(h.level) == -1) {
        if (h.level == 0) {
            go_first();
            return -2;
        }
        h.level--;
    }
    fetch_block(h.level, h.path[h.level].position);
    copy_entry(cur(), offset_at(h.level), entry);
    return 1;
}

// ---- insertion

void new_root(const index_entry& m) {
    index_handle& h = handle();
    for (int k = INDEX_MAX_LEVELS - 2; k >= 0; k--) h.path[k + 1] = h.path[k];
    uint8_t* copy = idx.spare_block;
    std::memcpy(copy, h.root, INDEX_BLOCK_SIZE);
    set_block_own(copy, -1);
    int32_t position = allocate_block();
    set_block_own(copy, position);
    write_data(h.file, position, copy, INDEX_BLOCK_SIZE);
    set_block_leftmost(h.root, position);
    set_block_used(h.root, 0);
    insert_entry(h.root, 0, m);
    set_offset_at(0, 0);
    h.level = 0;
    h.levels++;
    h.root_changed = 1;
}

// Splits the current block, which cannot take `n` at offset q; returns the
// entry to be inserted one level up.
index_entry split(int q, const index_entry& n) {
    index_handle& h = handle();
    uint8_t* b = cur();
    int used = block_used(b);
    int half = used / 2 + 4;
    int m = 0;
    for (int o = 0; o < used && o < half; o += entry_size(b, o)) m = o;
    index_entry promoted;
    if (m == q) {
        promoted = n;
    } else {
        copy_entry(b, m, &promoted);
        remove_entry(b, m);
    }
    int r_buffer = take_buffer();
    uint8_t* r = idx.block_cache[r_buffer].block;
    set_block_own(r, -1); // not yet a block: the free-list check must not see a stale one
    idx.spare_block = r;
    idx.spare_buffer = r_buffer;
    used = block_used(b);
    std::memcpy(block_area(r), block_area(b) + m, static_cast<size_t>(used - m));
    set_block_used(r, used - m);
    set_block_leftmost(r, promoted.link);
    set_block_used(b, m);
    int32_t position = allocate_block();
    set_block_own(r, position);
    promoted.link = position;
    if (q < m) {
        insert_entry(b, q, n);
    } else if (q > m) {
        insert_entry(r, q - m - memory_entry_size(promoted), n);
    }
    write_data(h.file, position, r, INDEX_BLOCK_SIZE);
    return promoted;
}

// Inserts `n` behind the path offset of the current level, splitting blocks
// upwards as far as needed. Returns true when a block was split (the path
// has then been searched again for `n`'s key).
bool insert_at_level(index_entry n) {
    index_handle& h = handle();
    char key[INDEX_KEY_MAX + 1];
    std::memcpy(key, n.key, sizeof key);
    bool split_made = false;
    for (;;) {
        int lv = h.level;
        int o = offset_at(lv);
        int q = o == -1 ? 0 : o + entry_size(cur(), o);
        set_offset_at(lv, q);
        mark_changed();
        if (block_used(cur()) + memory_entry_size(n) <= entry_space) {
            insert_entry(cur(), q, n);
            break;
        }
        index_entry m = split(q, n);
        split_made = true;
        if (lv == 0) {
            new_root(m);
            break;
        }
        h.level = static_cast<int16_t>(lv - 1);
        fetch_block(h.level, h.path[h.level].position);
        n = m;
    }
    if (split_made) search(key, INSERT);
    return split_made;
}

// Replaces the entry at the current position by `f`, which keeps the old
// entry's link. Returns true when blocks were split.
bool replace_entry(index_entry f) {
    index_handle& h = handle();
    fetch_block(h.level, h.path[h.level].position);
    int o = offset_at(h.level);
    f.link = entry_link(cur(), o);
    remove_entry(cur(), o);
    previous_offset(o);
    bool split_made = insert_at_level(f);
    mark_changed();
    return split_made;
}

// ---- deletion

// Refills or merges the current block U, which fell below half full, with a
// neighbour under the same parent. Returns true when two blocks were merged;
// the parent level is then current with its offset on the separator to remove.
bool combine() {
    index_handle& h = handle();
    int lv = h.level;
    int32_t u_position = h.path[lv].position;
    int u = block_used(cur());
    int up = lv - 1;
    h.level = static_cast<int16_t>(up);
    fetch_block(up, h.path[up].position);
    int s = offset_at(up);
    int t = next_offset(s);
    index_entry m;
    if (t < block_used(cur())) {
        // A right neighbour R, behind the separator at t.
        if (entry_size(cur(), t) + u >= entry_space) return false;
        copy_entry(cur(), t, &m);
        int32_t r_position = m.link;
        if (r_position == u_position) fail(READ_ERROR, r_position); // a parent linking twice
        h.level = static_cast<int16_t>(lv);
        fetch_block(lv, r_position);
        uint8_t* r = cur();
        int r_buffer = idx.cache_current;
        idx.spare_block = r;
        idx.spare_buffer = r_buffer;
        fetch_block(lv, u_position);
        uint8_t* ub = cur();
        int m_size = memory_entry_size(m);
        if (block_used(ub) + block_used(r) + m_size >= entry_space &&
            block_used(r) <= block_used(ub) + m_size) {
            return false;
        }
        m.link = block_leftmost(r);
        insert_entry(ub, block_used(ub), m);
        mark_changed();
        if (block_used(ub) + block_used(r) < entry_space) {
            std::memcpy(block_area(ub) + block_used(ub), block_area(r),
                        static_cast<size_t>(block_used(r)));
            set_block_used(ub, block_used(ub) + block_used(r));
            free_block(r_position, r);
            release_buffer(r_buffer);
            h.level = static_cast<int16_t>(up);
            return true;
        }
        index_entry f;
        copy_entry(r, 0, &f);
        remove_entry(r, 0);
        set_block_leftmost(r, f.link);
        idx.block_cache[r_buffer].changed = 1;
        h.level = static_cast<int16_t>(up);
        set_offset_at(up, t);
        replace_entry(f);
        return false;
    }
    // U is the rightmost child: it takes its left neighbour K, before the
    // separator at s.
    if (s < 0) fail(READ_ERROR, h.path[up].position); // a parent without entries
    if (entry_size(cur(), s) + u >= entry_space) return false;
    copy_entry(cur(), s, &m);
    int k_offset = previous_offset(s);
    int32_t k_position = k_offset == -1 ? block_leftmost(cur()) : entry_link(cur(), k_offset);
    if (k_position == u_position) fail(READ_ERROR, k_position);
    h.level = static_cast<int16_t>(lv);
    fetch_block(lv, k_position);
    uint8_t* k = cur();
    int k_buffer = idx.cache_current;
    idx.spare_block = k;
    idx.spare_buffer = k_buffer;
    int k_last = last_offset();
    fetch_block(lv, u_position);
    uint8_t* ub = cur();
    int m_size = memory_entry_size(m);
    if (block_used(ub) + block_used(k) + m_size >= entry_space &&
        block_used(k) <= block_used(ub) + m_size) {
        return false;
    }
    idx.block_cache[k_buffer].changed = 1;
    set_offset_at(lv, 0);
    m.link = block_leftmost(ub);
    insert_entry(ub, 0, m);
    if (block_used(ub) + block_used(k) < entry_space) {
        std::memcpy(block_area(k) + block_used(k), block_area(ub),
                    static_cast<size_t>(block_used(ub)));
        set_block_used(k, block_used(k) + block_used(ub));
        int u_buffer = idx.cache_current;
        free_block(u_position, ub);
        release_buffer(u_buffer);
        h.level = static_cast<int16_t>(up);
        set_offset_at(up, s);
        return true;
    }
    if (k_last < 0) fail(READ_ERROR, k_position);
    set_block_leftmost(ub, entry_link(k, k_last));
    index_entry f;
    copy_entry(k, k_last, &f);
    set_block_used(k, k_last);
    mark_changed();
    h.level = static_cast<int16_t>(up);
    set_offset_at(up, s);
    replace_entry(f);
    return false;
}

// Removes the entry at the current position and rebalances upwards.
void remove_at_position() {
    index_handle& h = handle();
    for (;;) {
        int lv = h.level;
        fetch_block(lv, h.path[lv].position);
        remove_entry(cur(), offset_at(lv));
        mark_changed();
        if (lv == 0) {
            if (block_used(h.root) == 0 && block_leftmost(h.root) != -1) {
                // The root's only child becomes the root: one level less.
                int32_t child = block_leftmost(h.root);
                fetch_block(1, child);
                int child_buffer = idx.cache_current;
                std::memcpy(h.root, cur(), INDEX_BLOCK_SIZE);
                h.levels--;
                free_block(child, cur());
                release_buffer(child_buffer);
                idx.current_block = h.root;
                h.level = 0;
            }
            return;
        }
        if (block_used(cur()) >= underflow_size || !combine()) return;
    }
}

// Makes the handle current and runs an operation, turning an abort into the
// operation's failure code and a safe position (before the first key).
template <class body_fn> int16_t run(index_handle* h, int16_t failure, body_fn body) {
    idx.current_index = h;
    idx.last_failed = false;
    if (h == nullptr || h->file <= 0 || h->damaged) {
        idx.last_failed = true;
        return failure;
    }
    try {
        return body();
    } catch (const index_abort&) {
        idx.last_failed = true;
        h->level = 0;
        h->path[0].offset = -1;
        idx.current_block = h->root;
        return failure;
    }
}

} // namespace

// ---- the key order

int index_compare_keys(const char* a, const char* b) {
    return compare_keys(a, key_number(a), b);
}

// ---- the default file layer and report

void index_report_stdout(const char* text) {
    std::fputs(text, stdout);
    std::fflush(stdout);
}

// Takes a slot for a stream and reads what the file holds into its copy.
static int host_slot(std::FILE* f) {
    if (f == nullptr) return 0;
    // Reads come from the copy; writes go straight down, one system call each.
    std::setvbuf(f, nullptr, _IONBF, 0);
    for (int n = 0; n < INDEX_MAX_FILES; n++) {
        if (idx.host_files[n] != nullptr) continue;
        std::vector<uint8_t>& copy = idx.host_copy[n];
        long size = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
        if (size < 0 || std::fseek(f, 0, SEEK_SET) != 0) break;
        idx.host_copied[n] = size <= INDEX_COPY_LIMIT;
        copy.clear();
        if (idx.host_copied[n]) {
            copy.resize(static_cast<size_t>(size));
            if (size > 0 && std::fread(copy.data(), 1, copy.size(), f) != copy.size()) break;
        }
        idx.host_files[n] = f;
        return n + 1;
    }
    std::fclose(f);
    return 0;
}

static std::FILE* host_file(int file) {
    return file >= 1 && file <= INDEX_MAX_FILES ? idx.host_files[file - 1] : nullptr;
}

int index_host_open(const char* path) {
    std::FILE* f = std::fopen(path, "r+b");
    // A file the user may only read can still be browsed.
    if (f == nullptr) f = std::fopen(path, "rb");
    return host_slot(f);
}
int index_host_create(const char* path) {
    return host_slot(std::fopen(path, "w+b"));
}

int index_host_close(int file) {
    std::FILE* f = host_file(file);
    if (f == nullptr) return -1;
    idx.host_files[file - 1] = nullptr;
    idx.host_copy[file - 1] = {};
    idx.host_copied[file - 1] = false;
    return std::fclose(f) == 0 ? 0 : -1;
}

long index_host_read(int file, int32_t position, void* data, int count) {
    std::FILE* f = host_file(file);
    if (f == nullptr || position < 0) return -1;
    if (!idx.host_copied[file - 1]) {
        if (std::fseek(f, position, SEEK_SET) != 0) return -1;
        return static_cast<long>(std::fread(data, 1, static_cast<size_t>(count), f));
    }
    const std::vector<uint8_t>& copy = idx.host_copy[file - 1];
    size_t start = static_cast<size_t>(position);
    size_t got =
        start >= copy.size() ? 0 : std::min(static_cast<size_t>(count), copy.size() - start);
    if (got > 0) std::memcpy(data, copy.data() + start, got);
    return static_cast<long>(got);
}

long index_host_write(int file, int32_t position, const void* data, int count) {
    std::FILE* f = host_file(file);
    if (f == nullptr || position < 0 || std::fseek(f, position, SEEK_SET) != 0) return -1;
    size_t put = std::fwrite(data, 1, static_cast<size_t>(count), f);
    if (idx.host_copied[file - 1]) {
        std::vector<uint8_t>& copy = idx.host_copy[file - 1];
        size_t start = static_cast<size_t>(position);
        if (copy.size() < start + put) copy.resize(start + put);
        if (put > 0) std::memcpy(copy.data() + start, data, put);
    }
    return static_cast<long>(put);
}

long index_host_size(int file) {
    std::FILE* f = host_file(file);
    if (f == nullptr) return -1;
    if (idx.host_copied[file - 1]) return static_cast<long>(idx.host_copy[file - 1].size());
    return std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
}

// ---- opening, creating, closing

int16_t index_open(const char* path, index_handle* h, int duplicates) {
    idx.current_index = h;
    int file = idx.files.open(path);
    if (file <= 0) {
        h->file = 0;
        return 0;
    }
    h->file = static_cast<int16_t>(file);
    h->root_changed = 0;
    h->duplicates = duplicates ? 1 : 0;
    h->damaged = 0;
    uint8_t header[INDEX_HEADER_SIZE];
    if (idx.files.read(file, 0, header, INDEX_HEADER_SIZE) != INDEX_HEADER_SIZE) {
        // Shorter than its header: not an index at all.
        report_error(READ_ERROR, 0);
        idx.files.close(file);
        h->file = 0;
        return 0;
    }
    std::memcpy(h->root, header, INDEX_BLOCK_SIZE);
    h->free_head = index_get32(header + 1024);
    h->levels = static_cast<int16_t>(index_get16u(header + 1028));
    if (!block_sound(h->root)) {
        report_error(READ_ERROR, 0);
        h->damaged = 1;
    }
    if (!idx.cache_ready) clear_cache();
    h->level = 0;
    h->path[0] = {0, -1};
    run(h, 0, [] {
        go_first();
        return int16_t{1};
    });
    return 1;
}

int16_t index_create(const char* path, index_handle* h, int duplicates) {
    idx.current_index = h;
    int file = idx.files.create(path);
    h->duplicates = duplicates ? 1 : 0;
    h->root_changed = 0;
    h->damaged = 0;
    h->levels = 1;
    h->free_head = -1;
    h->level = 0;
    h->path[0] = {0, -1};
    std::memset(h->root, 0, sizeof h->root);
    set_block_own(h->root, 0);
    set_block_used(h->root, 0);
    set_block_leftmost(h->root, -1);
    h->file = static_cast<int16_t>(file > 0 ? file : 0);
    if (file <= 0) {
        report_error(WRITE_ERROR, 0);
        return 0;
    }
    if (!write_header(*h)) {
        idx.files.close(file);
        h->file = 0;
        return 0;
    }
    if (!idx.cache_ready) clear_cache();
    idx.current_block = h->root;
    return 1;
}

int16_t index_close(index_handle* h) {
    idx.current_index = h;
    if (h->file <= 0) return 1;
    bool written = true;
    if (h->root_changed && !h->damaged) {
        written = write_header(*h);
        h->root_changed = 0;
    }
    for (index_buffer& buffer : idx.block_cache) {
        if (buffer.owner != h->file) continue;
        if (buffer.changed) {
            long put = idx.files.write(buffer.owner, block_own(buffer.block), buffer.block,
                                       INDEX_BLOCK_SIZE);
            if (put != INDEX_BLOCK_SIZE) {
                report_error(WRITE_ERROR, block_own(buffer.block));
                written = false;
            }
            buffer.changed = 0;
        }
    }
    // File numbers are reused: no later lookup may find these blocks.
    for (index_buffer& buffer : idx.block_cache) {
        if (buffer.owner == h->file) set_block_own(buffer.block, -1);
    }
    if (idx.files.close(h->file) != 0) {
        report_error(WRITE_ERROR, 0);
        written = false;
    }
    h->file = 0;
    return written ? 1 : 0;
}

// ---- searching and stepping

int16_t index_first(index_handle* h) {
    return run(h, 0, [] {
        go_first();
        return int16_t{1};
    });
}

int16_t index_last(index_handle* h) {
    return run(h, 0, [] {
        go_last();
        return int16_t{1};
    });
}

int16_t index_next(index_entry* entry, index_handle* h) {
    return run(h, -2, [entry] { return step_next(entry); });
}

int16_t index_prev(index_entry* entry, index_handle* h) {
    return run(h, -2, [entry] { return step_prev(entry); });
}

int16_t index_find(index_entry* entry, index_handle* h) {
    return run(h, -2, [entry] {
        // A key without its terminator within the 100 bytes is searched for
        // by its first 99 characters rather than read past its end.
        char key[INDEX_KEY_MAX + 1];
        std::memcpy(key, entry->key, INDEX_KEY_MAX);
        key[INDEX_KEY_MAX] = 0;
        if (search(key, EXACT) == 1) {
            copy_entry(cur(), offset_at(level()), entry);
            return int16_t{1};
        }
        return step_next(entry) == -2 ? int16_t{-2} : int16_t{0};
    });
}

// ---- updating

int16_t index_insert(index_entry* entry, index_handle* h) {
    return run(h, 0, [entry, h] {
        // A longer key would not fit the entry it is copied into.
        if (strnlen(entry->key, INDEX_KEY_MAX + 1) > INDEX_KEY_MAX) return int16_t{0};
        int found = search(entry->key, INSERT);
        if (found == 1 && !h->duplicates) return int16_t{0};
        // With all eight levels in use there is no room for a new root.
        if (h->level == INDEX_MAX_LEVELS - 1 &&
            block_used(h->root) + INDEX_ENTRY_HEAD + 1 + INDEX_KEY_MAX > entry_space) {
            return int16_t{0};
        }
        entry->link = -1;
        insert_at_level(*entry);
        return int16_t{1};
    });
}

int16_t index_delete(index_entry* entry, index_handle* h) {
    return run(h, 0, [entry, h] {
        if (strnlen(entry->key, INDEX_KEY_MAX + 1) > INDEX_KEY_MAX) return int16_t{0};
        if (search(entry->key, EXACT) != 1) return int16_t{0};
        index_entry stored;
        copy_entry(cur(), offset_at(h->level), &stored);
        if (h->duplicates) {
            while (stored.record_pos != entry->record_pos) {
                if (step_next(&stored) != 1) return int16_t{0};
                if (index_compare_keys(stored.key, entry->key) != 0) return int16_t{0};
            }
        }
        copy_entry(cur(), offset_at(h->level), entry);
        int found_level = h->level;
        int32_t child = entry_link(cur(), offset_at(found_level));
        if (child != -1) {
            // An inner entry gives way to its successor, the first entry of
            // the leftmost leaf to its right, which is removed from there.
            int lv = found_level;
            while (child != -1) {
                lv++;
                h->level = static_cast<int16_t>(lv);
                fetch_block(lv, child);
                set_offset_at(lv, -1);
                child = block_leftmost(cur());
            }
            set_offset_at(lv, 0);
            index_entry successor;
            copy_entry(cur(), 0, &successor);
            int32_t leaf = h->path[lv].position;
            h->level = static_cast<int16_t>(found_level);
            if (replace_entry(successor)) {
                // Splits above may have moved the path, and the tree may have
                // gained a level; the leaf itself was not split. Find the old
                // copy again: it is the entry just after the new inner copy.
                if (search(successor.key, EXACT) != 1) fail(READ_ERROR, leaf);
                index_entry step;
                for (;;) {
                    if (step_next(&step) != 1 || index_compare_keys(step.key, successor.key) != 0) {
                        fail(READ_ERROR, leaf);
                    }
                    if (h->path[h->level].position == leaf && offset_at(h->level) == 0) break;
                }
            } else {
                h->level = static_cast<int16_t>(lv);
                set_offset_at(lv, 0);
            }
        }
        remove_at_position();
        search(entry->key, INSERT);
        return int16_t{1};
    });
}
