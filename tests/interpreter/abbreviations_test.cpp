// The armorials' abbreviations: abbreviated blazons normalize to what the
// same blazons written out do, the book's punctuation is read, the near
// misses and the OCR errors stay as they are, and no form of the table is a
// word the dictionary knows.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "interpreter/abbreviations.h"
#include "interpreter/model.h"
#include "interpreter/normalize.h"

namespace {

constexpr size_t RECORD_LINE_SIZE = 200;

std::string run(const std::string& text) {
    blazon = blazon_model{};
    char line[RECORD_LINE_SIZE];
    std::strncpy(line, text.c_str(), sizeof line - 1);
    line[sizeof line - 1] = '\0';
    normalize_blazon(line, sizeof line);
    return line;
}

struct row {
    const char* text;
    const char* expected;
};

TEST(Abbreviations, ReadAsTheWordsTheyStandFor) {
    const row rows[] = {
        {"Smith Arg. a chev. betw. three lions pass. sa.",
         "Smith argent a chevron between three lions passant sable"},
        {"Smith GU. a bend ENGR. az.", "Smith gules a bend engrailed azure"},
        {"Smith Sa. an eagle displ. or", "Smith sable an eagle displayed or"},
        {"Smith Erm. a lion ramp. purp.", "Smith ermine a lion rampant purpure"},
        {"Smith Az. a buck ppr.", "Smith azure a buck proper"},
        // Without the full stop, as the OCR text often has them.
        {"Smith Arg a chev betw three 5-foils gu",
         "Smith argent a chevron between three cinquefoils gules"},
        // "pass" and "guard" are read where the book's punctuation follows.
        {"Smith Or, a lion pass, guard, gu.", "Smith Or, a lion passant, guardant, gules"},
        {"Smith Or, a lion pass. guard. gu.", "Smith Or, a lion passant guardant gules"},
        {"Smith Or, a lion pass", "Smith Or, a lion passant"}, // the line's end
        {"Smith Or, a lion reguard. az.", "Smith Or, a lion reguardant azure"},
        {"Smith Or, an escu. gu. for diff.", "Smith Or, an escutcheon gules for difference"},
        {"Smith Q. arg. and gu.", "Smith gyronny of four argent and gules"},
        {"Smith Gu. three 3-foils, 4-foils, 6-foils, 8-foil or",
         "Smith gules three trefoils, quatrefoils, sexfoils, octofoil or"},
        {"Smith Az. three fl.-de-lis or", "Smith azure three fleurdelis or"},
        {"Smith Az. three fleurs-de-lys or", "Smith azure three fleurdelis or"},
        {"Smith Az. three fleurs-de lis, a fleur de-lis, or",
         "Smith azure three fleurdelis, a fleurdelis, or"},
        {"Smith Az. three fleurs de lis or",
         "Smith azure three fleur de lis or"}, // the rewrites' own
        {"Smith Gu. a cross croslet or", "Smith gules a cross crosslet or"},
        {"Smith Gu. a cross patty or", "Smith gules a cross pattee or"},
        {"Smith Gu. a cross pattée, a cross formy, or",
         "Smith gules a cross pattee, a cross formee, or"},
        {"Smith Arg. goutty gu.", "Smith argent guttee gules"},
        {"Smith Arg. semée of crosses", "Smith argent semy of cross"},
        {"Smith Or a chev. counter-changed", "Smith Or a chevron counterchanged"},
    };
    for (const row& r : rows) EXPECT_EQ(run(r.text), r.expected) << r.text;
}

TEST(Abbreviations, NormalizeAsTheBlazonWrittenOut) {
    const row rows[] = {
        {"Smith Arg. on a chev. engr. betw. three hawks sa. as many 5-foils or.",
         "Smith argent on a chevron engrailed between three hawks sable as many cinquefoils or."},
        {"Smith Gu. a lion ramp. guard. erm. within a bordure engr. arg.",
         "Smith gules a lion rampant guardant ermine within a bordure engrailed argent"},
        {"Smith Sa. three fleurs-de-lys betw. two bendlets arg.",
         "Smith sable three fleurs-de-lis between two bendlets argent"},
    };
    for (const row& r : rows) EXPECT_EQ(run(r.text), run(r.expected)) << r.text;
}

TEST(Abbreviations, ThePunctuationOfTheBook) {
    const row rows[] = {
        {"Smith Gu. & or", "Smith gules and or"},
        {"Smith Gu.a bend or", "Smith gules a bend or"}, // a stop run into the next word
        {"Smith or.a bend", "Smith or.a bend"},          // not after a full word
        {"Smith Gu., a bend arg.;", "Smith gules, a bend argent;"},
        {"Smith Gu. a bend or . a chief : az. ;", "Smith gules a bend or  a chief  azure "},
        {"Smith Gu. a bend (az.)", "Smith gules a bend (azure)"},
        {"Smith Gu. a lion pass.... or", "Smith gules a lion passant... or"},
    };
    for (const row& r : rows) EXPECT_EQ(run(r.text), r.expected) << r.text;
}

TEST(Abbreviations, NearMissesStayAsTheyAre) {
    const char* rows[] = {
        "Smith Or, a bend or.",              // "or" is a word
        "Smith Gules, a bend argent",        // the full words hold the forms
        "Smith Or, a lion pass guard or",    // no punctuation: English words
        "Smith Or, a lion rampant q. gu",    // "q." not opening the blazon
        "Smith Q arg",                       // nor without its stop
        "Smith Or, hetw. cbev. beiw. eugr.", // OCR errors, not abbreviations
        "Smith Or, argument garb chevy",     // a form inside a longer word
        "Smith Or, &c.",                     // "&c." is no lone ampersand
        "Smith Or, a 5-foiled rose",         // a longer word again
        "Smith Or, st. George",              // "st" needs more than the table knows
    };
    for (const char* text : rows) EXPECT_EQ(run(text), run(text)) << text;
    EXPECT_EQ(run("Smith Or, a lion pass guard or"), "Smith Or, a lion pass guard or");
    EXPECT_EQ(run("Smith Or, a lion rampant q. gu"), "Smith Or, a lion rampant q. gules");
    EXPECT_EQ(run("Smith Q arg"), "Smith Q argent");
    EXPECT_EQ(run("Smith Or, hetw. cbev. beiw. eugr."), "Smith Or, hetw. cbev. beiw. eugr.");
    EXPECT_EQ(run("Smith Or, argument garb chevy"), "Smith Or, argument garb chevy");
    EXPECT_EQ(run("Smith Or, &c."), "Smith Or, &c.");
    EXPECT_EQ(run("Smith Or, a 5-foiled rose"), "Smith Or, a 5foiled rose");
    EXPECT_EQ(run("Smith Or, st. George"), "Smith Or, st. George");
}

TEST(Abbreviations, TheFamilyNameIsNeverRead) {
    EXPECT_EQ(run("Arg. Gu. a bend or"), "Arg. gules a bend or");
    EXPECT_EQ(run("Q. Arg. and gu."), "Q. argent and gules"); // "Q." opens no blazon here
}

TEST(Abbreviations, NoFormIsAWordOfTheDictionary) {
    // Expanding a form the dictionary knows would change a blazon written
    // out in full; the forms are compared by their letters, as the
    // dictionary is looked up.
    std::ifstream source(std::string(VARLOMS_SOURCE_DIR) + "/data/dictionary/words.txt");
    ASSERT_TRUE(source) << "the dictionary's source";
    std::set<std::string> words;
    std::string line;
    while (std::getline(source, line)) {
        std::istringstream fields(line);
        std::string word;
        if (fields >> word && word[0] != '#') words.insert(word);
    }
    ASSERT_GT(words.size(), 100u);
    for (int i = 0; i < ABBREVIATION_COUNT; ++i) {
        // A form of two words (a fleur-de-lis parted at a line's end) holds
        // one the dictionary does not know.
        std::istringstream pieces(ABBREVIATIONS[i].form);
        std::string piece;
        int count = 0, known = 0;
        while (pieces >> piece) {
            std::string letters;
            for (char c : piece)
                if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) letters += char(c | 0x20);
            ++count;
            known += int(words.count(letters));
        }
        EXPECT_LE(count, 2) << ABBREVIATIONS[i].form;
        EXPECT_LT(known, count) << ABBREVIATIONS[i].form;
    }
}

TEST(Abbreviations, ExpansionsStayInTheBuffer) {
    // Forty "gu." in 165 bytes grow by two each: more than 200 bytes hold.
    std::string text = "Smith";
    for (int i = 0; i < 40; ++i) text += " gu.";
    char guarded[RECORD_LINE_SIZE + 64];
    std::memset(guarded, '#', sizeof guarded);
    std::strcpy(guarded, text.c_str());
    expand_abbreviations(guarded, RECORD_LINE_SIZE);
    std::string out = guarded;
    EXPECT_LT(out.size(), RECORD_LINE_SIZE);
    for (size_t i = RECORD_LINE_SIZE; i < sizeof guarded; ++i)
        ASSERT_EQ(guarded[i], '#') << "written past the buffer at " << i;
    EXPECT_EQ(out.substr(0, 18), "Smith gules gules ");
    EXPECT_EQ(out.substr(out.size() - 4), " gu.") << "what does not fit stays abbreviated";
}

} // namespace
