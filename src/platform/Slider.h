#pragma once

#include "platform/DisplayObject.h"

#include <memory>

class Event;
class HitArea;
class MouseEvent;

// A horizontal slider: a thumb whose centre runs along a track from x = 0 (the minimum) to the
// track's length (the maximum). The parts are placed by their centre lines, so a thumb taller
// than the track sits across it. The whole band the thumb sweeps takes presses: a press off the
// thumb moves it there, and the thumb then follows the finger without snapping.
// Only the user's moves announce "change"; a value set in code never does, so an owner that
// mirrors a model in the slider cannot echo the model's announcements back to it.
class Slider : public DisplayObject {
public:
    Slider(std::unique_ptr<DisplayObject> trackSkin, std::unique_ptr<DisplayObject> thumbSkin);
    ~Slider() override;

    double Minimum() const { return minimum; }
    double Maximum() const { return maximum; }
    double Value() const { return value; }
    void SetMinimum(double newMinimum);
    void SetMaximum(double newMaximum);
    // Clamped to the range. During a drag the thumb stays under the finger and settles on the
    // value when it is released.
    void SetValue(double newValue);

    double TrackLength() const { return trackLength; }
    void SetTrackSize(double length, double thickness);
    void SetTrackY(double centreY);
    void SetThumbSize(double width, double height);
    void SetThumbY(double centreY);

    bool Dragging() const { return dragStage != nullptr; }
    DisplayObject* Thumb() const { return thumb; }

private:
    void MouseDownHandler(MouseEvent& event);
    void StageMouseMoveHandler(MouseEvent& event);
    void StageMouseUpHandler(MouseEvent& event);
    void RemovedFromStageHandler(Event& event);
    void EndDrag();
    void DragTo(double localX);
    double ValueAt(double x) const;
    double XOf(double someValue) const;
    void Layout();
    void ShowThumbAt(double someValue);

    HitArea* band;
    DisplayObject* track;
    DisplayObject* thumb;
    double minimum = 0, maximum = 10, value = 0;
    // Where the thumb shows; it differs from `value` only while a drag is under way.
    double thumbValue = 0;
    double trackLength = 100, trackThickness = 10, trackY = 0;
    double thumbWidth = 20, thumbHeight = 20, thumbY = 0;
    // Distance from the thumb's centre to the finger, kept through the drag.
    double grabOffset = 0;
    Stage* dragStage = nullptr;
};
