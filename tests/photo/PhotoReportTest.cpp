/*
 * Takes the photo of each set-up twice, once headless through the call that gives a report and
 * once by pressing the shutter in a running app, and compares the report with what the app shows.
 * One table row feeds both sides, as command-line options and as loaded settings. The two runs
 * draw their random phrases separately and catch the subject at different speeds, so those are
 * compared by family and by presence, the rest by value. A second test compares headless runs with
 * one another by their seed.
 */
#include "app/CommandLine.h"
#include "app/Headless.h"
#include "app/PhotoReport.h"
#include "controllers/StringManager.h"
#include "models/CameraSettings.h"
#include "models/ExposureCalculator.h"
#include "models/LoadableSettings.h"
#include "photo/PhotoApp.h"
#include "platform/TextField.h"
#include "views/LabelFormatter.h"
#include "views/photo/FeedbackComposer.h"
#include "views/photo/PhotoFeedback.h"
#include "views/photo/ShutterButton.h"
#include "views/photo/SnappedPhotoView.h"

#include <QJsonArray>
#include <QLocale>

#include <cmath>
#include <set>

#include <gtest/gtest.h>

namespace {
// A set-up on the camera and the critique's first fragment it must draw.
struct ReportCase {
    // A random phrase is given by its family, up to and including the last underscore, and other
    // fragments by their full key, because the test compares this with the result of Family.
    const char* firstKey;
    const char* mode;  // the model's name
    double aperture, shutter;
    int iso;
    double lighting;
    bool tripod;
    double distance, focal;
};

// Among the manual rows at 1/400 s, only the aperture changes: 2.8, 4 and 5.6 lead to
// OVER_EXPOSURE_1, 2 and 3, and 22, 14 and 11 to UNDER_EXPOSURE_1, 2 and 3, so the lower number is
// the larger error. The rows together must cover all four modes, which the end of the first test
// checks.
const ReportCase CASES[] = {
    {"RANDOM_BAD_PHRASE_", CameraSettings::MANUAL, 8, 8, 100, 1, false, 0.5, 0.5},       // exposure and blur
    {"RANDOM_BAD_PHRASE_", CameraSettings::SHUTTER_PRIORITY, 16, 8, 100, 1, false, 0.5, 0.5},
    {"CAMERASHAKE_1", CameraSettings::APERTURE_PRIORITY, 16, 125, 100, 0.6, false, 0.5, 0.5},
    {"CAMERASHAKE_2", CameraSettings::APERTURE_PRIORITY, 8, 125, 800, 0.4, false, 0.5, 1},
    {"CAMERASHAKE_3", CameraSettings::SHUTTER_PRIORITY, 16, 15, 400, 0.5, false, 0.5, 0.5},
    {"CAMERASHAKE_3", CameraSettings::PROGRAM, 16, 125, 100, 0.4, false, 0.5, 0.5},
    {"SUBJECT_BLUR_1", CameraSettings::PROGRAM, 16, 125, 100, 0.2, true, 0.5, 0.5},
    {"SUBJECT_BLUR_2", CameraSettings::SHUTTER_PRIORITY, 16, 30, 6400, 0.3, false, 0.5, 0.5},
    {"OVER_EXPOSURE_1", CameraSettings::MANUAL, 2.8, 400, 100, 1, false, 0.5, 0.5},
    {"OVER_EXPOSURE_2", CameraSettings::MANUAL, 4, 400, 100, 1, false, 0.5, 0.5},
    {"OVER_EXPOSURE_3", CameraSettings::MANUAL, 5.6, 400, 100, 1, false, 0.5, 0.5},
    {"OVER_EXPOSURE_3", CameraSettings::APERTURE_PRIORITY, 2.8, 125, 100, 1, false, 1, 0},
    {"UNDER_EXPOSURE_1", CameraSettings::MANUAL, 22, 400, 100, 1, false, 0.5, 0.5},
    {"UNDER_EXPOSURE_2", CameraSettings::MANUAL, 14, 400, 100, 1, false, 0.5, 0.5},
    {"UNDER_EXPOSURE_3", CameraSettings::MANUAL, 11, 400, 100, 1, false, 0.5, 0.5},
    {"ISO_1", CameraSettings::PROGRAM, 16, 125, 1600, 1, false, 0.5, 0.5},
    {"ISO_2", CameraSettings::PROGRAM, 16, 125, 3200, 0.3, false, 0.5, 0.5},
    {"RANDOM_GOOD_PHRASE_", CameraSettings::PROGRAM, 16, 125, 100, 1, false, 0.5, 0.5},
    {"RANDOM_GOOD_PHRASE_", CameraSettings::PROGRAM, 16, 125, 100, 1, false, 1, 0},  // with a tip
    {"RANDOM_GOOD_PHRASE_", CameraSettings::SHUTTER_PRIORITY, 16, 4000, 100, 1, false, 0.5, 0.5},
};

// The seed is not set here, so a test that depends on the random draw sets its own afterwards.
CommandLine Options(const ReportCase& c, const QString& language) {
    CommandLine options;
    options.command = CommandLine::Command::Render;
    options.language = language;
    options.mode = c.mode;
    options.aperture = c.aperture;
    options.shutter = c.shutter;
    options.iso = c.iso;
    options.lighting = c.lighting;
    options.tripod = c.tripod;
    options.distance = c.distance;
    options.focal = c.focal;
    return options;
}

// The random phrases are drawn from each run's own sequence; their family is not.
QString Family(const QString& key) { return key.startsWith("RANDOM_") ? key.left(key.lastIndexOf('_') + 1) : key; }

// Order and repeats are kept, so comparing two results also compares how many fragments there are
// and in which order.
std::vector<QString> Families(const std::vector<QString>& keys) {
    std::vector<QString> families;
    for (const QString& key : keys) families.push_back(Family(key));
    return families;
}

QString Shown(PhotoApp& app, const QString& holder) {
    return app.Find(holder)->Child<TextField>("text_txt")->Text();
}
}  // namespace

