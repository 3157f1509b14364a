// The words of real blazons read in the fourth round: the beasts and charges
// of the corpus drawn by pictures of their own, each picture the one its
// attitude names.
#include <string>

#include "fixture.h"
#include "groups_said.h"
#include "pictures_drawn.h"

namespace {

// The pipeline's fixture with the check of a row: nothing left not
// understood, the groups as said, and the pictures named.
class CorpusPictures : public Pipeline {
  protected:
    static void expect_read_fully(const read_row& r) {
        interpret(r.blazon);
        EXPECT_EQ(noted_words(false), "") << r.blazon;
        EXPECT_EQ(groups_said(), r.groups) << r.blazon;
        EXPECT_EQ(pictures(), r.pictures) << r.blazon;
    }
};

} // namespace

TEST_F(CorpusPictures, CorpusBeastsAreDrawnInTheirAttitudes) {
    const read_row rows[] = {
        // A goat in its attitudes is the whole beast; its head stays the head.
        {"Arg. three goats ramp. sa.", "goats.1 3 Sable", "goat.1"},
        {"Arg. two goats pass. purp.", "goats.2 2 Purpure", "goat.2"},
        {"Sa. a goat arg.", "goat 1 Argent", "goat.blz"},
        {"Arg. a chev. betw. three goat's heads erased sa.",
         "chevron 1 Sable; goats.hd 3 Sable between", "goat.hd"},
        {"Gu. a tiger pass. or", "tiger.2 1 Or", "tiger.2"},
        {"Arg. three tigers statant sa.", "tigers.5 3 Sable", "tiger.5"},
        {"Az. an antelope salient or", "antelope.6 1 Or", "antelope.6"},
        {"Or a demi antelope ramp. gu.", "dantelope.1 1 Gules", "dantelop.1"},
    };
    for (const read_row& r : rows) expect_read_fully(r);
}

TEST_F(CorpusPictures, CorpusChargesAreDrawnByPicturesOfTheirOwn) {
    const read_row rows[] = {
        // A fountain proper is blue; the steps are the cross calvary's own.
        {"Sa. a bend or betw. six fountains ppr.", "bend 1 Or; fountains 6 Azure between",
         "fountain.blz"},
        {"Arg. a cross calvary on three degrees gu.", "calvary 1 Gules", "calvary.blz"},
        {"Az. a cross calvary or.", "calvary 1 Or", "calvary.blz"},
        {"Gu. a cross on three steps arg.", "calvary 1 Argent", "calvary.blz"},
        {"Az. a chev. betw. three fetterlocks or", "chevron 1 Or; fetterlocks 3 Or between",
         "fetterlo.blz"},
        {"Az. three hanks of cotton arg.", "hanks 3 Argent", "hank.blz"},
        {"Arg. three gillyflowers ppr.", "gillyflowers 3 Gules", "gillyflo.blz"},
        {"Or three gilliflowers slipped gu.", "gilliflowers 3 Gules", "gilliflo.blz"},
        {"Or three clubs ppr.", "clubs 3 20", "club.blz"},
        {"Arg. three beehives vert.", "beehives 3 Vert", "beehive.blz"},
        {"Az. three baskets or.", "baskets 3 Or", "basket.blz"},
        {"Sa. three peacocks close arg.", "peacocks.0 3 Argent", "peacock.0"},
        {"Gu. a chev. betw. three pomegranates or.", "chevron 1 Or; pomegranates 3 Or between",
         "pomegran.blz"},
        {"Az. a chev. betw. three woolpacks or.", "chevron 1 Or; woolpacks 3 Or between",
         "woolpack.blz"},
        {"Erm. on a chev. gu. three door-staples or", "chevron 1 Gules; staples 3 Or",
         "staple.blz"},
        {"Arg. a chev. gu. betw. three whelks sa.", "chevron 1 Gules; whelks 3 Sable between",
         "whelk.blz"},
        {"Az. three lizards or.", "lizards 3 Or", "lizard.blz"},
        {"Gu. a chev. arg. betw. three fireballs ppr.", "chevron 1 Argent; fireballs 3 -1 between",
         "fireball.blz"},
        {"Or a column gu.", "column 1 Gules", "column.blz"},
        {"Arg. three shuttles sa.", "shuttles 3 Sable", "shuttle.blz"},
        {"Arg. three horse-barnacles sa.", "horsebarnacles 3 Sable", "horsebar.blz"},
        {"Arg. a fess betw. three hedgehogs sa.", "fess 1 Sable; hedgehogs 3 Sable between",
         "hedgehog.blz"},
        {"Arg. a chev. betw. three pairs of compasses sa.",
         "chevron 1 Sable; compasses 3 Sable between", "compasse.blz"},
        {"Gu. a knife arg. haft or.", "knife 1 Argent", "knife.blz"},
        {"Or three candlesticks sa.", "candlesticks 3 Sable", "candlest.blz"},
        {"Arg. three saddles sa.", "saddles 3 Sable", "saddle.blz"},
        {"Sa. a chev. erm. betw. three maiden's heads ppr.",
         "chevron 1 Ermine; maidenheads 3 Argent between", "maidenhe.blz"},
        {"Vert a sceptre or", "sceptre 1 Or", "sceptre.blz"},
        {"Arg. a chev. gu. betw. three fleams sa.", "chevron 1 Gules; fleams 3 Sable between",
         "fleam.blz"},
        {"Arg. three battering-rams az.", "batteringrams 3 Azure", "batterin.blz"},
        {"Arg. a chev. betw. three chisels sa.", "chevron 1 Sable; chisels 3 Sable between",
         "chisel.blz"},
        {"Gu. a chev. betw. three spheres or", "chevron 1 Or; spheres 3 Or between", "sphere.blz"},
        {"Arg. three harrows sa.", "harrows 3 Sable", "harrow.blz"},
        {"Gu. a dovecot arg.", "dovecot 1 Argent", "dovecot.blz"},
        {"Sa. a bend arg. betw. three columbines of the second.",
         "bend 1 Argent; columbines 3 Argent between", "columbin.blz"},
        {"Or two bars dancetty sa. surmounted by the fasces in pale ppr.",
         "bars 2 Sable; fasces 1 20 in 3", "fasce.blz"},
        // Birds, beasts and fishes by their kinds: the plurals are the kind's plural.
        {"Arg. a chev. betw. three partridges sa.", "chevron 1 Sable; birds 3 Sable between",
         "bird.blz"},
        {"Or three toads sa.", "frogs 3 Sable", "frog.blz"},
        {"Arg. two dirks in saltire gu.", "daggers 2 Gules in 6", "dagger.blz"},
        {"Arg. a woodman ppr.", "man 1 Argent", "man.blz"},
        {"Arg. an elm tree vert", "tree 1 Vert", "tree.blz"},
        // Words the book joins with a hyphen.
        {"Or three 6-foils gu.", "sexfoils 3 Gules", "sexfoil.blz"},
        {"Arg. three oak-leaves vert", "leaves 3 Vert", "leave.blz"},
        {"Arg. three demi-griffins sa.", "dgriffins 3 Sable", "dgriffin.blz"},
        {"Or three rye-stalks vert", "grainears 3 Vert", "grainear.blz"},
        {"Az. two barbels hauriant arg.", "fishes.1 2 Argent", "fishe.1"},
        {"Arg. a chev. betw. three trouts naiant sa.", "chevron 1 Sable; fishes.2 3 Sable between",
         "fishe.blz"},
        {"Az. a chev. engr. betw. three salmons arg.", "chevron 1 Argent; fishes 3 Argent between",
         "fishe.blz"},
    };
    for (const read_row& r : rows) expect_read_fully(r);
}

