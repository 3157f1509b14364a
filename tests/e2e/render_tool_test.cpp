// varloms-render from the outside: family names it refuses say why, and the
// records of --all never put a picture outside the output directory.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "run_script.h"

namespace {

namespace fs = std::filesystem;

// Runs varloms-render with `arguments` (already quoted for the shell) from
// the current directory; its status, and what it said in `said`.
int render(const std::string& arguments, std::string* said) {
    std::string command = "'";
    command.append(run_dir()).append("/varloms-render' ").append(arguments);
    command.append(" >render-said.txt 2>&1");
    int status = std::system(command.c_str());
    std::ifstream in("render-said.txt");
    std::stringstream text;
    text << in.rdbuf();
    *said = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RenderTool, ARefusedFamilyNameSaysWhy) {
    struct row {
        std::string name, blazon;
        const char* reason;
    } rows[] = {
        {"Van Dyke", "Azure a bend or", "the family name is more than one word"},
        {std::string(200, 'A'), "Azure a bend or", "the family name is longer than 99 characters"},
        {"", "Azure a bend or", "the family name is empty"},
        {"Smith", std::string("Azure a bend or").append(190, ' ').append("x"),
         "the name and the blazon are longer than a record line"},
    };
    for (const row& r : rows) {
        fs::remove("refused.png");
        std::string said;
        EXPECT_EQ(
            render(std::string("-o refused.png '").append(r.name).append("' '").append(r.blazon) +
                       "'",
                   &said),
            2)
            << r.reason;
        EXPECT_NE(said.find(r.reason), std::string::npos) << said;
        EXPECT_EQ(said.find("Color or partition required"), std::string::npos) << said;
        EXPECT_FALSE(fs::exists("refused.png")) << r.reason;
    }
    std::string said;
    EXPECT_EQ(render("-o drawn.png Smith 'Azure a bend or'", &said), 0) << said;
    EXPECT_TRUE(fs::exists("drawn.png")) << "written in the current directory";
}

TEST(RenderTool, AllRefusesNamesThatWouldWriteOutsideItsDirectory) {
    fs::remove_all("all");
    fs::create_directories("all");
    std::ofstream("all/roll.txt") << "Smith Azure a bend or\n"
                                  << "../escaped Or a chevron gules\n"
                                  << "/tmp/varloms-render-escaped Gules a pale or\n"
                                  << "sub/dir Vert a fess argent\n"
                                  << "Jones Sable a saltire argent\n";
    std::string said;
    EXPECT_EQ(render("--all all/roll.txt all/out", &said), 1) << said;
    for (const char* name : {"../escaped", "/tmp/varloms-render-escaped", "sub/dir"})
        EXPECT_NE(said.find(std::string(name) +
                            ": refused: the name would write outside the output directory"),
                  std::string::npos)
            << said;
    EXPECT_FALSE(fs::exists("all/escaped.png"));
    EXPECT_FALSE(fs::exists("/tmp/varloms-render-escaped.png"));
    EXPECT_FALSE(fs::exists("all/out/sub"));
    EXPECT_TRUE(fs::exists("all/out/Smith.png"));
    EXPECT_TRUE(fs::exists("all/out/Jones.png")) << "the records after a refused one are drawn";
}

} // namespace
