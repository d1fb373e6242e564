/*
 * Runs the whole app headless to check the examples screen, from opening it to the photo taken
 * with a chosen preset. A helper opens the screen, finds parts inside it and taps them only after
 * checking that nothing covers them, while a logger records view and settings events in order. A
 * tap marks the photo as an example, loads the preset after a short delay and returns to the
 * viewfinder; closing returns without loading. Other tests cover the presets' calculated values,
 * layout on several stage shapes, texts by language and the way back from a photo.
 */
#include "app/Headless.h"
#include "controllers/PhotoProcessor.h"
#include "controllers/StringManager.h"
#include "events/CameraSettingEvent.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"
#include "platform/ArtFrames.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"
#include "strings/LVStrings.h"
#include "support/LumavoApp.h"
#include "views/examples/Examples.h"
#include "views/LabelFormatter.h"
#include "views/LumavoState.h"
#include "views/photo/SnappedPhotoView.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <tuple>
#include <vector>

namespace {
// What the root and the settings model announce, each with the view current when it was heard.
struct Announcements {
    std::vector<std::string> entries;
    // The listeners capture this object's address, so an instance has to stay where it was built.
    // Tests create it after Open, which keeps the events of the opening out of the log.
    Announcements(LumavoState& root, CameraSettings& settings) {
        for (const auto& type : {LVEvent::VIEW_QUEUED, LVEvent::FADEOUT_COMPLETE, LVEvent::VIEW_CHANGE})
            root.AddEventListener(type, this, [this, &root](Event& e) {
                // The view is read while the event is being handled. This is how the expected
                // lists show that the old view is still current at the end of the fade-out and
                // already replaced at the view change.
                entries.push_back((e.Type() + " / " + root.CurrentView()).toStdString());
            });
        settings.AddEventListener(CameraSettingEvent::SETTINGS_LOADED, this,
                                  [this](Event& e) { entries.push_back(e.Type().toStdString()); });
    }
};

// Gathers the camera values into one tuple so that two moments can be compared with a single
// check. The example photo flag is not part of it and is checked separately.
auto Snapshot(const CameraSettings& s) {
    return std::make_tuple(s.LightingPercent(), s.DistancePercent(), s.FocalLengthPercent(), s.ModeValue(),
                           s.ApertureValue(), s.ShutterSpeedValue(), s.IsoValue(), s.TripodValue());
}

struct ExamplesScreen {
    LumavoApp app;
    // Declared after app because it is looked up in app during construction. It is borrowed from
    // the app and valid as long as app lives.
    Examples* screen;
    explicit ExamplesScreen(const LumavoApp::Options& options = {})
        : app(options), screen(app.Find<Examples>("examplesView_mc")) {
        // Moves on to the viewfinder first, so every test opens the examples from there.
        GoToViewfinder(app.H());
    }

    LumavoState& Root() { return app.Root(); }
    CameraSettings& Settings() { return *app.Root().cameraSettings; }
    // As the main menu's Examples item does, once the menu has closed; then the fade-out, the
    // opening and the fade-in run to their ends.
    void Open() {
        // Queuing starts the change of view; the time advanced below lets it finish, so tests
        // begin with a screen at rest.
        Root().SetQueuedView(LumavoState::EXAMPLES_VIEW);
        app.H().Advance(1.5);
        // The ASSERT macros return from the enclosing function, which is why Open has to return
        // void.
        ASSERT_EQ(Root().CurrentView(), LumavoState::EXAMPLES_VIEW);
        ASSERT_TRUE(screen->Visible());
    }
    // Names such as content_mc and closeXBtn_mc recur in other screens: look only in this one.
    DisplayObject* Child(const QString& name) const { return screen->FindByName(name); }
    // Bounds in stage coordinates, so that parts nested at different depths can be compared with
    // each other and with the stage size.
    QRectF Rect(const QString& name) { return Child(name)->GetBounds(&app.H().GetStage()); }
    // Examples are numbered from 1, so number 3 gives example3_mc.
    Clip* Example(int number) const { return screen->Find<Clip>(QString("example%1_mc").arg(number)); }
    std::string Frame(int number) const {
        return Example(number)->Child<ArtFrames>("frame_mc")->CurrentLabel().toStdString();
    }
    // The middle of a part of this screen, checking that nothing lies over it.
    QPointF Point(DisplayObject* target) {
        const QPointF point = target->GetBounds(&app.H().GetStage()).center();
        // Asks the stage what a finger would meet at this point. The hit may be a part inside the
        // target, so containment is tested rather than equality.
        DisplayObject* hit = app.H().GetStage().HitTest(point);
        EXPECT_TRUE(hit && target->Contains(hit)) << target->Name().toStdString() << " is covered";
        return point;
    }
    void TapExample(int number) { app.H().Tap(Point(Example(number))); }
    void TapClose() { app.H().Tap(Point(Child("closeXBtn_mc"))); }
};
}  // namespace

