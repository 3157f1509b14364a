// The coat model: blazons against the coat the interpreter describes. The
// field, every group as the grammar decided it, and every charge with the
// place and scale placement gave it, in painting order: what before could be
// checked only through the pixels.
#include <string>
#include <vector>

#include "fixture.h"

namespace {

TEST_F(Pipeline, FieldsAreDescribed) {
    struct row {
        const char* blazon;
        coat_field_kind kind;
        int tincture, colour_1, colour_2, division;
        bool sinister;
        int line, pieces, fretty;
    };
    const int N = TINCTURE_NONE, P = LINE_PLAIN;
    const row rows[] = {
        {"Azure a bend or", FIELD_TINCTURE, TINCTURE_AZURE, 0, 0, ORDINARY_NONE, false, P, 8, N},
        {"Ermine a chief gules", FIELD_TINCTURE, TINCTURE_ERMINE, 0, 0, ORDINARY_NONE, false, P, 8,
         N},
        // A semé: the ground's and the strewn pieces' colour numbers.
        {"Azure guttee or", FIELD_TINCTURE, TINCTURE_GUTTEE, 1, 62, ORDINARY_NONE, false, P, 8, N},
        {"Sable fretty argent", FIELD_TINCTURE, TINCTURE_SABLE, 0, 0, ORDINARY_NONE, false, P, 8,
         TINCTURE_ARGENT},
        {"Chequy argent and sable a fess gules", FIELD_TINCTURE, TINCTURE_CHEQUY, 1, 4,
         ORDINARY_NONE, false, P, 8, N},
        {"Per pale indented argent and gules", FIELD_DIVIDED, N, 1, 2, ORDINARY_PALE, false,
         LINE_INDENTED, 8, N},
        {"Per bend sinister wavy or and gules", FIELD_DIVIDED, N, 0, 2, ORDINARY_BEND, true,
         LINE_WAVY, 8, N},
        // Quarterly is read as gyronny of four.
        {"Quarterly or and gules", FIELD_PIECES, N, 0, 2, ORDINARY_GYRONNY, false, P, 4, N},
        {"Barry of six or and azure", FIELD_PIECES, N, 0, 3, ORDINARY_BARRY, false, P, 6, N},
        {"Paly wavy of four argent and vert", FIELD_PIECES, N, 1, 5, ORDINARY_PALY, false,
         LINE_WAVY, 4, N},
        // A field the parser rejects is not described.
        {"Per blue and or", FIELD_UNREAD, N, 0, 0, ORDINARY_NONE, false, P, 8, N},
    };
    for (const row& r : rows) {
        SetUp();
        interpret(r.blazon);
        const coat_field& f = blazon_coat.field;
        EXPECT_EQ(f.kind, r.kind) << r.blazon;
        if (f.kind == FIELD_UNREAD) continue;
        EXPECT_EQ(f.tincture, r.tincture) << r.blazon;
        EXPECT_EQ(f.colour_1, r.colour_1) << r.blazon;
        EXPECT_EQ(f.colour_2, r.colour_2) << r.blazon;
        EXPECT_EQ(f.division, r.division) << r.blazon;
        EXPECT_EQ(f.sinister, r.sinister) << r.blazon;
        EXPECT_EQ(f.line, r.line) << r.blazon;
        EXPECT_EQ(f.piece_count, r.pieces) << r.blazon;
        EXPECT_EQ(f.fretty, r.fretty) << r.blazon;
    }
}

TEST_F(Pipeline, GroupsAreDescribedAsTheGrammarDecided) {
    struct group {
        coat_group_kind kind;
        int ordinary, count, tincture, line, variant, cotises, cotise_tincture;
    };
    struct row {
        const char* blazon;
        std::vector<group> groups;
    };
    const int N = ORDINARY_NONE, P = LINE_PLAIN, V = VARIANT_PLAIN;
    const row rows[] = {
        {"Argent a bend engrailed sable",
         {{GROUP_ORDINARY, ORDINARY_BEND, 1, TINCTURE_SABLE, LINE_ENGRAILED, V, 0, -1}}},
        {"Or a cross voided gules",
         {{GROUP_ORDINARY, ORDINARY_CROSS, 1, TINCTURE_GULES, P, VARIANT_VOIDED, 0, -1}}},
        {"Or a cross fimbriated argent gules",
         {{GROUP_ORDINARY, ORDINARY_CROSS, 1, TINCTURE_GULES, P, VARIANT_FIMBRIATED, 0, -1}}},
        {"Or a chevron gules cotised azure",
         {{GROUP_ORDINARY, ORDINARY_CHEVRON, 1, TINCTURE_GULES, P, V, 1, TINCTURE_AZURE}}},
        {"Argent a label of three points gules",
         {{GROUP_ORDINARY, ORDINARY_LABEL, 1, TINCTURE_GULES, P, V, 0, -1}}},
        {"Gules a fess counterchanged",
         {{GROUP_ORDINARY, ORDINARY_FESS, 1, TINCTURE_COUNTERCHANGED, P, V, 0, -1}}},
        // Several chevrons are charges, drawn from pictures.
        {"Argent three chevrons gules", {{GROUP_CHARGE, N, 3, TINCTURE_GULES, P, V, 0, -1}}},
        {"Or three bezants", {{GROUP_ROUNDEL, N, 3, TINCTURE_OR, P, V, 0, -1}}},
        {"Argent on a fess gules between three mullets sable two mullets or",
         {{GROUP_ORDINARY, ORDINARY_FESS, 1, TINCTURE_GULES, P, V, 0, -1},
          {GROUP_CHARGE, N, 3, TINCTURE_SABLE, P, V, 0, -1},
          {GROUP_CHARGE, N, 2, TINCTURE_OR, P, V, 0, -1}}},
    };
    for (const row& r : rows) {
        SetUp();
        interpret(r.blazon);
        ASSERT_EQ(blazon_coat.group_count, int(r.groups.size())) << r.blazon;
        for (size_t i = 0; i < r.groups.size(); ++i) {
            const coat_group& g = blazon_coat.groups[i];
            const group& e = r.groups[i];
            std::string where = std::string(r.blazon) + ", group " + std::to_string(i);
            EXPECT_TRUE(g.finished) << where;
            EXPECT_EQ(g.kind, e.kind) << where;
            EXPECT_EQ(g.ordinary, e.ordinary) << where;
            EXPECT_EQ(g.count, e.count) << where;
            EXPECT_EQ(g.tincture, e.tincture) << where;
            EXPECT_EQ(g.line, e.line) << where;
            EXPECT_EQ(g.variant_kind, e.variant) << where;
            EXPECT_EQ(g.cotise_count, e.cotises) << where;
            if (e.cotises) { EXPECT_EQ(g.cotise_tincture, e.cotise_tincture) << where; }
        }
    }
    // The relations: on the fess, and between it.
    interpret("Argent on a fess gules between three mullets sable two mullets or");
    EXPECT_TRUE(blazon_coat.groups[0].on);
    EXPECT_TRUE(blazon_coat.groups[1].between);
    interpret("Argent a fess gules in chief three mullets sable");
    EXPECT_TRUE(blazon_coat.groups[1].in);
    EXPECT_EQ(blazon_coat.groups[1].location, ORDINARY_CHIEF);
}

TEST_F(Pipeline, ChargesAreDescribedWithTheirPlaces) {
    struct charge {
        int group, x, y;
        double scale;
        bool mirrored, bendwise;
    };
    struct row {
        const char* blazon;
        std::vector<charge> charges;
    };
    const row rows[] = {
        {"Azure a lion or", {{0, 140, 120, 1.0, false, false}}},
        // Three charges on a field per bend follow the division, the two in
        // the sinister chief half in bend, apart.
        {"Per bend or and azure three mullets gules",
         {{0, 159, 44, 1.5, false, false},
          {0, 222, 103, 1.5, false, false},
          {0, 93, 160, 1.5, false, false}}},
        // Along a bend, turned to lie on it.
        {"Or on a bend azure three mullets argent",
         {{1, 70, 60, 2.0, false, true},
          {1, 140, 118, 2.0, false, true},
          {1, 210, 176, 2.0, false, true}}},
        // Two charges on a field per fess, one in each half.
        {"Per fess or and azure two mullets gules",
         {{0, 140, 80, 1.5, false, false}, {0, 140, 160, 1.5, false, false}}},
        // Around the fess, then on it.
        {"Argent on a fess gules between three mullets sable two mullets or",
         {{1, 70, 60, 2.0, false, false},
          {1, 210, 60, 2.0, false, false},
          {1, 140, 180, 2.0, false, false},
          {2, 93, 120, 2.0, false, false},
          {2, 186, 120, 2.0, false, false}}},
        // A row arrangement places its charges before its group is finished.
        {"Or six mullets three two and one azure",
         {{0, 70, 60, 2.0, false, false},
          {0, 140, 60, 2.0, false, false},
          {0, 210, 60, 2.0, false, false},
          {0, 93, 120, 2.0, false, false},
          {0, 186, 120, 2.0, false, false},
          {0, 140, 180, 2.0, false, false}}},
        // Five in saltire: two, one and two.
        {"Azure five mullets or",
         {{0, 70, 55, 2.5, false, false},
          {0, 210, 55, 2.5, false, false},
          {0, 140, 120, 2.5, false, false},
          {0, 90, 185, 2.5, false, false},
          {0, 190, 185, 2.5, false, false}}},
    };
    for (const row& r : rows) {
        SetUp();
        interpret(r.blazon);
        ASSERT_EQ(blazon_coat.charge_count, int(r.charges.size())) << r.blazon;
        for (size_t i = 0; i < r.charges.size(); ++i) {
            const coat_charge& c = blazon_coat.charges[i];
            const charge& e = r.charges[i];
            std::string where = std::string(r.blazon) + ", charge " + std::to_string(i);
            EXPECT_EQ(c.group, e.group) << where;
            EXPECT_EQ(c.x, e.x) << where;
            EXPECT_EQ(c.y, e.y) << where;
            EXPECT_DOUBLE_EQ(c.scale, e.scale) << where;
            EXPECT_EQ(c.mirrored, e.mirrored) << where;
            EXPECT_EQ(c.bendwise, e.bendwise) << where;
            EXPECT_LT(c.group, blazon_coat.group_count) << where << ": its group is described";
        }
    }
}

TEST_F(Pipeline, CounterchangingNamesTheTwoTinctures) {
    interpret("Per pale argent and gules a fess counterchanged");
    EXPECT_TRUE(blazon_coat.countercharged);
    EXPECT_EQ(blazon_coat.first_tincture, TINCTURE_ARGENT);
    EXPECT_EQ(blazon_coat.second_tincture, TINCTURE_GULES);
    interpret("Azure a bend or");
    EXPECT_FALSE(blazon_coat.countercharged);
}

TEST_F(Pipeline, ChargesPastTheTableAreDroppedFromTheCoat) {
    // An orle of many charges, several times over: the coat keeps its 64.
    std::string text = "Or";
    for (int i = 0; i < 9; ++i) text += " an orle of eight martlets sable";
    interpret(text);
    EXPECT_LE(blazon_coat.charge_count, COAT_MAX_CHARGES);
    EXPECT_LE(blazon_coat.group_count, COAT_MAX_GROUPS);
}

} // namespace
