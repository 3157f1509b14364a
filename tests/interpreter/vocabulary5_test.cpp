// The words of real blazons read in the fifth round: phrases of the book read
// as the words they mean, details read and drawing nothing, and the charges
// drawn by pictures of their own.
#include <string>

#include "fixture.h"
#include "groups_said.h"

namespace {

// The picture files the charges are drawn from, blank-separated, each once.
std::string pictures() {
    std::string out;
    for (int i = 0; i < blazon_coat.paint_count; ++i) {
        const coat_paint& p = blazon_coat.paints[i];
        if (p.op != PAINT_CHARGE || !p.path[0]) continue;
        std::string path = p.stand_by ? "stand-by" : p.path;
        size_t slash = path.find_last_of("\\/");
        if (slash != std::string::npos) path = path.substr(slash + 1);
        if ((' ' + out + ' ').find(' ' + path + ' ') != std::string::npos) continue;
        if (!out.empty()) out += ' ';
        out += path;
    }
    return out;
}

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
    };
    for (const same_row& r : rows) expect_drawn_as(r);
}

// Details and arrangements read and drawing nothing of their own: the coat is
// drawn as the same blazon without them.
TEST_F(CorpusWords, DetailsAreReadAndDrawNothing) {
    const same_row rows[] = {
        {"Arg. a bend masculy gu.", "Arg. a bend gu."},
        {"Az. a tower domed arg.", "Az. a tower arg."},
        {"Erm. three annulets interlaced in triangle gu.", "Erm. three annulets interlaced gu."},
        {"Arg. a lion ramp. double tailed the tails reflexed over the back gu.",
         "Arg. a lion ramp. double tailed gu."},
        {"Arg. a bend betw. six bees volant en arriere sa.",
         "Arg. a bend betw. six bees volant sa."},
        {"Arg. on a chev. az. two daggers chevronwise arg.", "Arg. on a chev. az. two daggers arg."},
    };
    for (const same_row& r : rows) expect_drawn_as(r);
}
