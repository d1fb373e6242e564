#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenDeclaration.h"

#include <QString>

#include <limits>

class LumavoState;
class MouseEvent;
class TouchEvent;

// The invisible area over the viewfinder window that turns touches into the distance (a
// one-finger vertical drag, viewfinder view only) and the focal length (a two-finger pinch, any
// view). It follows up to two touch points; a single touch becomes a drag only after it has
// stayed single for gestureDelay, so that a second finger can still make it a pinch.
class DistanceFocalLengthControl : public Clip {
public:
    static constexpr const char* NONE = "none";
    static constexpr const char* DISTANCE = "distance";
    static constexpr const char* ZOOM = "zoom";
    // Percent of a setting's range per stage pixel of finger travel.
    static constexpr double PERCENT_PER_PIXEL = 0.2;
    // A wheel notch counts as this change of the fingers' spread.
    static constexpr double WHEEL_SPREAD_PIXELS = 30;

    explicit DistanceFocalLengthControl(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

    const QString& CurrentGesture() const { return currentGesture; }
    int TouchCount() const { return touchCount; }
    // The developer's trace of the last evaluation; never shown.
    const QString& DebugTrace() const { return debugTrace; }

private:
    void TouchBeginHandler(TouchEvent& event);
    void TouchEndHandler(TouchEvent& event);
    void TouchMoveHandler(TouchEvent& event);
    void MouseWheelHandler(MouseEvent& event);
    void Evaluate();
    void GestureStart();
    void DragStart();
    void PinchStart();
    void DragStep(double y);
    void PinchStep();
    double Spread() const;

    static constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

    LumavoState* lumavoState;
    QString currentGesture = NONE;
    int touchCount = 0;
    int touch1ID = -1, touch2ID = -1;
    double touch1X = NOT_A_NUMBER, touch1Y = NOT_A_NUMBER, touch2X = NOT_A_NUMBER, touch2Y = NOT_A_NUMBER;
    double gestureDelay = 0.1;
    double prevMouseY = 0;
    double distancePercent = 0;
    double focalLengthPercent = 0;
    double prevZoomMagnitude = NOT_A_NUMBER;
    QString debugTrace;
};
