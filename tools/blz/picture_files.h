// The two picture files the program reads, for the picture compiler: the
// one-bit charge pictures under pics/ (codec/blz.h has their layout) and the
// colour title picture "lion.blz", an image block (codec/image_block.h) that
// the program reads as a text file, where 0Dh 0Ah reads as 0Ah and 1Ah ends
// the data, so the block written here holds neither. The codecs do the
// coding; this adds the compiler's bitmaps and the text-mode mending.
#pragma once

#include <cstdint>
#include <vector>

#include "raster.h"

namespace blz {

constexpr int MAX_PICTURE_BYTES = 2000; // rows x row bytes: what the picture buffer clears

// Packs a bitmap into .blz bytes. The bitmap's width is rounded up to whole
// bytes; its last row is written as it is but is never read back, so callers
// leave it blank. Rows and row bytes must each fit one byte.
std::vector<uint8_t> encode_picture(const bitmap& bm);

// Reads .blz bytes with the program's decoder; what falls outside the
// picture's rows is dropped. False when the two header bytes are missing.
bool decode_picture(const std::vector<uint8_t>& file, bitmap& out);

// A colour picture: one colour number 0..15 a pixel.
struct colour_image {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    uint8_t get(int x, int y) const { return pixels[size_t(y) * width + x]; }
    void set(int x, int y, uint8_t c) { pixels[size_t(y) * width + x] = c; }
};

// The image block of a colour picture, exactly as the graphics layer lays it
// out.
std::vector<uint8_t> encode_image_block(const colour_image& img);

// Reads an image block back into a colour picture; false when the block is
// shorter than its size words say.
bool decode_image_block(const std::vector<uint8_t>& block, colour_image& out);

// True when a text-mode read gives back the block unchanged: no 1Ah byte and
// no 0Dh followed by 0Ah.
bool text_mode_safe(const std::vector<uint8_t>& block);

// Recolours as few pixels as it takes (each to a colour of a neighbour, or
// failing that to the nearest colour number that works) until the image's
// block is text-mode safe. Returns the number of pixels changed, or -1 when
// it could not make the block safe.
int make_text_mode_safe(colour_image& img);

} // namespace blz
