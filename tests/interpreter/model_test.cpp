// The blazon model's bounded writes and its per-blazon reset: a blazon that
// exceeds a table loses the excess and nothing else.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "interpreter/model.h"

namespace {

// The tests call the model's helper functions directly and read the results back from the global
// blazon, the one state that helpers and checks share. Each test starts from a fresh blazon_model,
// so counts, names and indexes left by one cannot reach the next. Most then push a table past its
// limit, or an index outside it, and check both what was kept and what was left alone.
class Model : public ::testing::Test {
  protected:
    void SetUp() override { blazon = blazon_model{}; }
};

TEST_F(Model, ClearGroupsEmptiesEveryGroup) {
    for (int g = 0; g < MAX_GROUPS; ++g) {
        // Every field gets a value other than its cleared one, so a field that clear_groups misses
        // shows up below.
        blazon.group_on[g] = blazon.group_in[g] = blazon.group_between[g] = 1;
        blazon.group_location[g] = 16;
        blazon.charge_count[g] = 3;
        blazon.group_kind[g] = CATEGORY_BEAST;
        set_group_name(g, "lion");
        set_group_variant(g, "hd");
        blazon.group_tincture[g] = blazon.group_line[g] = blazon.group_edge_tincture[g] = 2;
    }
    blazon.charge_bendwise = 1;
    blazon.cotise_count = 2; // kept between blazons
    clear_groups();
    for (int g = 0; g < MAX_GROUPS; ++g) {
        SCOPED_TRACE(g);
        // The values are joined with a bitwise or, which gives 0 only when each of them is 0.
        EXPECT_EQ(blazon.group_on[g] | blazon.group_in[g] | blazon.group_between[g], 0);
        EXPECT_EQ(blazon.group_location[g] | blazon.charge_count[g] | blazon.group_kind[g], 0);
        EXPECT_STREQ(blazon.group_name[g], "");
        EXPECT_STREQ(blazon.group_variant[g], "");
        // A cleared tincture is -1 because 0 is itself a tincture code, Or.
        EXPECT_EQ(blazon.group_tincture[g], -1);
        EXPECT_EQ(blazon.group_line[g], -1);
        EXPECT_EQ(blazon.group_edge_tincture[g], -1);
    }
    EXPECT_EQ(blazon.charge_bendwise, 0);
    EXPECT_EQ(blazon.cotise_count, 2);
}

TEST_F(Model, WordsAreLettersCutToNineteenAndAtMostTwentyFive) {
    const char* long_word = "abcdefghijklmnopqrstuvwxyz";
    EXPECT_EQ(add_word(long_word, long_word + 26), 1);
    EXPECT_STREQ(blazon.words[0], "abcdefghijklmnopqrs");
    const char* signs = "d'or,";
    EXPECT_EQ(add_word(signs, signs + 5), 1);
    EXPECT_STREQ(blazon.words[1], "dor");
    const char* comma = ",";
    EXPECT_EQ(add_word(comma, comma + 1), 1); // an empty word still counts
    EXPECT_STREQ(blazon.words[2], "");
    const char* lion = "lion";
    while (blazon.word_count < MAX_WORDS) add_word(lion, lion + 4);
    const char* extra = "bend";
    EXPECT_EQ(add_word(extra, extra + 4), 0);
    EXPECT_EQ(blazon.word_count, MAX_WORDS);
    EXPECT_STREQ(blazon.words[MAX_WORDS - 1], "lion");
}

TEST_F(Model, MentionsBeyondTenAreDroppedAndOnlyPlainCodesArePlain) {
    // Twelve codes go in. The full list keeps the first ten, ending with 4 at index 9, and drops 5
    // and 6. The plain list skips 12, 13 and 17 and fills separately, so it still takes 5 and 6
    // after the full list has no room.
    const int codes[] = {3, 12, 1, 13, 8, 11, 17, 0, 2, 4, 5, 6};
    for (int t : codes) add_tincture_mention(t);
    EXPECT_EQ(blazon.tincture_mention_count, MAX_MENTIONS);
    EXPECT_EQ(blazon.tincture_mentions[9], 4);
    EXPECT_EQ(blazon.plain_tincture_mention_count, 9); // 3 1 8 11 0 2 4 5 6
    EXPECT_EQ(blazon.plain_tincture_mentions[1], 1);
    EXPECT_EQ(blazon.plain_tincture_mentions[8], 6);
    clear_tincture_mentions();
    EXPECT_EQ(blazon.tincture_mention_count, 0);
    EXPECT_EQ(blazon.plain_tincture_mentions[0], 0);
}

TEST_F(Model, GroupNamesAndVariantsAreCutToTheirTables) {
    set_group_name(2, "twoheadedeagledisplayed");
    EXPECT_STREQ(blazon.group_name[2], "twoheadedeagledispl");
    set_group_name(3, "lion");
    append_group_name(3, "rampantguardantreguardant");
    EXPECT_EQ(std::strlen(blazon.group_name[3]), size_t(GROUP_NAME_SIZE - 1));
    // Searching backwards from position 0 can match only there, so this checks that the old name
    // still leads and the appended text follows it.
    EXPECT_EQ(std::string(blazon.group_name[3]).rfind("lionrampant", 0), 0u);
    set_group_variant(3, "1234");
    EXPECT_STREQ(blazon.group_variant[3], "123");
    // An index outside the table is dropped here, whereas current_group moves it to the nearest
    // end; the first and last names must therefore stay empty.
    set_group_name(MAX_GROUPS, "lion"); // beyond the table: ignored
    set_group_name(-1, "lion");
    EXPECT_STREQ(blazon.group_name[MAX_GROUPS - 1], "");
    EXPECT_STREQ(blazon.group_name[0], "");
}

TEST_F(Model, GroupIndexOutsideTheTableUsesTheNearestGroup) {
    blazon.group_index = 12;
    EXPECT_EQ(current_group(), MAX_GROUPS - 1);
    blazon.group_index = -3;
    EXPECT_EQ(current_group(), 0);
}

TEST_F(Model, EveryTinctureCodeHasAColour) {
    struct row {
        int tincture;
        int colour;
    };
    // Code 18 falls back although the higher code 20 has a colour, so a single upper limit cannot
    // tell known codes from unknown ones.
    const row rows[] = {
        {0, 62},  {3, 1},   {6, 5},   {17, 20}, // the table's ends
        {20, 6},                                // brown, a dictionary value
        {-1, 62}, {18, 62}, {62, 62},           // no tincture, or an unknown code: Or
    };
    for (const row& r : rows) EXPECT_EQ(colour_of_tincture(r.tincture), r.colour) << r.tincture;
}

} // namespace
