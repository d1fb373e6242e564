#include "HudFixture.h"

#include "controllers/StringManager.h"
#include "events/LVControlEvent.h"
#include "models/LoadableSettings.h"
#include "platform/ColorTransform.h"
#include "platform/Fonts.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"
#include "strings/LVStrings.h"
#include "views/gestures/AmountMeter.h"
#include "views/gestures/DistanceFocalLengthHUD.h"

#include <gtest/gtest.h>

namespace {
const ColorTransform BLUE = ColorTransform::Tint(AmountMeter::ACTIVE_COLOR);
const ColorTransform GREY = ColorTransform::Tint(AmountMeter::INACTIVE_COLOR);
constexpr double REST = DistanceFocalLengthHUD::inactiveAlpha;

class ReadOutTest : public HudTest {
protected:
    // Alpha of each panel and colour of each fill, distance first.
    struct Look {
        double distanceAlpha, zoomAlpha;
        ColorTransform distanceFill, zoomFill;
    };
    Look Now() const {
        return {hud.DistancePanel()->Alpha(), hud.ZoomPanel()->Alpha(),
                hud.DistanceMeter()->Fill()->GetColorTransform(), hud.FocalLengthMeter()->Fill()->GetColorTransform()};
    }
    void ExpectLook(double distanceAlpha, double zoomAlpha, const ColorTransform& distanceFill,
                    const ColorTransform& zoomFill) const {
        const Look look = Now();
        EXPECT_NEAR(look.distanceAlpha, distanceAlpha, 1e-9);
        EXPECT_NEAR(look.zoomAlpha, zoomAlpha, 1e-9);
        EXPECT_EQ(look.distanceFill, distanceFill);
        EXPECT_EQ(look.zoomFill, zoomFill);
    }
    QString ZoomText() const { return app.Find("zoomTxt_mc")->Child<TextField>("text_txt")->Text(); }

    DistanceFocalLengthHUD& hud = *app.Find<DistanceFocalLengthHUD>("distanceZoomHUD_mc");
};
}  // namespace

TEST_F(ReadOutTest, AtStartBothRestInGrey) { ExpectLook(REST, REST, GREY, GREY); }

TEST_F(ReadOutTest, AChangeLightsItsPanelAndBothDimThreeSecondsAfterTheLastChange) {
    settings.SetDistancePercent(0.8);
    ExpectLook(1, REST, BLUE, GREY);
    app.H().Advance(2);
    ExpectLook(1, REST, BLUE, GREY);

    // A change of the other setting restarts the rest for both panels.
    settings.SetFocalLengthPercent(0.2);
    app.H().Advance(1);
    ExpectLook(REST, 1, GREY, BLUE);
    app.H().Advance(1.99);
    ExpectLook(REST, 1, GREY, BLUE);
    app.H().Advance(0.51);
    const Look halfway = Now();
    EXPECT_GT(halfway.zoomAlpha, REST);
    EXPECT_LT(halfway.zoomAlpha, 1);
    EXPECT_NE(halfway.zoomFill, BLUE);
    EXPECT_NE(halfway.zoomFill, GREY);
    app.H().Advance(0.5);
    ExpectLook(REST, REST, GREY, GREY);
}

TEST_F(ReadOutTest, MetersAndTextFollowTheSettings) {
    AmountMeter& distance = *hud.DistanceMeter();
    AmountMeter& zoom = *hud.FocalLengthMeter();
    settings.SetDistancePercent(0.5);
    EXPECT_NEAR(distance.Fill()->Width(), distance.MeterWidth() * 0.53, 1e-9);
    settings.SetFocalLengthPercent(1);
    EXPECT_NEAR(zoom.Fill()->Width(), zoom.MeterWidth(), 1e-9);
    EXPECT_EQ(ZoomText(), "55mm");
    settings.SetFocalLengthPercent(0);
    EXPECT_EQ(ZoomText(), "18mm");
}

TEST_F(ReadOutTest, LoadedSettingsPutBothAtRestAtOnceAndTheyStayThere) {
    settings.SetDistancePercent(0.9);
    settings.Load(LoadableSettings(1, 0.25, 1));
    ExpectLook(REST, REST, GREY, GREY);
    EXPECT_EQ(ZoomText(), "55mm");
    EXPECT_NEAR(hud.DistanceMeter()->Fill()->Width(), hud.DistanceMeter()->MeterWidth() * (0.94 * 0.25 + 0.06), 1e-9);
    for (int i = 0; i < 10; ++i) {
        app.H().Advance(0.5);
        ExpectLook(REST, REST, GREY, GREY);
    }
}

