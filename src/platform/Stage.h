#pragma once

#include "platform/DisplayObject.h"

#include <QImage>
#include <QPointF>

#include <map>

class QPainter;

// The top of the display tree. Measures in device pixels. Hosts (the window, the test
// harness) feed it input and sizes; it turns them into display-tree events.
class Stage : public DisplayObject {
public:
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* ORIENTATION_CHANGE = "orientationChange";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    // After each drawing of the stage.
    static constexpr const char* FRAME_RENDERED = "frameRendered";
    // Sizes beyond this are clamped so that no buffer request can be absurd.
    static constexpr int MAX_SIDE = 16384;
    // The touch id of a desktop mouse, which acts as a finger.
    static constexpr int MOUSE_TOUCH_ID = 1 << 20;

    Stage(int width, int height);
    ~Stage() override;

    int StageWidth() const { return width; }
    int StageHeight() const { return height; }
    bool IsPortrait() const { return height > width; }
    // Announces "resize", and "orientationChange" first when the long side turned.
    void Resize(int newWidth, int newHeight);
    void SetActive(bool active);

    // Raw touch points are delivered only once someone asks for them; the primary touch
    // always arrives as mouse events too.
    void SetTouchPointInput(bool enabled) { touchPointInput = enabled; }
    bool TouchPointInput() const { return touchPointInput; }

    void MouseDown(QPointF point);
    void MouseMove(QPointF point);
    void MouseUp(QPointF point);
    void MouseWheel(QPointF point, double steps);
    void TouchBegin(int id, QPointF point);
    void TouchMove(int id, QPointF point);
    void TouchEnd(int id, QPointF point);
    // Returns true when a listener cancelled the key's default action.
    bool KeyDown(int keyCode);

    DisplayObject* HitTest(QPointF point);
    bool Dirty() const { return dirty; }
    void MarkDirty() { dirty = true; }
    void RenderTo(QImage& target);
    QImage Snapshot();

    // Called by dying objects so that no pending press points at them.
    void ForgetObject(const DisplayObject* object);

protected:
    void SetStage(Stage*) override {}

private:
    QPointF Clamp(QPointF point) const;
    void DeliverMouse(const QString& type, QPointF point, DisplayObject* target, double wheel = 0);

    int width;
    int height;
    bool dirty = true;
    bool touchPointInput = false;
    DisplayObject* pressed = nullptr;
    int primaryTouch = -1;
    std::map<int, DisplayObject*> touchTargets;
};
