#include "HudFixture.h"

#include "events/CameraSettingEvent.h"
#include "platform/TextField.h"
#include "views/controls/CompactControls.h"
#include "views/gestures/DistanceFocalLengthControl.h"

#include <gtest/gtest.h>

namespace {
constexpr const char* DISTANCE_CHANGE = CameraSettingEvent::DISTANCE_CHANGE.Text();
constexpr const char* FOCAL_LENGTH_CHANGE = CameraSettingEvent::FOCAL_LENGTH_CHANGE.Text();
constexpr const char* KILL_TOUCH = CameraSettingEvent::KILL_TOUCH.Text();

class GestureTest : public HudTest {
protected:
    GestureTest() {
        Record(settings, {CameraSettingEvent::DISTANCE_CHANGE, CameraSettingEvent::FOCAL_LENGTH_CHANGE});
        Record(root, {CameraSettingEvent::KILL_TOUCH});
    }
    void Begin(int id, QPointF p) { app.H().TouchBegin(id, p); }
    void Move(int id, QPointF p) { app.H().TouchMove(id, p); }
    void End(int id, QPointF p) { app.H().TouchEnd(id, p); }
    const QString& Gesture() const { return area.CurrentGesture(); }

    DistanceFocalLengthControl& area = *app.Find<DistanceFocalLengthControl>("gestureButton_mc");
    // The middle of the viewfinder window, where the gesture area lies.
    const QPointF c = Centre("gesture_btn");
    const QPointF up100 = c - QPointF(0, 100);
    // Low in the window, clear of an expanded control beside the strip.
    const QPointF low = c + QPointF(0, 250);
};

bool AnyTextShows(const DisplayObject& object, const QString& part) {
    if (const auto* text = dynamic_cast<const TextField*>(&object); text && text->Text().contains(part)) return true;
    for (int i = 0; i < object.NumChildren(); ++i)
        if (AnyTextShows(*object.GetChildAt(i), part)) return true;
    return false;
}
}  // namespace

TEST_F(GestureTest, TheAreaCoversTheWindowAndTheStageDeliversRawTouches) {
    EXPECT_TRUE(app.H().GetStage().TouchPointInput());
    EXPECT_EQ(app.H().GetStage().HitTest(c), app.Find("gesture_btn"));
}

TEST_F(GestureTest, ASingleTouchLiftedWithinTheDelayStartsNothing) {
    Begin(1, c);
    app.H().Advance(0.09);
    End(1, c);
    app.H().Advance(0.5);
    EXPECT_EQ(Gesture(), "none");
    EXPECT_TRUE(log.empty());
}

TEST_F(GestureTest, HeldForTheDelayItStartsTheDragAndClosesTheOpenControl) {
    settings.SetModeValue(CameraSettings::MANUAL);
    auto& strip = *app.Find<CompactControls>("compactControls_mc");
    Tap("apertureButton_mc");
    ASSERT_EQ(strip.CurrentExpandedControl(), "aperture");
    log.clear();

    Begin(1, low);
    app.H().Advance(0.099);
    EXPECT_EQ(Gesture(), "none");
    EXPECT_EQ(strip.CurrentExpandedControl(), "aperture");
    app.H().Advance(0.001);
    EXPECT_EQ(Gesture(), "distance");
    EXPECT_EQ(log, std::vector<QString>{KILL_TOUCH});
    EXPECT_EQ(strip.CurrentExpandedControl(), "");
}

TEST_F(GestureTest, DraggingUpAHundredPixelsAddsTwentyPercentAndStopsAtTheEnds) {
    ASSERT_EQ(settings.DistancePercent(), 0.5);
    Begin(1, c);
    app.H().Advance(0.1);
    Move(1, up100);
    EXPECT_NEAR(settings.DistancePercent(), 0.7, 1e-9);
    Move(1, c + QPointF(0, 100));  // 200 px down
    EXPECT_NEAR(settings.DistancePercent(), 0.3, 1e-9);
    // 500 px cross the whole range; past the end every step still writes the end value.
    Move(1, c - QPointF(0, 250));
    Move(1, c - QPointF(0, 260));
    EXPECT_EQ(settings.DistancePercent(), 1);
    EXPECT_EQ(Count(DISTANCE_CHANGE), 4);
    Move(1, c - QPointF(0, 255));  // back down 5 px from the clamped value, not from the finger's path
    EXPECT_NEAR(settings.DistancePercent(), 0.99, 1e-9);
}

TEST_F(GestureTest, ASecondFingerWithinTheDelayStartsThePinchAtOnce) {
    Begin(1, c);
    app.H().Advance(0.05);
    Begin(2, c + QPointF(200, 0));
    EXPECT_EQ(Gesture(), "zoom");
    EXPECT_EQ(log, std::vector<QString>{KILL_TOUCH});
    app.H().Advance(0.5);
    Move(1, up100);
    EXPECT_EQ(Gesture(), "zoom");
    EXPECT_EQ(Count(DISTANCE_CHANGE), 0);
    EXPECT_EQ(settings.DistancePercent(), 0.5);
}

