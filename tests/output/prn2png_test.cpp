// The print preview: where dots land on the page, the paper's proportions,
// ribbons over one another, pages, and what it says about bytes it does not
// know. Streams are made by hand here, so that the preview is checked apart
// from the printing that it checks.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "output_support.h"

namespace {

using bytes = std::vector<uint8_t>;

bytes graphics(const bytes& columns) {
    bytes out = {27, 'L', uint8_t(columns.size() & 0xFF), uint8_t(columns.size() >> 8)};
    for (uint8_t v : columns) out.push_back(v);
    return out;
}

bytes operator+(bytes a, const bytes& b) {
    for (uint8_t v : b) a.push_back(v);
    return a;
}

class Preview : public ::testing::Test {
  protected:
    void SetUp() override { reset_output_test(); }
    static void write(const bytes& b) {
        std::ofstream("in.prn", std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }
    // Runs the preview on the bytes; the single page it makes.
    static indexed_picture page_of(const bytes& b, std::string* messages = nullptr) {
        write(b);
        EXPECT_EQ(run_preview("in.prn", "out.png", messages), 0);
        indexed_picture page;
        EXPECT_TRUE(read_indexed_png("out.png", page));
        return page;
    }
};

TEST_F(Preview, DotsAreSquareOnAPageOfPaperProportions) {
    // 120 columns of all eight pins, nine times one strip further down: a
    // square inch of black (72 dot rows).
    bytes b;
    for (int strip = 0; strip < 9; ++strip)
        b = b + graphics(bytes(120, 0xFF)) + bytes{13, 27, 'J', 24};
    indexed_picture page = page_of(b + bytes{12});
    EXPECT_EQ(page.width, 3060) << "8.5 inches";
    EXPECT_EQ(page.height, 3960) << "11 inches";
    EXPECT_EQ(page.at(0, 0), 1);
    EXPECT_EQ(page.at(359, 359), 1);
    EXPECT_EQ(page.at(360, 100), 0) << "120 dots make an inch across";
    EXPECT_EQ(page.at(100, 360), 0) << "72 dot rows make an inch down";
}

TEST_F(Preview, EachBitIsOneDotWithPinZeroOnTop) {
    // After a sixth of an inch: a column with pins 0 and 7, then one with pin 3.
    indexed_picture page = page_of(bytes{10} + graphics({0x81, 0x10}));
    const int top = 60; // 1/6 inch at 360 pixels an inch
    EXPECT_EQ(page.at(1, top + 2), 1) << "pin 0";
    EXPECT_EQ(page.at(1, top + 7 * 5 + 2), 1) << "pin 7";
    EXPECT_EQ(page.at(1, top + 3 * 5 + 2), 0);
    EXPECT_EQ(page.at(4, top + 3 * 5 + 2), 1) << "pin 3 of the second column";
    EXPECT_EQ(page.at(4, top + 2), 0);
    EXPECT_EQ(page.at(1, top - 1), 0);
}

TEST_F(Preview, RibbonsPrintOverOneAnother) {
    // Yellow and cyan over the same column, then carriage return and
    // magenta over the second: green, then magenta alone.
    bytes b = bytes{27, 'r', 4} + graphics({0xFF, 0x00}) + bytes{13, 27, 'r', 2} +
              graphics({0xFF, 0x00}) + bytes{13, 27, 'r', 1} + graphics({0x00, 0xFF}) +
              bytes{13, 27, 'r', 0} + graphics({0, 0, 0xFF});
    indexed_picture page = page_of(b);
    EXPECT_EQ(page.at(1, 2), 8 | 4) << "yellow and cyan";
    EXPECT_EQ(page.at(4, 2), 2) << "magenta";
    EXPECT_EQ(page.at(7, 2), 1) << "black";
}

TEST_F(Preview, AFormFeedStartsAPageAndEachPageHasItsFile) {
    write(graphics({0xFF}) + bytes{13, 10, 12} + bytes{27, 'J', 48} + graphics({0, 0xFF}) +
          bytes{12});
    ASSERT_EQ(run_preview("in.prn", "out.png"), 0);
    indexed_picture first, second;
    ASSERT_TRUE(read_indexed_png("out-1.png", first));
    ASSERT_TRUE(read_indexed_png("out-2.png", second));
    EXPECT_FALSE(file_exists("out.png"));
    EXPECT_FALSE(file_exists("out-3.png")) << "no empty page after the last form feed";
    EXPECT_EQ(first.at(1, 2), 1);
    EXPECT_EQ(second.at(1, 2), 0) << "the second page starts clean";
    EXPECT_EQ(second.at(4, 80 + 2), 1) << "48/216 inch down, in the second column";
}

TEST_F(Preview, ItNamesWhatItDoesNotKnowAndSurvivesACutStream) {
    std::string messages;
    indexed_picture page = page_of(bytes{27, '@', 7, 'A', 'B'} + bytes{27, 'r', 3} +
                                       graphics({0xFF}) + bytes{27, 'L', 10, 0, 0xFF, 0xFF},
                                   &messages);
    EXPECT_NE(messages.find("ESC '@'"), std::string::npos) << messages;
    EXPECT_NE(messages.find("byte 7"), std::string::npos) << messages;
    EXPECT_NE(messages.find("text characters"), std::string::npos) << messages;
    EXPECT_NE(messages.find("ESC r 3"), std::string::npos) << messages;
    EXPECT_NE(messages.find("ESC L cut short"), std::string::npos) << messages;
    // The two letters moved the head on by 2/10 inch; the graphics after them
    // and the two columns that arrived of the cut one are drawn.
    EXPECT_EQ(page.at(72 + 1, 2), 1);
    EXPECT_EQ(page.at(72 + 4, 2), 1);
    EXPECT_EQ(page.at(72 + 7, 2), 1);
    EXPECT_EQ(page.at(72 + 10, 2), 0);

    for (const bytes& cut : {bytes{27}, bytes{27, 'L', 5}, bytes{27, 'J'}, bytes{27, 'r'}}) {
        write(graphics({1}) + cut);
        EXPECT_EQ(run_preview("in.prn", "cut.png", &messages), 0) << messages;
        EXPECT_NE(messages.find("not understood"), std::string::npos) << messages;
    }
    EXPECT_EQ(run_preview("missing.prn", "x.png", &messages), 1);
}

// A stream in which no dot is printed is not a print: it is named, and no
// page is written (not even a blank one).
TEST_F(Preview, AStreamWithoutPrinterDataIsNamedAndWritesNoPage) {
    struct row {
        const char* what;
        bytes stream;
    } rows[] = {
        {"an empty file", {}},
        {"text", {'D', 'e', 'a', 'r', ' ', 's', 'i', 'r', 13, 10, 12}},
        {"line feeds: paper moved, nothing printed", bytes(200, 10)},
        {"graphics of no dots", graphics(bytes(40, 0)) + bytes{12}},
        {"a PNG given by mistake", {0x89, 'P', 'N', 'G', 13, 10, 0x1a, 10, 0, 0, 0, 13}},
    };
    for (const row& r : rows) {
        write(r.stream);
        std::string messages;
        EXPECT_EQ(run_preview("in.prn", "none.png", &messages), 1) << r.what;
        EXPECT_NE(messages.find("in.prn holds no printer data"), std::string::npos)
            << r.what << ": " << messages;
        EXPECT_FALSE(file_exists("none.png")) << r.what;
        EXPECT_FALSE(file_exists("none-1.png")) << r.what;
    }
}

// One page is OUT.png itself, written directly: a file OUT-1.png that was
// there already stays as it was. Several pages are numbered and named.
TEST_F(Preview, OnePageIsOutItselfAndSeveralAreNamed) {
    std::ofstream("one-1.png") << "someone else's";
    write(graphics({0xFF}) + bytes{12});
    std::string messages;
    ASSERT_EQ(run_preview("in.prn", "one.png", &messages), 0) << messages;
    EXPECT_TRUE(file_exists("one.png"));
    std::vector<uint8_t> kept = read_file("one-1.png");
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "someone else's");

