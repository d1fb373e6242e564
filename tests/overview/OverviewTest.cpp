/*
 * Runs the app on a clock the test moves by hand and follows the opening hint from start-up to its
 * dismissal. The hint comes up once the menu has closed, holds the view at OVERVIEW_VIEW, and goes
 * away through its button or the Back key, which hands the app to the viewfinder. Several time
 * checks come in pairs, just before and just after a step is due, so they depend on the order and
 * size of the Advance calls.
 */
#include "controllers/StringManager.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "platform/Art.h"
#include "platform/ArtFrames.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"
#include "support/LumavoApp.h"
#include "views/controls/CompactControls.h"
#include "views/LumavoState.h"
#include "views/menu/MenuControlsBg.h"
#include "views/overview/Overview.h"

#include <gtest/gtest.h>

namespace {
class OverviewTest : public ::testing::Test {
protected:
    QString ButtonFrame() { return overview.Find<Clip>("okButtonBg_mc")->CurrentLabel(); }
    void TapMenuButton() {
        // Searches within the menu background, since a button of the strip also has a child called
        // button_btn.
        DisplayObject* button = app.Find("menuControlsBg_mc")->Find("button_btn");
        app.H().Tap(button->GetBounds(&app.H().GetStage()).center());
    }

    // Declared first because the references below are initialised from it, in order of
    // declaration.
    LumavoApp app;
    LumavoState& root = app.Root();
    DisplayObject& overview = *app.Find("overview_mc");
    MenuControlsBg& menuButton = *app.Find<MenuControlsBg>("menuControlsBg_mc");
};
}  // namespace

TEST_F(OverviewTest, AStartWithAStoredLanguageShowsItAfterTheMenuHasClosed) {
    EXPECT_EQ(root.CurrentMenuState(), LumavoState::MENU_CLOSED);
    app.H().Advance(0.1);
    EXPECT_EQ(root.CurrentMenuState(), LumavoState::MENU_CLOSING);
    EXPECT_EQ(root.QueuedView(), LumavoState::OVERVIEW_VIEW);
    // Brings the clock to 0.42 s, when the hint is still hidden; the next 0.01 s shows it.
    app.H().Advance(0.32);
    EXPECT_FALSE(overview.Visible());
    app.H().Advance(0.01);
    EXPECT_TRUE(overview.Visible());
    EXPECT_EQ(root.CurrentView(), LumavoState::OVERVIEW_VIEW);
    EXPECT_EQ(ButtonFrame(), "default");
    EXPECT_TRUE(menuButton.ButtonDisabled());
    EXPECT_EQ(overview.Find<TextField>("button_txt")->Text(), "Got it");
    EXPECT_EQ(overview.Find<TextField>("focalLength_txt")->Text(), "Focal Length");

    auto* controls = overview.Find<Clip>("controlsArrow_mc");
    auto* shutter = overview.Find<Clip>("shutterButtonArrow_mc");
    // Counted from the check that found the hint visible, the controls arrow starts between 0.24
    // and 0.25 s and the shutter arrow between 0.25 and 0.5 s.
    app.H().Advance(0.24);
    EXPECT_EQ(controls->CurrentFrame(), 1);
    app.H().Advance(0.01);
    EXPECT_GT(controls->CurrentFrame(), 1);
    EXPECT_EQ(shutter->CurrentFrame(), 1);
    app.H().Advance(0.25);
    EXPECT_GT(shutter->CurrentFrame(), 1);
}

TEST_F(OverviewTest, GotItDismissesItAndTheStripWorksAfterwards) {
    app.H().Advance(0.5);
    auto& strip = *app.Find<CompactControls>("compactControls_mc");
    app.H().TouchBegin(0, app.H().CenterOf("ok_btn"));
    EXPECT_EQ(ButtonFrame(), "press");
    app.H().TouchEnd(0, app.H().CenterOf("ok_btn"));
    // The view changes about 0.1 s after release: at 0.09 s the Overview is still current and at
    // 0.1 s it is not. The hint itself may take longer to disappear.
    app.H().Advance(0.09);
    EXPECT_EQ(root.CurrentView(), LumavoState::OVERVIEW_VIEW);
    app.H().Advance(0.01);
    EXPECT_EQ(root.CurrentView(), LumavoState::VIEWFINDER_VIEW);
    // The queued view has to change too, so that a menu closing later leads to the viewfinder and
    // not back here.
    EXPECT_EQ(root.QueuedView(), LumavoState::VIEWFINDER_VIEW);
    EXPECT_FALSE(menuButton.ButtonDisabled());
    app.H().Advance(0.2);
    EXPECT_FALSE(overview.Visible());

    EXPECT_TRUE(strip.ButtonsEnabled());
    root.cameraSettings->SetModeValue(CameraSettings::MANUAL);
    auto* iso = strip.Buttons()[CompactControls::ISO]->Child("button_btn");
    app.H().Tap(iso->GetBounds(&app.H().GetStage()).center());
    EXPECT_EQ(strip.CurrentExpandedControl(), "iso");
}

namespace {
struct KeyCase {
    const char* name;
    int key;
    bool dismisses;
};
// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in next to the one from OverviewTest.
class OverviewKeys : public OverviewTest, public ::testing::WithParamInterface<KeyCase> {};
}  // namespace

