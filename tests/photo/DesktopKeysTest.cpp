#include "models/CameraSettings.h"
#include "photo/PhotoApp.h"
#include "platform/InputEvents.h"
#include "views/controls/CompactControls.h"
#include "views/photo/ShutterButton.h"

#include <gtest/gtest.h>

namespace {
using B = CompactControls::Button;

void OpenMenu(PhotoApp& app) {
    DisplayObject* button = app.Find("menuControlsBg_mc")->Find("button_btn");
    app.H().Tap(button->GetBounds(&app.H().GetStage()).center());
    app.H().Advance(0.33);
}

void OpenPanel(PhotoApp& app, B b) {
    auto* strip = app.Find<CompactControls>("compactControls_mc");
    app.H().Tap(strip->Buttons()[b]->Child("button_btn")->GetBounds(&app.H().GetStage()).center());
    app.H().Advance(0.5);
}

int Photos(const PhotoApp& app) {
    return int(std::count(app.views.begin(), app.views.end(), LumavoState::SHUTTER_CURTAIN_VIEW));
}

class ShutterKeys : public ::testing::TestWithParam<int> {};
}  // namespace

// As a press on the button: a tenth of a second later, and one photo however often the key
// comes in between.
TEST_P(ShutterKeys, TakeOnePhotoATenthOfASecondAfterTheFirstPress) {
    PhotoApp app;
    app.H().Key(GetParam());
    app.H().Advance(0.05);
    app.H().Key(GetParam());
    EXPECT_EQ(Photos(app), 0);
    app.H().Advance(0.05);
    EXPECT_EQ(Photos(app), 1);
    app.H().Advance(2);
    EXPECT_EQ(app.Root().CurrentView(), LumavoState::PHOTO_VIEW);
    app.H().Key(GetParam());  // the photo view has no shutter
    app.H().Advance(1);
    EXPECT_EQ(Photos(app), 1);
}

INSTANTIATE_TEST_SUITE_P(SpaceReturnEnter, ShutterKeys,
                         ::testing::Values(KeyboardEvent::SPACE, KeyboardEvent::RETURN, KeyboardEvent::ENTER));

TEST(DesktopKeys, TheShutterKeysTakeNoPhotoOverTheMenuTheOverviewOrTheTour) {
    {
        PhotoApp app;
        OpenMenu(app);
        app.H().Key(KeyboardEvent::SPACE);
        app.H().Advance(1);
        EXPECT_EQ(Photos(app), 0);
    }
    {
        PhotoApp app;
        app.Root().SetQueuedView(LumavoState::OVERVIEW_VIEW);
        app.Root().SetCurrentMenuState(LumavoState::MENU_CLOSED);
        app.H().Advance(0.5);
        ASSERT_EQ(app.Root().CurrentView(), LumavoState::OVERVIEW_VIEW);
        app.H().Key(KeyboardEvent::SPACE);
        app.H().Key(KeyboardEvent::RIGHT);
        app.H().Advance(1);
        // Only Back sends the Overview away.
        EXPECT_EQ(app.Root().CurrentView(), LumavoState::OVERVIEW_VIEW);
        EXPECT_EQ(Photos(app), 0);
    }
    {
        PhotoApp app;
        OpenMenu(app);
        app.H().TapNamed("explanations_btn");
        app.H().Advance(0.43);
        ASSERT_EQ(app.Root().CurrentView(), LumavoState::EXPLANATIONS_VIEW);
        app.H().Key(KeyboardEvent::RETURN);  // closes the tour, as any key does
        app.H().Advance(1);
        EXPECT_EQ(app.Root().CurrentView(), LumavoState::VIEWFINDER_VIEW);
        EXPECT_EQ(Photos(app), 0);
    }
}

// The keys step the open panel as its minus and plus buttons would, down to the ends of the
// ladder and no further; with no panel open they change nothing.
TEST(DesktopKeys, LeftRightMinusAndPlusStepTheOpenPanel) {
    PhotoApp app;
    CameraSettings& settings = *app.Root().cameraSettings;
    app.H().Key(KeyboardEvent::RIGHT);
    EXPECT_EQ(settings.IsoValue(), 100);

    OpenPanel(app, B::ISO);
    const struct { int key; int iso; } steps[] = {
        {KeyboardEvent::MINUS, 100}, {KeyboardEvent::RIGHT, 200}, {KeyboardEvent::PLUS, 400},
        {KeyboardEvent::EQUAL, 800}, {KeyboardEvent::LEFT, 400}, {'A', 400},
    };
    for (const auto& step : steps) {
        app.H().Key(step.key);
        EXPECT_EQ(settings.IsoValue(), step.iso) << step.key;
    }
    for (int i = 0; i < 10; ++i) app.H().Key(KeyboardEvent::PLUS);
    EXPECT_EQ(settings.IsoValue(), 6400);

    settings.SetModeValue(CameraSettings::MANUAL);
    OpenPanel(app, B::APERTURE);
    const double aperture = settings.ApertureValue();
    app.H().Key(KeyboardEvent::LEFT);
    EXPECT_LT(settings.ApertureValue(), aperture);
    EXPECT_EQ(settings.IsoValue(), 6400);  // only the open panel moves

    OpenPanel(app, B::APERTURE);  // closed again
    app.H().Advance(1);
    const double closed = settings.ApertureValue();
    app.H().Key(KeyboardEvent::LEFT);
    EXPECT_EQ(settings.ApertureValue(), closed);
}