    write(graphics({0xFF}) + bytes{12} + graphics({0xFF}) + bytes{12} + graphics({0xFF}));
    ASSERT_EQ(run_preview("in.prn", "three.png", &messages), 0) << messages;
    EXPECT_NE(messages.find("3 pages, three-1.png to three-3.png"), std::string::npos) << messages;
    EXPECT_FALSE(file_exists("three.png"));
}

// At most 50 pages are written unless --pages asks for more: the preview
// stops at the limit and says how many the stream holds.
TEST_F(Preview, PagesStopAtTheLimitThatTheFlagSets) {
    bytes b;
    for (int page = 0; page < 3; ++page) b = b + graphics({0xFF}) + bytes{12};
    write(b);
    struct row {
        const char* options;
        int status;
        int pages;
        const char* said;
    } rows[] = {
        {"--pages 2", 1, 2, "stopped after 2 pages of 3 (--pages N writes more)"},
        {"--pages 3", 0, 3, "3 pages, limit-1.png to limit-3.png"},
        {"--pages 0", 2, 0, "usage: varloms-prn2png [--pages N]"},
        {"--pages x", 2, 0, "usage: varloms-prn2png [--pages N]"},
    };
    for (const row& r : rows) {
        for (int p = 1; p <= 3; ++p) std::remove(("limit-" + std::to_string(p) + ".png").c_str());
        std::string messages;
        EXPECT_EQ(run_preview("in.prn", "limit.png", &messages, r.options), r.status) << r.options;
        EXPECT_NE(messages.find(r.said), std::string::npos) << r.options << ": " << messages;
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(file_exists("limit-" + std::to_string(p) + ".png"), p <= r.pages)
                << r.options << ", page " << p;
    }
}

TEST_F(Preview, PaperRunsOnToTheNextPageAndDotsOffTheEdgeAreDropped) {
    // Eleven inches and a strip: the dots after that are on page 2.
    bytes b;
    for (int i = 0; i < 11; ++i) b = b + bytes{27, 'J', 216};
    std::string messages;
    write(b + graphics(bytes(1100, 0x80)));
    ASSERT_EQ(run_preview("in.prn", "long.png", &messages), 0);
    indexed_picture second;
    ASSERT_TRUE(read_indexed_png("long-2.png", second));
    EXPECT_EQ(second.at(1, 2), 1);
    EXPECT_EQ(second.at(3059, 2), 1) << "the last column on the paper";
    EXPECT_NE(messages.find("80 columns of dots past the paper's edge"), std::string::npos)
        << messages;
}

} // namespace
