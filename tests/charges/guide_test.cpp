// The guide to writing blazons: the copy in docs/ is the one the dictionary
// makes, and every example in it draws without the stand-by picture.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "drawing/picture.h"
#include "fixture.h"
#include "interpreter/grammar.h"

namespace {

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Guide, TheGuideInDocsIsTheOneTheDictionaryMakes) {
    std::string src = VARLOMS_SOURCE_DIR, out = "/tmp/varloms-guide-test.md";
    std::string cmd = std::string(VARLOMS_TOOL_DIR) + "/varloms-dict --guide " + src +
                      "/data/dictionary/words.txt " + src + "/data/dictionary/guide-examples.md " +
                      out;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(read_file(src + "/docs/blazon-guide.md"), read_file(out))
        << "the dictionary changed: run scripts/guide";
}

TEST_F(Pipeline, EveryExampleOfTheGuideDraws) {
    std::istringstream examples(
        read_file(std::string(VARLOMS_SOURCE_DIR) + "/data/dictionary/guide-examples.md"));
    std::regex row(R"(^\| [^|]+ \| ([^|]+) \| !\[\]\(guide/)");
    std::string line;
    int seen = 0;
    while (std::getline(examples, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, row)) continue;
        std::string text = m[1].str();
        text.erase(text.find_last_not_of(' ') + 1);
        SetUp();
        EXPECT_EQ(interpret(text), 0) << text;
        EXPECT_GT(grammar.finished_count + picture.trace_count, 0) << text << " drew nothing";
        for (int i = 0; i < picture.trace_count; ++i)
            EXPECT_FALSE(picture.trace[i].stand_by) << text;
        ++seen;
    }
    EXPECT_GE(seen, 25);
}

} // namespace
