/*
 * Starts the whole app with or without a touch screen and checks when the mouse-wheel sentence
 * appears and whether it fits. Desktop wraps the app and walks it from the Overview to the pinch
 * hint and the zoom lesson, and the layout tests compare objects in stage coordinates. Those tests
 * run once per entry of CODES and without a touch screen, because the sentence is not shown
 * otherwise.
 */
#include "controllers/StringManager.h"
#include "events/LVControlEvent.h"
#include "platform/Art.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "strings/LVStrings.h"
#include "support/LumavoApp.h"
#include "views/ControlNames.h"
#include "views/LumavoState.h"

#include <gtest/gtest.h>

#include <string>

// The pinch cannot be made with a mouse: where the app tells a user to pinch (the Overview, the
// focal-length lesson of the tour, the pinch hint), a machine without a touch screen also hears
// of the mouse wheel, in every language, inside the room each place has.
namespace {
const char* const CODES[] = {"da", "de", "en", "es", "fr", "id", "it", "pl", "pt", "ro", "sv", "ru", "uk", "ko"};

// Searches direct children, not deeper levels, and gives null when none has the id; the element
// must therefore stay an immediate child of the object passed in.
const DisplayObject* ArtPiece(const DisplayObject* parent, const QString& elementId) {
    for (int i = 0; i < parent->NumChildren(); ++i)
        if (const auto* art = dynamic_cast<const ArtShape*>(parent->GetChildAt(i)); art && art->ElementId() == elementId)
            return art;
    return nullptr;
}

class Desktop {
public:
    Desktop(const QString& language, bool touchScreen, int width = 1280, int height = 800)
        : app({.width = width, .height = height, .language = language, .touchScreen = touchScreen}) {
        app.H().Advance(1);  // the Overview is up
    }
    // Stage coordinates make objects comparable that sit under parents with different positions
    // and scales.
    QRectF OnStage(const DisplayObject* object) { return object->GetBounds(&app.H().GetStage()); }
    // Searches inside overview_mc because the pinch hint has a wheel_txt of its own.
    const TextField* Overview(const QString& name) { return app.Find("overview_mc")->Find<TextField>(name); }
    const TextField* Lesson() { return app.Find("explanationsContent_mc")->Find<TextField>("body_txt"); }
    void DismissOverview() {
        app.H().TapNamed("ok_btn");
        // Outlasts the dismissal, so what follows does not start on a half-hidden Overview.
        app.H().Advance(0.5);
    }
    void ShowPinchHint() {
        app.Root().DispatchEvent(LVControlEvent(LVControlEvent::HINT, QString(ControlNames::FOCAL_LENGTH)));
    }
    void OpenZoomLesson() {
        // Sets the view and menu state directly instead of tapping through the menu; the half
        // second at the end lets the lesson settle.
        app.Root().SetQueuedView(LumavoState::EXPLANATIONS_VIEW);
        app.Root().SetCurrentMenuState(LumavoState::MENU_CLOSED);
        app.Root().DispatchEvent(LVControlEvent(LVControlEvent::EXPLANATION, QString(ControlNames::FOCAL_LENGTH)));
        app.H().Advance(0.5);
    }
    QString Wheel() { return app.Root().strings->currentLanguage()->ZOOM_MOUSE_WHEEL; }

    LumavoApp app;
};

struct MachineCase {
    const char* name;
    bool touchScreen;
};
class MouseWheelHint : public ::testing::TestWithParam<MachineCase> {};
}  // namespace

TEST_P(MouseWheelHint, IsNamedOnlyWithoutATouchScreen) {
    Desktop d("en", GetParam().touchScreen);
    const bool named = !GetParam().touchScreen;
    EXPECT_EQ(d.Overview("wheel_txt")->Visible(), named) << "Overview";
    // On a touch screen the field must be empty as well as hidden.
    EXPECT_EQ(d.Overview("wheel_txt")->Text(), named ? "Or use the mouse wheel." : "");

    d.DismissOverview();
    d.ShowPinchHint();
    const DisplayObject* hint = d.app.Find("zoomGesture_mc");
    ASSERT_TRUE(hint->Visible());
    EXPECT_EQ(hint->Child("wheel_txt")->Visible(), named) << "pinch hint";

    d.OpenZoomLesson();
    EXPECT_EQ(d.Lesson()->Text().endsWith("Pinch the viewfinder to zoom. Or use the mouse wheel."), named);
    // Matters for the touch-screen case, where the lesson has to end with the pinch sentence; with
    // a mouse, `named` makes it pass and the line above does the checking.
    EXPECT_TRUE(d.Lesson()->Text().endsWith("Pinch the viewfinder to zoom.") || named);
}

INSTANTIATE_TEST_SUITE_P(Machines, MouseWheelHint,
                         ::testing::Values(MachineCase{"TouchScreen", true}, MachineCase{"MouseOnly", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class MouseWheelHintFits : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Languages, MouseWheelHintFits, ::testing::ValuesIn(CODES),
                         [](const auto& info) { return std::string(info.param); });

// Under the focal-length label, on the card, clear of the instruction below it, and hardly
// shrunk; in the pinch hint, inside its card below the fingertips' track.
TEST_P(MouseWheelHintFits, InTheOverviewAndThePinchHint) {
    Desktop d(GetParam(), false);
    const QRectF wheel = d.OnStage(d.Overview("wheel_txt"));
    const QRectF card = d.OnStage(ArtPiece(d.app.Find("overviewContent_mc"), "overviewCard"));
    // Insets the card by 20 at the left and right, so the text may not touch those edges; top and
    // bottom get no margin.
    EXPECT_TRUE(card.adjusted(20, 0, -20, 0).contains(wheel));
    EXPECT_FALSE(wheel.intersects(d.OnStage(d.Overview("focalLength_txt"))));
    EXPECT_FALSE(wheel.intersects(d.OnStage(d.Overview("distance_txt"))));
    EXPECT_FALSE(wheel.intersects(d.OnStage(d.Overview("body_txt"))));
    // A long translation may be scaled down to fit its field, but to no less than four fifths of
    // its normal width.
    EXPECT_GE(d.Overview("wheel_txt")->ScaleX(), 0.8) << d.Wheel().toStdString();

    d.DismissOverview();
    d.ShowPinchHint();
    const DisplayObject* hint = d.app.Find("zoomGesture_mc");
    const QRectF backdrop = d.OnStage(ArtPiece(hint, "hintBackdrop"));
    const QRectF caption = d.OnStage(hint->Child("wheel_txt"));
    EXPECT_TRUE(backdrop.adjusted(8, 0, -8, 0).contains(caption));
    EXPECT_FALSE(caption.intersects(d.OnStage(ArtPiece(hint, "hintPinchTrack"))));
    EXPECT_GE(hint->Child("wheel_txt")->ScaleX(), 0.8) << d.Wheel().toStdString();
}

// The longer lesson still leaves its panel on a short stage and a tall one.
TEST_P(MouseWheelHintFits, InTheZoomLesson) {
    for (const QSize size : {QSize(1280, 480), QSize(800, 1280)}) {
        Desktop d(GetParam(), false, size.width(), size.height());
        d.DismissOverview();
        d.OpenZoomLesson();
        // Makes sure that the panel measured next really holds the wheel sentence, the last part
        // of the lesson.
        ASSERT_TRUE(d.Lesson()->Text().endsWith(d.Wheel()));
        const QRectF panel = d.OnStage(d.app.Find("explanationsContent_mc"));
        EXPECT_TRUE(QRectF(0, 0, size.width(), size.height()).contains(panel)) << size.width() << "x" << size.height();
    }
}