TEST(ExamplesScreen, ShowsEveryPresetsPictureAndPlaysTheOpening) {
    ExamplesScreen s;
    EXPECT_FALSE(s.screen->Visible());
    s.Open();
    auto* content = s.screen->Child<Clip>("content_mc");
    for (int n = 1; n <= ExamplePresets::COUNT; ++n) {
        // The picture is the child at index 1 of each example; the cast gives null if something
        // else stands there, and the assertion below then ends the test.
        auto* picture = dynamic_cast<Bitmap*>(s.Example(n)->GetChildAt(1));
        ASSERT_TRUE(picture && picture->GetBitmapData()) << n;
        const QImage& image = picture->GetBitmapData()->Image();
        ASSERT_FALSE(image.isNull()) << "preset " << n << " has no picture";
        // A photo of the scene, not a blank: its pixels vary.
        EXPECT_NE(image.pixel(image.width() / 4, image.height() / 4), image.pixel(image.width() / 2, image.height() / 2));
        // Measured in the example's own coordinates, so the fitting of the content to the stage
        // does not affect the expected size.
        const QRectF placed = picture->GetBounds(s.Example(n));
        EXPECT_NEAR(placed.width(), Examples::PICTURE_WIDTH, 1e-9);
        EXPECT_NEAR(placed.height(), Examples::PICTURE_HEIGHT, 1e-9);
    }
    // The opening has run to its end and stopped there, every part in place.
    EXPECT_FALSE(content->IsPlaying());
    // Together with the check that it no longer plays, this separates an opening that finished
    // from one stopped partway.
    EXPECT_EQ(content->CurrentFrame(), content->TotalFrames());
    for (int n = 1; n <= ExamplePresets::COUNT; ++n) {
        EXPECT_EQ(s.Example(n)->Alpha(), 1);
        EXPECT_EQ(s.Example(n)->ScaleX(), 1);
    }
    EXPECT_EQ(s.Child("step2Text_mc")->Alpha(), 1);
    EXPECT_EQ(s.Child("step2Text_mc")->X(), 0);
}

TEST(ExamplesScreen, ATapLoadsItsPresetOnceAfterTheDelayAndASecondTapDoesNothing) {
    ExamplesScreen s;
    s.Open();
    Announcements log(s.Root(), s.Settings());
    // At touch-down, before the finger lifts.
    s.app.H().TouchBegin(0, s.Point(s.Example(3)));
    EXPECT_EQ(s.Frame(3), "press");
    // Both flags are already set at touch-down, before the delayed load, so the load itself runs
    // with the photo marked as an example.
    EXPECT_TRUE(s.Root().PhotoWasExamplePhoto());
    EXPECT_TRUE(s.Settings().PhotoIsExamplePhoto());
    s.app.H().TouchEnd(0, s.Point(s.Example(3)));
    // The tap is followed for 0.1, then 0.09, then 0.02 seconds. Nothing may be logged at 0.19,
    // and the preset must be in force at 0.21.
    s.app.H().Advance(0.1);
    // A second example, the close button and the Back key are all tried during the delay; the
    // first choice must stand and none of them may add an event.
    s.TapExample(5);
    s.TapClose();
    s.app.H().Key(KeyboardEvent::BACK);
    EXPECT_EQ(s.Frame(5), "default");
    s.app.H().Advance(0.09);
    EXPECT_TRUE(log.entries.empty());

    s.app.H().Advance(0.02);
    // Example 3 is a shutter priority preset with speed 50, so these values show that the first
    // tap's preset was loaded and not that of example 5.
    EXPECT_EQ(s.Settings().ModeValue(), CameraSettings::SHUTTER_PRIORITY);
    EXPECT_EQ(s.Settings().ShutterSpeedValue(), 50);
    // The calculator has kept the preset's pair and cleared the flag.
    EXPECT_FALSE(s.Settings().PhotoIsExamplePhoto());
    s.app.H().Advance(1);
    // The settings come first, so they are in place before the viewfinder appears. Each entry
    // occurs once, which also rules out a second load or a second change of view.
    EXPECT_EQ(log.entries, (std::vector<std::string>{CameraSettingEvent::SETTINGS_LOADED.Text(),
                                                     "view queued / examples view",
                                                     "fadeout complete / examples view",
                                                     "view change / viewfinder view"}));
    EXPECT_FALSE(s.screen->Visible());
}

