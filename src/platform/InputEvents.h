#pragma once

#include "platform/Event.h"

#include <QPointF>

// Mouse-style events bubble from the topmost object under the point up to the stage.
class MouseEvent : public Event {
public:
    static constexpr EventType<MouseEvent> MOUSE_DOWN{"mouseDown"};
    static constexpr EventType<MouseEvent> MOUSE_UP{"mouseUp"};
    static constexpr EventType<MouseEvent> MOUSE_MOVE{"mouseMove"};
    static constexpr EventType<MouseEvent> CLICK{"click"};
    static constexpr EventType<MouseEvent> RELEASE_OUTSIDE{"releaseOutside"};
    static constexpr EventType<MouseEvent> MOUSE_WHEEL{"mouseWheel"};

    MouseEvent(const EventType<MouseEvent>& type, QPointF stagePoint, double wheelDelta = 0)
        : Event(type, true, this), stagePoint(stagePoint), wheelDelta(wheelDelta) {}
    double StageX() const { return stagePoint.x(); }
    double StageY() const { return stagePoint.y(); }
    QPointF StagePoint() const { return stagePoint; }
    // Wheel steps: +1 per notch away from the user.
    double WheelDelta() const { return wheelDelta; }

private:
    QPointF stagePoint;
    double wheelDelta;
};

// Raw touch points, sent to the object under the point and bubbling. A touch that moves off
// the object it was over sends "touchOut" to that object.
class TouchEvent : public Event {
public:
    static constexpr EventType<TouchEvent> TOUCH_BEGIN{"touchBegin"};
    static constexpr EventType<TouchEvent> TOUCH_MOVE{"touchMove"};
    static constexpr EventType<TouchEvent> TOUCH_END{"touchEnd"};
    static constexpr EventType<TouchEvent> TOUCH_OUT{"touchOut"};

    TouchEvent(const EventType<TouchEvent>& type, int touchPointID, QPointF stagePoint, bool primary)
        : Event(type, true, this), touchPointID(touchPointID), stagePoint(stagePoint), primary(primary) {}
    int TouchPointID() const { return touchPointID; }
    double StageX() const { return stagePoint.x(); }
    double StageY() const { return stagePoint.y(); }
    QPointF StagePoint() const { return stagePoint; }
    bool IsPrimaryTouchPoint() const { return primary; }

private:
    int touchPointID;
    QPointF stagePoint;
    bool primary;
};

// Key presses are announced on the stage; a listener cancels the key's default action
// (for the Back key: leaving the application) with PreventDefault().
class KeyboardEvent : public Event {
public:
    static constexpr EventType<KeyboardEvent> KEY_DOWN{"keyDown"};
    // The device's Back key (Escape on a desktop).
    static constexpr int BACK = 0x01000061;  // Qt::Key_Back
    // The platform's Save shortcut (Ctrl+S on a desktop).
    static constexpr int SAVE = 0x010000ea;  // Qt::Key_Save
    // The desktop's keys for the shutter and for stepping the open control. EQUAL is the plus
    // key pressed without Shift.
    static constexpr int SPACE = 0x20;         // Qt::Key_Space
    static constexpr int RETURN = 0x01000004;  // Qt::Key_Return
    static constexpr int ENTER = 0x01000005;   // Qt::Key_Enter, on the keypad
    static constexpr int LEFT = 0x01000012;    // Qt::Key_Left
    static constexpr int RIGHT = 0x01000014;   // Qt::Key_Right
    static constexpr int MINUS = 0x2d;         // Qt::Key_Minus
    static constexpr int PLUS = 0x2b;          // Qt::Key_Plus
    static constexpr int EQUAL = 0x3d;         // Qt::Key_Equal

    KeyboardEvent(const EventType<KeyboardEvent>& type, int keyCode) : Event(type, false, this), keyCode(keyCode) {}
    int KeyCode() const { return keyCode; }

private:
    int keyCode;
};
