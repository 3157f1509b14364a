// F10 and F9 through the whole program: the coat on the screen saved as a
// PCX picture and printed to the spool file, read back by an independent
// decoder and by the print preview.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "run_script.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> files_ending(const std::string& dir, const std::string& ending) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (name.size() > ending.size() &&
            name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
            out.push_back(e.path());
    }
    return out;
}

int run(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Output, F10SavesTheCoatAndF9PrintsIt) {
    script_run r = run_script("output", {"key Space", // the title
                                         "shot",      // the random coat
                                         "key F10", "type y", "key Enter", "key Space", "key F9",
                                         "type y", "key Enter", "type n", "key Enter",
                                         // no key while printing: a key ends a band
                                         "wait 100000", "shot", "key S-F1"});
    ASSERT_EQ(r.exit_status, 0) << r.error_output;
    auto pcx = files_ending(r.directory, "00.pcx");
    ASSERT_EQ(pcx.size(), 1u) << "one picture, numbered 00";
    // The PCX read by ImageMagick equals the shield area on the screen.
    std::string d = r.directory;
    ASSERT_EQ(run("convert '" + pcx[0].string() + "' '" + d + "/back.png'"), 0);
    ASSERT_EQ(
        run("convert '" + d + "/shot0.png' -crop 280x240+24+105 +repage '" + d + "/shield.png'"),
        0);
    EXPECT_EQ(run("compare -metric AE '" + d + "/back.png' '" + d + "/shield.png' null: 2>'" + d +
                  "/ae.txt'"),
              0)
        << "the PCX differs from the shield on the screen";
    ASSERT_EQ(r.shots.size(), 2u);
    ASSERT_TRUE(fs::exists(r.directory + "/lpt1.prn")) << "the print went to the spool file";
    EXPECT_GT(fs::file_size(r.directory + "/lpt1.prn"), 40000u) << "the whole print";
    std::string preview = r.directory + "/print.png";
    EXPECT_EQ(run(std::string(tool_dir()) + "/varloms-prn2png '" + r.directory + "/lpt1.prn' '" +
                  preview + "' >/dev/null"),
              0);
    EXPECT_TRUE(fs::exists(preview));
    // After both, the status panel shows the title again.
    EXPECT_EQ(r.shots[1].at(346, 106), 11);
}

} // namespace
