// Constructions of real blazons whose words are all known: each word goes to
// its group, and no group is drawn as the stand-by picture for want of a
// name or for a name glued from two charges.
#include <string>
#include <vector>

#include "coat/coat.h"
#include "fixture.h"
#include "interpreter/text.h"

namespace {

std::string tincture_of(int code) {
    return code >= 0 && code < TINCTURE_COUNT ? tincture_names[code] : std::to_string(code);
}

// Every group the coat records but an empty one (which draws nothing: "of
// the last" ends the run with one), "; " between them, as the grammar left it:
// its name (or "-" for none) and variant, kind, count, tincture, and what it
// lies on, in or between, and its cotises.
std::string groups_read() {
    std::string said;
    for (int i = 0; i < blazon_coat.group_count && i < COAT_MAX_GROUPS; ++i) {
        const coat_group& f = blazon_coat.groups[i];
        if (!f.name[0] && f.count == 0) continue;
        if (!said.empty()) said.append("; ");
        said.append(f.name[0] ? f.name : "-");
        if (f.variant[0]) said.append(".").append(f.variant);
        if (f.kind == GROUP_ORDINARY) said.append(" ordinary");
        said.append(" ").append(std::to_string(f.count));
        said.append(" ").append(tincture_of(f.tincture));
        if (f.on) said.append(" on");
        if (f.in) said.append(" in ").append(std::to_string(f.location));
        if (f.between) said.append(" between");
        if (f.cotise_count)
            said.append(" cotised ")
                .append(std::to_string(f.cotise_count))
                .append(" ")
                .append(tincture_of(f.cotise_tincture));
    }
    return said;
}

// The names the stand-by picture was drawn for, "(none)" when it was not.
std::string stand_by_names() {
    std::string names;
    for (int i = 0; i < blazon_coat.paint_count; ++i) {
        const coat_paint& p = blazon_coat.paints[i];
        if (p.op != PAINT_CHARGE || !p.stand_by) continue;
        if (!names.empty()) names.append(",");
        names.append(p.wanted[0] ? p.wanted : "-");
    }
    return names.empty() ? "(none)" : names;
}

struct grammar_row {
    const char* blazon;
    const char* groups;
};

void expect_rows(const grammar_row* rows, size_t n, bool (*interpret)(const char*)) {
    for (size_t i = 0; i < n; ++i) {
        ASSERT_TRUE(interpret(rows[i].blazon)) << rows[i].blazon;
        EXPECT_EQ(groups_read(), rows[i].groups) << rows[i].blazon;
        EXPECT_EQ(stand_by_names(), "(none)") << rows[i].blazon;
        EXPECT_EQ(pipeline.not_understood_count, 0) << rows[i].blazon;
    }
}

} // namespace

class Grammar2 : public Pipeline {
  protected:
    static bool read(const char* blazon) { return interpret(blazon) == 0; }
    template <size_t N> static void check(const grammar_row (&rows)[N]) {
        expect_rows(rows, N, &read);
    }
    // The shield's pixels as drawn last.
    static std::vector<int> shield_drawn() {
        std::vector<int> pixels;
        for (int y = 0; y < SHIELD.shield_height; ++y)
            for (int x = 0; x < SHIELD.shield_width; ++x) pixels.push_back(shield(x, y));
        return pixels;
    }
};

// The number before "cotises" counts them: it opened an empty group of two
// charges that was drawn as the stand-by.
TEST_F(Grammar2, CountedCotisesGoBesideTheOrdinary) {
    const grammar_row rows[] = {
        {"Arg. on a bend betw. two cotises sa. three eagles displ. or",
         "bend ordinary 1 Sable on cotised 1 Sable; eagles.1 3 Or"},
        {"Sa. a bend erm. betw. two cotises arg. and six martlets or",
         "bend ordinary 1 Ermine cotised 1 Argent; martlets 6 Or between"},
        {"Or on a bend betw. four cotises gu. three escallops arg.",
         "bend ordinary 1 Gules on cotised 2 Gules; escallops 3 Argent"},
        {"Gu. a fess betw. two cotises or", "fess ordinary 1 Or cotised 1 Or"},
    };
    check(rows);
}

