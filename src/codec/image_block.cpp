// The image block codec (layout in image_block.h).
#include "codec/image_block.h"

#include <cstring>

namespace {

// Where the byte of plane `plane` holding pixel (x, y) lies in the block.
size_t plane_offset(const uint8_t* block, int x, int y, int plane) {
    // Each row holds its four planes one after another: plane 2 of row 1 starts 6 * rb bytes past
    // the header.
    size_t rb = size_t(image_row_bytes(image_block_width(block)));
    return IMAGE_BLOCK_HEADER_SIZE + (size_t(y) * 4 + size_t(plane)) * rb + size_t(x / 8);
}

} // namespace

int image_block_width(const uint8_t* block) {
    // Stored less one, low byte first: 3Fh 01h is 319, so the width is 320.
    return (block[0] | (block[1] << 8)) + 1;
}

int image_block_height(const uint8_t* block) {
    return (block[2] | (block[3] << 8)) + 1;
}

unsigned image_block_size(const void* block, size_t size) {
    // The size fields may be read only once the header is known to be there.
    if (size < IMAGE_BLOCK_HEADER_SIZE) return 0;
    const uint8_t* b = static_cast<const uint8_t*>(block);
    size_t need = image_block_bytes(image_block_width(b), image_block_height(b));
    // Extra bytes after the block are accepted but not counted; 0 means the block is cut short.
    return need <= size ? unsigned(need) : 0;
}

void image_block_begin(uint8_t* block, int width, int height) {
    // The header has to be in place before any pixel is set, since plane_offset reads the width
    // back from it.
    block[0] = uint8_t((width - 1) & 0xFF);
    block[1] = uint8_t((width - 1) >> 8);
    block[2] = uint8_t((height - 1) & 0xFF);
    block[3] = uint8_t((height - 1) >> 8);
    std::memset(block + IMAGE_BLOCK_HEADER_SIZE, 0,
                image_block_bytes(width, height) - IMAGE_BLOCK_HEADER_SIZE);
}

void image_block_set(uint8_t* block, int x, int y, unsigned colour) {
    // The leftmost pixel is the top bit: x = 10 gives 20h in the second byte.
    uint8_t bit = uint8_t(0x80 >> (x % 8));
    for (int plane = 0; plane < 4; ++plane) {
        uint8_t* b = block + plane_offset(block, x, y, plane);
        *b = colour & (1u << plane) ? uint8_t(*b | bit) : uint8_t(*b & ~bit);
    }
}

unsigned image_block_get(const uint8_t* block, int x, int y) {
    unsigned colour = 0;
    for (int plane = 0; plane < 4; ++plane)
        if (block[plane_offset(block, x, y, plane)] & (0x80 >> (x % 8))) colour |= 1u << plane;
    return colour;
}

std::vector<uint8_t> image_block_encode(const uint8_t* pixels, int width, int height, int stride) {
    std::vector<uint8_t> block(image_block_bytes(width, height));
    image_block_begin(block.data(), width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image_block_set(block.data(), x, y, pixels[size_t(y) * stride + x]);
    return block;
}

bool image_block_decode(const std::vector<uint8_t>& block, int& width, int& height,
                        std::vector<uint8_t>& pixels) {
    // Checked before anything is assigned, so a failed decode leaves the outputs as they were.
    if (image_block_size(block.data(), block.size()) == 0) return false;
    width = image_block_width(block.data());
    height = image_block_height(block.data());
    pixels.assign(size_t(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[size_t(y) * width + x] = uint8_t(image_block_get(block.data(), x, y));
    return true;
}

// Turns CR LF into LF and stops at 1Ah. A CR is held back until the next byte shows whether to
// drop it: 0Dh 0Dh 0Ah becomes 0Dh 0Ah.
bool text_mode_read(byte_source source, size_t limit, std::vector<uint8_t>& out) {
    out.clear();
    int c;
    bool pending_cr = false;
    // The output may grow just past the limit, which is how the final test tells too much data
    // from an exact fit.
    while ((c = next_byte(source)) >= 0 && c != 0x1A && out.size() <= limit) {
        if (pending_cr && c != 0x0A) out.push_back(0x0D);
        pending_cr = c == 0x0D;
        if (!pending_cr) out.push_back(uint8_t(c));
    }
    // A CR right before the end or a 1Ah has no LF to join, so it is kept.
    if (pending_cr) out.push_back(0x0D);
    return out.size() <= limit;
}

// Lists the offsets of bytes that text_mode_read would not give back: 41h 0Dh 0Ah 1Ah yields 1 and
// 3. A CR without an LF after it survives and is not listed.
std::vector<size_t> text_mode_faults(const std::vector<uint8_t>& bytes) {
    std::vector<size_t> faults;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == 0x1A || (bytes[i] == 0x0D && i + 1 < bytes.size() && bytes[i + 1] == 0x0A))
            faults.push_back(i);
    return faults;
}
