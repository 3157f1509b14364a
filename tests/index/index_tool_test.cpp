// varloms-index from the outside: its commands, their exit statuses, and the
// integrity walk over every index the build writes into the run directory.
#include "index/index_check.h"

#include "app/startup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

std::string tool() {
    const char* dir = std::getenv("VARLOMS_TOOL_DIR");
    return std::string(dir != nullptr ? dir : ".") + "/varloms-index";
}

// Runs the tool with its output in out.txt; returns the exit status.
int run(const std::string& arguments, std::string* output = nullptr) {
    int status = std::system((tool() + " " + arguments + " >out.txt 2>&1").c_str());
    if (output != nullptr) {
        std::ifstream in("out.txt");
        std::stringstream text;
        text << in.rdbuf();
        *output = text.str();
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void write_file(const char* path, const std::string& text) {
    std::ofstream(path) << text;
}

TEST(IndexTool, BuildDumpCheckStats) {
    std::string lines;
    for (int i = 0; i < 3000; i++) {
        lines += "Name" + std::to_string((i * 7919) % 3000) + "\t" + std::to_string(i * 10) + "\n";
    }
    lines += "Smith\t5\nSmith\t6\n";
    write_file("keys.txt", lines);
    EXPECT_EQ(run("build dups.idx --dups <keys.txt"), 0);
    std::string out;
    EXPECT_EQ(run("dump dups.idx", &out), 0);
    EXPECT_NE(out.find("Name0\t0\nName1\t"), std::string::npos);
    EXPECT_NE(out.find("Smith\t6\nSmith\t5\n"), std::string::npos) << "newest first";
    EXPECT_EQ(run("check dups.idx", &out), 0) << out;
    EXPECT_EQ(run("stats dups.idx", &out), 0);
    EXPECT_NE(out.find("entries\t3002\n"), std::string::npos) << out;
    EXPECT_NE(out.find("levels\t"), std::string::npos) << out;
    // Without --dups the second Smith is refused, and the build says so.
    EXPECT_EQ(run("build unique.idx <keys.txt", &out), 1);
    EXPECT_NE(out.find("line 3002"), std::string::npos) << out;
}

TEST(IndexTool, CheckReportsFaultsOneALine) {
    write_file("keys.txt", "Alpha\t1\nBeta\t2\nGamma\t3\n");
    ASSERT_EQ(run("build small.idx <keys.txt"), 0);
    {
        std::fstream f("small.idx", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4);
        f.put(static_cast<char>(0xff)).put(static_cast<char>(0x7f)); // used bytes far over 1014
        f.seekp(1028);
        f.put(9).put(0); // nine levels
    }
    std::string out;
    EXPECT_EQ(run("check small.idx", &out), 1);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
}

TEST(IndexTool, WrongArgumentsGiveUsageAndStatusTwo) {
    for (const char* arguments :
         {"", "build", "dump", "check a b", "stats", "frobnicate x.idx", "build x.idx --twice"}) {
        std::string out;
        EXPECT_EQ(run(arguments, &out), 2) << arguments;
        EXPECT_EQ(out.rfind("usage: varloms-index", 0), 0u) << arguments;
    }
}

// Every index the build writes must pass the walk. Only the program's own
// data files are checked: a user index in the run directory is the user's.
TEST(IndexTool, EveryBuiltIndexIsSound) {
    const char* run_dir = std::getenv("VARLOMS_RUN_DIR");
    if (run_dir == nullptr || !std::filesystem::is_directory(run_dir)) GTEST_SKIP();
    int checked = 0;
    for (const char* data : DATA_FILES) {
        std::filesystem::path path = std::filesystem::path(run_dir) / data;
        if (path.extension() != ".idx") continue;
        std::string out;
        EXPECT_EQ(run("check " + path.string(), &out), 0) << out;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

} // namespace
