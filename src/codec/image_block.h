// Image blocks: a rectangle of the 16-colour screen as the graphics layer
// saves and restores it (getimage, putimage), and as the title picture
// "lion.blz" stores it.
//
//   offset  size  content
//   0       2     width - 1, little-endian
//   2       2     height - 1, little-endian
//   4       ...   each row top to bottom: planes 0 to 3, each
//                 (width + 7) / 8 bytes, the leftmost pixel in the most
//                 significant bit; bit k of a pixel's colour number is in
//                 plane k. Bits past the width in a row's last byte are 0.
//
// The title picture has always been read as a text file, where a pair
// 0Dh 0Ah reads as 0Ah and a byte 1Ah ends the data; its file holds neither,
// so that the block the read yields is the block written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "codec/byte_source.h"

constexpr size_t IMAGE_BLOCK_HEADER_SIZE = 4;

// Bytes of one plane of one row.
constexpr int image_row_bytes(int width) {
    return (width + 7) / 8;
}
// Bytes of the whole block of a width x height picture.
constexpr size_t image_block_bytes(int width, int height) {
    return IMAGE_BLOCK_HEADER_SIZE + size_t(height) * 4 * size_t(image_row_bytes(width));
}
// The size a block claims for itself, or 0 when `size` bytes cannot hold it
// (or not even its size words); used before putting a block from a file.
unsigned image_block_size(const void* block, size_t size);
// The width and height the block's size words give.
int image_block_width(const uint8_t* block);
int image_block_height(const uint8_t* block);

// Writes the size words and clears every plane byte: a picture of colour 0.
// `block` holds image_block_bytes(width, height) bytes.
void image_block_begin(uint8_t* block, int width, int height);
// Sets or reads the colour number (low four bits) of one pixel inside the
// block's picture.
void image_block_set(uint8_t* block, int x, int y, unsigned colour);
unsigned image_block_get(const uint8_t* block, int x, int y);

// A whole picture of one colour number a pixel, `stride` bytes a row, as a
// block, and back; decoding fails when the block is shorter than its size
// words say.
std::vector<uint8_t> image_block_encode(const uint8_t* pixels, int width, int height, int stride);
bool image_block_decode(const std::vector<uint8_t>& block, int& width, int& height,
                        std::vector<uint8_t>& pixels);

// Reads a source the way a text-mode read does (0Dh 0Ah gives 0Ah, 1Ah ends
// the data) into `out`; false when it yields more than `limit` bytes.
bool text_mode_read(byte_source source, size_t limit, std::vector<uint8_t>& out);
// Offsets of the bytes a text-mode read would change: each 1Ah, and each
// 0Dh that a 0Ah follows. None: the read gives the bytes back unchanged.
std::vector<size_t> text_mode_faults(const std::vector<uint8_t>& bytes);
