// The words of real blazons read in the third round: the mark of text the
// book could not read named as not understood, and the charges and
// descriptors of the corpus read as the pieces they are.
#include <string>

#include "fixture.h"
#include "groups_said.h"
#include "interpreter/marshal.h"
#include "interpreter/text.h"

namespace {

// A blazon of the corpus and the groups it gives, every word understood.
struct read_row {
    const char* blazon;
    const char* groups;
};

// The pipeline's fixture with the check of a row: nothing left not
// understood, the groups as said, and no charge drawn as the stand-by.
class CorpusReading : public Pipeline {
  protected:
    static void expect_read_fully(const read_row& r) {
        interpret(r.blazon);
        EXPECT_EQ(noted_words(false), "") << r.blazon;
        EXPECT_EQ(groups_said(), r.groups) << r.blazon;
        for (int i = 0; i < blazon_coat.paint_count; ++i)
            EXPECT_FALSE(blazon_coat.paints[i].op == PAINT_CHARGE && blazon_coat.paints[i].stand_by)
                << r.blazon << " drew the stand-by";
    }
};

} // namespace

TEST(IllegibleMark, StandsApartAsOneWord) {
    struct row {
        const char* text;
        const char* marked;
    } rows[] = {
        {"a fess .... betw. three ....", "a fess .... betw. three ...."},
        {"two bars nebuly.... a chief", "two bars nebuly .... a chief"},
        {"a lion ......tail forked", "a lion .... tail forked"},
        {"a fess betw. three roses...", "a fess betw. three roses..."}, // three stops: punctuation
    };
    for (const row& r : rows) {
        char text[64];
        std::snprintf(text, sizeof text, "%s", r.text);
        mark_illegible(text, sizeof text);
        EXPECT_STREQ(text, r.marked) << r.text;
    }
    char ellipsis[32] = "a lion \xE2\x80\xA6 or";
    spell_out_ellipsis(ellipsis, sizeof ellipsis);
    EXPECT_STREQ(ellipsis, "a lion .... or");
    char full[10] = "ab.....cd"; // no room for the blanks: left as it stands
    mark_illegible(full, sizeof full);
    EXPECT_STREQ(full, "ab.....cd");
}

TEST_F(Pipeline, TextTheBookCouldNotReadIsNamedNotUnderstood) {
    struct row {
        const char* blazon;
        const char* noted;
        const char* groups;
    } rows[] = {
        {"Arg. a fess .... gu.", "....", "fess 1 Gules"},
        {"Gu. a lion ramp. .... tail forked or", "....", "lion.1 1 Or"},
        {"Arg. two bars nebuly.... az.", "....", "bars 2 Azure"},
        {"Arg. a chev. ..... betw. three roses gu.", "....",
         "chevron 1 Gules; roses 3 Gules between"},
        {"Arg. a fess gu. betw. three roses az.", "", "fess 1 Gules; roses 3 Azure between"},
    };
    for (const row& r : rows) {
        interpret(r.blazon);
        EXPECT_EQ(noted_words(false), r.noted) << r.blazon;
        EXPECT_EQ(groups_said(), r.groups) << r.blazon;
    }
}