TEST_F(ReadOutTest, TheTourLightsBothUntilTheViewChanges) {
    root.SetCurrentView(LumavoState::EXPLANATIONS_VIEW);
    ExpectLook(1, 1, BLUE, BLUE);
    app.H().Advance(10);
    ExpectLook(1, 1, BLUE, BLUE);
    root.SetCurrentView(LumavoState::VIEWFINDER_VIEW);
    EXPECT_EQ(Now().distanceAlpha, REST);
    EXPECT_EQ(Now().zoomAlpha, REST);
    EXPECT_EQ(Now().distanceFill, BLUE);  // the fills turn grey over a second
    app.H().Advance(1);
    ExpectLook(REST, REST, GREY, GREY);
}

TEST_F(ReadOutTest, TapsAskForAHintInTheViewfinderAndForTheLessonDuringTheTour) {
    Record(root, {LVControlEvent::HINT, LVControlEvent::EXPLANATION});
    Tap("distanceHUD_mc");
    Tap("zoomHUD_mc");
    root.SetCurrentView(LumavoState::EXPLANATIONS_VIEW);
    app.H().Advance(1);
    Tap("distanceHUD_mc");
    Tap("zoomHUD_mc");
    root.SetCurrentView(LumavoState::OVERVIEW_VIEW);
    hud.DistancePanel()->Child("hud_btn")->DispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN, {}));
    EXPECT_EQ(log, (std::vector<QString>{"hint: distance", "hint: focal length", "explanation: distance",
                                         "explanation: focal length"}));
}

TEST(ReadOutLanguage, TheDistanceLabelTakesTheLanguagesFontAndTheMillimetresKeepTheirs) {
    LumavoApp app({.language = "ko"});
    const auto* label = app.Find("distanceTxt_mc")->Child<TextField>("text_txt");
    const auto* zoom = app.Find("zoomTxt_mc")->Child<TextField>("text_txt");
    EXPECT_EQ(label->Text(), StringManager::TableFor("ko")->DISTANCE);
    EXPECT_EQ(label->DefaultTextFormat().font, Fonts::LOCALIZE);
    EXPECT_EQ(zoom->DefaultTextFormat().font, Fonts::BODY);
    app.Root().strings->SetLanguage("fr");
    EXPECT_EQ(label->Text(), StringManager::TableFor("fr")->DISTANCE);
    EXPECT_EQ(label->DefaultTextFormat().font, Fonts::BODY);
}

TEST(ReadOutLanguage, ALongWordStaysOnItsPanelInEveryLanguage) {
    LumavoApp app;
    const auto* panel = app.Find("distanceHUD_mc");
    const double width = panel->Width();
    for (const char* code : {"en", "ru", "pl", "uk", "ro", "pt", "ko", "de"}) {
        SCOPED_TRACE(code);
        app.Root().strings->SetLanguage(code);
        EXPECT_DOUBLE_EQ(panel->Width(), width);
    }
}

namespace {
struct PercentCase {
    double percent, fraction;
};
}  // namespace

TEST_F(ReadOutTest, AnEmptyMeterKeepsAStubAndAnOverfullOneFillsTheTrough) {
    AmountMeter& meter = *hud.DistanceMeter();
    for (auto [percent, fraction] : {PercentCase{0, 0.06}, {-1, 0.06}, {0.5, 0.53}, {1, 1}, {1.5, 1}}) {
        SCOPED_TRACE(percent);
        meter.SetPercent(percent);
        EXPECT_NEAR(meter.Fill()->Width(), meter.MeterWidth() * fraction, 1e-9);
        EXPECT_EQ(meter.Fill()->X(), 0);
    }
}

TEST_F(ReadOutTest, AMeterTurnsBlueAtOnceGreyOverOneSecondAndInitIsImmediate) {
    AmountMeter& meter = *hud.DistanceMeter();
    meter.Activate();
    EXPECT_EQ(meter.Fill()->GetColorTransform(), BLUE);
    meter.Deactivate();
    app.H().Advance(0.5);
    EXPECT_NE(meter.Fill()->GetColorTransform(), BLUE);
    EXPECT_NE(meter.Fill()->GetColorTransform(), GREY);
    meter.Activate();  // cancels the fade
    app.H().Advance(0.6);
    EXPECT_EQ(meter.Fill()->GetColorTransform(), BLUE);
    meter.Deactivate();
    app.H().Advance(1);
    EXPECT_EQ(meter.Fill()->GetColorTransform(), GREY);

    meter.Activate();
    meter.Deactivate();
    meter.Init();
    EXPECT_EQ(meter.Fill()->GetColorTransform(), GREY);
    app.H().Advance(0.1);
    EXPECT_EQ(meter.Fill()->GetColorTransform(), GREY) << "a fade under way must not bring the blue back";
}
