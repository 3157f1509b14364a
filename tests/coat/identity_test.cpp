// The roll drawn as it always was: every record of the built-in roll is
// interpreted on the headless screen, each from a fresh start, and a hash of
// the shield's colour numbers (the area the PCX export and varloms-render
// write) is compared with tests/identity/roll.fnv. The file is this test's
// own, simpler than the PNG hashes scripts/identity keeps in roll.sha: one
// line "NUMBER NAME HASH" a record, HASH the 64-bit FNV-1a of the 240 rows
// of 280 colour bytes, in hex. A change that must not move a pixel keeps
// it; a deliberate change of drawing writes it anew with
//   VARLOMS_IDENTITY_WRITE=tests/identity/roll.fnv build/release/tests/coat/coat_test
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "drawing/paint.h"
#include "fixture.h"

namespace {

uint64_t shield_hash() {
    uint64_t h = 0xcbf29ce484222325ull;
    for (int y = 0; y < geometry.shield_height; ++y)
        for (int x = 0; x < geometry.shield_width; ++x) {
            h ^= uint8_t(gfx.screen[geometry.shield_top + y][geometry.shield_left + x] & 15);
            h *= 0x100000001b3ull;
        }
    return h;
}

TEST_F(Pipeline, EveryRollRecordDrawsAsBefore) {
    std::ifstream roll(VARLOMS_SOURCE_DIR "/data/blazons/blazons.txt");
    ASSERT_TRUE(roll) << "the roll's source";
    std::ostringstream made;
    std::string line;
    for (int n = 1; std::getline(roll, line); ++n) {
        if (line.empty()) continue;
        SetUp();
        std::snprintf(pipeline.record_line, RECORD_LINE_SIZE, "%s\n", line.c_str());
        interpret_blazon();
        paint_coat(blazon_coat);
        char row[160];
        std::snprintf(row, sizeof row, "%d %s %016llx\n", n, line.substr(0, line.find(' ')).c_str(),
                      static_cast<unsigned long long>(shield_hash()));
        made << row;
    }
    const char* out = std::getenv("VARLOMS_IDENTITY_WRITE");
    if (out && *out) {
        std::ofstream(out) << made.str();
        GTEST_SKIP() << "written to " << out;
    }
    std::ifstream kept(VARLOMS_SOURCE_DIR "/tests/identity/roll.fnv");
    ASSERT_TRUE(kept) << "tests/identity/roll.fnv";
    std::map<std::string, std::string> expected;
    while (std::getline(kept, line)) expected[line.substr(0, line.rfind(' '))] = line;
    std::istringstream now(made.str());
    int checked = 0;
    while (std::getline(now, line)) {
        auto e = expected.find(line.substr(0, line.rfind(' ')));
        ASSERT_NE(e, expected.end()) << "a record the kept hashes do not hold: " << line;
        EXPECT_EQ(line, e->second) << "drawn differently";
        ++checked;
    }
    EXPECT_EQ(checked, int(expected.size())) << "records of the kept hashes not drawn";
}

} // namespace
