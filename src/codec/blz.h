// Charge pictures (.blz): the one-bit pictures under pics\ that the picture
// charges are drawn from, one file a charge word.
//
//   offset  size  content
//   0       1     rows: the picture's height in pixels
//   1       1     row bytes: its width in bytes (8 pixels each)
//   2       ...   pixel bytes, run-length coded: a byte C0h..FFh is a run of
//                 (byte & 3Fh) copies of the byte after it, any other byte
//                 stands for itself. Bytes fill the rows left to right, the
//                 most significant bit leftmost, 1 = painted; a run carries
//                 on into the next row.
//
// Decoding ends at the end of the data, or after the byte or run during which
// the row counter reaches rows - 1. So the last row of a picture is never read
// (every picture gets a blank last row), and the bytes of a run that started
// before it land in that row and the rows after it: the program paints them,
// a reader of the picture's own rows drops them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "codec/byte_source.h"

constexpr int BLZ_HEADER_SIZE = 2;
constexpr uint8_t BLZ_RUN_MARK = 0xC0; // both top bits set: a count byte
constexpr int BLZ_MAX_RUN = 63;        // the longest run one count byte holds

struct blz_header {
    int rows;      // height in pixels
    int row_bytes; // width in bytes
};

// Receives each byte of pixels as it is decoded, with its place: the byte
// column and the row (which may be rows - 1 or beyond, see above).
using blz_place_fn = void (*)(void* context, int bits, int column, int row);

// Reads the two header bytes; false when the source ends before them.
bool blz_read_header(byte_source source, blz_header& header);
// Reads the pixel bytes after the header and hands each to `place`. A
// picture without row bytes has no pixels to read.
void blz_read_pixels(byte_source source, const blz_header& header, blz_place_fn place,
                     void* context);

// Packed pictures: `rows` rows of `row_bytes` bytes, the most significant
// bit leftmost.
//
// Codes a packed picture. Runs cross row ends as the reader allows. Rows and
// row bytes must each fit a byte.
std::vector<uint8_t> blz_encode(const uint8_t* packed, int rows, int row_bytes);
// Decodes a whole file into its header and packed rows, dropping what falls
// outside the rows; false when the header is missing.
bool blz_decode(const uint8_t* file, size_t size, blz_header& header, std::vector<uint8_t>& packed);
