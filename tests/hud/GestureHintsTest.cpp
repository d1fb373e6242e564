#include "HudFixture.h"

#include "events/LVControlEvent.h"
#include "models/LoadableSettings.h"
#include "views/gestures/GestureHints.h"

#include <gtest/gtest.h>

namespace {
class GestureHintsTest : public HudTest {
protected:
    bool Showing(const Clip* hint) const { return hint->Visible() && hint->Alpha() > 0; }
    void Ask(const char* controlName) { root.DispatchEvent(LVControlEvent(LVControlEvent::HINT, QString(controlName))); }

    GestureHints& hints = *app.Find<GestureHints>("gestureHints_mc");
    Clip* drag = hints.DistanceGesture();
    Clip* pinch = hints.ZoomGesture();
    const QPointF c = Centre("gesture_btn");
};
}  // namespace

TEST_F(GestureHintsTest, TappingTheDistanceReadOutShowsTheDragHintForASecondThenFadesItOverHalfASecond) {
    EXPECT_FALSE(drag->Visible());
    EXPECT_FALSE(pinch->Visible());
    Tap("distanceHUD_mc");
    EXPECT_TRUE(Showing(drag));
    EXPECT_FALSE(pinch->Visible());
    app.H().Advance(1);
    EXPECT_EQ(drag->Alpha(), 1);
    app.H().Advance(0.25);
    EXPECT_GT(drag->Alpha(), 0);
    EXPECT_LT(drag->Alpha(), 1);
    app.H().Advance(0.25);
    EXPECT_FALSE(Showing(drag));
}

TEST_F(GestureHintsTest, TheHandSlidesUpTheTrackAndTheFingertipsSpread) {
    Tap("distanceHUD_mc");
    const DisplayObject* hand = drag->Child("hand_mc");
    EXPECT_EQ(hand->Y(), 48);
    app.H().Advance(0.7);
    EXPECT_EQ(hand->Y(), -48);

    Tap("zoomHUD_mc");
    EXPECT_FALSE(drag->Visible());
    const DisplayObject* tip = pinch->Child("fingertip1_mc");
    const double nearX = tip->X();
    app.H().Advance(0.7);
    EXPECT_GT(tip->X(), 2 * nearX);
    EXPECT_EQ(pinch->Child("fingertip2_mc")->X(), -tip->X());
}

TEST_F(GestureHintsTest, TouchesPassThroughAndTheFirstDragStepHidesTheDragHint) {
    Tap("distanceHUD_mc");
    EXPECT_EQ(app.H().GetStage().HitTest(c), app.Find("gesture_btn"));
    app.H().TouchBegin(1, c);
    app.H().Advance(0.1);
    EXPECT_TRUE(Showing(drag));
    app.H().TouchMove(1, c - QPointF(0, 10));
    EXPECT_FALSE(drag->Visible());
}

TEST_F(GestureHintsTest, PinchingKeepsThePinchHint) {
    Tap("zoomHUD_mc");
    app.H().TouchBegin(1, c);
    app.H().TouchBegin(2, c + QPointF(100, 0));
    app.H().TouchMove(2, c + QPointF(150, 0));
    ASSERT_NE(settings.FocalLengthPercent(), 0.5);
    EXPECT_TRUE(Showing(pinch));
}

TEST_F(GestureHintsTest, LoadsOtherViewsAndUnknownNamesHideTheHint) {
    Ask("distance");
    settings.Load(LoadableSettings());
    EXPECT_FALSE(drag->Visible());

    Ask("focal length");
    root.SetCurrentView(LumavoState::EXPLANATIONS_VIEW);
    EXPECT_FALSE(pinch->Visible());
    root.SetCurrentView(LumavoState::VIEWFINDER_VIEW);

    Ask("focal length");
    Ask("iso");
    EXPECT_FALSE(pinch->Visible());
    EXPECT_FALSE(drag->Visible());
}

TEST_F(GestureHintsTest, SitsInTheMiddleAQuarterOfTheStageWide) {
    Ask("distance");
    for (auto [w, h] : {std::pair{1280, 800}, {768, 1024}, {1920, 1080}}) {
        SCOPED_TRACE(w);
        app.H().Resize(w, h);
        EXPECT_EQ(hints.X(), w / 2.0);
        EXPECT_EQ(hints.Y(), h / 2.2);
        EXPECT_NEAR(hints.Width(), 0.25 * w, 1e-6);
        EXPECT_EQ(hints.ScaleY(), hints.ScaleX());
    }
}
