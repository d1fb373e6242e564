#include "HudFixture.h"

#include "events/LVControlEvent.h"
#include "models/ExposureCalculator.h"
#include "models/LoadableSettings.h"
#include "platform/TextField.h"
#include "views/Blinker.h"
#include "views/hud/LightMeter.h"

#include <gtest/gtest.h>

#include <string>

namespace {
class ViewfinderHUDTest : public HudTest {
protected:
    void Load(double lighting, const char* mode, double aperture, double shutterSpeed, int iso) {
        settings.Load(LoadableSettings(lighting, 0.5, 0.5, mode, aperture, shutterSpeed, iso));
    }
    double Ev() const { return settings.exposureCalculator->ExposureValue(); }
    QString Text(const QString& holder) const { return app.Find(holder)->Child<TextField>("text_txt")->Text(); }
    bool Blinks(const QString& name) const { return root.blinker->IsBlinking(app.Find(name)); }
};

// Applied one after the other: the last step checks that leaving the end stops the blinking.
struct MeterStep {
    const char* name;
    double aperture, shutterSpeed;
    int iso;
    double ev, arrowX;
    bool blinks;
};
}  // namespace

TEST_F(ViewfinderHUDTest, TheArrowStandsAtTheExposureAndBlinksOnlyBeyondTheScale) {
    const MeterStep steps[] = {
        {"correct", 8, 400, 100, 0, 0, false},
        {"two stops over, the end without blinking", 8, 400, 400, 2, 43.8, false},
        {"seven thirds over, the end blinking", 8, 320, 400, 7.0 / 3, 43.8, true},
        {"three stops under", 11, 1600, 100, -3, -43.8, true},
        {"back to one stop under", 11, 400, 100, -1, -21.9, false},
    };
    for (const MeterStep& s : steps) {
        SCOPED_TRACE(s.name);
        Load(1, CameraSettings::MANUAL, s.aperture, s.shutterSpeed, s.iso);
        ASSERT_NEAR(Ev(), s.ev, 1e-9);
        EXPECT_NEAR(app.Find("lightMeterArrow_mc")->X(), s.arrowX, 1e-9);
        EXPECT_EQ(Blinks("lightMeterArrow_mc"), s.blinks);
    }
}

namespace {
struct BlinkCase {
    const char* name;
    const char* mode;
    double lighting;
    bool apertureBlinks, shutterSpeedBlinks;
};

class ReadOutBlinking : public ViewfinderHUDTest, public ::testing::WithParamInterface<BlinkCase> {};
}  // namespace

// In the dark every automatic mode runs off its ladders and leaves the exposure off.
TEST_P(ReadOutBlinking, ABlinkingValueIsOneTheCameraChoseWhileTheExposureIsOff) {
    const BlinkCase& c = GetParam();
    Load(c.lighting, c.mode, 8, 400, 100);
    ASSERT_EQ(Ev() != 0, c.lighting < 1);
    EXPECT_EQ(Blinks("apertureText_mc"), c.apertureBlinks);
    EXPECT_EQ(Blinks("shutterSpeedText_mc"), c.shutterSpeedBlinks);
    EXPECT_FALSE(Blinks("isoText_mc"));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ReadOutBlinking,
    ::testing::Values(BlinkCase{"ProgramCorrect", CameraSettings::PROGRAM, 1, false, false},
                      BlinkCase{"ProgramOff", CameraSettings::PROGRAM, 0, true, true},
                      BlinkCase{"AperturePriorityOff", CameraSettings::APERTURE_PRIORITY, 0, false, true},
                      BlinkCase{"ShutterPriorityOff", CameraSettings::SHUTTER_PRIORITY, 0, true, false},
                      BlinkCase{"ManualOff", CameraSettings::MANUAL, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewfinderHUDTest, ManualOneStopOverMovesTheArrowButBlinksNoText) {
    Load(1, CameraSettings::MANUAL, 8, 400, 200);
    ASSERT_EQ(Ev(), 1);
    EXPECT_NEAR(app.Find("lightMeterArrow_mc")->X(), 21.9, 1e-9);
    EXPECT_FALSE(Blinks("lightMeterArrow_mc"));
    EXPECT_FALSE(Blinks("apertureText_mc"));
    EXPECT_FALSE(Blinks("shutterSpeedText_mc"));
}

TEST_F(ViewfinderHUDTest, TextsShowThePlainValuesTheCalculationLeaves) {
    Load(1, CameraSettings::MANUAL, 2.8, 125, 6400);
    EXPECT_EQ(Text("apertureText_mc"), "2.8");
    EXPECT_EQ(Text("shutterSpeedText_mc"), "125");
    EXPECT_EQ(Text("isoText_mc"), "6400");
    // Program picks the pair itself: the read-out shows the pair it picked, not the loaded one.
    Load(1, CameraSettings::PROGRAM, 2.8, 125, 100);
    EXPECT_EQ(Text("apertureText_mc"), "8");
    EXPECT_EQ(Text("shutterSpeedText_mc"), "400");
}

TEST_F(ViewfinderHUDTest, EachTapAreaCoversItsReadOut) {
    for (auto [button, readOut] : {std::pair{"shutterSpeedHud_btn", "shutterSpeedText_mc"},
                                   {"apertureHud_btn", "apertureText_mc"},
                                   {"lightMeterHud_btn", "lightMeter_mc"},
                                   {"isoHud_btn", "isoText_mc"}}) {
        SCOPED_TRACE(button);
        const QPointF readOutCentre = Centre(readOut);
        EXPECT_TRUE(app.StageRect(button).contains(readOutCentre));
        EXPECT_EQ(app.H().GetStage().HitTest(readOutCentre), app.Find(button));
    }
}

TEST_F(ViewfinderHUDTest, TapsAskForTheLessonsOnlyDuringTheTour) {
    const std::pair<const char*, const char*> buttons[] = {{"shutterSpeedHud_btn", "shutter speed"},
                                                           {"apertureHud_btn", "aperture"},
                                                           {"lightMeterHud_btn", "light meter"},
                                                           {"isoHud_btn", "iso"}};
    Record(root, {LVControlEvent::EXPLANATION});
    for (const auto& [button, name] : buttons) Tap(button);
    EXPECT_TRUE(log.empty());
    root.SetCurrentView(LumavoState::EXPLANATIONS_VIEW);
    std::vector<QString> expected;
    for (const auto& [button, name] : buttons) {
        Tap(button);
        expected.push_back(QString("explanation: ") + name);
    }
    EXPECT_EQ(log, expected);
}
