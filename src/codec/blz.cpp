// The charge picture codec (layout in blz.h).
#include "codec/blz.h"

// Run-length codec for one-bit pictures. Decoding takes the two header bytes first, then the pixel
// bytes from the same source, and hands each to a callback with its column and row; blz_decode's
// callback stores them in a packed buffer. Encoding does the reverse from such a buffer.
bool blz_read_header(byte_source source, blz_header& header) {
    int rows = next_byte(source);
    int row_bytes = rows < 0 ? -1 : next_byte(source);
    if (row_bytes < 0) return false;
    header = {rows, row_bytes};
    return true;
}

void blz_read_pixels(byte_source source, const blz_header& header, blz_place_fn place,
                     void* context) {
    int32_t column = 0, row = 0;
    auto put = [&](int bits) {
        place(context, bits, column, row);
        if (++column >= header.row_bytes) {
            column = 0;
            ++row;
        }
    };
    for (int c; header.row_bytes > 0 && (c = next_byte(source)) >= 0;) {
        if ((c & BLZ_RUN_MARK) == BLZ_RUN_MARK) {
            int data = next_byte(source);
            if (data < 0) break;
            // C3h 00h places three zero bytes; C0h uses up its data byte but places none.
            for (int n = c & BLZ_MAX_RUN; n > 0; --n) put(data);
        } else {
            put(c);
        }
        // Tested only after a whole byte or run, so a one-row picture still gets its first one.
        if (row >= header.rows - 1) break;
    }
}

std::vector<uint8_t> blz_encode(const uint8_t* packed, int rows, int row_bytes) {
    std::vector<uint8_t> out{uint8_t(rows), uint8_t(row_bytes)};
    size_t size = size_t(rows) * size_t(row_bytes);
    for (size_t i = 0; i < size;) {
        size_t n = 1;
        while (i + n < size && packed[i + n] == packed[i] && n < size_t(BLZ_MAX_RUN)) ++n;
        // A lone C5h must go out as C1h C5h, or the reader would take it for a count.
        if (n > 1 || packed[i] >= BLZ_RUN_MARK) out.push_back(uint8_t(BLZ_RUN_MARK | n));
        out.push_back(packed[i]);
        i += n;
    }
    return out;
}

namespace {

struct packed_picture {
    const blz_header* header;
    std::vector<uint8_t>* bytes;
};

void place_packed(void* context, int bits, int column, int row) {
    const packed_picture& p = *static_cast<packed_picture*>(context);
    // A run may pass the last row; the column always stays below row_bytes, so checking the row is
    // enough.
    if (row < p.header->rows)
        (*p.bytes)[size_t(row) * size_t(p.header->row_bytes) + size_t(column)] = uint8_t(bits);
}

} // namespace

bool blz_decode(const uint8_t* file, size_t size, blz_header& header,
                std::vector<uint8_t>& packed) {
    memory_cursor cursor{file, size, 0};
    if (!blz_read_header(memory_source(cursor), header)) return false;
    packed.assign(size_t(header.rows) * size_t(header.row_bytes), 0);
    packed_picture p{&header, &packed};
    // The shared cursor already stands past the header.
    blz_read_pixels(memory_source(cursor), header, place_packed, &p);
    return true;
}
