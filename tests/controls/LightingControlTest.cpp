/*
 * Checks the lighting slider in both directions: loading settings moves it, and dragging it writes
 * the lighting percent to the model. The fixture builds the control inside a harness, shares its
 * settings model and logs that model's lighting events. The slider works in hundredths while the
 * model holds a fraction from 0 to 1, and the icon is picked from the fraction. The icon clip is
 * also tested alone, without a control.
 */
#include "ControlHarness.h"

#include "controllers/StringManager.h"
#include "events/CameraSettingEvent.h"
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"
#include "platform/Slider.h"
#include "platform/SliderEvent.h"
#include "platform/TextField.h"
#include "strings/LVStrings.h"
#include "views/LightingControl.h"
#include "views/LightingIcons.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {
class LightingControlTest : public ::testing::Test {
protected:
    // The app member is built before this body runs, so the log leaves out events from the
    // control's construction.
    LightingControlTest() { app.Record(settings(), CameraSettingEvent::LIGHTING_CHANGE); }
    CameraSettings& settings() { return *app.root->cameraSettings; }
    Slider& slider() { return *app.control->Find<Slider>("slider"); }

    ControlHarness app{[](LumavoState* s) { return std::make_unique<LightingControl>(s); }};
};
}  // namespace

TEST_F(LightingControlTest, LoadedLightingPutsTheSliderAtItsPercentWithoutWritingBack) {
    EXPECT_EQ(slider().Value(), 100) << "the default light";
    settings().Load(LoadableSettings(0.2));
    EXPECT_EQ(slider().Value(), 20);
    settings().SetLightingPercent(0.5);
    EXPECT_EQ(slider().Value(), 20) << "the control follows loads only";
    // One change is expected for the load and the direct set together, so an announced write-back
    // by the control would raise the count.
    EXPECT_EQ(app.Count(CameraSettingEvent::LIGHTING_CHANGE), 1);
}

TEST_F(LightingControlTest, DraggingReachesFullLightAndDarkness) {
    const QPointF left = slider().LocalToGlobal({0, 0});
    const QPointF right = slider().LocalToGlobal({slider().TrackLength(), 0});
    app.Press(right);
    // Both moves overshoot the track by 50 pixels, so the exact 0 and 1 also show that the
    // position is clamped.
    app.Move(left - QPointF(50, 0));
    EXPECT_EQ(settings().LightingPercent(), 0);
    app.Move(right + QPointF(50, 0));
    app.Release(right + QPointF(50, 0));
    EXPECT_EQ(settings().LightingPercent(), 1);
}

TEST_F(LightingControlTest, LabelTakesTheFontOfTheLanguageBeforeItsText) {
    auto& label = *app.control->Find<TextField>("label_txt");
    const QRectF box = label.GetBounds();
    app.root->strings->SetLanguage("fr");
    EXPECT_EQ(label.Text(), StringManager::TableFor("fr")->LIGHTING);
    EXPECT_EQ(label.DefaultTextFormat().font, QString(Fonts::BODY));
    app.root->strings->SetLanguage("ko");
    EXPECT_EQ(label.Text(), StringManager::TableFor("ko")->LIGHTING);
    // Comparing with the text measured in the new font catches a text laid out while the old font
    // was still set.
    EXPECT_EQ(label.TextWidth(), ControlHarness::WidthIn(label, Fonts::LOCALIZE));
    EXPECT_EQ(label.GetBounds(), box) << "the label keeps its laid-out box";
}

struct LightingCase {
    double sliderValue;
    double percent;
    const char* icon;
};

void PrintTo(const LightingCase& c, std::ostream* os) { *os << c.sliderValue; }

class LightingSteps : public LightingControlTest, public ::testing::WithParamInterface<LightingCase> {};

TEST_P(LightingSteps, SliderValueBecomesHundredthsAndPicksTheIcon) {
    // Sending the event directly gives exact values without pixel arithmetic: 80 must be stored as
    // exactly 0.8, which is not above the 0.8 threshold and so gives partlySunny.
    slider().DispatchEvent(SliderEvent(SliderEvent::CHANGE, GetParam().sliderValue));
    EXPECT_EQ(settings().LightingPercent(), GetParam().percent);
    LightingIcons icons;
    icons.SetIcon(settings().LightingPercent());
    EXPECT_EQ(icons.CurrentLabel(), GetParam().icon);
}

INSTANTIATE_TEST_SUITE_P(PresetLights, LightingSteps,
                         ::testing::Values(LightingCase{100, 1, "sunny"}, LightingCase{80, 0.8, "partlySunny"},
                                           LightingCase{60, 0.6, "cloudy"}, LightingCase{40, 0.4, "indoorBright"},
                                           LightingCase{20, 0.2, "indoorDim"}, LightingCase{0, 0, "indoorDim"}),
                         [](const auto& info) { return std::to_string(int(info.param.sliderValue)); });

TEST(LightingIconsTest, PicksByStrictThresholdsBrightestFirst) {
    // Thresholds are tried on both sides: 0.81 is still sunny, while 0.8 itself already drops to
    // partlySunny.
    const struct {
        double p;
        const char* icon;
    } cases[] = {{1, "sunny"},         {0.81, "sunny"},       {0.8, "partlySunny"}, {0.61, "partlySunny"},
                 {0.6, "cloudy"},      {0.41, "cloudy"},      {0.4, "indoorBright"}, {0.21, "indoorBright"},
                 {0.2, "indoorDim"},   {0, "indoorDim"},      {-1, "indoorDim"}};
    LightingIcons icons;
    EXPECT_EQ(icons.CurrentFrame(), 1);
    EXPECT_EQ(icons.TotalFrames(), 5);
    for (const auto& c : cases) {
        icons.SetIcon(c.p);
        EXPECT_EQ(icons.CurrentLabel(), c.icon) << c.p;
    }
    // Starting from sunny means that a call without an argument has to change the icon to pass.
    icons.SetIcon(1);
    icons.SetIcon();
    EXPECT_EQ(icons.CurrentLabel(), "indoorDim") << "no percent counts as darkness";
}
