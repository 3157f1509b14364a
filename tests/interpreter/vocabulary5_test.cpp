// The words of real blazons read in the fifth round: phrases of the book read
// as the words they mean, details read and drawing nothing, and the charges
// drawn by pictures of their own.
#include <string>

#include "fixture.h"
#include "groups_said.h"
#include "pictures_drawn.h"

namespace {

// A blazon as the book writes it and the same blazon in the words the
// program read before: both must draw alike, every word understood.
struct same_row {
    const char* book;
    const char* plain;
};

class CorpusWords : public Pipeline {
  protected:
    static void expect_drawn_as(const same_row& r) {
        interpret(r.plain);
        std::string groups = groups_said(), drawn = pictures();
        interpret(r.book);
        EXPECT_EQ(noted_words(false), "") << r.book;
        EXPECT_EQ(groups_said(), groups) << r.book;
        EXPECT_EQ(pictures(), drawn) << r.book;
    }
};

} // namespace

// The book's phrases for words the program reads: a beast at full speed runs,
// over the whole is over all, a foil numbered with a blank is the foil.
TEST_F(CorpusWords, PhrasesOfTheBookReadAsTheWordsTheyMean) {
    const same_row rows[] = {
        {"Az. a fess betw. three horses in full speed arg.",
         "Az. a fess betw. three horses courant arg."},
        {"Gu. a wolf at full speed arg.", "Gu. a wolf courant arg."},
        {"Quarterly gu. and or over the whole a lion pass. arg.",
         "Quarterly gu. and or over all a lion pass. arg."},
        {"Sa. two bars erm. in chief three 5 foils pierced arg.",
         "Sa. two bars erm. in chief three cinquefoils pierced arg."},
        {"Arg. a chev. gu. betw. three 3 foils slipped vert.",
         "Arg. a chev. gu. betw. three trefoils slipped vert."},
        {"Az. three stags statant or a slipped 3 foil arg.",
         "Az. three stags statant or a slipped trefoil arg."},
        {"Per chev. az. and gu. two harts counter trippant or",
         "Per chev. az. and gu. two harts counterpassant or"},
        {"Az. two bars counter embattled erm.", "Az. two bars counterembattled erm."},
        // Other names for charges drawn by a picture of the same thing.
        {"Gu. on a bend arg. three shovelers sa.", "Gu. on a bend arg. three ducks sa."},
        {"Erm. three increscents gu.", "Erm. three crescents increscent gu."},
        {"Per chev. gu. and or three gem-rings counterchanged.",
         "Per chev. gu. and or three rings counterchanged."},
        {"Arg. a bend betw. three gadflies volant sa.", "Arg. a bend betw. three flies volant sa."},
        {"Sa. a cross betw. four gadbees or.", "Sa. a cross betw. four flies or."},
        {"Az. three fermails or.", "Az. three buckles or."},
        {"Gu. three reaping-hooks arg.", "Gu. three sickles arg."},
        {"Arg. on a fess az. three primroses of the field.",
         "Arg. on a fess az. three quatrefoils of the field."},
        {"Gu. a chev. arg. betw. three rests or.", "Gu. a chev. arg. betw. three clarions or."},
        {"Az. three frasiers arg.", "Az. three cinquefoils arg."},
        {"Arg. a fess indented az. in chief three fleurs delis gu.",
         "Arg. a fess indented az. in chief three fleurs-de-lis gu."},
        {"Az. three cotton hanks or.", "Az. three hanks or."},
        {"Arg. a chev. betw. three steel caps sa.", "Arg. a chev. betw. three helmets sa."},
        {"Arg. a cross betw. four flames of fire gu.", "Arg. a cross betw. four flames gu."},
        {"Sa. a fess betw. three whelk shells arg.", "Sa. a fess betw. three whelks arg."},
        {"Or three passion-nails within an orle gu.", "Or three nails within an orle gu."},
        {"Gu. three turrets or.", "Gu. three towers or."},
        {"Gu. a demi-horse arg.", "Gu. a demi horse arg."},
        {"Sa. a goshawk arg. belled or.", "Sa. a hawk arg. belled or."},
        {"Arg. a sixteen-pointed estoile gu.", "Arg. a estoile gu."},
        {"Arg. on a chief erm. a tower triple turretted sa.",
         "Arg. on a chief erm. a tower triple towered sa."},
        {"Or two barbels countersalient purp.", "Or two barbels salient purp."},
        {"Or on a pile az. betw. two cock pheasants endorsed purp.",
         "Or on a pile az. betw. two pheasants endorsed purp."},
        {"Per pale or and arg. an eagle displ. perched on a ragged staff sa.",
         "Per pale or and arg. an eagle displ. perched on a staff sa."},
        {"Az. a pelican in piety or the nest vert.", "Az. a pelican in piety or."},
        {"Az. a dolphin arg. fins gu. and tail or", "Az. a dolphin arg."},
        {"Az. an eagle displ. or wings spread", "Az. an eagle displ. or wings expanded"},
        {"Sa. a chev. betw. three legs couped at the knee arg.",
         "Sa. a chev. betw. three legs arg."},
        {"Arg. on a fess betw. three bay leaves vert a rose or.",
         "Arg. on a fess betw. three leaves vert a rose or."},
        // A moor's head is the man's head, and black when proper.
        {"Or a blackamoor's head couped sa.", "Or a man's head couped sa."},
        {"Az. on a chief or three blackamoor's heads ppr.",
         "Az. on a chief or three man's heads sa."},
        {"Az. three boar's heads erased within a bordure or entoyre of crescents gu.",
         "Az. three boar's heads erased within a bordure or charged with crescents gu."},
        {"Arg. a three masted ship under sail ppr.", "Arg. a ship under sail ppr."},
        {"Az. an eagle rising wings overt or", "Az. an eagle rising wings expanded or"},
        // An ordinary masculy of one tincture is its mascles conjoined along it.
        {"Arg. a bend masculy gu.", "Arg. a bend of five mascles gu."},
        // "like the field" names the field's tincture, as "as the field" does.
        {"Gu. on a cross arg. five mullets of the first a chief as the second charged with three "
         "escallops like the field.",
         "Gu. on a cross arg. five mullets of the first a chief as the second charged with three "
         "escallops gu."},
    };
    for (const same_row& r : rows) expect_drawn_as(r);
}

