// The text utilities, above all their resume rules: where a delete-all and a
// replace-all search again after each change decides what the normalization
// makes of a blazon.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "interpreter/text.h"

namespace {

// A text with room to grow and a canary behind the room.
struct buffer {
    char bytes[128];
    explicit buffer(const char* text) {
        std::memset(bytes, '#', sizeof bytes);
        std::strcpy(bytes, text);
    }
    std::string str() const { return bytes; }
};

TEST(TextFind, FindsEarliestWholeOccurrence) {
    struct row {
        const char* pattern;
        const char* text;
        bool nocase;
        int expected; // offset of the occurrence, -1 for none
    };
    const row rows[] = {
        {"or", "", false, -1},          // empty text: nothing, whatever the pattern
        {"", "", false, -1},            // not even the empty pattern
        {"", "gules", false, 0},        // empty pattern: the start of the text
        {"abc", "xab", false, -1},      // would run past the end
        {"or", "Azure OR", false, -1},  // case counts
        {"or", "Azure OR", true, 6},    // at the capitals
        {"aab", "aaab", false, 1},      // overlapping starts tried in order
        {"\xe9", "\xc9t\xe9", true, 2}, // bytes above 127 are not folded
        {"\xe9", "\xc9t", true, -1},    //
        {"[", "{[", true, 1},           // neither are signs next to the letters
    };
    for (const row& r : rows) {
        buffer b(r.text);
        char* found =
            r.nocase ? text_find_nocase(r.pattern, b.bytes) : text_find(r.pattern, b.bytes);
        int offset = found ? int(found - b.bytes) : -1;
        EXPECT_EQ(offset, r.expected) << "pattern '" << r.pattern << "' in '" << r.text << "'";
    }
}

TEST(TextDelete, AllResumesWhereTheTextClosedUp) {
    struct row {
        const char* pattern;
        const char* text;
        const char* expected;
        bool removed;
    };
    const row rows[] = {
        {"-", "bugle-horn counter-changed", "buglehorn counterchanged", true},
        {"-", "no hyphen", "no hyphen", false},
        // The copy formed across the join starts before the resume point.
        {"ab", "aabb", "ab", true},
        {"--", "-----", "-", true},
        {"x", "", "", false},
        {"", "abc", "abc", false}, // an empty pattern removes nothing
    };
    for (const row& r : rows) {
        buffer b(r.text);
        char* result = text_delete_all(r.pattern, b.bytes);
        EXPECT_EQ(result, r.removed ? b.bytes : nullptr) << r.text;
        EXPECT_EQ(b.str(), r.expected) << r.text;
    }
}

TEST(TextReplace, AllResumesAtTheStartOfTheReplacement) {
    struct row {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* expected;
        bool replaced;
    };
    const row rows[] = {
        // The shared blank: the second " bar " is found because the search
        // starts again at the replacement's first character.
        {" bar bar ", " bar ", " bars ", " bars bars ", true},
        // "cros" and the next "s" make "cross" again, which is replaced too.
        {"crosss", "cross", "cros", "cros", true},
        {"Palet", "palet", "pallet", "pallet", true},
        {"A STAG and a Stag", "stag", "buck", "A buck and a buck", true},
        {"gules", "stag", "buck", "gules", false},
        {"", "stag", "buck", "", false},
    };
    for (const row& r : rows) {
        buffer b(r.text);
        char* result = text_replace_all_nocase(b.bytes, r.pattern, r.replacement);
        EXPECT_EQ(result, r.replaced ? b.bytes : nullptr) << r.text;
        EXPECT_EQ(b.str(), r.expected) << r.text;
    }
}

TEST(TextReplace, AllStopsAtTheFirstReplacementThatWouldNotFit) {
    // 11 bytes of room: "dish dish" (9) grows by 3 a replacement.
    buffer b("dish dish");
    EXPECT_EQ(text_replace_all_nocase(b.bytes, "dish", "roundel", 13), b.bytes);
    EXPECT_EQ(b.str(), "roundel dish");
    EXPECT_EQ(b.bytes[13], '#');
    buffer none("dish");
    EXPECT_EQ(text_replace_all_nocase(none.bytes, "dish", "roundel", 7), nullptr);
    EXPECT_EQ(none.str(), "dish");
    // Shrinking needs no room.
    buffer shrink("fesse fesse");
    EXPECT_EQ(text_replace_all_nocase(shrink.bytes, "fesse", "fess", 12), shrink.bytes);
    EXPECT_EQ(shrink.str(), "fess fess");
}

TEST(TextReplace, AllEndsWhenTheReplacementHoldsThePattern) {
    // Searching again at the replacement would find the pattern in it for
    // ever; the search goes on behind it instead.
    buffer b("a lion, a LION");
    EXPECT_EQ(text_replace_all_nocase(b.bytes, "lion", "lioncel"), b.bytes);
    EXPECT_EQ(b.str(), "a lioncel, a lioncel");
    buffer doubled("aaa");
    EXPECT_EQ(text_replace_all_nocase(doubled.bytes, "a", "AA"), doubled.bytes);
    EXPECT_EQ(doubled.str(), "AAAAAA");
}

} // namespace

// Bracketed asides are cut from the text and kept, whole or cut to fit; the
// words either side stay apart; an unclosed one runs to the end; more than
// the room are cut but not kept.
TEST(TextAsides, CutAndKeptBounded) {
    struct row {
        const char* text;
        const char* left;
        int count;
        const char* first;
    } rows[] = {
        {"four roses (or cinquefoils) gules", "four roses   gules", 1, "(or cinquefoils)"},
        {"a fess(another a bend)or", "a fess or", 1, "(another a bend)"},
        {"three bars [sic] (probably meant for barry) or", "three bars     or", 2, "[sic]"},
        {"a lion (with (two) tails) or", "a lion   or", 1, "(with (two) tails)"},
        {"a tower (triple-towered", "a tower  ", 1, "(triple-towered"},
        {"a lion (probably meant for a leopard) or", "a lion   or", 1, "(probably meant...)"},
        {"a bend argent) or", "a bend argent) or", 0, ""},
        {"a crescent (For difference) or", "a crescent  For difference  or", 0, ""},
    };
    for (const row& r : rows) {
        buffer b(r.text);
        char asides[2][ASIDE_SIZE] = {};
        EXPECT_EQ(cut_asides(b.bytes, asides, 2), r.count) << r.text;
        EXPECT_EQ(b.str(), r.left) << r.text;
        EXPECT_STREQ(asides[0], r.first) << r.text;
    }
    buffer many("a (1) b (2) c (3) d");
    char one[1][ASIDE_SIZE] = {};
    EXPECT_EQ(cut_asides(many.bytes, one, 1), 3);
    EXPECT_EQ(many.str(), "a   b   c   d");
    EXPECT_STREQ(one[0], "(1)");
}
