// The painting the coat lists, against what the painter does with it. The
// interpreter notes what painting an ordinary or cotises leaves behind (the
// group's tincture, the cotises still to draw) without painting; these
// tests paint each such turn and hold the two to each other, for every
// ordinary, number of pieces and of cotises.
#include <string>

#include "drawing/paint.h"
#include "fixture.h"

namespace {

struct painted_state {
    int tincture, cotise_count, cotise_line;
};

// Starts group 0 with tinctures and cotises that tell apart every value
// painting can leave.
void start_group(int type, int pieces, int cotises) {
    blazon_coat = coat{};
    blazon.group_index = 0;
    blazon.group_tincture[0] = TINCTURE_PURPURE;
    blazon.group_label_points[0] = 3;
    blazon.field_colour_1 = TINCTURE_OR;
    blazon.field_colour_2 = TINCTURE_GULES;
    blazon.piece_count = int16_t(pieces);
    blazon.cotise_count = int16_t(cotises);
    blazon.cotise_tincture = TINCTURE_AZURE;
    blazon.cotise_line = LINE_ENGRAILED;
    blazon.ordinary_type = int16_t(type);
}

painted_state noted() {
    return {blazon.group_tincture[0], blazon.cotise_count, blazon.cotise_line};
}

painted_state painted() {
    EXPECT_EQ(blazon_coat.paint_count, 1);
    paint_turn(blazon_coat.paints[0]);
    return {ega.now.tincture, ega.now.cotise_count, ega.now.cotise_line};
}

TEST_F(Pipeline, WhatPaintingLeavesIsNotedAsThePainterLeavesIt) {
    for (int type = 0; type < ORDINARY_COUNT; ++type)
        for (int pieces : {0, 4, 7, 8})
            for (int cotises : {0, 1, 2}) {
                std::string where = "type " + std::to_string(type) + ", " + std::to_string(pieces) +
                                    " pieces, " + std::to_string(cotises) + " cotises";
                start_group(type, pieces, cotises);
                paint_ordinary();
                painted_state n = noted(), p = painted();
                EXPECT_EQ(n.tincture, p.tincture) << where << ": the ordinary's tincture";
                EXPECT_EQ(n.cotise_count, p.cotise_count) << where;
                EXPECT_EQ(n.cotise_line, p.cotise_line) << where;

                start_group(type, pieces, cotises);
                paint_cotises();
                n = noted(), p = painted();
                EXPECT_EQ(n.tincture, p.tincture) << where << ": after cotises";
                EXPECT_EQ(n.cotise_count, p.cotise_count) << where << ": after cotises";
                EXPECT_EQ(n.cotise_line, p.cotise_line) << where << ": after cotises";
            }
}

} // namespace