TEST_F(GestureTest, SpreadingFromTwoHundredToThreeHundredPixelsAddsTwentyPercent) {
    settings.SetFocalLengthPercent(0.1);
    log.clear();
    const QPointF left = c - QPointF(100, 0);
    Begin(1, left);
    Begin(2, c + QPointF(100, 0));
    Move(2, c + QPointF(200, 0));
    EXPECT_NEAR(settings.FocalLengthPercent(), 0.3, 1e-9);
    // Closing them past the minimum clamps at 0 and keeps writing it.
    Move(2, left + QPointF(1, 0));
    Move(2, left + QPointF(1, 0));
    EXPECT_EQ(settings.FocalLengthPercent(), 0);
    EXPECT_EQ(Count(FOCAL_LENGTH_CHANGE), 3);
}

TEST_F(GestureTest, LiftingOneFingerOfAPinchHandsOverToADragAfterTheDelay) {
    Begin(1, c);
    Begin(2, c + QPointF(200, 0));
    End(2, c + QPointF(200, 0));
    EXPECT_EQ(area.TouchCount(), 1);
    // For the delay the pinch goes on against the lifted finger's last place.
    Move(1, c - QPointF(50, 0));
    EXPECT_EQ(Gesture(), "zoom");
    EXPECT_NEAR(settings.FocalLengthPercent(), 0.6, 1e-9);
    app.H().Advance(0.1);
    EXPECT_EQ(Gesture(), "distance");
    Move(1, c - QPointF(50, 50));
    EXPECT_NEAR(settings.DistancePercent(), 0.6, 1e-9);
    EXPECT_NEAR(settings.FocalLengthPercent(), 0.6, 1e-9);
    EXPECT_EQ(Count(KILL_TOUCH), 2);
}

TEST_F(GestureTest, OutsideTheViewfinderViewTheLiftedPinchGoesOnAndADragChangesNothing) {
    root.SetCurrentView(LumavoState::EXPLANATIONS_VIEW);
    Begin(1, c);
    Begin(2, c + QPointF(200, 0));
    End(2, c + QPointF(200, 0));
    app.H().Advance(0.5);
    EXPECT_EQ(Gesture(), "zoom");
    Move(1, c - QPointF(50, 50));
    EXPECT_NEAR(settings.FocalLengthPercent(), 0.5 + 0.2 * (std::hypot(250, 50) - 200) / 100, 1e-9);
    End(1, c);

    log.clear();
    Begin(3, c);
    app.H().Advance(0.5);
    Move(3, up100);
    EXPECT_EQ(Gesture(), "none");
    EXPECT_EQ(settings.DistancePercent(), 0.5);
    EXPECT_TRUE(log.empty());
}

TEST_F(GestureTest, AThirdFingerTakesNoSlotButRestartsThePinchFromTheCurrentValues) {
    Begin(1, c);
    Begin(2, c + QPointF(200, 0));
    Move(2, c + QPointF(300, 0));
    ASSERT_NEAR(settings.FocalLengthPercent(), 0.7, 1e-9);
    settings.SetFocalLengthPercent(0.3);  // changed elsewhere: the restart must read it afresh

    Begin(3, c - QPointF(0, 100));
    EXPECT_EQ(area.TouchCount(), 2);
    EXPECT_EQ(Count(KILL_TOUCH), 2);
    Move(2, c + QPointF(350, 0));
    EXPECT_NEAR(settings.FocalLengthPercent(), 0.4, 1e-9);
    End(3, c - QPointF(0, 100));
    EXPECT_EQ(area.TouchCount(), 2);
}

TEST_F(GestureTest, AFingerThatLeavesTheAreaIsDoneWithTheGesture) {
    Begin(1, c);
    app.H().Advance(0.1);
    const QRectF window = app.StageRect("gesture_btn");
    Move(1, QPointF(c.x(), window.bottom() + 40));  // onto the read-out line below the window
    EXPECT_EQ(area.TouchCount(), 0);
    EXPECT_EQ(Gesture(), "none");
    const double distance = settings.DistancePercent();
    Move(1, up100);  // back inside, still down: it holds no slot
    EXPECT_EQ(settings.DistancePercent(), distance);
    EXPECT_EQ(area.TouchCount(), 0);
}

TEST_F(GestureTest, TheTraceCountsTouchesOffTheScreen) {
    Begin(1, c);
    Begin(2, c + QPointF(100, 0));
    EXPECT_EQ(area.DebugTrace(), "touches: 2");
    End(1, c);
    EXPECT_EQ(area.DebugTrace(), "touches: 1");
    EXPECT_FALSE(AnyTextShows(root, "touches"));
}

TEST_F(GestureTest, TheWheelOverTheViewfinderZoomsAsASpreadOfThirtyPixelsPerNotch) {
    settings.SetModeValue(CameraSettings::MANUAL);
    Tap("apertureButton_mc");
    app.H().Wheel(low, 1);
    EXPECT_NEAR(settings.FocalLengthPercent(), 0.56, 1e-9);
    EXPECT_EQ(app.Find<CompactControls>("compactControls_mc")->CurrentExpandedControl(), "");
    app.H().Wheel(c, -3);
    EXPECT_NEAR(settings.FocalLengthPercent(), 0.38, 1e-9);
    app.H().Wheel(c, 20);
    EXPECT_EQ(settings.FocalLengthPercent(), 1);
    app.H().Wheel(Centre("lightingButton_mc"), -1);  // not over the viewfinder
    EXPECT_EQ(settings.FocalLengthPercent(), 1);
}
