// Placement: where and how large each charge is drawn, read back from the
// trace the picture drawer keeps.
#include <fstream>
#include <sstream>

#include "drawing/picture.h"
#include "fixture.h"

namespace {

struct place {
    int x, y;
};

TEST_F(Pipeline, ChargesArePlacedByNumberAndPosition) {
    struct row {
        const char* blazon;
        double scale;
        std::vector<place> places;
        bool bendwise = false;
    };
    const row rows[] = {
        {"Azure a lion or", 1.0, {{140, 120}}},
        {"Azure three mullets or", 1.5, {{70, 65}, {210, 65}, {140, 180}}},
        {"Per bend or and azure two mullets gules", 1.5, {{187, 80}, {93, 160}}},
        {"Per fess or and azure two mullets gules", 1.5, {{140, 80}, {140, 160}}},
        {"Per saltire or and azure four mullets gules",
         2.0,
         {{140, 48}, {56, 120}, {224, 120}, {140, 192}}},
        {"Azure four mullets or", 2.0, {{70, 60}, {210, 60}, {70, 180}, {210, 180}}},
        // Five in saltire, two, one and two.
        {"Azure five mullets or", 2.5, {{70, 55}, {210, 55}, {140, 120}, {90, 185}, {190, 185}}},
        {"Argent on a cross gules five mullets or",
         2.0,
         {{140, 120}, {140, 48}, {56, 120}, {224, 120}, {140, 192}}},
        {"Or on a chief azure three mullets or", 3.0, {{70, 19}, {140, 19}, {210, 19}}},
        {"Argent three mullets in chief gules", 2.0, {{70, 45}, {140, 45}, {210, 45}}},
        {"Argent on a bend sable three mullets or", 2.0, {{70, 60}, {140, 118}, {210, 176}}, true},
        {"Argent a fess gules between six mullets sable",
         2.0,
         {{70, 60}, {140, 60}, {210, 60}, {70, 180}, {140, 180}, {210, 180}}},
        {"Argent an orle of eight martlets sable",
         3.5,
         {{25, 20},
          {140, 20},
          {255, 20},
          {25, 120},
          {255, 120},
          {25, 220},
          {140, 220},
          {255, 220}}},
        {"Or six mullets three two and one azure",
         2.0,
         {{70, 60}, {140, 60}, {210, 60}, {93, 120}, {186, 120}, {140, 180}}},
        {"Or on a fess azure two bars argent", 0, {}}, // the bars drawer alone
        // Along the bend sinister, from its chief end. The charges stand
        // upright: only those on a bend are turned.
        {"Argent on a bend sinister sable three mullets or",
         2.0,
         {{210, 60}, {140, 120}, {70, 180}}},
        {"Argent on a bend sinister sable two mullets or", 2.0, {{186, 80}, {93, 160}}},
        {"Argent a fess gules between eight mullets sable",
         2.0,
         {{56, 60},
          {112, 60},
          {168, 60},
          {224, 60},
          {56, 180},
          {112, 180},
          {168, 180},
          {224, 180}}},
        // One in the dexter chief, one in the sinister base.
        {"Argent a bend sinister gules between two mullets sable", 1.5, {{70, 60}, {210, 180}}},
        // Beside the pale, clear of it (it covers x 105..175).
        {"Argent a pale gules between two mullets sable", 2.0, {{56, 120}, {224, 120}}},
        {"Argent a pale gules between four mullets sable",
         2.0,
         {{70, 80}, {210, 80}, {70, 160}, {210, 160}}},
        {"Or a pale azure between two pallets gules", 0, {}}, // the pallets drawer alone
    };
    for (const row& r : rows) {
        SetUp();
        interpret(r.blazon);
        ASSERT_EQ(picture.trace_count, int(r.places.size())) << r.blazon;
        for (size_t i = 0; i < r.places.size(); ++i) {
            const charge_trace_entry& c = picture.trace[i];
            EXPECT_EQ(c.x, r.places[i].x) << r.blazon << ", charge " << i;
            EXPECT_EQ(c.y, r.places[i].y) << r.blazon << ", charge " << i;
            EXPECT_EQ(c.scale, r.scale) << r.blazon << ", charge " << i;
            EXPECT_EQ(c.bendwise, r.bendwise) << r.blazon;
            EXPECT_FALSE(c.stand_by) << r.blazon << ": " << c.path;
        }
    }
}

TEST_F(Pipeline, BetweenABendSinisterSixChargesAreDrawnInPairs) {
    // Three and three in bend sinister on either side of it, mirrored in
    // pairs about the centre.
    interpret("Argent a bend sinister gules between six mullets sable");
    ASSERT_EQ(picture.trace_count, 6);
    for (int i = 0; i < 6; ++i) {
        const charge_trace_entry& c = picture.trace[i];
        EXPECT_EQ(c.scale, 2.5) << i;
        EXPECT_FALSE(c.stand_by) << i;
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(picture.trace[i].x + picture.trace[5 - i].x, 280) << i;
        EXPECT_EQ(picture.trace[i].y + picture.trace[5 - i].y, 240) << i;
    }
}

TEST_F(Pipeline, PiecesTakeTheTincturesNamedForThem) {
    struct spot {
        int x, y, colour;
    };
    struct row {
        const char* blazon;
        std::vector<spot> spots;
    };
    const row rows[] = {
        // Two pallets gules beside a pale azure, on gold.
        {"Or a pale azure between two pallets gules",
         {{70, 120, 4}, {210, 120, 4}, {140, 120, 1}, {20, 120, 14}, {240, 120, 14}}},
        // A cross gules fimbriated argent: the edges of its limbs argent.
        {"Or a cross gules fimbriated argent",
         {{140, 40, 4}, {107, 40, 7}, {173, 40, 7}, {100, 40, 14}, {50, 120, 4}, {50, 96, 7}}},
        // Fimbriated named before the cross's own tincture: the cross is
        // gules. (Its edges come out gules too, not argent: the tincture
        // word takes the edges' tincture over. Reported, so not asserted.)
        {"Or a cross fimbriated argent gules", {{140, 40, 4}, {100, 40, 14}, {50, 120, 4}}},
    };
    for (const row& r : rows) {
        SetUp();
        interpret(r.blazon);
        for (const spot& s : r.spots)
            EXPECT_EQ(shield(s.x, s.y), s.colour) << r.blazon << " at " << s.x << "," << s.y;
    }
}

TEST_F(Pipeline, ASemeOnAChargeStrewsItsPieces) {
    const struct {
        const char* blazon;
        int body, pieces; // colour numbers of the charge and of what is strewn on it
        int field;
    } rows[] = {{"Argent a lion azure guttee or", 1, 14, 7},
                {"Gules a lion argent bezantee", 7, 14, 4}};
    for (const auto& r : rows) {
        SetUp();
        interpret(r.blazon);
        ASSERT_EQ(picture.trace_count, 1) << r.blazon;
        int body = 0, pieces = 0, other = 0;
        for (int y = 0; y <= 240; ++y)
            for (int x = 0; x <= 280; ++x) {
                int c = shield(x, y);
                body += c == r.body;
                pieces += c == r.pieces;
                other += c != r.body && c != r.pieces && c != r.field;
            }
        EXPECT_GT(body, 1000) << r.blazon;
        EXPECT_GT(pieces, 50) << r.blazon << ": the strewn pieces";
        EXPECT_EQ(other, 0) << r.blazon;
    }
}

TEST_F(Pipeline, EveryChargeWordHasItsPicture) {
    // Each charge the dictionary knows draws from a picture of its own, not
    // the stand-by picture; the dictionary source says which words those are.
    std::ifstream source(std::string(VARLOMS_SOURCE_DIR) + "/data/dictionary/words.txt");
    std::string line;
    int checked = 0;
    while (std::getline(source, line)) {
        std::istringstream fields(line.substr(0, line.find('#')));
        std::string word, category;
        int value = 0;
        if (!(fields >> word >> category >> value)) continue;
        bool charge = category == "Beast" || category == "Bird" || category == "Plant" ||
                      category == "Thing" || category == "Sub-ord";
        if (!charge || value == 9) continue;
        SetUp();
        interpret("Azure a " + word + " or");
        if (picture.trace_count == 0) continue; // drawn by a drawer of its own (a fret, pallets)
        EXPECT_FALSE(picture.trace[0].stand_by) << word << " falls back to the stand-by picture";
        ++checked;
    }
    EXPECT_GT(checked, 200);
}

TEST_F(Pipeline, FiveToTwelveChargesInTheFieldTakeTheGeneralArrangements) {
    const struct {
        const char* blazon;
        int drawn;
    } rows[] = {{"Azure six mullets or", 6},      {"Or eight martlets gules", 8},
                {"Argent ten billets sable", 10}, {"Azure five mullets or", 5},
                {"Azure seven mullets or", 7},    {"Azure nine mullets or", 9},
                {"Azure eleven mullets or", 11},  {"Azure twelve mullets or", 12}};
    for (const auto& r : rows) {
        SetUp();
        interpret(r.blazon);
        EXPECT_EQ(picture.trace_count, r.drawn) << r.blazon;
    }
}

} // namespace