TEST_F(CorpusReading, CorpusDescriptorsAreReadAndTheChargeDrawnAsWithout) {
    const read_row rows[] = {
        // Accepted, drawing nothing of their own: the charge as without them.
        {"Or three dexter hands apaumy gu.", "hands 3 Gules"},
        {"Az. a sun in splendour or", "sun 1 Or"},
        {"Az. a tilting spear in bend or", "spear 1 Or in 1"},
        {"Arg. a hunting horn sa. stringed gu.", "horn 1 Sable"},
        {"Az. a lion ramp. arg. gorged with an eastern coronet or",
         "lion.1 1 Argent; coronet 1 Or"},
        {"Gu. a ship with three masts or", "ship 1 Or"},
        {"Arg. a lion ramp. betw. four crescents in square or",
         "lion.1 1 Or; crescents 4 Or between"},
        // Turning words and attitudes spelt the book's way.
        {"Az. in chief an arrow barways or", "arrow.4 1 Or in 16"},
        {"Arg. three dolphins haurient sa.", "dolphins.1 3 Sable"},
        {"Gu. two lions counterpassant or", "lions.2 2 Or"},
        {"Arg. a castle betw. two lions ramp. comb. gu.",
         "castle 1 Gules; lions.1 2 Gules between"},
        {"Arg. three conies current az.", "coneys.0 3 Azure"},
        {"Arg. a horse enraged sa.", "horse.6 1 Sable"},
        {"Arg. a boar pass. sa. tusked or", "boar.2 1 Sable"},
        // The older names of the lines.
        {"Or the field replenished with estoiles az. a lion ramp. gu.",
         "estoiles 0 Azure; lion.1 1 Gules"},
        {"Arg. a fess battelly gu.", "fess 1 Gules"},
        {"Arg. a bend raguled sa.", "bend 1 Sable"},
        // The broad arrow is the pheon.
        {"Gu. three broad arrows arg.", "pheons 3 Argent"},
    };
    for (const read_row& r : rows) expect_read_fully(r);
}

TEST_F(CorpusReading, CorpusChargesAreDrawnByTheirOwnOrTheirKindsPicture) {
    const read_row rows[] = {
        // Pictures of their own.
        {"Arg. three ears of wheat sa.", "grainears 3 Sable"},
        {"Arg. on a bend az. six ears of rye or", "bend 1 Azure; grainears 6 Or"},
        {"Gu. three sheaves of arrows arg.", "arrowsheaves 3 Argent"},
        {"Gu. three bundles of as many arrows or", "arrowsheaves 3 Or"},
        {"Arg. a bend engr. betw. two spur-rowels gu.", "bend 1 Gules; spurrowels 2 Gules between"},
        {"Arg. a chev. betw. three pots sa.", "chevron 1 Sable; pots 3 Sable between"},
        {"Erm. a cross-bow bent in pale gu.", "crossbow 1 Gules in 3"},
        {"Or three pickaxes sa.", "pickaxes 3 Sable"},
        {"Arg. a bordure or over all an escarbuncle sa.", "bordure 1 Or; escarbuncle 1 Sable"},
        {"Or a shakefork sa.", "shakefork 1 Sable"},
        {"Az. a chev. betw. three inkmolines or", "chevron 1 Or; inkmolines 3 Or between"},
        {"Gu. an eagle displ. betw. three lilies arg.",
         "eagle.1 1 Argent; lilies 3 Argent between"},
        {"Sa. on a chev. betw. three otters statant arg. a crescent gu.",
         "chevron 1 Argent; otters.5 3 Argent between; crescent 1 Gules"},
        {"Az. a chev. betw. three stirrups with leathers or",
         "chevron 1 Or; stirrups 3 Or between"},
        // Drawn as the picture of their kind.
        {"Arg. a chev. betw. three shovellers sa.", "chevron 1 Sable; ducks 3 Sable between"},
        {"Az. three lapwings arg.", "birds 3 Argent"},
        {"Arg. a paschal lamb pass. or.", "ram.2 1 Or"},
        {"Gu. three boy's heads couped arg.", "mans.hd 3 Argent"},
        {"Sa. three nags pass. arg.", "horses.2 3 Argent"},
        // Roundels of the tincture named after them, drops of their liquid.
        {"Arg. three roundels gu.", "roundels 3 Gules"},
        {"Or, a fess gules, three roundels of the second", "fess 1 Gules; roundels 3 Gules"},
        {"Arg. five gouttes de sang", "gouttes 5 Gules"},
        {"Arg. a chev. gu. betw. three gouttes-de-poix",
         "chevron 1 Gules; gouttes 3 Sable between"},
        // The baton in bend is the bendlet; batons borne are truncheons.
        {"Gu. a lion ramp. or a baton in bend erm.", "lion.1 1 Or; bendlet 1 Ermine"},
        {"Az. two batons in saltire or", "staves 2 Or in 6"},
        // The book's names and spellings for pieces drawn under another name.
        {"Arg. three pastoral staves sa.", "crosiers 3 Sable"},
        {"Or a fir tree vert", "pine 1 Vert"},
        {"Arg. a chev. betw. three men's heads sa.", "chevron 1 Sable; mans.hd 3 Sable between"},
        {"Arg. a cross bottony gu.", "cross.7 1 Gules"},
        {"Arg. three bunches of grapes ppr.", "grapes 3 -1"},
        {"Or three olive sprigs vert", "branches 3 Vert"},
        {"Or a lion ramp. gu. debruised by a ribbon sa.", "lion.1 1 Gules; bendlet 1 Sable"},
        {"Arg. three pikes naiant in pale gu.", "fishes.2 3 Gules in 3"},
        {"Gu. a lion ramp. sa. gorged with a collar az.", "lion.1 1 Sable; ring 1 Azure"},
        {"Arg. two darts gu.", "arrows 2 Gules"},
        {"Or a morion gu.", "helmet 1 Gules"},
        {"Arg. a cross patriarchal gu.", "cross.0 1 Gules"},
        {"Arg. three pails sa.", "pails 3 Sable"},
        {"Gu. an escu. betw. three passion nails or", "escutcheon 1 Or; nails 3 Or between"},
        {"Arg. three padlocks sa.", "padlocks 3 Sable"},
        {"Arg. a chev. betw. three pine cones vert", "chevron 1 Vert; pineapples 3 Vert between"},
        {"Gu. three coots arg.", "birds 3 Argent"},
        {"Arg. three deers courant gu.", "bucks.0 3 Gules"},
        {"Or two birdbolts in saltire gu.", "arrows 2 Gules in 6"},
        {"Arg. three flagons gu.", "ewers 3 Gules"},
        {"Or a demi-eagle displ. sa.", "deagle.1 1 Sable"},
        {"Gu. a bordure az. charged with eight roses as the field",
         "bordure 1 Azure; roses 8 Gules"},
        {"Sa. three calves arg.", "cows 3 Argent"},
        {"Arg. a chev. betw. three pilgrim's staves sa.",
         "chevron 1 Sable; staves 3 Sable between"},
        {"Arg. an escallop betw. two fleurs-delis sa.",
         "escallop 1 Sable; fleurdelis 2 Sable between"},
    };
    for (const read_row& r : rows) expect_read_fully(r);
}

