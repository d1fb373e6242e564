#pragma once

#include "platform/DisplayObject.h"
#include "platform/Renderer.h"

#include <QImage>
#include <QPointF>
#include <QRegion>

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

class Clock;
class MouseEvent;
class QPainter;

// The top of the display tree. Measures in device pixels. Hosts (the window, the test
// harness) feed it input and sizes; it turns them into display-tree events.
class Stage : public DisplayObject {
public:
    static constexpr EventType<Event> RESIZE{"resize"};
    static constexpr EventType<Event> ORIENTATION_CHANGE{"orientationChange"};
    static constexpr EventType<Event> ACTIVATE{"activate"};
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};
    // After each drawing of the stage.
    static constexpr EventType<Event> FRAME_RENDERED{"frameRendered"};
    // How long what is hidden keeps the pictures kept to draw it fast: long enough for a quick
    // look elsewhere and back, short enough that screens left behind give their memory back.
    static constexpr double KEEP_HIDDEN_SECONDS = 8;
    // The kept pictures that grow with the window, shown or not, are held together to a limit
    // (KeptPixelLimit), past which hidden ones go before their time, those hidden longest first:
    // the screens left in a quick round of several would otherwise all stay at once. Much of
    // what a small window keeps (text, buttons) does not shrink with it, hence a fixed part.
    static constexpr double MAX_KEPT_STAGES = 4.5;
    static constexpr qsizetype KEPT_FIXED_BYTES = qsizetype(24) << 20;
    // Sizes beyond this are clamped so that no buffer request can be absurd.
    static constexpr int MAX_SIDE = 16384;
    // The touch id of a desktop mouse, which acts as a finger.
    static constexpr int MOUSE_TOUCH_ID = 1 << 20;

    Stage(int width, int height);
    ~Stage() override;

    int StageWidth() const { return width; }
    int StageHeight() const { return height; }
    bool IsPortrait() const { return height > width; }
    qsizetype KeptPixelLimit() const { return KEPT_FIXED_BYTES + qsizetype(MAX_KEPT_STAGES * width * height * 4); }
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

    // Whether anything changed since the last TakeChangedRegion().
    bool HasChanges() const { return allChanged || !changedObjects.empty() || !changedRegion.isEmpty(); }
    // The stage pixels that changed since the last call: the old and the new places of
    // everything whose look or place changed. A resize changes everything.
    QRegion TakeChangedRegion();
    void MarkAllChanged() { allChanged = true; }
    // Called by an object before its look or place changes, and by one that arrives.
    void NoteChange(const DisplayObject* object);
    void NoteArrival(const DisplayObject* object);

    // Draws the stage's pixels inside `region` into `frame`, an image of the whole stage;
    // pixels outside it are not touched.
    void RenderRegion(QImage& frame, const QRegion& region);
    void RenderTo(QImage& target);
    // Counts the drawn frames from 1, so that drawing can tell the parts of one frame apart
    // from the frames that follow.
    std::uint64_t FrameNumber() const { return frameNumber; }
    QImage Snapshot();

    // Called by dying objects so that no pending press points at them.
    void ForgetObject(const DisplayObject* object);

    // Starts making, on a thread of its own, the pictures that showing `object` (hidden now)
    // where it stands would make, so that the frame that shows it finds them made. Meanwhile its
    // pictures are left alone, and the first frame that shows it waits for the rest. One at a
    // time: a second call waits for the first.
    void PrepareAhead(const DisplayObject& object);

protected:
    void SetStage(Stage*) override {}

private:
    QPointF Clamp(QPointF point) const;
    void DeliverMouse(const EventType<MouseEvent>& type, QPointF point, DisplayObject* target, double wheel = 0);
    // Draws the part of the stage that starts at `origin` into `part`.
    void RenderPart(QImage& part, QPoint origin);
    // Lets go of the kept pictures of what has been hidden KEEP_HIDDEN_SECONDS, and of other
    // hidden ones while those kept and `coming` bytes about to be made would pass the limit;
    // calls itself again when the next of the rest is due, so a still screen lets go as well.
    void ReleaseHiddenPixels(qsizetype coming = 0);
    // What a walk over the tree finds: the bytes of the pictures kept (KeptPixelBytes), the
    // hidden objects that hold some, and when the next of those is due to go.
    struct KeptTally {
        qsizetype bytes = 0;
        std::vector<DisplayObject*> hidden;
        std::optional<double> soonest;
    };
    static void ReleaseHiddenPixels(DisplayObject& object, bool shown, double now, KeptTally& tally,
                                    const DisplayObject* busy);
    bool ShowsObject(const DisplayObject& object) const;
    void FinishAhead();

    int width;
    int height;
    bool allChanged = true;
    std::uint64_t frameNumber = 0;
    // Each changed object with the stage pixels it covered before its first change.
    std::unordered_map<const DisplayObject*, QRect> changedObjects;
    // Places left by objects that are gone.
    QRegion changedRegion;
    bool touchPointInput = false;
    DisplayObject* pressed = nullptr;
    int primaryTouch = -1;
    std::map<int, DisplayObject*> touchTargets;
    // The clock the next release waits on, and when it is due.
    Clock* releaseClock = nullptr;
    double releaseDue = 0;
    // The hidden object whose pictures are being made ahead, and that work.
    const DisplayObject* aheadObject = nullptr;
    std::shared_ptr<Renderer::Preparations> aheadJobs;
    std::future<void> ahead;
};
