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

// A path that is not a file the commands can read is a wrong argument: a
// message that says so and status 2, never a crash.
TEST(IndexTool, PathsThatAreNotIndexFilesGiveStatusTwo) {
    std::filesystem::create_directories("a-directory.idx");
    struct row {
        const char* arguments;
        const char* message;
    } rows[] = {
        {"check a-directory.idx", "a-directory.idx is not an index file"},
        {"stats a-directory.idx", "a-directory.idx is not an index file"},
        {"dump a-directory.idx", "a-directory.idx is not an index file"},
        {"check .", ". is not an index file"},
        {"check missing.idx", "cannot read missing.idx: No such file or directory"},
        {"stats missing.idx", "cannot read missing.idx"},
        {"dump missing.idx", "cannot read missing.idx"},
    };
    for (const row& r : rows) {
        std::string out;
        EXPECT_EQ(run(r.arguments, &out), 2) << r.arguments << ": " << out;
        EXPECT_NE(out.find(r.message), std::string::npos) << r.arguments << ": " << out;
    }
}

// A dump that meets a block it cannot read prints the entries before it,
// says that the file is damaged, and ends with status 1.
TEST(IndexTool, DumpOfADamagedFilePrintsWhatItReadAndStatusOne) {
    std::string lines;
    for (int i = 0; i < 3000; i++) {
        char line[32];
        std::snprintf(line, sizeof line, "Name%05d\t%d\n", i, i);
        lines += line;
    }
    write_file("keys.txt", lines);
    ASSERT_EQ(run("build whole.idx <keys.txt"), 0);
    std::string whole;
    ASSERT_EQ(run("dump whole.idx", &whole), 0);
    long size = long(std::filesystem::file_size("whole.idx"));
    struct row {
        const char* what;
        long cut;        // the file cut to this length, or -1
        long changed_at; // one block's used-bytes word made too large, or -1
    } rows[] = {
        {"a leaf block changed", -1, 6 + 5 * 1024 + 4},
        {"cut at a block boundary", size / 2 / 1024 * 1024 + 6, -1},
        {"cut in the middle of a block", size / 2 + 100, -1},
    };
    for (const row& r : rows) {
        std::filesystem::copy_file("whole.idx", "damaged.idx",
                                   std::filesystem::copy_options::overwrite_existing);
        if (r.cut >= 0) std::filesystem::resize_file("damaged.idx", uintmax_t(r.cut));
        if (r.changed_at >= 0) {
            std::fstream f("damaged.idx", std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(r.changed_at);
            f.put(static_cast<char>(0xff)).put(static_cast<char>(0x7f));
        }
        std::string out;
        EXPECT_EQ(run("dump damaged.idx", &out), 1) << r.what;
        EXPECT_NE(out.find("damaged.idx is damaged"), std::string::npos) << r.what << ": " << out;
        // Every entry printed is one of the whole file's, in its order.
        std::string printed;
        std::istringstream text(out);
        for (std::string line; std::getline(text, line);)
            if (line.rfind("Name", 0) == 0) printed += line + "\n";
        EXPECT_EQ(whole.compare(0, printed.size(), printed), 0) << r.what;
        EXPECT_LT(printed.size(), whole.size()) << r.what;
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