// The Back key and the close button leave the same way, and neither touches the settings.
class ExamplesClosing : public ::testing::TestWithParam<const char*> {};

TEST_P(ExamplesClosing, ReturnsToTheViewfinderLeavingTheSettings) {
    ExamplesScreen s;
    // Manual mode keeps the calculator from moving the aperture or shutter speed, so a difference
    // in the snapshot would have to come from opening or closing the screen.
    s.Settings().Load(LoadableSettings(0.4, 0.7, 0.2, CameraSettings::MANUAL, 8, 60, 400, true));
    const auto before = Snapshot(s.Settings());
    s.Open();
    Announcements log(s.Root(), s.Settings());
    // The parameter is a C string, so it is wrapped to compare the text and not the pointers.
    if (std::string(GetParam()) == "closeButton")
        s.TapClose();
    else
        EXPECT_TRUE(s.app.H().Key(KeyboardEvent::BACK));
    // Everything is let go at once: a second close does not queue the view again.
    s.app.H().Key(KeyboardEvent::BACK);
    s.app.H().Advance(1);
    // There is no settings entry, unlike after a tap on an example, and each step of the view
    // change appears once despite the second Back.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"view queued / examples view", "fadeout complete / examples view",
                                                     "view change / viewfinder view"}));
    EXPECT_EQ(Snapshot(s.Settings()), before);
    EXPECT_FALSE(s.Root().PhotoWasExamplePhoto());
    EXPECT_FALSE(s.Settings().PhotoIsExamplePhoto());
    EXPECT_FALSE(s.screen->Visible());
}

INSTANTIATE_TEST_SUITE_P(CloseButtonAndBackKey, ExamplesClosing, ::testing::Values("closeButton", "backKey"),
                         [](const auto& info) { return std::string(info.param); });

TEST(ExamplesScreen, KeysOtherThanBackDoNothing) {
    ExamplesScreen s;
    s.Open();
    Announcements log(s.Root(), s.Settings());
    // The casts give the list a single element type.
    for (int key : {int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_Menu), int(Qt::Key_Left), int(Qt::Key_A)})
        s.app.H().Key(key);
    // Long enough for a preset load or a return to the viewfinder to have shown up in the log, had
    // a key started one.
    s.app.H().Advance(1);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(s.screen->Visible());
    // Still listening.
    s.TapExample(2);
    EXPECT_EQ(s.Frame(2), "press");
}

TEST(ExamplesScreen, APresetEqualToTheSettingsStillLoadsAndReturns) {
    ExamplesScreen s;
    // The array counts from 0 and the examples from 1, so index 3 is the preset of example 4.
    const LoadableSettings preset = ExamplePresets::All()[3];
    // Set before the load, as a tap does, so the settings reach the same state as after choosing
    // this example.
    s.Settings().SetPhotoIsExamplePhoto(true);
    s.Settings().Load(preset);
    const auto before = Snapshot(s.Settings());
    s.Open();
    Announcements log(s.Root(), s.Settings());
    s.TapExample(4);
    s.app.H().Advance(1);
    // The same list as for a preset that differs: the return to the viewfinder must not depend on
    // a value having changed.
    EXPECT_EQ(log.entries, (std::vector<std::string>{CameraSettingEvent::SETTINGS_LOADED.Text(),
                                                     "view queued / examples view",
                                                     "fadeout complete / examples view",
                                                     "view change / viewfinder view"}));
    EXPECT_EQ(Snapshot(s.Settings()), before);
}

