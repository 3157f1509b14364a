// Placement faults a sixth sample of real blazons showed: a canton's charge
// followed by a tincture's words, charges about two bars or two chevrons,
// charges of two kinds about a bend; judged on the charges drawn and on the
// screen's pixels.
#include <cmath>
#include <string>
#include <vector>

#include "charged_pipeline.h"
#include "drawn.h"
#include "vector/layout.h"

namespace {

// A charge on a canton whose tincture is named by reference ("as the
// first", "of the last") left an empty group placed on the canton, whose
// cell was shared among none: the interpreter stopped on a division by
// zero. Each draws, its canton charge within the canton.
TEST_F(Drawn, ACantonsChargeTincturedByReferenceDraws) {
    for (const char* blazon : {
             "Arg. two chev. gu. on a canton of the second a chaplet as the first.",
             "Az. a lion ramp, per fess or and arg. on a canton of the last a sword pomelled gold "
             "surmounted of a spear of the last.",
             "Arg. a saltire az. a canton sa. charged with three swords arg. pomelled and hilted "
             "or "
             "in pile pointed downwards.",
         }) {
        ASSERT_TRUE(draw(blazon)) << blazon;
        bool on_canton = false;
        for (int i = 0; i < blazon_coat.charge_count; ++i) {
            const coat_charge& c = blazon_coat.charges[i];
            on_canton = on_canton || (c.x <= 70 && c.y <= 60);
        }
        EXPECT_TRUE(on_canton) << blazon;
    }
}

} // namespace
