/*
 * Gives CommandLine::Parse literal argument lists and checks either the parsed fields or the start
 * of the error. One test covers the options of the screenshot command, and a table covers window
 * options, defaults and refusals. Parse returns its result by value, so the cases share no state.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {
struct ArgsCase {
    const char* name;
    QStringList args;
    // These and the two fields below are compared only in valid rows; rows that expect an error
    // fill them with zeros.
    int width, height;
    bool fullscreen;
    double dpi;  // 0: none
    const char* errorStart;  // nullptr: valid
};

class CommandLineCases : public ::testing::TestWithParam<ArgsCase> {};
}  // namespace

// "about view" is one argument although it holds a space, because the list is already split as a
// shell would do it.
TEST(CommandLineScreenshot, TakesItsOwnOptions) {
    const CommandLine line = CommandLine::Parse(
        {"lumavo", "screenshot", "--size", "768x1024", "--dpi", "132", "-o", "shots/n.png", "--lang", "ko", "--view",
         "about view", "--touch", "off"});
    EXPECT_TRUE(line.error.isEmpty()) << line.error.toStdString();
    EXPECT_EQ(line.command, CommandLine::Command::Screenshot);
    EXPECT_EQ(line.width, 768);
    EXPECT_EQ(line.output, "shots/n.png");
    EXPECT_EQ(line.language, "ko");
    EXPECT_EQ(line.view, "about view");
    EXPECT_EQ(line.touch, false);
}

TEST_P(CommandLineCases, ParsesOrNamesTheValidValues) {
    const auto& c = GetParam();
    const CommandLine line = CommandLine::Parse(QStringList{"lumavo"} + c.args);
    // A refused line is judged by its error alone. Comparing just the start lets a row leave out
    // the rest of a long list of valid values; the error must still fit on one line.
    if (c.errorStart) {
        EXPECT_TRUE(line.error.startsWith(c.errorStart)) << line.error.toStdString();
        EXPECT_FALSE(line.error.contains('\n'));
        return;
    }
    EXPECT_TRUE(line.error.isEmpty()) << line.error.toStdString();
    EXPECT_EQ(line.width, c.width);
    EXPECT_EQ(line.height, c.height);
    EXPECT_EQ(line.fullscreen, c.fullscreen);
    // A missing dpi reads as 0 here, which cannot be mistaken for a given one in these rows.
    EXPECT_EQ(line.dpi.value_or(0), c.dpi);
}

// The first row fixes the defaults, 1280 by 800 in a window. Sizes are refused at both extremes as
// well as when malformed. "nan" needs its own row because common number parsers accept it, and a
// check such as "not above 0" written as a comparison can let it through. The last row uses an
// option that is valid without a command, to show that screenshot does not inherit it.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineCases,
    ::testing::Values(ArgsCase{"Defaults", {}, 1280, 800, false, 0, nullptr},
                      ArgsCase{"SizeAndDpi", {"--size", "1024x600", "--dpi=160"}, 1024, 600, false, 160, nullptr},
                      ArgsCase{"SizeWithEquals", {"--size=800x1280", "--fullscreen"}, 800, 1280, true, 0, nullptr},
                      ArgsCase{"TinySize", {"--size", "10x10"}, 0, 0, false, 0, "--size takes"},
                      ArgsCase{"AbsurdSize", {"--size", "99999x800"}, 0, 0, false, 0, "--size takes"},
                      ArgsCase{"MalformedSize", {"--size", "big"}, 0, 0, false, 0, "--size takes"},
                      ArgsCase{"MissingSize", {"--size"}, 0, 0, false, 0, "--size takes"},
                      ArgsCase{"NegativeDpi", {"--dpi", "-3"}, 0, 0, false, 0, "--dpi takes"},
                      ArgsCase{"TextDpi", {"--dpi", "nan"}, 0, 0, false, 0, "--dpi takes"},
                      ArgsCase{"Unknown", {"--frobnicate"}, 0, 0, false, 0, "unknown option '--frobnicate'"},
                      ArgsCase{"ScreenshotNeedsAFile", {"screenshot"}, 0, 0, false, 0, "screenshot needs -o"},
                      ArgsCase{"ScreenshotWantsPng", {"screenshot", "-o", "a.jpg"}, 0, 0, false, 0, "-o takes"},
                      ArgsCase{"ScreenshotLanguage", {"screenshot", "-o", "a.png", "--lang", "xx"}, 0, 0, false, 0,
                               "--lang takes one of 'da', 'de', 'en'"},
                      ArgsCase{"ScreenshotView", {"screenshot", "-o", "a.png", "--view=menu"}, 0, 0, false, 0,
                               "--view takes one of 'viewfinder view'"},
                      ArgsCase{"ScreenshotTouch", {"screenshot", "-o", "a.png", "--touch", "yes"}, 0, 0, false, 0,
                               "--touch takes 'on' or 'off'"},
                      ArgsCase{"ScreenshotHasNoWindow", {"screenshot", "-o", "a.png", "--fullscreen"}, 0, 0, false, 0,
                               "unknown option '--fullscreen' for screenshot"}),
    [](const auto& info) { return std::string(info.param.name); });