TEST(ExamplesScreen, APressedExampleStaysPressedUntilTheScreenShowsAgain) {
    ExamplesScreen s;
    s.Open();
    s.TapExample(7);
    s.app.H().Advance(1);
    ASSERT_FALSE(s.screen->Visible());
    // The pressed frame survives the hiding of the screen, so the reset checked below has to
    // happen when it is shown again.
    EXPECT_EQ(s.Frame(7), "press");

    // Looked at the moment the screen is shown again.
    auto* content = s.screen->Child<Clip>("content_mc");
    // Filled by the listener during the view change itself. Reading the frames after the Advance
    // below would miss a reset that came too late.
    std::vector<std::string> frames;
    s.Root().AddEventListener(LVEvent::VIEW_CHANGE, &frames, [&](Event&) {
        // The event also announces changes to other views, which would add frames that do not
        // belong here.
        if (s.Root().CurrentView() != LumavoState::EXAMPLES_VIEW) return;
        EXPECT_TRUE(content->IsPlaying());
        EXPECT_EQ(content->CurrentLabel(), "start");
        for (int n = 1; n <= ExamplePresets::COUNT; ++n) frames.push_back(s.Frame(n));
    });
    s.Root().SetQueuedView(LumavoState::EXAMPLES_VIEW);
    s.app.H().Advance(1);
    // Exactly COUNT entries also prove that the listener ran for this view once; no call would
    // leave the list empty and two would double it.
    EXPECT_EQ(frames, std::vector<std::string>(ExamplePresets::COUNT, "default"));
}

namespace {
// The nine presets as loaded: the values the camera keeps, and in the priority modes the value
// it works out itself, which is what the viewfinder must show.
struct PresetCase {
    int number;
    double lighting, distance;
    int focalLength;
    const char* mode;
    // The pair as the preset records it; in the priority modes one of the two is replaced by
    // automatic before comparing.
    double aperture, shutterSpeed;
    int iso;
    bool tripod;
    // The aperture or shutter speed the camera chooses in the priority modes; 0 in Manual.
    double automatic;
};

class LoadedPresets : public ::testing::TestWithParam<PresetCase> {};
}  // namespace

TEST_P(LoadedPresets, KeepTheRecordAndShowTheCalculatedValue) {
    const PresetCase& c = GetParam();
    ExamplesScreen s;
    s.Open();
    s.TapExample(c.number);
    s.app.H().Advance(1);
    // Stops here if the return failed, since the texts read further down belong to the viewfinder.
    ASSERT_EQ(s.Root().CurrentView(), LumavoState::VIEWFINDER_VIEW);
    const CameraSettings& settings = s.Settings();
    EXPECT_EQ(settings.LightingPercent(), c.lighting);
    EXPECT_EQ(settings.DistancePercent(), c.distance);
    EXPECT_EQ(settings.FocalLengthValue(), c.focalLength);
    EXPECT_EQ(settings.ModeValue(), c.mode);
    EXPECT_EQ(settings.IsoValue(), c.iso);
    EXPECT_EQ(settings.TripodValue(), c.tripod);

    // Finds the text inside a named holder, because the inner field's name recurs in several of
    // them.
    auto readOut = [&s](const char* holder) {
        return static_cast<TextField*>(s.app.Find(holder)->FindByName("text_txt"))->Text().toStdString();
    };
    double aperture = c.aperture, shutterSpeed = c.shutterSpeed;
    // Replaces the value that the photographer does not choose in this mode. Preset 8 is in
    // aperture priority, so its 2.5 becomes 4 while the aperture stays 22. In Manual neither line
    // applies and both values stay as recorded.
    if (c.mode == std::string(CameraSettings::APERTURE_PRIORITY)) shutterSpeed = c.automatic;
    if (c.mode == std::string(CameraSettings::SHUTTER_PRIORITY)) aperture = c.automatic;
    EXPECT_EQ(settings.ApertureValue(), aperture);
    EXPECT_EQ(settings.ShutterSpeedValue(), shutterSpeed);
    // The shortest form drops needless decimals, so the aperture must read 2.8 or 11 and not 11.0.
    EXPECT_EQ(readOut("apertureText_mc"), QString::number(aperture, 'f', QLocale::FloatingPointShortest).toStdString());
    EXPECT_EQ(readOut("shutterSpeedText_mc"), LabelFormatter::ShutterSpeedSimple(shutterSpeed).toStdString());
}

