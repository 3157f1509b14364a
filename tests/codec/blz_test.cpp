// The charge picture codec: every byte the decoder hands over, with its
// place, including the run bytes past the picture's rows that the program
// paints; the same from a file as from memory; and exact round trips.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "codec/blz.h"

namespace {

struct placed {
    int bits, column, row;
    bool operator==(const placed&) const = default;
};

void record(void* context, int bits, int column, int row) {
    static_cast<std::vector<placed>*>(context)->push_back({bits, column, row});
}

// Decodes from memory: the header (or -1, -1) and every placement.
std::vector<placed> placements(const std::vector<uint8_t>& file, blz_header& header) {
    memory_cursor cursor{file.data(), file.size(), 0};
    std::vector<placed> out;
    header = {-1, -1};
    if (blz_read_header(memory_source(cursor), header))
        blz_read_pixels(memory_source(cursor), header, record, &out);
    return out;
}

} // namespace

TEST(BlzCodec, HandsOverEveryByteWithItsPlace) {
    struct row {
        const char* what;
        std::vector<uint8_t> file;
        std::vector<placed> expected;
    };
    const row rows[] = {
        {"bytes fill the rows; reading stops as the last row is reached",
         {3, 2, 0x01, 0x02, 0x03, 0x04, 0x05},
         {{1, 0, 0}, {2, 1, 0}, {3, 0, 1}, {4, 1, 1}}},
        {"a run begun before the last row goes on past the picture's rows",
         {2, 1, 0xC4, 0x3C},
         {{0x3C, 0, 0}, {0x3C, 0, 1}, {0x3C, 0, 2}, {0x3C, 0, 3}}},
        {"zero bytes are handed over too", {2, 2, 0x00, 0xC1, 0xC7}, {{0, 0, 0}, {0xC7, 1, 0}}},
        {"a run of count 0 places nothing", {2, 1, 0xC0, 0x11, 0x22}, {{0x22, 0, 0}}},
        {"a count byte at the end of the file places nothing", {3, 1, 0x10, 0xC5}, {{0x10, 0, 0}}},
        {"no row bytes: nothing is read", {5, 0, 0x10, 0x20}, {}},
        {"no rows: the first byte or run is read, and no more",
         {0, 1, 0xC2, 0x0F, 0x10},
         {{0x0F, 0, 0}, {0x0F, 0, 1}}},
        {"only the header", {4, 4}, {}},
    };
    for (const row& r : rows) {
        blz_header h;
        EXPECT_EQ(placements(r.file, h), r.expected) << r.what;
        EXPECT_EQ(h.rows, r.file[0]) << r.what;
        EXPECT_EQ(h.row_bytes, r.file[1]) << r.what;
    }
    for (const std::vector<uint8_t>& cut : {std::vector<uint8_t>{}, std::vector<uint8_t>{9}}) {
        memory_cursor cursor{cut.data(), cut.size(), 0};
        blz_header h;
        EXPECT_FALSE(blz_read_header(memory_source(cursor), h)) << cut.size() << " bytes";
    }
}

TEST(BlzCodec, AFileGivesTheSamePlacesAsMemory) {
    // Stopped early, the file's reader leaves the rest of the file unread.
    const std::vector<uint8_t> bytes = {4, 2, 0xC3, 0xFF, 0x81, 0xC2, 0xC0, 0x18, 0x7E, 0x99, 0x42};
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    blz_header from_file;
    std::vector<placed> file_places;
    ASSERT_TRUE(blz_read_header(file_source(f), from_file));
    blz_read_pixels(file_source(f), from_file, record, &file_places);
    long stopped_at = std::ftell(f);
    std::fclose(f);
    blz_header from_memory;
    EXPECT_EQ(file_places, placements(bytes, from_memory));
    EXPECT_EQ(stopped_at, 7) << "what follows the run that reaches the last row is not read";
}

TEST(BlzCodec, RoundTripsExactlyWhenTheLastRowIsBlank) {
    std::mt19937 rng(11);
    struct shape {
        int rows, row_bytes;
        int density; // percent of bytes that are not 0; 0 and 100 with one value make long runs
        bool one_value;
    };
    const shape shapes[] = {
        {2, 1, 100, false}, {3, 17, 50, false},  {110, 15, 30, false}, {130, 5, 100, true},
        {40, 2, 0, false},  {255, 1, 90, false}, {9, 255, 70, false},  {64, 16, 100, true},
    };
    for (const shape& s : shapes) {
        std::vector<uint8_t> packed(size_t(s.rows) * s.row_bytes, 0);
        // Bytes from C0h up look like run counts and must be written as runs.
        for (size_t i = 0; i + s.row_bytes < packed.size(); ++i)
            if (int(rng() % 100) < s.density) packed[i] = s.one_value ? 0xC3 : uint8_t(rng());
        std::vector<uint8_t> file = blz_encode(packed.data(), s.rows, s.row_bytes);
        ASSERT_EQ(file[0], s.rows);
        ASSERT_EQ(file[1], s.row_bytes);
        blz_header h;
        std::vector<uint8_t> back;
        ASSERT_TRUE(blz_decode(file.data(), file.size(), h, back));
        EXPECT_EQ(back, packed) << s.rows << " x " << s.row_bytes;
        EXPECT_EQ(blz_encode(back.data(), h.rows, h.row_bytes), file) << "coding is stable";
    }
}

TEST(BlzCodec, RunsHoldAtMost63BytesAndDataBytesAboveBFhAreRuns) {
    std::vector<uint8_t> packed(200, 0x55);
    packed[199] = 0;
    packed[10] = 0xC0;
    std::vector<uint8_t> file = blz_encode(packed.data(), 200, 1);
    const std::vector<uint8_t> expected = {200,       1,         0xC0 | 10, 0x55,      0xC1,
                                           0xC0,      0xC0 | 63, 0x55,      0xC0 | 63, 0x55,
                                           0xC0 | 62, 0x55,      0x00};
    EXPECT_EQ(file, expected);
    // The decoder drops what a run puts past the rows.
    const std::vector<uint8_t> over = {2, 1, 0xC5, 0x77};
    blz_header h;
    std::vector<uint8_t> back;
    ASSERT_TRUE(blz_decode(over.data(), over.size(), h, back));
    EXPECT_EQ(back, (std::vector<uint8_t>{0x77, 0x77}));
    EXPECT_FALSE(blz_decode(over.data(), 1, h, back));
}
