/*
 * Runs the whole app in a test harness and checks what the scene draws for given camera settings,
 * views and process events. Tests change the settings or the current view through the fixture, or
 * hand an event straight to one of the scene's handlers, and then read scale, position, alpha and
 * frame from the display objects. Time passes only when a test advances the harness, so a check
 * without an advance before it shows that the change takes effect at once. Clips are picked up by
 * name from the running app, except for the blinking eyes and the lone figure, which are built on
 * their own.
 */
#include "controllers/PhotoProcessor.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"
#include "support/LumavoApp.h"
#include "views/LumavoState.h"
#include "views/scene/BlinkingEyes.h"
#include "views/scene/Pinwheel.h"
#include "views/scene/PinWheelGirlScene.h"
#include "views/scene/SubjectFigure.h"

#include <gtest/gtest.h>

#include <map>

namespace {
// The members are initialised in the order they are declared, so app must stay first: the
// references and scales below it are looked up in the running app. Both scales are read before a
// test changes any setting.
class SceneTest : public ::testing::Test {
protected:
    LumavoApp app;
    CameraSettings& settings = *app.Root().cameraSettings;
    PinWheelGirlScene& scene = *app.Find<PinWheelGirlScene>("scene_mc");
    Clip& content = *app.Find<Clip>("content_mc");
    Clip& blurs = *app.Find<Clip>("backgroundBlurs_mc");
    // The distance factor is divided out to leave the scale of the art itself. The subject's
    // factor is 1 at distance 1 and 3 at distance 0, so 2 halfway; the background's runs from 1 to
    // 2 / 22.8 + 1, so 1 / 22.8 + 1 halfway.
    const double subjectArtScale = app.Find("subject_mc")->ScaleX() / 2;  // at the default distance 0.5
    const double backgroundArtScale = app.Find("background_mc")->ScaleX() / (1 / 22.8 + 1);

    // Takes the focal length first, while LoadableSettings wants the distance before it.
    void Load(double focal, double distance) { settings.Load(LoadableSettings(1, distance, focal)); }
};

// Leaves the clip stopped on the given frame. The indexes come back in child order, so a caller
// can compare them with a plain list.
std::vector<int> ChildrenShownOn(Clip& clip, int frame) {
    clip.GotoAndStop(frame);
    std::vector<int> shown;
    for (int i = 0; i < clip.NumChildren(); ++i)
        if (clip.GetChildAt(i)->Visible()) shown.push_back(i);
    return shown;
}
}  // namespace