// Preset 8 is the one row whose calculated value differs from its record; in the other priority
// rows the two agree.
INSTANTIATE_TEST_SUITE_P(
    TheNine, LoadedPresets,
    ::testing::Values(PresetCase{1, 0.8, 0, 40, CameraSettings::APERTURE_PRIORITY, 2.8, 1000, 200, false, 1000},
                      PresetCase{2, 1, 1, 18, CameraSettings::APERTURE_PRIORITY, 11, 200, 100, false, 200},
                      PresetCase{3, 0.7, 0.5, 46, CameraSettings::SHUTTER_PRIORITY, 5.6, 50, 100, false, 5.6},
                      PresetCase{4, 0.35, 0.4, 22, CameraSettings::APERTURE_PRIORITY, 2.8, 160, 1600, false, 160},
                      PresetCase{5, 1, 0.1, 55, CameraSettings::APERTURE_PRIORITY, 18, 1250, 1600, false, 1250},
                      // Too bright for f/22: the camera stops at the end of its ladder.
                      PresetCase{6, 1, 1, 46, CameraSettings::SHUTTER_PRIORITY, 22, 100, 400, false, 22},
                      PresetCase{7, 0.2, 0.33, 55, CameraSettings::SHUTTER_PRIORITY, 2.8, 2.5, 100, false, 2.8},
                      // The record's 0.4 s is only where the load starts: the camera takes 1/4 s.
                      PresetCase{8, 0.63, 0.6, 30, CameraSettings::APERTURE_PRIORITY, 22, 2.5, 200, true, 4},
                      PresetCase{9, 0.65, 1, 40, CameraSettings::MANUAL, 2.8, 400, 100, false, 0}),
    [](const auto& info) { return "Preset" + std::to_string(info.param.number); });

namespace {
struct StageCase {
    const char* name;
    int width, height;
    // True where the stage's height limits the content, false where its width does.
    bool byHeight;
};
class ExamplesLayout : public ::testing::TestWithParam<StageCase> {};
}  // namespace

TEST_P(ExamplesLayout, FitsTheContentToTheStageAndTheCloseButtonTopRight) {
    const StageCase& c = GetParam();
    ExamplesScreen s({.width = c.width, .height = c.height});
    s.Open();
    const double W = c.width, H = c.height;
    const QRectF content = s.Rect("content_mc");
    const double aspect = Examples::CONTENT_WIDTH / Examples::CONTENT_HEIGHT;
    // The limiting side takes 90 percent of the stage and the other follows from the aspect. A
    // stage 1024 by 768 is limited by width, so the content is 921.6 wide.
    const QSizeF expected = c.byHeight ? QSizeF(0.9 * H * aspect, 0.9 * H) : QSizeF(0.9 * W, 0.9 * W / aspect);
    EXPECT_NEAR(content.width(), expected.width(), 1e-6);
    EXPECT_NEAR(content.height(), expected.height(), 1e-6);
    EXPECT_NEAR(content.center().x(), W / 2, 1e-6);
    EXPECT_NEAR(content.center().y(), H / 2, 1e-6);
    const QRectF close = s.Rect("closeXBtn_mc");
    // The button's size follows the stage's width alone, also when the content is fitted by
    // height: 1600 wide gives a square of 96.
    EXPECT_NEAR(close.width(), 0.06 * W, 1e-6);
    EXPECT_NEAR(close.height(), close.width(), 1e-6);
    EXPECT_NEAR(close.right(), W, 1e-6);
    EXPECT_NEAR(close.top(), 0, 1e-6);
    const QRectF bg = s.Rect("bg_mc");
    // The background must cover the stage exactly, so no tolerance is allowed here.
    EXPECT_EQ(bg, QRectF(0, 0, W, H));
}