TEST_F(Pipeline, ACoatQuarteringAnotherIsQuarterlyOfTheTwo) {
    struct row {
        const char* blazon;
        const char* quarters; // the first group of each quarter, "|" between
    } rows[] = {
        {"Gu. a fret or quartering erm. a chev. gu.", "fret|chevron|chevron|fret"},
        {"Az. three fleurs-de-lis or quartering gu. three lions pass. guard. in pale or",
         "fleurdelis|lions.23|lions.23|fleurdelis"},
        // No second coat: one coat, its last word not understood.
        {"Arg. two bendlets sa. quartering", ""},
        {"Gu. three fleurs-de-lis or quartering the last.", ""},
        {"Sa. two goats statant or. A quartering granted to the family", ""},
    };
    for (const row& r : rows) {
        interpret(r.blazon);
        std::string quarters;
        if (blazon_coat.marshalled)
            for (int i = 0; i < blazon_marshal.part_count; ++i) {
                const coat& arms = blazon_marshal.parts[i].arms;
                if (i) quarters += '|';
                quarters += arms.group_count ? arms.groups[0].name : "";
                if (arms.group_count && arms.groups[0].variant[0])
                    quarters += std::string(".") + arms.groups[0].variant;
            }
        EXPECT_EQ(quarters, r.quarters) << r.blazon;
    }
}