// "In the dexter chief", "in the centre chief point": the position still
// opens with "the" and a side or the centre before it. The chief was read as
// a charge and glued to the charge that followed ("chieflion").
TEST_F(Grammar2, PositionsWithTheArticleAndAPoint) {
    const grammar_row rows[] = {
        {"Gyronny of four gu. and erm. an eagle displ. or in the dexter chief a lion pass. arg.",
         "eagle.1 1 Or; lion.2 1 Argent in 16"},
        {"Arg. a cross sa. in the dexter chief a mullet or",
         "cross ordinary 1 Sable; mullet 1 Or in 16"},
        {"Or a lion ramp. gu. in the sinister chief a mullet az.",
         "lion.1 1 Gules; mullet 1 Azure in 16"},
        {"Gu. on a chev. arg. three mullets or in the dexter chief point a lion pass. or",
         "chevron ordinary 1 Argent on; mullets 3 Or; lion.2 1 Or in 16"},
        // The side is the new group's, not the bendlets'; a cross after
        // "in sinister chief" is the charge, not a position.
        {"Arg. two bendlets and in the sinister chief point a cross crosslet sa.",
         "bendlet ordinary 2 Sable; cross.1 1 Sable in 16"},
        {"Or in sinister chief a cross crosslet sa.", "cross.1 1 Sable in 16"},
        {"Arg. a cross engr. or in the dexter chief a six pointed mullet arg.",
         "cross ordinary 1 Or; mullet6 1 Argent in 16"},
        {"Az. a lion ramp. and in chief three mullets arg. in the centre chief point a mullet "
         "of the last",
         "lion.1 1 Argent; mullets 3 Argent in 16; mullet 1 Argent in 16"},
    };
    check(rows);
}

// An ordinary waiting for its tincture is complete when a position opens
// charges of its own: the fess was placed in chief as a charge picture.
TEST_F(Grammar2, AnOrdinaryBeforeChargesInAPosition) {
    const grammar_row rows[] = {
        {"Arg. a fess dancetty in chief a martlet betw. two crescents gu.",
         "fess ordinary 1 Gules; martlet 1 Gules in 16; crescents 2 Gules between"},
        {"Sa. a fess in chief two mullets arg.", "fess ordinary 1 Argent; mullets 2 Argent in 16"},
        // A charge's own position stays its own, and "in the base" with no
        // charges after it is where the piles meet.
        {"Or a sword in pale az.", "sword 1 Azure in 3"},
        {"Sa. three piles meeting in the base arg.", "pilesbase ordinary 3 Argent"},
    };
    check(rows);
}

// A semé waiting for its tincture ends where the next charge opens; both
// take the tincture that follows. The lion's name was glued onto the
// crosslets' ("crosletlion").
TEST_F(Grammar2, ASemeEndsWhereTheNextChargeOpens) {
    const grammar_row rows[] = {
        {"Arg. crusily a lion ramp. tail forked gu.", "croslet 0 Gules; lion.1 1 Gules"},
        {"Az. crusily fitchy and a lion salient or", "croslet.5 0 Or; lion.6 1 Or"},
        {"Arg. billetty a lion ramp. az.", "billet 0 Azure; lion.1 1 Azure"},
        {"Az. semy of fleurs-de-lis a lion ramp. or", "fleurdelis 0 Or; lion.1 1 Or"},
        {"Az. semy of mullets or a lion arg.", "mullets 0 Or; lion 1 Argent"},
        // A number after "of" counts no charge of its own: the fretty is of eight.
        {"Vert semy of fleurs-de-lis and fretty of eight or a chief erm.",
         "fleurdelis 0 Or; chief ordinary 1 Ermine"},
    };
    check(rows);
}

