// Faults a second random sample of real blazons showed, as printed
// (abbreviated): an ordinary named on a chief, charges on a bend and on a
// pale, charges between a cross with no number or an odd one, a cross on a
// cross ("another"), a charge held between two beasts, and a crown the
// beast is gorged with. Judged from the pixels and the charges drawn.
#include <cstring>

#include "drawn.h"

namespace {

struct spot {
    int x, y, colour;
};

// A colour in a region: one that must not show there (what was drawn
// wrongly), or one that must.
struct region {
    int colour, x0, y0, x1, y1;
};

// The charges of the trace whose picture path holds `part`.
int drawn_pictures(const char* part) {
    int n = 0;
    for (int i = 0; i < picture.trace_count; ++i)
        n += std::strstr(picture.trace[i].path, part) != nullptr;
    return n;
}

TEST_F(Drawn, SecondSampleDrawsEachChargeWhereItLies) {
    const struct {
        const char* blazon;
        std::vector<spot> spots;
        std::vector<region> absents;
        const char* picture; // the charge picture drawn, "" for none to check
        int pictures;        // how many of it
        std::vector<region> shows = {};
    } rows[] = {
        // An ordinary named after "on a chief" is a charge on the chief.
        {"Erm. three bars wavy sa. on a chief gu. a saltire or.",
         {{140, 19, OR}, {20, 10, GULES}},
         {{OR, 0, 50, 279, 239}},
         "saltire",
         1},
        // Five on a bend: along it, each on the bend.
        {"Arg. on a bend gu. five lozenges or.",
         {{30, 30, GULES}, {250, 220, GULES}},
         {{OR, 0, 120, 100, 239}, {OR, 180, 0, 279, 120}},
         "lozenge",
         5},
        // Many on a pale: smaller, each apart from the next (the pale
        // shows between them all down its middle).
        {"Az, on a pale arg. eight billets sa.",
         {{140, 13, ARGENT},
          {140, 40, ARGENT},
          {140, 66, ARGENT},
          {140, 93, ARGENT},
          {140, 120, ARGENT},
          {140, 146, ARGENT},
          {140, 173, ARGENT},
          {140, 200, ARGENT},
          {140, 26, SABLE},
          {140, 213, SABLE}},
         {},
         "billet",
         8},
        // Charges conjoined in pale still touch: drawn at their full size.
        {"Gu. seven annulets conjoined in pale arg.",
         {{140, 45, ARGENT}, {140, 75, ARGENT}, {140, 195, ARGENT}},
         {},
         "annulet",
         7},
        // Between a cross: one in each angle, the chief's first; with no
        // number, four.
        {"Arg. a cross moline sa. betw. three mullets az. a bordure gu.",
         {{56, 48, AZURE}, {224, 48, AZURE}, {56, 192, AZURE}, {224, 192, ARGENT}},
         {},
         "mullet",
         3},
        {"Sa. a cross betw. billets arg.",
         {{56, 48, ARGENT}, {224, 48, ARGENT}, {56, 192, ARGENT}, {224, 192, ARGENT}},
         {},
         "billet",
         4},
        // "Another": the ordinary before again on it, narrower, as long
        // as the first or, humetty, short of its ends.
        {"Arg. on a cross az. another of the first.",
         {{140, 120, ARGENT}, {140, 20, ARGENT}, {20, 120, ARGENT}, {112, 20, AZURE}},
         {},
         "cros",
         0},
        {"Sa. on a cross flory betw. four escallops arg. another cross humetty of the first a "
         "canton erm.",
         {{140, 120, SABLE}, {140, 200, SABLE}, {140, 228, ARGENT}, {258, 120, ARGENT}},
         {},
         "cros",
         0},
        // Elsewhere "another" is another family's version: nothing drawn.
        {"Gu. three bars erm. (another or).", {}, {{OR, 0, 0, 279, 239}}, "", 0},
        {"Arg. three bars gu. in chief a crescent sa. charged with another or.",
         {},
         {},
         "crescent",
         2},
        // A charge held between two beasts, in the middle, upright; of the
        // field's tincture, it is seen by its sable outline.
        {"Arg. two lions combatant gu. supporting a sword arg. hilt and pomel or.",
         {{140, 120, ARGENT}},
         {{SABLE, 0, 0, 125, 150}, {SABLE, 155, 0, 279, 150}},
         "sword",
         1,
         {{SABLE, 125, 40, 155, 230}}},
        // A crown the beast wears is drawn round its neck, not over the field.
        {"Az. a lion ramp. arg. gorged with an antique crown or.",
         {},
         {{OR, 0, 130, 279, 239}},
         "lion",
         1,
         {{OR, 110, 80, 160, 115}}},
    };
    for (const auto& r : rows) {
        SetUp();
        interpret(r.blazon);
        for (const spot& s : r.spots)
            EXPECT_EQ(shield(s.x, s.y), s.colour) << r.blazon << " at " << s.x << "," << s.y;
        for (const region& a : r.absents)
            EXPECT_EQ(share(a.colour, a.x0, a.y0, a.x1, a.y1), 0.0)
                << r.blazon << ": colour " << a.colour << " in " << a.x0 << "," << a.y0 << ".."
                << a.x1 << "," << a.y1;
        for (const region& a : r.shows)
            EXPECT_GT(share(a.colour, a.x0, a.y0, a.x1, a.y1), 0.02)
                << r.blazon << ": no colour " << a.colour << " in " << a.x0 << "," << a.y0 << ".."
                << a.x1 << "," << a.y1;
        if (*r.picture) { EXPECT_EQ(drawn_pictures(r.picture), r.pictures) << r.blazon; }
        EXPECT_TRUE(no_stand_by()) << r.blazon;
    }
}

} // namespace
