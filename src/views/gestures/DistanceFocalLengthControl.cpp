/*
 * Follows touches in two slots and turns their movement into camera settings. A touch that begins
 * or ends updates the slots and goes through Evaluate, which lets the number of touches pick the
 * gesture, at once or, for a single touch, after a delay. Starting a gesture notes the finger's
 * height or the fingers' spread and the current setting; each later move adds its difference to
 * that running percentage and writes it to the settings. The wheel bypasses all this and changes
 * the focal length directly.
 */
#include "views/gestures/DistanceFocalLengthControl.h"

#include "models/CameraSettings.h"
#include "platform/Clock.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "views/LumavoState.h"
#include "views/screen/ScreenBuilder.h"

#include <algorithm>
#include <cmath>

// The camera screen scales the area to the viewfinder window.
const Screen::Declaration& DistanceFocalLengthControl::Declaration() {
    using Screen::Kind;
    static const Screen::Declaration declaration{
        "gestureButton_mc", "", {{.kind = Kind::Hit, .name = "gesture_btn", .area = {0, 0, 100, 100}}}};
    return declaration;
}

DistanceFocalLengthControl::DistanceFocalLengthControl(LumavoState* lumavoState) : lumavoState(lumavoState) {
    ScreenBuilder::Build(*this, Declaration());
    HitArea* button = At<HitArea>(u"gesture_btn");
    button->AddEventListener(TouchEvent::TOUCH_BEGIN, this, &DistanceFocalLengthControl::TouchBeginHandler);
    button->AddEventListener(TouchEvent::TOUCH_END, this, &DistanceFocalLengthControl::TouchEndHandler);
    button->AddEventListener(TouchEvent::TOUCH_OUT, this, &DistanceFocalLengthControl::TouchEndHandler);
    button->AddEventListener(TouchEvent::TOUCH_MOVE, this, &DistanceFocalLengthControl::TouchMoveHandler);
    button->AddEventListener(MouseEvent::MOUSE_WHEEL, this, &DistanceFocalLengthControl::MouseWheelHandler);
    // The primary touch still arrives as mouse events, which every button relies on.
    lumavoState->WhenOnStage([](Stage& stage) { stage.SetTouchPointInput(true); });
}

// A slot whose ID is -1 is free, and touchCount equals the number of taken slots. A third finger
// finds none free, so its later moves are ignored.
void DistanceFocalLengthControl::TouchBeginHandler(TouchEvent& event) {
    if (touch1ID == -1) {
        touch1ID = event.TouchPointID();
        touch1X = event.StageX();
        touch1Y = event.StageY();
        ++touchCount;
    } else if (touch2ID == -1) {
        touch2ID = event.TouchPointID();
        touch2X = event.StageX();
        touch2Y = event.StageY();
        ++touchCount;
    }
    Evaluate();
}

// Also for a touch that leaves the area: it is done with the gesture even if the finger stays down.
void DistanceFocalLengthControl::TouchEndHandler(TouchEvent& event) {
    if (event.TouchPointID() == touch1ID) {
        touch1ID = -1;
        --touchCount;
    } else if (event.TouchPointID() == touch2ID) {
        touch2ID = -1;
        --touchCount;
    }
    Evaluate();
}

void DistanceFocalLengthControl::Evaluate() {
    Clock& clock = Clock::Current();
    // Without this, a call left over from an earlier touch could cut short the 0.1 seconds a new
    // touch has to wait.
    clock.KillDelayedCallsTo(this, &DistanceFocalLengthControl::GestureStart);
    if (touchCount == 1)
        clock.DelayedCall(gestureDelay, this, &DistanceFocalLengthControl::GestureStart);
    else
        GestureStart();
    debugTrace = "touches: " + QString::number(touchCount);
}

// The only place the gesture changes: while a single touch waits, the previous gesture goes on.
void DistanceFocalLengthControl::GestureStart() {
    if (touchCount == 1)
        DragStart();
    else if (touchCount == 2)
        PinchStart();
    else
        currentGesture = NONE;
}

