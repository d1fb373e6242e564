/*
 * Runs the strip of camera buttons inside the whole application on an offscreen stage and checks
 * what a user would see. Tests on the fixture start in the viewfinder; the other two build their
 * own app, for a first launch and for chosen stage widths. Input arrives as taps at stage points
 * or as changes to the settings, view or menu state, and results are read back from button frames,
 * attached controls and the strip's own state. Fades and slides follow the app's clock, so a test
 * moves it with Advance before expecting one to have ended.
 */
#include "app/Headless.h"
#include "events/LVControlEvent.h"
#include "models/CameraSettings.h"
#include "models/ExposureCalculator.h"
#include "models/LoadableSettings.h"
#include "platform/ArtFrames.h"
#include "support/LumavoApp.h"
#include "views/Blinker.h"
#include "views/controls/CompactControls.h"
#include "views/ExpandedControlBase.h"
#include "views/LumavoState.h"

#include <gtest/gtest.h>

namespace {
using B = CompactControls::Button;

class StripTest : public ::testing::Test {
protected:
    // Sending the start-up Overview away returns to the viewfinder, which enables the strip.
    StripTest() { GoToViewfinder(app.H()); }
    // Must stay the first member: root, settings and strip are looked up in it while the fixture
    // is being built, and the constructor body then uses all of it.
    LumavoApp app;
    LumavoState& root = app.Root();
    CameraSettings& settings = *root.cameraSettings;
    CompactControls& strip = *app.Find<CompactControls>("compactControls_mc");

    // The middle of the button's hit area in stage coordinates, which a tap needs. It is worked
    // out at each call, so it still holds after a resize.
    QPointF Centre(B b) {
        return strip.Buttons()[b]->Child("button_btn")->GetBounds(&app.H().GetStage()).center();
    }
    void Press(B b) { app.H().Tap(Centre(b)); }
    QString Frame(B b) { return strip.Buttons()[b]->Child<ArtFrames>("buttonBg_mc")->CurrentLabel(); }
    // The control object outlives its closing, so its parent tells whether it is open: the button
    // when open, something else or nothing when closed.
    bool Attached(B b) { return strip.ExpandedControl(b)->Parent() == strip.Buttons()[b]; }
};
}  // namespace

TEST(StripStart, PressesDoNothingBeforeTheFirstEnable) {
    LumavoApp app({.language = ""});  // first launch: the Language screen is current
    auto& strip = *app.Find<CompactControls>("compactControls_mc");
    EXPECT_FALSE(strip.ButtonsEnabled());
    app.Root().SetCurrentView(LumavoState::VIEWFINDER_VIEW);
    EXPECT_TRUE(strip.ButtonsEnabled());
}

TEST_F(StripTest, OpensSwitchesAndClosesOneControlAtATime) {
    // Manual leaves the aperture to the user. The fixture starts in Program, where this button is
    // dimmed and the tap would open nothing.
    settings.SetModeValue(CameraSettings::MANUAL);
    Press(B::APERTURE);
    EXPECT_EQ(strip.CurrentExpandedControl(), "aperture");
    EXPECT_TRUE(Attached(B::APERTURE));
    EXPECT_EQ(Frame(B::APERTURE), "press");
    Press(B::ISO);
    // No Advance comes before this check: switching takes the old control off at once, unlike the
    // fade after a second press on its own button.
    EXPECT_FALSE(Attached(B::APERTURE));
    EXPECT_TRUE(Attached(B::ISO));
    EXPECT_EQ(Frame(B::APERTURE), "default");
    EXPECT_EQ(Frame(B::ISO), "press");
    app.H().Advance(0.5);
    Press(B::ISO);  // the open control's button again: it fades over 0.2 s, then goes
    EXPECT_EQ(Frame(B::ISO), "default");
    EXPECT_EQ(strip.CurrentExpandedControl(), "");
    // 0.15 s is still inside the 0.2 s fade, so the control stays attached; the next 0.1 s makes
    // 0.25 s, past its end.
    app.H().Advance(0.15);
    EXPECT_TRUE(Attached(B::ISO));
    app.H().Advance(0.1);
    EXPECT_FALSE(Attached(B::ISO));
}