// What render reports is what a user of the app sees for the same set-up: the camera screen's
// read-outs, and the settings line, the face and the critique of the photo view.
TEST(PhotoReport, SaysWhatTheCameraScreenAndThePhotoViewShow) {
    // Collects the modes as the report names them, to prove after the loop that no mode was left
    // out of the table.
    std::set<QString> modes;
    for (const ReportCase& c : CASES) {
        const std::string where = std::string(c.firstKey) + " in " + c.mode;
        const CommandLine options = Options(c, "de");
        const TakenPhoto taken = TakeHeadlessPhoto(options);
        // A failed ASSERT ends the whole test, not just this row. The one on the keys below has to
        // come before front(), which must not be called on an empty list.
        ASSERT_TRUE(taken.error.isEmpty()) << where;
        const PhotoReport& report = taken.report;
        ASSERT_FALSE(report.keys.empty()) << where;
        EXPECT_EQ(Family(report.keys.front()), c.firstKey) << where;
        modes.insert(report.mode);

        // The same language as the headless run, since the settings line and the critique are
        // compared as text.
        PhotoApp app({.language = "de"});
        LumavoState& root = app.Root();
        // Lighting, distance and focal length come first here, unlike in the table. They are all
        // doubles, so a swapped pair would compile and photograph another scene.
        root.cameraSettings->Load(LoadableSettings(c.lighting, c.distance, c.focal, c.mode, c.aperture, c.shutter,
                                                   c.iso, c.tripod));
        app.H().Advance(1);
        // The shortest form writes 8 as "8" and 2.8 as "2.8", with no padding zeros.
        EXPECT_EQ(Shown(app, "apertureText_mc"), QString::number(report.aperture, 'f', QLocale::FloatingPointShortest)) << where;
        EXPECT_EQ(Shown(app, "shutterSpeedText_mc"), LabelFormatter::ShutterSpeedSimple(report.shutter)) << where;
        EXPECT_EQ(Shown(app, "isoText_mc"), QString::number(report.iso)) << where;
        EXPECT_EQ(LabelFormatter::ShutterSpeedFull(report.shutter), report.shutterLabel) << where;

        ASSERT_TRUE(app.PressShutter()) << where;
        // The wait is the button's delay, the exposure and the processing added up, so the photo
        // view must be there at that very moment. The exposure comes from the reported speed, the
        // one the camera ended up with, and not from the row.
        app.H().Advance(ShutterButton::PRESS_DELAY + PhotoProcessor::ExposureTime(report.shutter) +
                        PhotoProcessor::WAIT_TIME);
        ASSERT_EQ(root.CurrentView().toStdString(), LumavoState::PHOTO_VIEW) << where;
        // The face comes after a delay and then pops up, so its label is read once both times have
        // passed.
        app.H().Advance(SnappedPhotoView::FACE_DELAY + SnappedPhotoView::FACE_POP_SECONDS);
        const CameraSettings& settings = *root.cameraSettings;
        EXPECT_EQ(settings.exposureCalculator->ExposureValue(), report.exposureValue) << where;
        // A missing amount reads as -1, so it can't pass for a shake of 0.
        EXPECT_EQ(settings.cameraShake.value_or(-1), report.cameraShake) << where;
        // The girl's speed at the moment of the photo sets the amount, not whether there is any.
        EXPECT_EQ(settings.subjectBlur.value_or(-1) > 0, report.subjectBlur > 0) << where;
        EXPECT_EQ(app.Find<TextField>("photoMetaData_txt")->Text(), report.settingsLine) << where;
        // "Stativ" is German for tripod. Rows without one must name the ISO in the line instead.
        EXPECT_TRUE(report.settingsLine.contains(c.tripod ? "Stativ" : "ISO")) << where;
        EXPECT_EQ(app.Find<Clip>("faces_mc")->CurrentLabel(), report.face) << where;
        const auto* feedback = app.Find<SnappedPhotoView>("snappedPhotoView_mc")->Feedback();
        // Each run may draw another phrase of the same family, so the keys themselves need not be
        // equal.
        EXPECT_EQ(Families(feedback->FragmentKeys()), Families(report.keys)) << where;
        // The text is the keys' fragments in German, as the panel writes them.
        EXPECT_EQ(report.text, FeedbackComposer::Text(*StringManager::TableFor("de"), report.keys)) << where;
        // True only if the first key is no random phrase, since Family shortens those. With a
        // random one the two texts may differ in words, so they are not compared.
        if (report.keys.front() == Family(report.keys.front())) {
            EXPECT_EQ(app.Find<TextField>("feedback_txt")->Text(), report.text) << where;
        }

        const QJsonObject json = report.Json();
        EXPECT_EQ(json["mode"].toString(), report.mode);
        EXPECT_EQ(json["aperture"].toDouble(), report.aperture);
        EXPECT_EQ(json["face"].toString(), report.face);
        EXPECT_EQ(json["critique"]["keys"].toArray().size(), qsizetype(report.keys.size()));
        // Only the JSON text loses the spaces at its ends; the report's own text keeps them.
        EXPECT_EQ(json["critique"]["text"].toString(), report.text.trimmed());
        EXPECT_FALSE(json["critique"]["text"].toString().endsWith(' '));
        // The JSON carries six decimals, so 0.1234567 would be written as 0.123457. The first
        // check allows for that rounding, and the second shows that rounding again changes
        // nothing.
        EXPECT_NEAR(json["subjectBlur"].toDouble(), report.subjectBlur, 1e-6);
        EXPECT_EQ(json["subjectBlur"].toDouble(), std::round(json["subjectBlur"].toDouble() * 1e6) / 1e6);
    }
    EXPECT_EQ(modes, (std::set<QString>{"program", "aperture", "shutter", "manual"}));
}

TEST(PhotoReport, TheSameSeedGivesTheSameWordsAndPixelsAndAnotherMayNot) {
    // This row opens with a random phrase, so a change of seed can show in its first key.
    CommandLine options = Options(CASES[0], "en");
    options.seed = 3;
    const TakenPhoto first = TakeHeadlessPhoto(options);
    const TakenPhoto again = TakeHeadlessPhoto(options);
    // Equal JSON covers the wording and the amounts, and equal images cover the pixels.
    EXPECT_EQ(first.report.Json(), again.report.Json());
    EXPECT_EQ(first.image, again.image);
    std::set<QString> phrases;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        options.seed = seed;
        phrases.insert(TakeHeadlessPhoto(options).report.keys.front());
    }
    // Different seeds may draw the same phrase, so the eight runs need only give more than one
    // between them.
    EXPECT_GT(phrases.size(), 1u);
}
