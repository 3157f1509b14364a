// The normalization as a whole: rewrites that feed one another, the order of
// longer and shorter forms, the tincture slots, and a line that would grow
// past its buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "interpreter/model.h"
#include "interpreter/normalize.h"

namespace {

constexpr size_t RECORD_LINE_SIZE = 200;

class Normalize : public ::testing::Test {
  protected:
    void SetUp() override { blazon = blazon_model{}; }
    // Normalizes text in a record-sized buffer, with the plain tincture
    // mentions given, as the pipeline's first pass would leave them.
    std::string run(const char* text, std::initializer_list<int> mentions = {}) {
        blazon = blazon_model{};
        for (int t : mentions) add_tincture_mention(t);
        char line[RECORD_LINE_SIZE];
        std::strncpy(line, text, sizeof line - 1);
        line[sizeof line - 1] = '\0';
        normalize_blazon(line, sizeof line);
        return line;
    }
};

TEST_F(Normalize, RewritesInOrder) {
    struct row {
        const char* text;
        const char* expected;
    };
    const row rows[] = {
        {"Smith Gules, a bar or", "Smith Gules, a bars or"},
        {"Smith Gules, a bar", "Smith Gules, a bar"}, // no blank behind: not a " bar "
        {"Smith Vert, a hart", "Smith Vert, a buck"},
        {"Smith three heronhawks", "Smith three falcons"}, // 65 then 86
        {"Smith three fleurs de lys or", "Smith three fleur de lis or"},
        {"Smith a fesse gules", "Smith a fess gules"},
        {"Smith two fesses", "Smith two fesss"}, // inside words too
        {"Smith Quarterly or and gules", "Smith gyronny of four or and gules"},
        {"Smith three stars", "Smith three mullets"},
        {"Smith three foxes", "Smith three fox"},
        {"Smith a palet or", "Smith a pallets or"}, // 3 then 75
        {"Smith a pallet or", "Smith a pallets or"},
        {"Smith a Bugle-horn", "Smith a  horn"}, // hyphen gone, then a blank
        {"Smith a BUGLE", "Smith a  "},
        {"Smith Argent goutte d'eau", "Smith Argent goutte argent"}, // 2 then 9
        {"Smith bars gemelle", "Smith bars gamel"},
        {"Smith bars gemel", "Smith bars gamel"},
        {"Smith bars gamels", "Smith bars gamel"},
        {"Smith two dishes", "Smith two roundel"}, // not "roundeles"
        {"Smith a dish", "Smith a roundel"},
        {"Smith two wreathes", "Smith two chaplet"},
        {"Smith a dancettee fess", "Smith a dancetty fess"},
        {"Smith a hawks lure", "Smith a lure"},
        {"Smith a catsamountain", "Smith a cats"},
        {"Smith crossescrosslet", "Smith crosscrosslets"},
        {"Smith Sable, a stag, a reindeer, a roebuck", "Smith Sable, a buck, a buck, a buck"},
        {"Smith a saltier countercharged", "Smith a saltire counterchanged"},
        {"Smith Azure, upon a chief", "Smith Azure, on a chief"},
    };
    for (const row& r : rows) EXPECT_EQ(run(r.text), r.expected) << r.text;
}

TEST_F(Normalize, TinctureSlotsNameTheTincturesInTextOrder) {
    struct row {
        const char* text;
        std::initializer_list<int> mentions;
        const char* expected;
    };
    const row rows[] = {
        {"Smith Azure, a bend of the field", {3}, "Smith Azure, a bend Azure"},
        {"Smith Azure, a bend of the first", {3}, "Smith Azure, a bend Azure"},
        {"Smith Or, a fess gules, three roundels of the second",
         {0, 2},
         "Smith Or, a fess gules, three roundels Gules"},
        {"Smith Or, a fess gules, a chief sable, a mullet of the third",
         {0, 2, 4},
         "Smith Or, a fess gules, a chief sable, a mullet Sable"},
        {"Smith a bend of the second", {}, "Smith a bend Or"}, // no tincture named
        // A family name spelled as a tincture fills slot 1.
        {"Argent Gules, a bend of the first", {1, 2}, "Argent Gules, a bend Argent"},
        {"Smith Ermine, a chief of the FIELD", {8}, "Smith Ermine, a chief Ermine"},
        {"Smith Counterchanged, a bend of the field",
         {7},
         "Smith Counterchanged, a bend Counterchanged"},
    };
    for (const row& r : rows) EXPECT_EQ(run(r.text, r.mentions), r.expected) << r.text;
}

TEST_F(Normalize, ALineThatWouldOutgrowItsBufferStaysInIt) {
    // Eighteen "quarterly" grow by 6 each: far more than the record's 200
    // bytes hold. A fesse at the end still becomes a fess.
    std::string text = "Smith";
    while (text.size() + 10 < RECORD_LINE_SIZE - 7) text += " quarterly";
    text += " fesse";
    ASSERT_LT(text.size(), RECORD_LINE_SIZE);

    char guarded[RECORD_LINE_SIZE + 64];
    std::memset(guarded, '#', sizeof guarded);
    std::strcpy(guarded, text.c_str());
    blazon = blazon_model{};
    normalize_blazon(guarded, RECORD_LINE_SIZE);

    std::string out = guarded;
    EXPECT_LT(out.size(), RECORD_LINE_SIZE);
    for (size_t i = RECORD_LINE_SIZE; i < sizeof guarded; ++i)
        ASSERT_EQ(guarded[i], '#') << "written past the buffer at " << i;
    EXPECT_EQ(out.substr(0, 21), "Smith gyronny of four");
    EXPECT_NE(out.find("quarterly"), std::string::npos) << "the rewrites that fit are made";
    EXPECT_EQ(out.substr(out.size() - 5), " fess") << "later rewrites still run";
}

} // namespace
