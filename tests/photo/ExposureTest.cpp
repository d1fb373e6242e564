/*
 * Sends the running app straight to the shutter curtain view, without a press on the button, and
 * checks what covers the screen, for how long and with which sounds. Each test starts its own app,
 * loads a manual set-up, changes the view and then steps the clock by hand. The curtain stands for
 * the exposure time, the waiting screen follows for the processor's wait time, and then the photo
 * view comes.
 */
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"
#include "photo/PhotoApp.h"
#include "platform/SoundRecorder.h"
#include "platform/Stage.h"
#include "views/photo/ProcessingPhotoWait.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The speed is the number under the fraction line, so 2.5 means 1/2.5 s, and seconds is how long
// the curtain must stay for it.
struct CurtainCase {
    const char* name;
    double shutterSpeed;
    double seconds;
};

class CurtainTime : public ::testing::TestWithParam<CurtainCase> {};

// The change of view starts the exposure, so the settings have to be loaded before it.
void Expose(PhotoApp& app, double shutterSpeed) {
    app.Root().cameraSettings->Load(LoadableSettings(1, 0.5, 0.5, CameraSettings::MANUAL, 8, shutterSpeed, 100, true));
    app.Root().SetCurrentView(LumavoState::SHUTTER_CURTAIN_VIEW);
}

// Keeps the order of playing and drops other sounds, so the size and the last entry speak of the
// shutter alone.
std::vector<std::string> ShutterSounds(const Harness& harness) {
    std::vector<std::string> names;
    for (const auto& played : harness.Sounds())
        if (played.name.contains("Shutter") || played.name.contains("Silent")) names.push_back(played.name.toStdString());
    return names;
}
}  // namespace

TEST_P(CurtainTime, CoversTheScreenForTheExposureThenWaitsBeforeThePhoto) {
    const CurtainCase& c = GetParam();
    PhotoApp app;
    Expose(app, c.shutterSpeed);
    EXPECT_TRUE(app.Topmost("shutterCurtain_mc"));
    // Stopping a millisecond short and then stepping over it pins the change to that millisecond,
    // neither earlier nor later.
    app.H().Advance(c.seconds - 0.001);
    EXPECT_TRUE(app.Topmost("shutterCurtain_mc"));
    EXPECT_FALSE(app.OnRoot("processingPhotoWait_mc"));
    app.H().Advance(0.001);
    EXPECT_FALSE(app.OnRoot("shutterCurtain_mc"));
    EXPECT_TRUE(app.Topmost("processingPhotoWait_mc"));
    app.H().Advance(PhotoProcessor::WAIT_TIME - 0.001);
    // The wait has no view of its own: the curtain's view stays current until the photo view
    // replaces it, which is why the record below has two entries.
    EXPECT_EQ(app.Root().CurrentView(), LumavoState::SHUTTER_CURTAIN_VIEW);
    app.H().Advance(0.001);
    EXPECT_FALSE(app.OnRoot("processingPhotoWait_mc"));
    EXPECT_EQ(app.views, (std::vector<QString>{LumavoState::SHUTTER_CURTAIN_VIEW, LumavoState::PHOTO_VIEW}));
}

// A speed of 4000 would be 0.00025 s, but the curtain still stays for 0.1 s. The names become part
// of the test names, so they may hold no spaces or points.
INSTANTIATE_TEST_SUITE_P(ShutterSpeeds, CurtainTime,
                         ::testing::Values(CurtainCase{"OneSecond", 1, 1}, CurtainCase{"TwoAndAHalf", 2.5, 0.4},
                                           CurtainCase{"ThreePointThree", 3.3, 1 / 3.3},
                                           CurtainCase{"Tenth", 10, 0.1}, CurtainCase{"FasterStaysATenth", 4000, 0.1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExposureSounds, WakeAtStartUpThenOpenAndCloseTheShutter) {
    PhotoApp app;
    EXPECT_EQ(ShutterSounds(app.H()), std::vector<std::string>{":/sounds/SilentSound.wav"});
    Expose(app, 2);
    EXPECT_EQ(ShutterSounds(app.H()).back(), ":/sounds/ShutterPart1.wav");
    // A speed of 2 is half a second, so the closing sound is still due at 0.499 s and has come at
    // 0.5 s.
    app.H().Advance(0.499);
    EXPECT_EQ(ShutterSounds(app.H()).size(), 2u);
    app.H().Advance(0.001);
    const std::vector<std::string> expected{":/sounds/SilentSound.wav", ":/sounds/ShutterPart1.wav",
                                            ":/sounds/ShutterPart2.wav"};
    EXPECT_EQ(ShutterSounds(app.H()), expected);
    app.H().Advance(1);  // rendering and the photo view add nothing
    EXPECT_EQ(ShutterSounds(app.H()), expected);
}

TEST(ExposureCovers, FillTheStageAndTheHourglassRunsInTheMiddle) {
    // The stage starts at another size than it is measured at, so covers laid out once for 1024 by
    // 600 would fail. The middle of 900 by 700 is (450, 350).
    PhotoApp app({.width = 1024, .height = 600});
    app.H().Resize(900, 700);
    Expose(app, 1);
    const QRectF curtain = app.Find("shutterCurtain_mc")->GetBounds(&app.H().GetStage());
    EXPECT_EQ(curtain, QRectF(0, 0, 900, 700));
    app.H().Advance(1);
    const auto* wait = app.Find<ProcessingPhotoWait>("processingPhotoWait_mc");
    EXPECT_EQ(wait->Child("bg_mc")->GetBounds(&app.H().GetStage()), QRectF(0, 0, 900, 700));
    EXPECT_EQ(QPointF(wait->HourGlass()->X(), wait->HourGlass()->Y()), QPointF(450, 350));
    EXPECT_TRUE(wait->HourGlass()->IsPlaying());
    app.H().Advance(PhotoProcessor::WAIT_TIME);
    // The waiting screen is off the root by now, so its hourglass is read through the pointer
    // taken while it was showing.
    EXPECT_FALSE(wait->HourGlass()->IsPlaying());
}
