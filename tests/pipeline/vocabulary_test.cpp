// The vocabulary of real blazons: the descriptors, references and joining
// words of the armorials are read, the pieces the program draws under another
// name are drawn, and a word read but not drawn changes nothing on the shield.
#include <cstdio>
#include <string>
#include <vector>

#include "coat/coat.h"
#include "fixture.h"
#include "groups_said.h"
#include "interpreter/text.h"

namespace {

bool any_stand_by() {
    for (int i = 0; i < blazon_coat.paint_count; ++i)
        if (blazon_coat.paints[i].op == PAINT_CHARGE && blazon_coat.paints[i].stand_by) return true;
    return false;
}

} // namespace

TEST_F(Pipeline, CorpusBlazonsGiveTheirGroups) {
    struct row {
        const char* blazon;
        const char* groups;
    };
    const row rows[] = {
        // Cotises as a noun go beside the ordinary; they once opened ten
        // empty stand-by groups.
        {"Or a fess betw. two cotises sa.", "fess 1 Sable cotised 1 Sable"},
        {"Gu. a chev. betw. two cotises or", "chevron 1 Or cotised 1 Or"},
        // A divided or varied ordinary keeps its name and takes its first
        // tincture; the second does not start a group of its own.
        {"Or a chev. per pale gu. and sa. betw. three roses gu.",
         "chevron 1 Gules; roses 3 Gules between"},
        {"Arg. a bordure compony or and az.", "bordure 1 Or"},
        {"Arg. a bend countercompony or and az.", "bend 1 Or"},
        {"Or a bend lozengy arg. and gu. betw. two mullets sa.",
         "bend 1 Argent; mullets 2 Sable between"},
        {"Gu. a fess per fess indented or and arg.", "fess 1 Or"},
        // The book's order of a two-headed eagle.
        {"Or an eagle displ. double headed sa.", "teagle.1 1 Sable"},
        // Pieces drawn under another name.
        {"Arg. a double tressure flory counterflory gu.", "orle 1 Gules"},
        {"Gu. three bars or a quarter erm.", "bars 3 Or; canton 1 Ermine"},
        {"Arg. a cross gu. in the first quarter a lion ramp. sa.",
         "cross 1 Gules; lion.1 1 Sable in 20"},
        {"Az. three palets betw. so many mullets or", "pallets 3 Or; mullets 3 Or between"},
        {"Arg. a lion ramp. gold", "lion.1 1 Or"},
        {"Or a cross patonce gu.", "cross.4 1 Gules"},
        // Descriptors: the charge keeps its kind and picture.
        {"Az. a lion ramp. or collared gu.", "lion.1 1 Or; ring 1 Gules"},
        {"Sa. three cups covered or.", "cups 3 Or"},
        {"Or a sword in pale az. hilt and pomel gu.", "sword 1 Azure in 3"},
        {"Arg. three roses gu. slipped and leaved vert", "roses 3 Gules"},
        {"Gu. a buck's head cabossed or", "bucks.hd 1 Or"},
        {"Sa. a fess or betw. three swans arg. beaked and membered gu.",
         "fess 1 Or; swans 3 Argent between"},
        {"Arg. a chev. sa. betw. three mullets gu. a crescent for difference",
         "chevron 1 Sable; mullets 3 Gules between; crescent 1 -1"},
        {"Or a lion ramp. gu. tail forked and nowed", "lion.1 1 Gules"},
        // An OCR error stays what it is: a word not understood.
        {"Or a lion ramp. gu. tail forkcd", "lion.1 1 Gules"},
    };
    for (const row& r : rows) {
        interpret(r.blazon);
        EXPECT_EQ(groups_said(), r.groups) << r.blazon;
        EXPECT_FALSE(any_stand_by()) << r.blazon;
    }
    interpret("Or a lion ramp. gu. tail forkcd");
    ASSERT_EQ(pipeline.not_understood_count, 1);
    EXPECT_STREQ(pipeline.not_understood[0].word, "forkcd");
}