// Details and arrangements read and drawing nothing of their own: the coat is
// drawn as the same blazon without them.
TEST_F(CorpusWords, DetailsAreReadAndDrawNothing) {
    const same_row rows[] = {
        {"Az. a tower domed arg.", "Az. a tower arg."},
        {"Erm. three annulets interlaced in triangle gu.", "Erm. three annulets interlaced gu."},
        {"Arg. a lion ramp. double tailed the tails reflexed over the back gu.",
         "Arg. a lion ramp. double tailed gu."},
        {"Arg. a bend betw. six bees volant en arriere sa.",
         "Arg. a bend betw. six bees volant sa."},
        {"Arg. on a chev. az. two daggers chevronwise arg.",
         "Arg. on a chev. az. two daggers arg."},
        {"Gu. a lamb pass. arg. bearing a banner or", "Gu. a lamb pass. arg. carrying a banner or"},
        {"Gu. three annulets or stoned az.", "Gu. three annulets or gemmed az."},
        {"Arg. a castle in perspective gu.", "Arg. a castle gu."},
        {"Sa. three lions ramp. arg. the whole within a bordure or",
         "Sa. three lions ramp. arg. all within a bordure or"},
    };
    for (const same_row& r : rows) expect_drawn_as(r);
}

TEST_F(CorpusWords, CorpusChargesAreDrawnByPicturesOfTheirOwn) {
    const read_row rows[] = {
        // A fret borne as a charge (on a canton, a chief) is the fret's picture;
        // the field's fret stays the ordinary.
        {"Gu. a lion ramp. arg. on a canton sa. a fret or.",
         "lion.1 1 Argent; canton 1 Sable; fret 1 Or", "lion.1 fret.blz"},
        {"Arg. on a cross betw. four frets gu. a castle or.",
         "cross 1 Gules; frets 4 Gules between; castle 1 Or", "fret.blz castle.blz"},
        {"Arg. a fret gu.", "fret 1 Gules", ""},
        {"Sa. a fess or betw. three asses pass. arg.", "fess 1 Or; asses.2 3 Argent between",
         "asse.blz"},
        {"Sa. an ass arg.", "ass 1 Argent", "as.blz"},
        {"Arg. an ass's head erased sa.", "asss.hd 1 Sable", "ass.hd"},
        {"Arg. a chev. betw. three flies sa.", "chevron 1 Sable; flies 3 Sable between",
         "flie.blz"},
        {"Az. three tridents or", "tridents 3 Or", "trident.blz"},
        {"Or three boots sa.", "boots 3 Sable", "boot.blz"},
        {"Arg. two bars az. on a chief of the last a golden fleece or.",
         "bars 2 Azure; chief 1 Azure; fleece 1 Or", "fleece.blz"},
        {"Gu. three demi woodmen in fess betw. nine crosses crosslet or.",
         "dmans 3 Or in 0; cross.1 9 Or between", "dman.blz cros.1"},
        {"Sa. a chev. betw. three coronels arg.", "chevron 1 Argent; coronels 3 Argent between",
         "coronel.blz"},
        {"Az. three lucy's heads couped or.", "fishs.hd 3 Or", "fish.hd"},
        // A falcon's or a hawk's head is the raptor's head, as the eagle's.
        {"Arg. three falcon's heads erased sa.", "falcons.hd 3 Sable", "falcon.hd"},
        {"Gu. three whales hauriant or", "whales.1 3 Or", "whale.1"},
        {"Erm. on a bend sa. three whale's heads erased or.", "bend 1 Sable; whales.hd 3 Or",
         "whale.hd"},
        {"Paly arg. and gu. a bordure az. on a canton of the second a spur or.",
         "bordure 1 Azure; canton 1 Gules; spur 1 Or", "spur.blz"},
        {"Sa. two shepherd's crooks in saltire or betw. three garbs of the second.",
         "sheepcrooks 2 Or in 6; garbs 3 Or between", "sheepcro.blz garb.blz"},
    };
    for (const read_row& r : rows) {
        interpret(r.blazon);
        EXPECT_EQ(noted_words(false), "") << r.blazon;
        EXPECT_EQ(groups_said(), r.groups) << r.blazon;
        EXPECT_EQ(pictures(), r.pictures) << r.blazon;
    }
}