void DistanceFocalLengthControl::DragStart() {
    if (lumavoState->CurrentView() != LumavoState::VIEWFINDER_VIEW) return;
    currentGesture = DISTANCE;
    lumavoState->KillTouch();
    // After a pinch the remaining finger may be in either slot, so the drag starts from whichever
    // is taken.
    prevMouseY = touch1ID != -1 ? touch1Y : touch2Y;
    distancePercent = lumavoState->cameraSettings->DistancePercent() * 100;
}

void DistanceFocalLengthControl::PinchStart() {
    currentGesture = ZOOM;
    // The first move then measures only the change since this moment, and the focal length does
    // not jump.
    prevZoomMagnitude = Spread();
    lumavoState->KillTouch();
    focalLengthPercent = lumavoState->cameraSettings->FocalLengthPercent() * 100;
}

void DistanceFocalLengthControl::TouchMoveHandler(TouchEvent& event) {
    if (event.TouchPointID() == touch1ID) {
        touch1X = event.StageX();
        touch1Y = event.StageY();
    } else if (event.TouchPointID() == touch2ID) {
        touch2X = event.StageX();
        touch2Y = event.StageY();
    } else {
        // A finger that began outside the area and slid in is no part of the gesture.
        return;
    }
    // The new position has to be stored before this, because PinchStep measures between both
    // stored points.
    if (currentGesture == DISTANCE)
        DragStep(event.StageY());
    else if (currentGesture == ZOOM)
        PinchStep();
}

void DistanceFocalLengthControl::DragStep(double y) {
    // DragStart checks the view only once, and it can change in mid-drag.
    if (lumavoState->CurrentView() != LumavoState::VIEWFINDER_VIEW) return;
    // Stage y grows downwards, so moving up raises the distance: 50 pixels up from 40 percent
    // gives 40 + 50 * 0.2 = 50. The clamped value is the one kept, so a finger that overshoots 100
    // and turns back takes effect from its first pixel.
    distancePercent = std::clamp(distancePercent + (prevMouseY - y) * PERCENT_PER_PIXEL, 0.0, 100.0);
    prevMouseY = y;
    lumavoState->cameraSettings->SetDistancePercent(distancePercent * 0.01);
}

void DistanceFocalLengthControl::PinchStep() {
    const double spread = Spread();
    const double change = prevZoomMagnitude - spread;
    prevZoomMagnitude = spread;
    // std::clamp would let a NaN through, as comparisons with it are false, and it would then stay
    // in focalLengthPercent.
    if (std::isnan(change)) return;
    // The change is negative when the fingers part, so subtracting it raises the percentage: a
    // spread going from 100 to 150 pixels gives -50 and adds 10.
    focalLengthPercent = std::clamp(focalLengthPercent - change * PERCENT_PER_PIXEL, 0.0, 100.0);
    lumavoState->cameraSettings->SetFocalLengthPercent(focalLengthPercent * 0.01);
}

double DistanceFocalLengthControl::Spread() const { return std::hypot(touch1X - touch2X, touch1Y - touch2Y); }

// A desktop without touch: each notch away from the user spreads two imaginary fingers.
void DistanceFocalLengthControl::MouseWheelHandler(MouseEvent& event) {
    lumavoState->KillTouch();
    CameraSettings& settings = *lumavoState->cameraSettings;
    // Starts from the setting itself, since no touch has refreshed the running value. A delta of 1
    // adds 1 * 30 * 0.2 = 6 percent, and a negative delta takes away.
    focalLengthPercent = std::clamp(settings.FocalLengthPercent() * 100 + event.WheelDelta() * WHEEL_SPREAD_PIXELS * PERCENT_PER_PIXEL, 0.0, 100.0);
    settings.SetFocalLengthPercent(focalLengthPercent * 0.01);
}