TEST_F(Pipeline, WordsReadButNotDrawnChangeNothingOnTheShield) {
    struct row {
        const char* with_words;
        const char* without;
    };
    const row rows[] = {
        {"Azure an eagle displayed or armed and langued gules collared argent",
         "Azure an eagle displayed or collared argent"},
        {"Argent three roses gules slipped and leaved vert barbed and seeded or",
         "Argent three roses gules"},
        {"Sable a fess or between three swans argent beaked and membered gules",
         "Sable a fess or between three swans argent"},
        {"Or a buck's head cabossed gules attired azure", "Or a buck's head gules"},
        {"Gules a sword in pale argent hilt and pomel or", "Gules a sword in pale argent"},
        {"Or a lion rampant gules tail forked and nowed ducally crowned azure",
         "Or a lion rampant gules ducally crowned azure"},
        {"Vert three cups covered or", "Vert three cups or"},
        {"Or a plain bend gules", "Or a bend gules"},
        {"Azure an eagle displayed or issuing from a crown argent",
         "Azure an eagle displayed or a crown argent"},
        // A coronet worn, said either way, and the parts of a ship.
        {"Azure a lion rampant or gorged with a ducal coronet gules",
         "Azure a lion rampant or ducally gorged gules"},
        {"Argent an eagle displayed sable gorged with a ducal coronet or",
         "Argent an eagle displayed sable ducally gorged or"},
        {"Or three talbots sable gorged with ducal coronets gules",
         "Or three talbots sable ducally gorged gules"},
        {"Gules a lion rampant argent crowned with a ducal coronet or",
         "Gules a lion rampant argent ducally crowned or"},
        {"Azure a swan argent gorged with a mural coronet gules",
         "Azure a swan argent gorged gules"},
        {"Azure a lymphad or flags gules oars sable", "Azure a lymphad or"},
    };
    for (const row& r : rows) {
        interpret(r.without);
        ASSERT_FALSE(any_stand_by()) << r.without;
        std::vector<int> plain = shield_pixels();
        interpret(r.with_words);
        EXPECT_EQ(pipeline.not_understood_count, 0) << r.with_words;
        EXPECT_TRUE(shield_pixels() == plain) << r.with_words;
    }
}

TEST(FoldAccents, LettersBeyondAsciiAsTypingGivesThemAndNeverLonger) {
    struct row {
        const char* text;
        const char* folded;
    };
    const row rows[] = {
        {"a cross patt\xC3\xA9\x65 or", "a cross pattee or"},
        {"sem\xC3\xA9 of mullets", "seme of mullets"},
        {"\xC3\x86thelred \xC3\x9F", "AEthelred ss"}, // two bytes, two letters
        {"or\xE2\x80\x94gules", "or-gules"},          // a dash: three bytes, one
        {"lion\xE2\x96\xA0 or", "lion or"},           // a sign with no plain form
        {"bend \xFF\xFEor", "bend or"},               // broken UTF-8 left out
        {"gules\n", "gules\n"},                       // ASCII as it stands
    };
    for (const row& r : rows) {
        char text[64];
        std::snprintf(text, sizeof text, "%s", r.text);
        fold_accents(text);
        EXPECT_STREQ(text, r.folded) << r.text;
    }
}

TEST_F(Pipeline, AccentedBlazonsFromAFileReadAsTheirPlainLetters) {
    interpret("Gu. a cross form\xC3\xA9\x65 or");
    EXPECT_EQ(groups_said(), "cross.2 1 Or");
    EXPECT_EQ(pipeline.not_understood_count, 0);
}

// A word not understood after an ordinary or a charge already named (an OCR
// slip, a word the dictionary lacks) is named, and the coat draws as
// without it: the fess stays the fess, never a stand-by picture.
TEST_F(Pipeline, AnUnknownWordNeverChangesHowTheUnderstoodWordsDraw) {
    struct row {
        const char* with_word;
        const char* without;
        const char* named;
    };
    const row rows[] = {
        {"Gules a fess dancettv or", "Gules a fess or", "dancettv"},
        {"Argent a bend mascuiy gules", "Argent a bend gules", "mascuiy"},
        {"Azure a chevron xyzzy or between three mullets argent",
         "Azure a chevron or between three mullets argent", "xyzzy"},
    };
    for (const row& r : rows) {
        interpret(r.without);
        ASSERT_FALSE(any_stand_by()) << r.without;
        std::vector<int> plain = shield_pixels();
        interpret(r.with_word);
        ASSERT_EQ(pipeline.not_understood_count, 1) << r.with_word;
        EXPECT_STREQ(pipeline.not_understood[0].word, r.named);
        EXPECT_FALSE(any_stand_by()) << r.with_word;
        EXPECT_TRUE(shield_pixels() == plain) << r.with_word;
    }
    // A charge that is only an unknown word is still the stand-by, and named.
    interpret("Gules a lyon rampant or");
    EXPECT_TRUE(any_stand_by());
    EXPECT_EQ(pipeline.not_understood_count, 1);
}
