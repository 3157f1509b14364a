// The integrity walk (see index_check.h). It works on a copy of the file in
// memory and never trusts a number from it: every position is checked against
// the file before it is followed, and every block is visited at most once.
#include "index/index_check.h"
#include "index/index.h"
#include "index/index_block.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// Checks an index image in two passes over one table of block marks: a depth-first walk from the
// root, which lies at the start of the header, then a pass along the free list. The walk comes
// first because the free list is judged against the marks it leaves; blocks still unmarked after
// both belong to neither. A fault becomes a line in the report, and checking goes on wherever the
// next step can still be located.
struct walk_state {
    const uint8_t* data;
    size_t size;
    std::vector<uint8_t> seen; // per block: 0 unseen, 1 in the tree, 2 on the free list
    int leaf_depth = -1;       // depth of the first leaf met
    index_check_report* report;
    std::vector<index_check_entry>* entries; // where the entries go, or null
};

// The arguments arrive as long, so a format may use only %ld; surplus ones are ignored. Text past
// 159 characters is cut.
void fault(walk_state& w, const char* format, long a, long b = 0, long c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c);
    w.report->faults.push_back(text);
}

// Index into `seen`: behind the 1030-byte header, the block at 3078 is (3078 - 1030) / 1024 = 2.
// The position must have passed inside().
long block_number(long position) {
    return (position - INDEX_HEADER_SIZE) / INDEX_BLOCK_SIZE;
}

// The block must also end within the file: with 3000 bytes, a link to 2054 is refused, since that
// block would end at 3078.
bool inside(const walk_state& w, long position) {
    return index_block_position(position) &&
           static_cast<size_t>(position) + INDEX_BLOCK_SIZE <= w.size;
}

// Walks the block at `position` (0 for the root) at `depth`; its keys must
// sort neither before `low` nor after `high` (null: no bound).
void walk(walk_state& w, long position, int depth, const char* low, const char* high) {
    const uint8_t* b = w.data + position;
    if (position != 0) {
        long n = block_number(position);
        if (w.seen[static_cast<size_t>(n)] != 0) {
            fault(w, "block %ld: reached twice", position);
            return;
        }
        // Marked before the children are walked, so a link back to an ancestor counts as a second
        // visit instead of recursing without end.
        w.seen[static_cast<size_t>(n)] = 1;
        if (block_leftmost(b) == -2) {
            fault(w, "block %ld: a free block inside the tree (the free list meets the tree)",
                  position);
            return;
        }
        if (block_own(b) != position) {
            fault(w, "block %ld: its own-position field says %ld", position, block_own(b));
        }
    }
    w.report->tree_blocks++;
    int used = block_used(b);
    if (used > entry_space) {
        fault(w, "block %ld: %ld used bytes, more than 1014", position, used);
        return;
    }
    w.report->used_bytes += used;
    if (position != 0 && used == 0) fault(w, "block %ld: below the root and empty", position);
    int32_t leftmost = block_leftmost(b);
    bool leaf = leftmost == -1;
    if (leaf) {
        // The first leaf met sets the depth the others are measured against, even if it is the odd
        // one out.
        if (w.leaf_depth < 0) w.leaf_depth = depth;
        if (depth != w.leaf_depth) {
            fault(w, "block %ld: a leaf at depth %ld, others at depth %ld", position, depth + 1,
                  w.leaf_depth + 1);
        }
    }
    // The entries, with the bounds of the child before each of them.
    std::vector<int> offsets;
    for (int o = 0; o < used;) {
        int length = index_entry_key_length(b, o);
        if (length < 0) {
            fault(w,
                  "block %ld: the entry at offset %ld runs past the used bytes or has no "
                  "terminator or a key over 99 characters",
                  position, o);
            // The next entry starts where this one's key ends, so nothing behind a broken entry
            // can be located. The entries before it are still checked and their children followed.
            break;
        }
        offsets.push_back(o);
        o += INDEX_ENTRY_HEAD + 1 + length;
    }
    auto key_at = [&](size_t i) {
        return reinterpret_cast<const char*>(block_area(b) + offsets[i] + INDEX_ENTRY_HEAD);
    };
    for (size_t i = 0; i < offsets.size(); i++) {
        const char* key = key_at(i);
        // Equal keys pass, here and at both bounds: only a strict misorder is a fault.
        if (i > 0 && index_compare_keys(key_at(i - 1), key) > 0) {
            fault(w, "block %ld: the key at offset %ld sorts before the key in front of it",
                  position, offsets[i]);
        }
        if (low != nullptr && index_compare_keys(key, low) < 0) {
            fault(w, "block %ld: the key at offset %ld sorts before its parent's separator",
                  position, offsets[i]);
        }
        if (high != nullptr && index_compare_keys(key, high) > 0) {
            fault(w, "block %ld: the key at offset %ld sorts after its parent's separator",
                  position, offsets[i]);
        }
        int32_t link = index_get32(block_area(b) + offsets[i]);
        if (w.entries != nullptr)
            w.entries->push_back({key, index_get32(block_area(b) + offsets[i] + 4)});
        if (leaf && link != -1) {
            fault(w, "block %ld: a leaf whose entry at offset %ld has a child", position,
                  offsets[i]);
        }
        if (!leaf && link == -1) {
            fault(w, "block %ld: an inner block whose entry at offset %ld has no child", position,
                  offsets[i]);
        }
    }
    w.report->entries += static_cast<long>(offsets.size());
    if (leaf) return;
    // Depth counts from 0, so depth 7 is already the 8th level. This also bounds the recursion.
    if (depth + 1 >= INDEX_MAX_LEVELS) {
        fault(w, "block %ld: children below the 8th level", position);
        return;
    }
    // n entries give n + 1 children. With keys F and M, the leftmost child is bounded by `low` and
    // F, the next by F and M, the last by M and `high`. The bounds point into the file's bytes, so
    // they stay valid through the recursion.
    for (size_t i = 0; i <= offsets.size(); i++) {
        int32_t child = i == 0 ? leftmost : index_get32(block_area(b) + offsets[i - 1]);
        if (child == -1) continue;
        if (!inside(w, child)) {
            fault(w, "block %ld: a link to %ld, outside the file's blocks", position, child);
            continue;
        }
        const char* child_low = i == 0 ? low : key_at(i - 1);
        const char* child_high = i < offsets.size() ? key_at(i) : high;
        walk(w, child, depth + 1, child_low, child_high);
    }
}

} // namespace