// A group whose attitude has no picture of its own is drawn, every charge of
// it, from the picture found for its first: the vector side draws each
// charge by the file it names, and drew the second and third as the stand-by.
TEST_F(CorpusPictures, EveryChargeOfAGroupNamesThePictureFoundForTheFirst) {
    const read_row rows[] = {
        {"Arg. three otters sejant guardant sa.", "otters.43 3 Sable", "otter.4"},
        {"Arg. three trouts naiant sa.", "fishes.2 3 Sable", "fishe.blz"},
        {"Arg. three lions ramp. gu.", "lions.1 3 Gules", "lion.1"},
    };
    for (const read_row& r : rows) {
        expect_read_fully(r);
        for (int i = 0; i < blazon_coat.paint_count; ++i) {
            const coat_paint& p = blazon_coat.paints[i];
            EXPECT_FALSE(p.op == PAINT_CHARGE && p.stand_by) << r.blazon;
        }
    }
}

// Details the picture cannot show: every word read, and the coat drawn as
// the same blazon without them.
TEST_F(CorpusPictures, CorpusDetailsAreReadAndDrawNothing) {
    struct row {
        const char* with;
        const char* without;
    } rows[] = {
        {"Sa. an antelope salient arg. attired tufted and maned or.",
         "Sa. an antelope salient arg."},
        {"Arg. a boar pass. gu. armed and bristled or", "Arg. a boar pass. gu."},
        {"Arg. a fess gu. betw. three axes az. hafted sa.", "Arg. a fess gu. betw. three axes az."},
        {"Gu. a chev. betw. three stirrups leathered or.", "Gu. a chev. betw. three stirrups or."},
        {"Gu. a chev. betw. three helmets arg. plumed", "Gu. a chev. betw. three helmets arg."},
        {"Gu. a falcon hooded or", "Gu. a falcon or"},
        {"Gu. a swan wings expansed arg.", "Gu. a swan arg."},
        {"Az. a lion ramp. guard. or incensed", "Az. a lion ramp. guard. or"},
        {"Gu. a wolf preyant arg.", "Gu. a wolf arg."},
    };
    for (const row& r : rows) {
        interpret(r.without);
        std::string groups = groups_said(), drawn = pictures();
        interpret(r.with);
        EXPECT_EQ(noted_words(false), "") << r.with;
        EXPECT_EQ(groups_said(), groups) << r.with;
        EXPECT_EQ(pictures(), drawn) << r.with;
    }
}