TEST_P(OverviewKeys, OnlyBackDismissesIt) {
    app.H().Advance(0.5);
    app.H().Key(GetParam().key);
    app.H().Advance(0.3);
    EXPECT_EQ(overview.Visible(), !GetParam().dismisses);
    EXPECT_EQ(root.CurrentView(), GetParam().dismisses ? LumavoState::VIEWFINDER_VIEW : LumavoState::OVERVIEW_VIEW);
}

INSTANTIATE_TEST_SUITE_P(Keys, OverviewKeys,
                         ::testing::Values(KeyCase{"Back", KeyboardEvent::BACK, true}, KeyCase{"Letter", 'A', false},
                                           KeyCase{"Space", ' ', false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OverviewTest, ASecondBackInTheWaitStillEndsHiddenInTheViewfinder) {
    app.H().Advance(0.5);
    app.H().Key(KeyboardEvent::BACK);
    app.H().Advance(0.05);
    // Falls 0.05 s into the 0.1 s wait, while a dismissal is already under way and OVERVIEW_VIEW
    // is still current.
    app.H().Key(KeyboardEvent::BACK);
    app.H().Advance(0.5);
    EXPECT_FALSE(overview.Visible());
    EXPECT_EQ(root.CurrentView(), LumavoState::VIEWFINDER_VIEW);
}

TEST_F(OverviewTest, IsNotBroughtBackByALaterMenu) {
    app.H().Advance(0.5);
    app.H().TapNamed("ok_btn");
    app.H().Advance(0.4);
    TapMenuButton();
    app.H().Advance(0.33);
    TapMenuButton();
    app.H().Advance(0.5);
    EXPECT_FALSE(overview.Visible());
    EXPECT_EQ(root.CurrentView(), LumavoState::VIEWFINDER_VIEW);
    EXPECT_EQ(root.CurrentMenuState(), LumavoState::MENU_CLOSED);
}

// The art as drawn, arrows included, takes two thirds of the stage; the arrows themselves are
// then laid out afresh to reach the controls, wherever those are.
TEST_F(OverviewTest, FillsTwoThirdsOfTheStageRightOfItsCentre) {
    app.H().Advance(2);  // both arrows drawn
    const double artWidth = Art::ElementBounds(Overview::ART, QString()).width();
    for (const QSize size : {QSize(1920, 1080), QSize(768, 1024)}) {
        app.H().Resize(size.width(), size.height());
        const DisplayObject* content = app.Find("overviewContent_mc");
        // On a 1920 by 1080 stage the origin lands at about (1010.5, 490.9), right of and above
        // the centre at (960, 540), and the art is 1267.2 wide.
        EXPECT_NEAR(content->X(), size.width() / 1.9, 1e-9);
        EXPECT_NEAR(content->Y(), size.height() / 2.2, 1e-9);
        EXPECT_NEAR(content->ScaleX() * artWidth, 0.66 * size.width(), 1e-9);
        EXPECT_EQ(content->ScaleY(), content->ScaleX());
    }
}

// The shutter works while the menu closes; the hint must not then cover the photo, whose
// view would stay on screen after the hint's Back.
TEST_F(OverviewTest, APhotoTakenWhileTheMenuClosesKeepsTheHintAway) {
    app.H().Advance(0.05);
    app.H().TapNamed("shutterButtonWrapper_mc");
    // Runs well past 0.43 s, the moment when the hint would otherwise have come up.
    app.H().Advance(1.5);
    EXPECT_EQ(root.CurrentView(), LumavoState::PHOTO_VIEW);
    EXPECT_FALSE(overview.Visible());
    app.H().Key(KeyboardEvent::BACK);
    app.H().Advance(1);
    EXPECT_EQ(root.CurrentView(), LumavoState::VIEWFINDER_VIEW);
    EXPECT_FALSE(app.Find("snappedPhotoView_mc")->Visible());
}

TEST(OverviewFirstLaunch, WaitsForTheFirstLanguageChoice) {
    LumavoApp app({.language = ""});
    app.H().Advance(1);
    EXPECT_FALSE(app.Find("overview_mc")->Visible());
    EXPECT_EQ(app.Root().CurrentView(), LumavoState::LANGUAGES_VIEW);
    // The first choice: the hint follows the Language screen's fade-out.
    double announced = -1;
    app.Root().AddEventListener(LVEvent::APP_OPEN_OVERVIEW, &announced,
                                [&](Event&) { announced = app.H().GetClock().Now(); });
    ASSERT_TRUE(app.H().TapNamed("de"));
    while (announced < 0 && app.H().GetClock().Now() < 3) app.H().Advance(0.001);
    // The loop also gives up at 3 s on the clock, so this tells a real announcement from a
    // timeout.
    ASSERT_GE(announced, 0);
    // The same 0.42 to 0.43 s as at start-up, but counted from the announcement, which the 1 ms
    // steps place closely enough for a 10 ms window.
    app.H().Advance(0.42);
    EXPECT_FALSE(app.Find("overview_mc")->Visible());
    app.H().Advance(0.01);
    EXPECT_TRUE(app.Find("overview_mc")->Visible());
    const auto* body = app.Find("overview_mc")->Find<TextField>("body_txt");
    EXPECT_EQ(body->DefaultTextFormat().font, Fonts::LOCALIZE);
    EXPECT_EQ(body->Text(), app.Root().strings->currentLanguage()->OVERVIEW_INSTRUCTION);
}