index_check_report index_check_bytes(const uint8_t* data, size_t size,
                                     std::vector<index_check_entry>* entries) {
    index_check_report report;
    walk_state w{data, size, {}, -1, &report, entries};
    if (size < static_cast<size_t>(INDEX_HEADER_SIZE)) {
        fault(w, "the file is %ld bytes long, shorter than its 1030-byte header",
              static_cast<long>(size));
        return report;
    }
    if ((size - INDEX_HEADER_SIZE) % INDEX_BLOCK_SIZE != 0) {
        fault(w, "the file is %ld bytes long, not the header and whole blocks",
              static_cast<long>(size));
    }
    // A partial block at the end gets no mark; inside() refuses it too, so lookups stay in range.
    w.seen.assign((size - INDEX_HEADER_SIZE) / INDEX_BLOCK_SIZE, 0);
    report.levels = index_get16u(data + 1028);
    if (report.levels > INDEX_MAX_LEVELS) {
        fault(w, "the header claims %ld levels, more than 8", report.levels);
    }
    walk(w, 0, 0, nullptr, nullptr);
    // When no leaf was reached, leaf_depth is still -1: the depth becomes 0 and the header's count
    // is not compared.
    report.depth = w.leaf_depth + 1;
    if (w.leaf_depth >= 0 && report.levels != report.depth) {
        fault(w, "the header counts %ld levels, the tree has %ld", report.levels, report.depth);
    }
    // The free list: inside the file, apart from the tree, without a loop.
    int32_t free = index_get32(data + 1024);
    // A free block holds the position of the next one in its own-position field; -1 ends the list.
    // A bad link stops the pass, and blocks further along are then reported below as unreached.
    while (free != -1) {
        if (!inside(w, free)) {
            fault(w, "the free list links to %ld, outside the file's blocks", free);
            break;
        }
        uint8_t& seen = w.seen[static_cast<size_t>(block_number(free))];
        if (seen == 1) {
            fault(w, "the free list meets the tree at block %ld", free);
            break;
        }
        if (seen == 2) {
            fault(w, "the free list loops back to block %ld", free);
            break;
        }
        seen = 2;
        report.free_blocks++;
        const uint8_t* b = data + free;
        if (block_leftmost(b) != -2) fault(w, "free block %ld: not marked free", free);
        free = block_own(b);
    }
    for (size_t n = 0; n < w.seen.size(); n++) {
        if (w.seen[n] == 0) {
            fault(w, "block %ld: neither in the tree nor on the free list",
                  INDEX_HEADER_SIZE + static_cast<long>(n) * INDEX_BLOCK_SIZE);
        }
    }
    return report;
}

// The result says whether the file could be opened; soundness is told by `report.faults`. No
// entries are requested, since their keys would point into `bytes`, which is gone on return.
bool index_check_file(const char* path, index_check_report& report) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report = index_check_report{};
        report.faults.push_back(std::string("cannot read ") + path);
        return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    report = index_check_bytes(bytes.data(), bytes.size());
    return true;
}