// One picture a frame: two stacked would draw a blurred background over the sharp one, or a
// still pinwheel over the spinning one.
TEST_F(SceneTest, EachFrameShowsOnlyItsOwnPicture) {
    BlinkingEyes eyes(SubjectFigure::ART, "eyesOpen", "eyesHalf", "eyesClosed");
    Clip& pinwheel = *scene.Girl()->GetPinwheel();
    // The hub is the last child and shows on each pinwheel frame tried here, together with child
    // 0. Between them, frame n shows child n.
    const int hub = pinwheel.NumChildren() - 1;
    // The clip is held by reference, so a case moves the clip of the running scene and not a copy.
    const struct {
        Clip& clip;
        int frame;
        std::vector<int> shown;
    } cases[] = {
        {eyes, 1, {0}}, {eyes, 2, {1}}, {eyes, 3, {2}}, {eyes, 4, {2}}, {eyes, 5, {1}}, {eyes, 6, {0}},
        {blurs, 1, {0}}, {blurs, 7, {6}}, {blurs, 13, {12}},
        {pinwheel, 1, {0, 1, hub}}, {pinwheel, 2, {0, 2, hub}}, {pinwheel, 7, {0, 7, hub}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChildrenShownOn(c.clip, c.frame), c.shown) << (&c.clip == &eyes ? "eyes" : qPrintable(c.clip.Name()))
                                                             << " on frame " << c.frame;
    EXPECT_EQ(blurs.NumChildren(), 13);
}

TEST_F(SceneTest, ZoomScalesTheContentAndTheWobble) {
    settings.SetFocalLengthPercent(0);
    EXPECT_DOUBLE_EQ(content.ScaleX(), 1);
    EXPECT_DOUBLE_EQ(scene.WobbleIntensity(), 0.08);
    settings.SetFocalLengthPercent(1);
    EXPECT_DOUBLE_EQ(content.ScaleY(), 1 + 1.233);
    EXPECT_DOUBLE_EQ(scene.WobbleIntensity(), 1.233 + 0.08);
}

TEST_F(SceneTest, WobbleStaysWithinItsRangeAroundTheRestPosition) {
    settings.SetFocalLengthPercent(0);
    app.H().Advance(1.0);  // the step chosen before the change used the old intensity
    // Forty steps of a quarter second watch ten seconds of wobble. At this intensity the limit is
    // 9 * 0.08 = 0.72 each way, with a hair added for rounding.
    for (int i = 0; i < 40; ++i) {
        app.H().Advance(0.25);
        EXPECT_LE(std::abs(content.X()), 9 * 0.08 + 1e-9);
        EXPECT_LE(std::abs(content.Y()), 9 * 0.08 + 1e-9);
    }
}

TEST_F(SceneTest, DistanceScalesSubjectAndBackground) {
    // Distance 1 is the far end, where both factors are 1. At distance 0 the subject is three
    // times as large, while the background grows by less than a tenth, to about 1.088.
    settings.SetDistancePercent(1);
    EXPECT_DOUBLE_EQ(app.Find("subject_mc")->ScaleX(), subjectArtScale);
    EXPECT_DOUBLE_EQ(app.Find("background_mc")->ScaleX(), backgroundArtScale);
    settings.SetDistancePercent(0);
    EXPECT_DOUBLE_EQ(app.Find("subject_mc")->ScaleX(), subjectArtScale * 3);
    EXPECT_DOUBLE_EQ(app.Find("background_mc")->ScaleY(), backgroundArtScale * (2 / 22.8 + 1));
}

TEST_F(SceneTest, PreviewBlurFrameFollowsZoomAndDistanceWithHalvesUp) {
    // Full zoom at the nearest distance gives the last of the 13 frames, and no zoom at the
    // farthest gives the first. At half zoom, moving from distance 0.5 to 1 drops the frame from 7
    // to 3.
    const struct { double focal, distance; int frame; } cases[] = {
        {0.5, 0.5, 7}, {1, 0, 13}, {0, 1, 1}, {0.5, 1, 3}};
    for (const auto& c : cases) {
        Load(c.focal, c.distance);
        EXPECT_EQ(blurs.CurrentFrame(), c.frame) << c.focal << " " << c.distance;
    }
}

TEST_F(SceneTest, ApertureOfThePhotoSharpensThePreviewBlur) {
    // At half zoom and half distance the preview is on frame 7. f/2.8 keeps it there, f/5.6 gives
    // 5, f/8 gives 4 and f/22 gives 1. The last case starts from the preview's frame 13 and comes
    // down to 7 at f/8.
    const struct { double focal, distance, aperture; int frame; } cases[] = {
        {0.5, 0.5, 8, 4}, {0.5, 0.5, 5.6, 5}, {0.5, 0.5, 2.8, 7}, {0.5, 0.5, 22, 1}, {1, 0, 8, 7}};
    for (const auto& c : cases) {
        settings.Load(LoadableSettings(1, c.distance, c.focal, CameraSettings::MANUAL, c.aperture, 125));
        LVEvent process(LVEvent::PROCESS_APERTURE);
        scene.ProcessApertureHandler(process);
        EXPECT_EQ(blurs.CurrentFrame(), c.frame) << "f/" << c.aperture;
    }
}

TEST_F(SceneTest, DarknessShowsTheLighting) {
    DisplayObject& darkness = *app.Find("darkness_mc");
    // Alpha is half of the missing light: lighting 0.5 gives (1 - 0.5) / 2 = 0.25. At full light
    // the cover is hidden altogether, not merely transparent.
    for (auto [lighting, alpha] : {std::pair{1.0, 0.0}, {0.5, 0.25}, {0.0, 0.5}}) {
        settings.SetLightingPercent(lighting);
        EXPECT_DOUBLE_EQ(darkness.Alpha(), alpha);
        EXPECT_EQ(darkness.Visible(), alpha > 0);
    }
}

TEST_F(SceneTest, PinwheelFreezesOrBlursForTheShutterPositionAndSpinsAgainInTheViewfinder) {
    // Each band of shutter positions is checked at both of its ends, so a limit moved by one
    // fails. Frame 1 belongs to the spinning pinwheel, and no position tried here maps to it.
    const std::map<int, int> frames = {{34, 2}, {28, 2}, {27, 3}, {25, 3}, {24, 4}, {21, 4},
                                       {20, 5}, {17, 5}, {16, 6}, {13, 6}, {12, 7}, {0, 7}};
    for (const auto& [position, frame] : frames) EXPECT_EQ(PinWheelGirlScene::PinwheelFrameFor(position), frame);
    Pinwheel& pinwheel = *scene.Girl()->GetPinwheel();
    // 1/500 s is expected on frame 3, the band of positions 25 to 27.
    settings.Load(LoadableSettings(1, 0.5, 0.5, CameraSettings::MANUAL, 8, 500));
    LVEvent process(LVEvent::PROCESS_SHUTTER_SPEED);
    scene.ProcessShutterSpeedHandler(process);
    EXPECT_EQ(pinwheel.CurrentFrame(), 3);
    EXPECT_FALSE(pinwheel.Animation()->Visible());
    app.Root().SetCurrentView(LumavoState::VIEWFINDER_VIEW);
    EXPECT_EQ(pinwheel.CurrentFrame(), 1);
    EXPECT_TRUE(pinwheel.Animation()->Visible());
    EXPECT_TRUE(pinwheel.Animation()->IsPlaying());
}

TEST_F(SceneTest, WobbleRestsInTheTourAndOnATripodAndTheTripodClicks) {
    // Gives the wobble time to move the content, so that the zeros below mean a return to rest.
    app.H().Advance(0.3);
    app.Root().SetCurrentView(LumavoState::EXPLANATIONS_VIEW);
    EXPECT_FALSE(scene.Wobbling());
    EXPECT_EQ(content.X(), 0);
    EXPECT_EQ(content.Y(), 0);
    EXPECT_FALSE(scene.Girl()->IsPlaying());
    app.Root().SetCurrentView(LumavoState::VIEWFINDER_VIEW);
    EXPECT_TRUE(scene.Wobbling());
    EXPECT_TRUE(scene.Girl()->IsPlaying());

    // Only sounds played from here on are compared, whatever the app has played before.
    const auto sounds = app.H().Sounds().size();
    settings.SetTripodValue(true);
    app.H().Advance(1);
    EXPECT_FALSE(scene.Wobbling());
    EXPECT_EQ(content.X(), 0);
    settings.SetTripodValue(false);
    EXPECT_TRUE(scene.Wobbling());
    // Loaded settings can put the camera on the tripod too, but without a click: the expected list
    // holds just the two sounds of the SetTripodValue calls.
    settings.Load(LoadableSettings(1, 0.5, 0.5, CameraSettings::PROGRAM, 16, 125, 100, true));
    EXPECT_FALSE(scene.Wobbling());
    const std::vector<SoundRecorder::Played> expected = {{":/sounds/TripodOn.wav", 0.4}, {":/sounds/TripodOff.wav", 0.1}};
    EXPECT_EQ(std::vector<SoundRecorder::Played>(app.H().Sounds().begin() + sounds, app.H().Sounds().end()), expected);
}

TEST(SubjectFigureTest, SpeedProfileSlowsAtTheTwoTurningPointsOfTheSway) {
    std::map<int, double> speedAt;
    SubjectFigure* figure = nullptr;
    Harness harness([&] {
        // The figure may report a speed while it is still being constructed, before the pointer to
        // it is set, so such a call is dropped.
        auto f = std::make_unique<SubjectFigure>([&](double speed) {
            if (figure) speedAt[figure->CurrentFrame()] = speed;
        });
        figure = f.get();
        return f;
    });
    EXPECT_EQ(figure->CurrentFrame(), SubjectFigure::START_LOOP);
    EXPECT_TRUE(figure->IsPlaying());
    // Fifty frames at thirty a second. The second slow stretch repeats the first 25 frames later:
    // 23 to 32 becomes 48 to 57. As the maps must be equal, a speed reported on any other frame
    // fails as well.
    harness.Advance(50.0 / 30);  // one whole loop
    const std::map<int, double> expected = {{15, 1},   {23, 0.8}, {24, 0.6}, {25, 0.4}, {26, 0.3}, {29, 0.4},
                                            {30, 0.6}, {31, 0.8}, {32, 1},   {48, 0.8}, {49, 0.6}, {50, 0.4},
                                            {51, 0.3}, {54, 0.4}, {55, 0.6}, {56, 0.8}, {57, 1}};
    EXPECT_EQ(speedAt, expected);
    // The slowest frames are where the sway turns: its step from frame to frame is smallest there.
    auto step = [](int f) { return std::abs(SubjectFigure::SwayAt(f + 1) - SubjectFigure::SwayAt(f)); };
    // Frames 27 and 52 lie where the speed is 0.3, frames 20 and 40 where it is 1.
    EXPECT_LT(step(27), step(20));
    EXPECT_LT(step(52), step(40));
}

// Loading a photo's pictures is most of what a photo with new settings waits for: once the
// settings stand still on the camera screen they are loaded, and the preview stays as it is.
TEST_F(SceneTest, SettingsThatStandStillLoadThePhotosPicturesBehindThePreview) {
    Pinwheel& pinwheel = *scene.Girl()->GetPinwheel();
    app.Root().SetCurrentView(LumavoState::VIEWFINDER_VIEW);
    settings.Load(LoadableSettings(1, 0.5, 0.5, CameraSettings::MANUAL, 8, 8));
    const int preview = blurs.CurrentFrame();
    // f/8 at these settings, and 1/8 s.
    const DisplayObject& background = *blurs.GetChildAt(4 - 1);
    const DisplayObject& still = *pinwheel.GetChildAt(PinWheelGirlScene::PinwheelFrameFor(settings.ShutterSpeedIndex()));
    // Without these the test would prove nothing: the photo needs another picture than the
    // preview's, and neither picture may be loaded yet.
    ASSERT_NE(preview, 4);
    ASSERT_FALSE(background.HoldsKeptPixels());
    ASSERT_FALSE(still.HoldsKeptPixels());

    app.H().Advance(PhotoProcessor::SETTLED_SECONDS / 2);
    // The aperture ends where it began, yet the wait has to start again. After the next half wait
    // a full one has passed since the load, but only half since the last change.
    settings.SetApertureValue(5.6);
    settings.SetApertureValue(8);
    app.H().Advance(PhotoProcessor::SETTLED_SECONDS / 2);
    EXPECT_FALSE(background.HoldsKeptPixels()) << "the settings moved again";
    app.H().Advance(PhotoProcessor::SETTLED_SECONDS);
    EXPECT_TRUE(background.HoldsKeptPixels());
    EXPECT_TRUE(still.HoldsKeptPixels());
    EXPECT_EQ(blurs.CurrentFrame(), preview);
    EXPECT_EQ(pinwheel.CurrentFrame(), 1);
}