// Words that name a part of another charge are no charges of their own: a
// crook alone is the head of a crosier or a pilgrim's staff, and the frets
// of a field fretty are its pieces. The charge they belong to is still
// drawn ("joints" stays a word not understood).
TEST_F(CorpusWords, PartsOfACoatAreNoChargesOfTheirOwn) {
    const read_row rows[] = {
        {"Az. three pilgrim's crook staves or.", "staves 3 Or", "stave.blz"},
        {"Or three pilgrim's staves and crooks gu.", "staves 3 Gules", "stave.blz"},
        {"Arg. fretty gu. on the joints of the frets nine fleurs-de-lis or.", "fleurdelis 9 Or",
         "fleurdel.blz"},
    };
    for (const read_row& r : rows) {
        interpret(r.blazon);
        EXPECT_EQ(groups_said(), r.groups) << r.blazon;
        EXPECT_EQ(pictures(), r.pictures) << r.blazon;
    }
}

// Crowns and cups by their kinds, arms by their length: the picture of the
// charge, every word read.
TEST_F(CorpusWords, KindsOfACharge) {
    const same_row rows[] = {
        {"Arg. an eagle displ. or in chief a naval crown",
         "Arg. an eagle displ. or in chief a crown"},
        {"Arg. three celestial crowns gu.", "Arg. three crowns gu."},
        {"Az. three holy lambs or.", "Az. three lambs or."},
        {"Erm. three crossbows unbent gu.", "Erm. three crossbows gu."},
        {"Arg. three cups uncovered sa.", "Arg. three cups sa."},
        {"Gu. a cubit arm erect arg.", "Gu. a arm erect arg."},
    };
    for (const same_row& r : rows) expect_drawn_as(r);
}
