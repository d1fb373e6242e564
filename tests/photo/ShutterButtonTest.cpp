/*
 * Follows a press of the shutter button from touch to result, which depends on the current view: a
 * photo from the viewfinder, a lesson request during the tour, nothing elsewhere. The tests move
 * the app's clock by hand and then read the list of views entered, the sounds played or the label
 * of the button's drawing. One test covers the choice between the two drawings by screen density.
 */
#include "events/LVControlEvent.h"
#include "events/LVEvent.h"
#include "photo/PhotoApp.h"
#include "platform/ArtFrames.h"
#include "platform/InputEvents.h"
#include "platform/ScreenDensity.h"
#include "platform/SoundRecorder.h"
#include "views/ControlNames.h"
#include "views/photo/ShutterButton.h"

#include <gtest/gtest.h>

namespace {
int Plays(const Harness& harness, const QString& sound) {
    int n = 0;
    for (const auto& played : harness.Sounds()) n += played.name == sound;
    return n;
}
}  // namespace

TEST(ShutterButtonResolution, DensityAbove160ShowsTheDoubleDrawingAndResizesRecheck) {
    // 160 is still served by the single drawing and 161 by the double one, so the pair pins the
    // boundary from both sides.
    for (auto [dpi, twice] : {std::pair{160.0, false}, {161.0, true}}) {
        PhotoApp app({.dpi = dpi});
        const auto* button = app.Find<ShutterButton>("shutterButtonWrapper_mc");
        EXPECT_EQ(button->Button1x()->Visible(), !twice) << dpi;
        EXPECT_EQ(button->Button2x()->Visible(), twice) << dpi;
        // The same place and size on the screen either way.
        EXPECT_NEAR(button->Width(), app.Find("compactControls_mc")->Width() * 1.4, 0.5) << dpi;

        // Moves the density across the boundary; the resize makes the button look again, so the
        // expectations below are the reverse of those above.
        ScreenDensity::SetOverride(twice ? 160 : 161);
        app.H().Resize(800, 1280);
        EXPECT_EQ(button->Button1x()->Visible(), twice) << dpi;
        EXPECT_EQ(button->Button2x()->Visible(), !twice) << dpi;
    }
}

TEST(ShutterButtonPress, TakesOnePhotoATenthOfASecondAfterTheFirstPress) {
    PhotoApp app;
    ASSERT_TRUE(app.PressShutter());
    app.H().Advance(0.05);
    // This press falls inside the delay of the first. Were it to restart the delay, the curtain
    // would come at 0.15 s and not at the 0.1 s checked below.
    ASSERT_TRUE(app.PressShutter());
    EXPECT_TRUE(app.views.empty());
    app.H().Advance(0.05);
    EXPECT_EQ(app.views, std::vector<QString>{LumavoState::SHUTTER_CURTAIN_VIEW});
    app.H().Advance(2);
    // A single shutter sound after two more seconds shows that the second press was dropped, not
    // queued.
    EXPECT_EQ(Plays(app.H(), ":/sounds/ShutterPart1.wav"), 1);
}

TEST(ShutterButtonPress, ShowsItsPressedLookOnlyWhileEnabled) {
    PhotoApp app;
    const auto* button = app.Find<ShutterButton>("shutterButtonWrapper_mc");
    const QPointF centre = app.H().CenterOf("shutterButtonWrapper_mc");
    app.H().TouchBegin(0, centre);
    EXPECT_EQ(button->Button1x()->CurrentLabel(), "press");
    app.H().TouchEnd(0, centre);
    EXPECT_EQ(button->Button1x()->CurrentLabel(), "default");

    app.Root().SetCurrentView(LumavoState::EXPLANATIONS_VIEW);
    EXPECT_FALSE(button->ButtonsEnabled());
    app.H().TouchBegin(0, centre);
    // Being disabled concerns the look here: in this same view a press is still answered with a
    // lesson, as the next test shows.
    EXPECT_EQ(button->Button1x()->CurrentLabel(), "default");
    app.H().TouchEnd(0, centre);
}

TEST(ShutterButtonPress, DuringTheTourAsksForItsLessonAndTakesNoPhoto) {
    PhotoApp app;
    app.Root().SetCurrentView(LumavoState::EXPLANATIONS_VIEW);
    std::vector<QString> asked;
    app.Root().AddEventListener(LVControlEvent::EXPLANATION, &asked, [&asked](LVControlEvent& e) {
        asked.push_back(e.controlName.value_or("none"));
    });
    ASSERT_TRUE(app.PressShutter());
    app.H().Advance(1);
    EXPECT_EQ(asked, std::vector<QString>{ControlNames::SHUTTER_BUTTON});
    EXPECT_EQ(app.views, std::vector<QString>{LumavoState::EXPLANATIONS_VIEW});
}

TEST(ShutterButtonPress, DoesNothingInAnyOtherView) {
    for (const char* view : {LumavoState::PHOTO_VIEW, LumavoState::OVERVIEW_VIEW, LumavoState::EXAMPLES_VIEW}) {
        PhotoApp app;
        app.Root().SetCurrentView(view);
        // The camera screen may be hidden in that view, so the press goes to the button itself.
        app.Find<ShutterButton>("shutterButtonWrapper_mc")->DispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN, {}));
        app.H().Advance(1);
        // The list holds just the change made by the test itself; a photo would have added the
        // curtain view.
        EXPECT_EQ(app.views, std::vector<QString>{view}) << view;
    }
}
