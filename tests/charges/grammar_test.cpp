// The grammar: blazons and the groups it finishes, with their kind, name,
// variant, count, tincture and flags.
#include "fixture.h"
#include "interpreter/grammar.h"

namespace {

struct expected_group {
    int kind;
    const char* name;
    const char* variant;
    int count, tincture, on, in, between;
};

TEST_F(Pipeline, BlazonsGiveTheirGroups) {
    struct row {
        const char* blazon;
        std::vector<expected_group> groups;
    };
    const row rows[] = {
        {"Azure a bend or", {{2, "bend", "", 1, 0, 0, 0, 0}}},
        {"Gules three lions rampant or", {{11, "lions", "1", 3, 0, 0, 0, 0}}},
        {"Gules three lions passant guardant or", {{11, "lions", "23", 3, 0, 0, 0, 0}}},
        {"Argent a chevron gules between three mullets sable",
         {{2, "chevron", "", 1, 2, 0, 0, 0}, {13, "mullets", "", 3, 4, 0, 0, 1}}},
        {"Or on a chief azure three mullets or",
         {{2, "chief", "", 1, 3, 1, 0, 0}, {13, "mullets", "", 3, 0, 0, 0, 0}}},
        {"Azure a mullet of six points or", {{0, "mullet6", "", 1, 0, 0, 0, 0}}},
        {"Gules a label of three points argent", {{2, "label", "", 1, 1, 0, 0, 0}}},
        {"Or a bend sinister azure", {{2, "sinister", "", 1, 3, 0, 0, 0}}},
        {"Argent three crosses gules", {{13, "cross", "", 3, 2, 0, 0, 0}}},
        {"Argent a cross couped gules", {{13, "cross", "", 1, 2, 0, 0, 0}}},
        {"Argent a cross gules", {{2, "cross", "", 1, 2, 0, 0, 0}}},
        {"Argent a cross crosslet fitchee sable", {{13, "cross", "15", 1, 4, 0, 0, 0}}},
        {"Azure two wings conjoined in lure or", {{13, "wingcl", "", 1, 0, 0, 0, 0}}},
        {"Sable three boars heads couped argent", {{11, "boars", "hd", 3, 1, 0, 0, 0}}},
        {"Azure a demi lion rampant or", {{11, "dlion", "1", 1, 0, 0, 0, 0}}},
        {"Or three bezants", {{10, "bezants", "", 3, 0, 0, 0, 0}}},
        {"Argent a fess gules in chief three mullets sable",
         {{2, "fess", "", 1, 2, 0, 0, 0}, {13, "mullets", "", 3, 4, 0, 1, 0}}},
        {"Or a lion rampant sable a chief gules",
         {{11, "lion", "1", 1, 4, 0, 0, 0}, {2, "chief", "", 1, 2, 0, 0, 0}}},
        {"Argent a wyrm gules", {{13, "", "", 1, 2, 0, 0, 0}}}, // unknown: a thing, no name
        // "like" takes the kind and name of the group before, and skips the noun.
        {"Or a lion gules in chief two like lions azure",
         {{11, "lion", "", 1, 2, 0, 0, 0}, {11, "lion", "", 2, 3, 0, 1, 0}}},
        // "of the last": the tincture named last. The run then ends with an
        // empty group, which draws nothing.
        {"Argent a chevron gules between three mullets of the last",
         {{2, "chevron", "", 1, 2, 0, 0, 0},
          {13, "mullets", "", 3, 2, 0, 0, 1},
          {0, "", "", 0, -1, 0, 0, 0}}},
        // With no tincture word before it but the field's, "of the last" is
        // the field's last tincture (the grammar's words start after the
        // field: word 0 is the number, never a tincture).
        {"Quarterly gules and or six martlets of the last",
         {{14, "martlets", "", 6, 0, 0, 0, 0}, {0, "", "", 0, -1, 0, 0, 0}}},
        {"Per fess argent and sable in chief three mullets of the last",
         {{13, "mullets", "", 3, 4, 0, 1, 0}, {0, "", "", 0, -1, 0, 0, 0}}},
        {"Argent three martlets of the last",
         {{14, "martlets", "", 3, 1, 0, 0, 0}, {0, "", "", 0, -1, 0, 0, 0}}},
        // Fimbriated before the ordinary's tincture: the edge tincture first.
        {"Or a cross fimbriated argent gules", {{2, "cross", "", 1, 2, 0, 0, 0}}},
        // A head jessant de lis: the picture "leoplis" where there is one;
        // with none in the run directory, the leopard's head, never the
        // stand-by.
        {"Azure three leopards heads jessant de lis or", {{11, "leopards", "hd", 3, 0, 0, 0, 0}}},
    };
    for (const row& r : rows) {
        SetUp();
        interpret(r.blazon);
        ASSERT_EQ(finished_groups(), int(r.groups.size())) << r.blazon;
        for (size_t i = 0; i < r.groups.size(); ++i) {
            const coat_group& f = blazon_coat.groups[i];
            const expected_group& e = r.groups[i];
            std::string where = std::string(r.blazon) + ", group " + std::to_string(i);
            if (e.kind) { EXPECT_EQ(f.category, e.kind) << where; }
            EXPECT_STREQ(f.name, e.name) << where;
            EXPECT_STREQ(f.variant, e.variant) << where;
            EXPECT_EQ(f.count, e.count) << where;
            EXPECT_EQ(f.tincture, e.tincture) << where;
            EXPECT_EQ(int(f.on), e.on) << where;
            EXPECT_EQ(int(f.in), e.in) << where;
            EXPECT_EQ(int(f.between), e.between) << where;
        }
    }
}

TEST_F(Pipeline, LabelPointsAndCotises) {
    interpret("Gules a label of three points argent");
    EXPECT_EQ(blazon.group_label_points[0], 3) << "the number of points";
    interpret("Or a bend cotised azure");
    ASSERT_EQ(finished_groups(), 1);
    EXPECT_EQ(blazon_coat.groups[0].tincture, 3) << "closed by look-ahead in azure";
    EXPECT_EQ(blazon.cotise_tincture, 3);
    // The cotises lie beside the bend, outside it: azure on the gold field
    // away from the bend's own band.
    EXPECT_EQ(shield(140, 120), 1) << "the bend";
    interpret("Or a bend azure double cotised gules");
    EXPECT_EQ(blazon.cotise_tincture, 2);
    int red = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 280; ++x) red += shield(x, y) == 4;
    EXPECT_GT(red, 500) << "double cotises in gules";
}

TEST_F(Pipeline, RunawayBlazonsStayInTheirTables) {
    // Many groups, more than the table holds: the extra ones are dropped.
    std::string text = "Or";
    for (int i = 0; i < 15; ++i) text += " a lion gules";
    interpret(text);
    EXPECT_LE(finished_groups(), MAX_GROUPS);
    EXPECT_LE(blazon.group_index, MAX_GROUPS - 1);
    interpret("Or as many as many as many lions");
    interpret("Or like like like");
    interpret("Or on on on on");
    EXPECT_EQ(blazon.coat_drawn, 1);
}

} // namespace