// The side, the possessive and the qualifying word of a charge: "a sinister
// hand" is a hand, "a griffin's wing" a wing, "church bells" bells, and an
// eagle's wings are how the eagle is drawn. Each made a name glued from two
// charges that found no picture.
TEST_F(Grammar2, OneChargeNamedByTwoWords) {
    const grammar_row rows[] = {
        {"Gu. a sinister hand couped in pale arg.", "hand 1 Argent in 3"},
        {"Az. a lion pass. guard. or in chief three sinister hands arg.",
         "lion.23 1 Or; hands 3 Argent in 16"},
        {"Or a griffin's wing gu.", "wing 1 Gules"},
        {"Or an eagle's wing gu.", "wing 1 Gules"},
        {"Gu. four swan's wings erect arg.", "wing 4 Argent"},
        {"Arg. three buck's horns in fess sa.", "antlers 3 Sable in 0"}, // borne alone: the antlers
        {"Sa. three church bells arg.", "bells 3 Argent"},
        {"Arg. three lozenge buckles in bend gu.", "buckles 3 Gules in 1"},
        {"Sa. an eagle displ. wings inverted arg.", "eagle.1 1 Argent"},
        {"Arg. an eagle wings displ. sa. betw. three crescents gu.",
         "eagle.1 1 Sable; crescents 3 Gules between"},
        // Compounds that name their own pictures stay as they are.
        {"Or two wings conjoined gu.", "wingc 1 Gules"},
    };
    check(rows);
}

// Turning and descriptor words of the book, read with the groups they give.
TEST_F(Grammar2, TurningAndDescriptorWords) {
    const grammar_row rows[] = {
        {"Az. nine six-pointed mullets or", "mullet6 9 Or"},
        {"Chequy arg. and gu. on a chief az. two sixpointed pierced mullets of the first",
         "chief ordinary 1 Azure on; mullet6 2 Argent"},
        {"Or a demi-lion gu.", "dlion 1 Gules"},
        {"Or three demi-lions ramp. az.", "dlions.1 3 Azure"},
        {"Az. a cross sarcelly or", "cross ordinary 1 Or"},
        {"Gu. a dexter hand fessways arg.", "hand.4 1 Argent"},
        {"Or a leopard's head jessant-de-lis gu.", "leopards.hd 1 Gules"},
        {"Az. a swan wings expanded arg.", "swan 1 Argent"},
        {"Sa. a chev. or betw. three swans wings elevated arg.",
         "chevron ordinary 1 Or; wing 3 Argent between"},
        {"Or two wings conjoined and expanded sa.", "wingc 1 Sable"},
        {"Arg. a cross moline saltirewise sa.", "cross.3 1 Sable"},
        {"Sa. three pairs of keys arg.", "keys 3 Argent"},
    };
    check(rows);
}

// A word of turning or position the picture already shows draws nothing of
// its own: the shield is the one drawn without it.
TEST_F(Grammar2, TurningWordsTheDrawingAlreadyShows) {
    struct row {
        const char* with_word;
        const char* without;
    };
    const row rows[] = {
        {"Sable a sword palewise argent", "Sable a sword argent"},
        {"Gules a sword paleways argent", "Gules a sword argent"},
        {"Argent three swords bendways sable", "Argent three swords bendwise sable"},
        {"Azure a cross sarcelly or", "Azure a cross voided or"},
        {"Or a lion rampant gules on a chief of augmentation azure three mullets or",
         "Or a lion rampant gules on a chief azure three mullets or"},
    };
    for (const row& r : rows) {
        interpret(r.without);
        ASSERT_EQ(stand_by_names(), "(none)") << r.without;
        std::vector<int> plain = shield_drawn();
        interpret(r.with_word);
        EXPECT_EQ(pipeline.not_understood_count, 0) << r.with_word;
        EXPECT_TRUE(shield_drawn() == plain) << r.with_word;
    }
}