TEST_F(StripTest, TripodClosesTheOpenControlAndToggles) {
    settings.SetModeValue(CameraSettings::MANUAL);
    Press(B::APERTURE);
    Press(B::TRIPOD);
    EXPECT_FALSE(Attached(B::APERTURE));
    EXPECT_TRUE(settings.TripodValue());
    EXPECT_EQ(Frame(B::TRIPOD), "press");
    auto* icon = strip.Buttons()[B::TRIPOD]->Child<Clip>("tripodIcon_mc");
    EXPECT_EQ(icon->CurrentLabel(), "tripodOn");
    EXPECT_TRUE(icon->IsPlaying());
    Press(B::TRIPOD);
    EXPECT_FALSE(settings.TripodValue());
    EXPECT_EQ(icon->CurrentLabel(), "tripodOff");
}

TEST_F(StripTest, PresetWithTheTripodOnShowsItStillAndTheNextPressFoldsIt) {
    settings.Load(LoadableSettings(1, 0.5, 0.5, CameraSettings::PROGRAM, 16, 125, 100, true));
    auto* icon = strip.Buttons()[B::TRIPOD]->Child<Clip>("tripodIcon_mc");
    EXPECT_EQ(icon->CurrentLabel(), "tripodAlreadyOn");
    EXPECT_FALSE(icon->IsPlaying());
    EXPECT_EQ(Frame(B::TRIPOD), "press");
    Press(B::TRIPOD);
    EXPECT_EQ(icon->CurrentLabel(), "tripodOff");
}

TEST_F(StripTest, ProgramDimsAndBlinksWhenTheExposureIsOffManualNeverBlinks) {
    Clip* aperture = strip.Buttons()[B::APERTURE];
    Clip* shutter = strip.Buttons()[B::SHUTTER_SPEED];
    EXPECT_EQ(aperture->Child("text_mc")->Alpha(), CompactControls::DIMMED_ALPHA);
    EXPECT_FALSE(aperture->Child("button_btn")->Visible());
    EXPECT_FALSE(root.blinker->IsBlinking(aperture));
    settings.SetLightingPercent(0);  // too dark for Program to reach a correct exposure
    // Stops the test if the light was not low enough to put the exposure off, since the blinking
    // expected below depends on that.
    ASSERT_NE(settings.exposureCalculator->ExposureValue(), 0);
    EXPECT_TRUE(root.blinker->IsBlinking(aperture));
    EXPECT_TRUE(root.blinker->IsBlinking(shutter));
    Press(B::APERTURE);  // dimmed: cannot be pressed
    EXPECT_EQ(strip.CurrentExpandedControl(), "");
    settings.SetModeValue(CameraSettings::MANUAL);
    EXPECT_FALSE(root.blinker->IsBlinking(aperture));
    EXPECT_FALSE(root.blinker->IsBlinking(shutter));
    EXPECT_EQ(aperture->Child("text_mc")->Alpha(), 1);
}

TEST_F(StripTest, TheTourLightsTheButtonsAndAsksForLessonsInsteadOfActing) {
    std::vector<QString> lessons;
    root.AddEventListener(LVControlEvent::EXPLANATION, &lessons,
                          [&](LVControlEvent& e) { lessons.push_back(*e.controlName); });
    root.SetCurrentView(LumavoState::EXPLANATIONS_VIEW);
    root.SetCurrentMenuState(LumavoState::MENU_CLOSED);  // the tour opens as the menu closes
    EXPECT_EQ(strip.Buttons()[B::APERTURE]->Child("text_mc")->Alpha(), 1);
    Press(B::APERTURE);
    Press(B::TRIPOD);
    // One request per press, in the order pressed. The tripod and control checks that follow show
    // that the same presses did not act as well.
    EXPECT_EQ(lessons, (std::vector<QString>{"aperture", "tripod"}));
    EXPECT_FALSE(settings.TripodValue());
    EXPECT_EQ(strip.CurrentExpandedControl(), "");
    root.SetCurrentView(LumavoState::VIEWFINDER_VIEW);
    EXPECT_EQ(strip.Buttons()[B::APERTURE]->Child("text_mc")->Alpha(), CompactControls::DIMMED_ALPHA);
}

TEST_F(StripTest, KillTouchResizeAndTheCurtainCloseTheControlAtOnce) {
    // Each way is checked with no Advance in between, so a control that had only begun its 0.2 s
    // fade would still be attached and fail. The message carries the number of the way that
    // failed.
    for (int way = 0; way < 3; ++way) {
        Press(B::LIGHTING);
        ASSERT_TRUE(Attached(B::LIGHTING));
        if (way == 0) root.KillTouch();
        if (way == 1) app.H().Resize(1000, 700);
        if (way == 2) root.SetCurrentView(LumavoState::SHUTTER_CURTAIN_VIEW);
        EXPECT_FALSE(Attached(B::LIGHTING)) << way;
        EXPECT_EQ(strip.CurrentExpandedControl(), "") << way;
        root.SetCurrentView(LumavoState::VIEWFINDER_VIEW);
    }
}