// The first two stages differ by one pixel of width and sit on either side of the switch between
// fitting by height and by width.
INSTANTIATE_TEST_SUITE_P(Stages, ExamplesLayout,
                         ::testing::Values(StageCase{"ExactlySixteenTenthsByHeight", 1600, 1000, true},
                                           StageCase{"JustNarrowerByWidth", 1599, 1000, false},
                                           StageCase{"WideByHeight", 1920, 1080, true},
                                           StageCase{"FourThirdsByWidth", 1024, 768, false},
                                           StageCase{"PortraitByWidth", 768, 1024, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExamplesScreen, FollowsAResizeWhileShown) {
    ExamplesScreen s({.width = 1024, .height = 768});
    s.Open();
    // The stage goes from a shape fitted by width to one fitted by height, so the rule has to be
    // chosen anew and not just rescaled: the content becomes 972 high.
    s.app.H().Resize(1920, 1080);
    EXPECT_NEAR(s.Rect("content_mc").height(), 0.9 * 1080, 1e-6);
    EXPECT_NEAR(s.Rect("closeXBtn_mc").right(), 1920, 1e-6);
}

namespace {
struct TextCase {
    const char* language;
    const char* font;
};
class ExamplesTexts : public ::testing::TestWithParam<TextCase> {};
}  // namespace

TEST_P(ExamplesTexts, TakeTheHeaderFontRuleAndStayBesideTheGrid) {
    const TextCase& c = GetParam();
    ExamplesScreen s({.language = c.language});
    s.Open();
    // The expected texts come from the table the app is using, so the test holds no copies of the
    // translations.
    const LVStrings& table = *s.Root().strings->currentLanguage();
    auto ring = [&s](int n) { return s.Example(n)->Child("frame_mc")->GetBounds(&s.app.H().GetStage()); };
    // The first and the last example span the grid, so their united bounds stand for all nine.
    const QRectF grid = ring(1).united(ring(9));
    const struct {
        const char* holder;
        QString text;
    } steps[] = {{"step1Text_mc", table.EXAMPLES_STEP1}, {"step2Text_mc", table.EXAMPLES_STEP2}};
    for (const auto& step : steps) {
        auto* field = static_cast<TextField*>(s.Child(step.holder)->FindByName("text_txt"));
        EXPECT_EQ(field->Text(), step.text) << step.holder;
        EXPECT_EQ(field->DefaultTextFormat().font, c.font) << step.holder;
        const QRectF placed = field->GetBounds(&s.app.H().GetStage());
        // One pixel of tolerance is allowed at the sides; a longer translation must still not
        // stick out past the pictures.
        EXPECT_GE(placed.left(), grid.left() - 1) << step.holder;
        EXPECT_LE(placed.right(), grid.right() + 1) << step.holder;
    }
    // The first step must lie wholly above the pictures and the second wholly below, so neither
    // text may overlap the grid.
    EXPECT_LT(s.Rect("step1Text_mc").bottom(), grid.top());
    EXPECT_GT(s.Rect("step2Text_mc").top(), grid.bottom());
}

INSTANTIATE_TEST_SUITE_P(Languages, ExamplesTexts,
                         ::testing::Values(TextCase{"en", Fonts::HEADER}, TextCase{"fr", Fonts::HEADER},
                                           TextCase{"de", Fonts::LOCALIZE}, TextCase{"ru", Fonts::LOCALIZE},
                                           TextCase{"ko", Fonts::LOCALIZE}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST(ExamplesScreen, ThePhotoOfAnExampleLeadsBackHereOnce) {
    ExamplesScreen s;
    s.Open();
    s.TapExample(2);
    s.app.H().Advance(1);
    ASSERT_EQ(s.Root().CurrentView(), LumavoState::VIEWFINDER_VIEW);
    // Takes a photo and waits until the way back to the examples would have appeared. Both photos
    // use the same steps, so a difference in the button's visibility comes from how the examples
    // screen was left.
    auto snap = [&s] {
        ASSERT_TRUE(s.app.H().TapNamed("shutterButtonWrapper_mc"));
        // The wait includes the exposure time of the current shutter speed, so it stays long
        // enough if the preset changes.
        s.app.H().Advance(0.2 + PhotoProcessor::ExposureTime(s.Settings().ShutterSpeedValue()) + PhotoProcessor::WAIT_TIME);
        ASSERT_EQ(s.Root().CurrentView(), LumavoState::PHOTO_VIEW);
        // Goes 0.1 seconds beyond the delay, so a hidden button below means that it is not
        // offered, not that it is still to come.
        s.app.H().Advance(SnappedPhotoView::BACK_TO_EXAMPLES_DELAY + 0.1);
    };
    snap();
    ASSERT_TRUE(s.app.Find("backToExamples_mc")->Visible());
    ASSERT_TRUE(s.app.H().TapNamed("backToExamples_mc"));
    s.app.H().Advance(0.5);
    ASSERT_EQ(s.Root().CurrentView(), LumavoState::EXAMPLES_VIEW);
    EXPECT_TRUE(s.screen->Visible());
    // Example 2 was left pressed by the earlier tap; coming back from the photo must reset it like
    // any other opening.
    EXPECT_EQ(s.Frame(2), "default");

    // Closed without a choice, the next photo is an ordinary one.
    s.TapClose();
    s.app.H().Advance(1);
    ASSERT_EQ(s.Root().CurrentView(), LumavoState::VIEWFINDER_VIEW);
    snap();
    // The first photo used up the mark and closing set no new one, so the way back is not offered
    // a second time.
    EXPECT_FALSE(s.app.Find("backToExamples_mc")->Visible());
}