// "Of the first", "of the field" name the tincture the blazon named first
// however it was written: an abbreviated tincture was not counted, and the
// reference fell to the next one written out, or to Or.
TEST_F(Grammar2, ReferencesToTincturesWrittenInShorthand) {
    const grammar_row rows[] = {
        {"Arg. on a fess sa. three pheons of the field",
         "fess ordinary 1 Sable on; pheons 3 Argent"},
        {"Az. on a bend or three mullets of the first", "bend ordinary 1 Or on; mullets 3 Azure"},
        {"Gu. a chev. arg. betw. three roses of the second",
         "chevron ordinary 1 Argent; roses 3 Argent between"},
    };
    check(rows);
    // The family name is never read as a tincture in shorthand.
    interpret("Or on a bend az. three mullets of the first", "Sa");
    EXPECT_EQ(groups_read(), "bend ordinary 1 Azure on; mullets 3 Or");
}

// "Fretty of six" on the field: the number opened a group of six charges of
// no name.
TEST_F(Grammar2, AFieldFrettyOfANumber) {
    const grammar_row rows[] = {
        {"Arg. fretty of six sa. a chief gu.", "chief ordinary 1 Gules"},
        {"Erm. fretty of eight az.", ""},
    };
    check(rows);
    interpret("Arg. fretty of six sa. a chief gu.");
    EXPECT_EQ(blazon_coat.field.fretty, TINCTURE_SABLE);
}

// A charge or an ordinary of pieces keeps its name and its first tincture;
// the pieces' word and number opened a group of their own with no name.
TEST_F(Grammar2, AChargeOfPieces) {
    const grammar_row rows[] = {
        {"Arg. a cross gyronny of four engr. sa. and gu.", "cross ordinary 1 Sable"},
        {"Az. a cross engr. betw. four martlets or on a chief gyronny of four arg. and erm. two "
         "roses gu.",
         "cross ordinary 1 Or; martlets 4 Or between; chief ordinary 1 Argent on; roses 2 Gules"},
        {"Erm. a fess bendy of ten or and az.", "fess ordinary 1 Or"},
        {"Sa. a lion ramp. barry of eight arg. and gu.", "lion.1 1 Argent"},
    };
    check(rows);
}

// A label's points as the book writes them, and the crescent named by its
// horns alone.
TEST_F(Grammar2, LabelPointsAndCrescentsAsTheBookWritesThem) {
    const grammar_row rows[] = {
        {"Arg. three chevrons and a label of as many points gu.",
         "chevrons 3 Gules; label ordinary 1 Gules"},
        {"Or three torteaux a label of five az.", "torteaux 3 Gules; label ordinary 1 Azure"},
        {"Gu. an increscent or", "crescent.2 1 Or"},
        {"Az. a decrescent arg.", "crescent.3 1 Argent"},
    };
    check(rows);
    struct points_row {
        const char* blazon;
        int points;
    };
    const points_row points[] = {
        {"Arg. three chevrons and a label of as many points gu.", 3},
        {"Or three torteaux a label of five az.", 5},
        {"Or a label of four points az.", 4},
        {"Or a label az.", 3},
    };
    for (const points_row& r : points) {
        interpret(r.blazon);
        int found = -1;
        for (int i = 0; i < blazon_coat.group_count && i < COAT_MAX_GROUPS; ++i)
            if (std::string(blazon_coat.groups[i].name) == "label")
                found = blazon_coat.groups[i].label_points;
        EXPECT_EQ(found, r.points) << r.blazon;
    }
}

// A pre-descriptor after its charge, and a part of the charge named as a
// charge: the name was the letter alone ("t") or glued ("keysbows").
TEST_F(Grammar2, WordsAfterTheChargeTheyDescribe) {
    const grammar_row rows[] = {
        {"Gu. a chev. or betw. three eagles displ. twoheaded erm.",
         "chevron ordinary 1 Or; teagles.1 3 Ermine between"},
        {"Arg. a chev. betw. three cross tau sa.",
         "chevron ordinary 1 Sable; tcross 3 Sable between"},
        {"Arg. a tau cross sa.", "tcross 1 Sable"},
        {"Az. an eagle with two heads displ. sa.", "teagle.1 1 Sable"},
        {"Arg. a chev. az. betw. three eagles displ. with two heads gu.",
         "chevron ordinary 1 Azure; teagles.1 3 Gules between"},
        {"Gu. two keys in bend sinister addorsed and conjoined in the bows or", "keys 2 Or in 2"},
    };
    check(rows);
}
