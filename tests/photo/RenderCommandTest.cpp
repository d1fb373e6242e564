/*
 * Checks the render and sheet commands at two levels: the parser, which turns arguments into a
 * CommandLine holding settings or an error text, and RunRender, which turns a parsed line into a
 * PNG and an exit code. A bad argument is reported through the error field, not by an exception or
 * an exit. The parser tests write no files; the last test writes into a temporary folder.
 */
#include "app/CommandLine.h"
#include "app/Headless.h"
#include "app/RenderCommand.h"
#include "models/CameraSettings.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(RenderCommand, TakesTheEightSettings) {
    // The arguments mix the accepted forms: a value as the next word, a value joined by an equals
    // sign, and --tripod with no value, which has to mean on and leave the following --distance to
    // be read as an option.
    const CommandLine line = CommandLine::Parse({"lumavo", "render", "-o", "p.png", "--lighting", "0.25", "--mode",
                                                 "shutter", "--aperture", "5.6", "--shutter", "1/8", "--iso=1600",
                                                 "--tripod", "--distance", "0", "--focal", "1", "--size", "1024x768"});
    ASSERT_TRUE(line.error.isEmpty()) << line.error.toStdString();
    EXPECT_EQ(line.command, CommandLine::Command::Render);
    EXPECT_EQ(line.output, "p.png");
    EXPECT_EQ(line.lighting, 0.25);
    EXPECT_EQ(line.mode, CameraSettings::SHUTTER_PRIORITY);
    EXPECT_EQ(line.aperture, 5.6);
    // The time is kept as the V of 1/V s, so 1/8 gives 8, just as the bare 125 below gives 125.
    EXPECT_EQ(line.shutter, 8);
    EXPECT_EQ(line.iso, 1600);
    EXPECT_EQ(line.tripod, true);
    EXPECT_EQ(line.distance, 0);
    EXPECT_EQ(line.focal, 1);
    EXPECT_EQ(line.width, 1024);
    EXPECT_EQ(CommandLine::Parse({"lumavo", "render", "-o", "p.png", "--tripod", "off", "--shutter", "125"}).shutter, 125);
}

TEST(RenderCommand, RefusesValuesOffTheLaddersWithTheValidOnes) {
    const struct { QStringList args; const char* errorStart; } cases[] = {
        {{"--aperture", "7"}, "--aperture takes one of 2.8, 3.2, 3.5"},
        {{"--shutter", "1/7"}, "--shutter takes V or 1/V for 1/V s, with V one of 1, 1.25, 1.6"},
        {{"--iso", "300"}, "--iso takes one of 100, 200, 400, 800, 1600, 3200, 6400, not '300'"},
        {{"--mode", "auto"}, "--mode takes one of 'program', 'aperture', 'shutter', 'manual', not 'auto'"},
        {{"--lighting", "1.5"}, "--lighting takes a number from 0 to 1, not '1.5'"},
        {{"--focal", "-0.1"}, "--focal takes a number from 0 to 1"},
        {{"--tripod", "yes"}, "--tripod takes 'on' or 'off', not 'yes'"},
        {{"--view", "about view"}, "unknown option '--view' for render"},
    };
    // One bad option is added to a line that is valid without it, so the error can come from
    // nothing else. Prefixes are compared because some messages go on to list the rest of a
    // ladder.
    for (const auto& c : cases) {
        const CommandLine line = CommandLine::Parse(QStringList{"lumavo", "render", "-o", "p.png"} + c.args);
        EXPECT_TRUE(line.error.startsWith(c.errorStart)) << line.error.toStdString();
        EXPECT_FALSE(line.error.contains('\n'));
    }
    EXPECT_EQ(CommandLine::Parse({"lumavo", "render", "--iso", "100"}).error, "render needs -o FILE.png or --batch FILE");
    EXPECT_EQ(CommandLine::Parse({"lumavo", "render", "-o", "p.png", "--batch", "b.jsonl"}).error,
              "render takes -o FILE.png or --batch FILE, not both");
    EXPECT_EQ(CommandLine::Parse({"lumavo", "sheet", "-o", "s.pdf", "--examples", "--batch", "-"}).error,
              "sheet takes --examples or --batch FILE, not both");
    EXPECT_EQ(CommandLine::Parse({"lumavo", "sheet", "--batch", "-"}).error, "sheet needs -o FILE.pdf");
    // There is no -o here either, yet the language is what gets reported: a bad value comes before
    // a missing output.
    EXPECT_TRUE(CommandLine::Parse({"lumavo", "render", "--lang", "xx"}).error.startsWith("--lang takes one of 'da', "));
}

TEST(RenderCommand, WritesThePhotoOrSaysWhyNot) {
    QTemporaryDir dir;
    CommandLine line = CommandLine::Parse({"lumavo", "render", "-o", dir.filePath("photo.png"), "--size", "1280x800"});
    ASSERT_EQ(RunRender(line), 0);
    const QImage photo(dir.filePath("photo.png"));
    // The viewfinder window of a 1280x800 camera screen.
    EXPECT_EQ(photo.size(), QSize(941, 627));

    // Folders cannot be made under /proc, so the write fails; the rest of the line is the one that
    // has just succeeded.
    line.output = "/proc/lumavo/photo.png";
    EXPECT_EQ(RunRender(line), 1);
}