// From an open panel to the Examples, and back with a preset whose mode leaves that value to
// the camera: the panel must not stay open to set it.
TEST_F(StripTest, PresetInAModeThatChoosesTheOpenPanelsValueClosesIt) {
    const struct {
        const char* openIn;
        B button;
        const char* presetMode;
    } cases[] = {{CameraSettings::APERTURE_PRIORITY, B::APERTURE, CameraSettings::SHUTTER_PRIORITY},
                 {CameraSettings::MANUAL, B::APERTURE, CameraSettings::PROGRAM},
                 {CameraSettings::SHUTTER_PRIORITY, B::SHUTTER_SPEED, CameraSettings::APERTURE_PRIORITY}};
    for (const auto& c : cases) {
        // Set again for each case because the last preset changed the mode: the first case ends in
        // Shutter Priority, where the aperture is the camera's to choose, and the second needs it
        // open.
        settings.SetModeValue(c.openIn);
        Press(c.button);
        ASSERT_TRUE(Attached(c.button)) << c.openIn;
        LoadableSettings preset;
        preset.modeValue = c.presetMode;
        settings.Load(preset);
        EXPECT_FALSE(Attached(c.button)) << c.openIn << " to " << c.presetMode;
        EXPECT_EQ(strip.CurrentExpandedControl(), "") << c.openIn << " to " << c.presetMode;
    }
    // A preset that keeps the value the user's leaves the panel open.
    settings.SetModeValue(CameraSettings::MANUAL);
    Press(B::APERTURE);
    LoadableSettings manual;
    manual.modeValue = CameraSettings::MANUAL;
    settings.Load(manual);
    EXPECT_TRUE(Attached(B::APERTURE));
}

TEST_F(StripTest, MenuSlidesTheStripAwayAndBack) {
    root.SetCurrentMenuState(LumavoState::MENU_OPENING);
    EXPECT_FALSE(strip.ButtonsEnabled());
    // Long enough for the slide to finish, so the end values can be compared exactly. At minus its
    // own width the strip lies just left of the stage.
    app.H().Advance(0.33);
    EXPECT_EQ(strip.Alpha(), 0);
    EXPECT_EQ(strip.X(), -strip.Width());
    root.SetCurrentMenuState(LumavoState::MENU_CLOSING);
    app.H().Advance(0.33);
    EXPECT_EQ(strip.Alpha(), 1);
    EXPECT_EQ(strip.X(), 0);
    root.SetCurrentMenuState(LumavoState::MENU_CLOSED);
    EXPECT_TRUE(strip.ButtonsEnabled());
}

TEST(StripNarrowStage, AnOpenPanelTooWideForTheStageShrinksToEndAtItsEdge) {
    // 160 dpi: buttons 100 px wide, so the 717-unit panel would need 897 px.
    for (const int width : {800, 1280}) {
        // The panel scales with the button: 717 * 100 / 90 is about 797 px, plus the 100 px
        // button. That fits in 1280 px, but 800 px leave only 700 beside the button, so there the
        // panel must shrink.
        LumavoApp app({.width = width, .height = 1280, .dpi = 160});
        GoToViewfinder(app.H());
        auto& strip = *app.Find<CompactControls>("compactControls_mc");
        app.H().Tap(strip.Buttons()[B::ISO]->Child("button_btn")->GetBounds(&app.H().GetStage()).center());
        const QRectF panel = strip.ExpandedControl(B::ISO)->GetBounds(&app.H().GetStage());
        const QRectF button = strip.Buttons()[B::ISO]->Child("buttonBg_mc")->GetBounds(&app.H().GetStage());
        EXPECT_NEAR(panel.left(), button.right(), 1) << width;
        if (width == 800) {
            EXPECT_NEAR(panel.right(), 800, 1);
            EXPECT_NEAR(panel.center().y(), button.center().y(), 1);
        } else {
            // The button is 90 units wide, so its stage width over 90 is the scale that a panel
            // with enough room must share.
            EXPECT_NEAR(panel.width(), 717 * button.width() / 90, 2);
        }
    }
}
