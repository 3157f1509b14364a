// The words a blazon holds that the interpreter did not understand: each
// noted once, with a near miss from the dictionary when there is one, and
// varloms-render's warnings and --strict built on the note.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ui.h"
#include "files.h"
#include "fixture.h"
#include "groups_said.h"

namespace {

TEST_F(Pipeline, MisspellingsAreNotedWithTheirNearMiss) {
    struct row {
        const char* blazon;
        const char* noted; // "word:suggestion", empty suggestion when no near miss
    } rows[] = {
        {"Gules a lyon rampant or", "lyon:lion"},
        {"Argent a cheveron gules", "cheveron:chevron"},             // a letter too many
        {"Or a chevron betwen three roses gules", "betwen:between"}, // one missing
        {"Azure a bned or", "bned:bend"},                            // two letters swapped
        {"Azure a bend or", ""},                                     // every word understood
        {"Azure a qwxzv or", "qwxzv:"},                              // nothing near it
        {"Azure a lyon and a lyon or", "lyon:lion"},                 // named once
        {"Azure a zq or", "zq:"},                                    // too short to guess at
        // A remark in brackets is not read: named whole, never guessed at;
        // a mark of difference so written is read.
        {"Arg. four roses (or cinquefoils) gu.", "(or cinquefoils):"},
        {"Az. a mullet (sometimes pierced) arg. (another gu.)",
         "(sometimes pierced): (another gules):"},
        {"Az. a lion or (for diff.) a crescent arg.", ""},
    };
    for (const row& r : rows) {
        interpret(r.blazon);
        EXPECT_EQ(noted_words(true), r.noted) << r.blazon;
    }
}

// The names of the coat's groups, blank-separated.
std::string group_names() {
    std::string out;
    for (int i = 0; i < blazon_coat.group_count && i < COAT_MAX_GROUPS; ++i)
        out += std::string(blazon_coat.groups[i].name) + " ";
    return out;
}

TEST_F(Pipeline, ALongBlazonIsReadToItsEndAndWordsPastTheTableAreNamed) {
    // The armorials' long blazons run past 25 words: the end is read and drawn
    // ("in the sinister chief a mullet gules" was dropped without a word).
    interpret("Argent an oak tree growing out of a mount in base vert surmounted by a sword in "
              "bend proper in the dexter chief an antique crown or in the sinister chief a "
              "mullet gules");
    EXPECT_EQ(noted_words(true), "");
    EXPECT_NE(group_names().find("mullet "), std::string::npos) << group_names();
    // Words the table has no room for are named, once, with no guess.
    std::string many = "Argent a fess gules";
    for (int i = 0; i < MAX_WORDS; ++i) many += " y";
    interpret((many + " on three mullets").c_str());
    EXPECT_EQ(noted_words(true), "y: on: three: mullets:");
}

TEST_F(Pipeline, ASuggestionIsNeverApplied) {
    // The coat is what the word as written makes: the misspelling is not read
    // as the word it resembles.
    interpret("Gules a lion rampant or");
    std::string lion = group_names();
    interpret("Gules a lyon rampant or");
    EXPECT_NE(group_names(), lion);
    EXPECT_EQ(noted_words(true), "lyon:lion");
}

TEST_F(Pipeline, TheFieldsWordIsNamedWithItsNearMissOnASyntaxError) {
    EXPECT_EQ(interpret("Gulse a bend or"), 1);
    EXPECT_STREQ(pipeline.syntax_word, "Gulse");
    EXPECT_STREQ(pipeline.syntax_suggestion, "gules");
    EXPECT_EQ(pipeline.not_understood_count, 0);
    EXPECT_EQ(interpret("Lion rampant"), 1);
    EXPECT_STREQ(pipeline.syntax_suggestion, "") << "a known word is no miss";
}

TEST_F(Pipeline, TheScreensLineFitsItsRoomAndSaysWhenItIsCut) {
    char line[NOT_UNDERSTOOD_LINE_SIZE];
    interpret("Azure a bend or");
    not_understood_text(line, sizeof line);
    EXPECT_STREQ(line, "") << "nothing extra when every word was understood";
    interpret("Gules a lyon rampant or");
    not_understood_text(line, sizeof line);
    EXPECT_STREQ(line, "  Not understood: lyon (lion?)");
    // More words than the line holds: whole pieces only, then "...".
    std::string many = "Azure";
    for (char c = 'a'; c <= 'w'; ++c) many += std::string(" qx") + c + c + c + c;
    interpret(many);
    for (size_t size : {sizeof line, size_t(38), size_t(20)}) {
        not_understood_text(line, size);
        std::string said = line;
        EXPECT_LT(said.size(), size);
        EXPECT_EQ(said.substr(said.size() - 4), " ...") << said;
    }
}

// varloms-render run in a scratch directory; its status, standard error in `said`.
int render(const std::string& arguments, std::string* said) {
    std::string scratch = scratch_dir("warn");
    std::string err = scratch + "/said.txt";
    std::string command = "cd '" + scratch + "' && '" VARLOMS_RUN_DIR "/varloms-render' " +
                          arguments + " >/dev/null 2>'" + err + "'";
    int status = std::system(command.c_str());
    *said = read_file(err);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(Pipeline, RenderWarnsOfEachWordAndStrictFailsOnThem) {
    struct row {
        const char* arguments;
        int status;
        const char* said;
    } rows[] = {
        {"--explain Smith 'Gules, a lyon rampant or'", 0,
         "warning: 'lyon' not understood (lion?)\n"},
        {"--strict --explain Smith 'Gules, a lyon rampant or'", 1,
         "warning: 'lyon' not understood (lion?)\n"},
        {"--strict --explain Smith 'Azure a qwxzv or'", 1, "warning: 'qwxzv' not understood\n"},
        {"--strict --explain Smith 'Azure, a bend or'", 0, ""},
    };
    for (const row& r : rows) {
        std::string said;
        EXPECT_EQ(render(r.arguments, &said), r.status) << r.arguments;
        EXPECT_EQ(said, r.said) << r.arguments;
    }
}

} // namespace
