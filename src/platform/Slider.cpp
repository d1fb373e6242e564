/*
 * Turns presses and drags along a track into a number within a range, and places the track, thumb
 * and press area to match. A press starts a drag by adding move and release listeners to the
 * stage; each move goes through ValueAt to a new value, and release or removal from the stage ends
 * the drag. The value and the place where the thumb shows are held apart, so code can change the
 * first while the user holds the second.
 */
#include "platform/Slider.h"

#include "platform/InputEvents.h"
#include "platform/SliderEvent.h"
#include "platform/Stage.h"

#include <algorithm>

namespace {
// Scales and moves a part so that its drawn bounds fill `box`.
void Fit(DisplayObject& part, const QRectF& box) {
    const QRectF natural = part.GetBounds(&part);
    if (natural.width() <= 0 || natural.height() <= 0) return;
    const double sx = box.width() / natural.width();
    const double sy = box.height() / natural.height();
    part.SetScaleX(sx);
    part.SetScaleY(sy);
    // The part's origin need not be its top-left corner: bounds starting at −10, doubled to fill a
    // box starting at 90, put the origin at 110.
    part.SetPosition(box.left() - natural.left() * sx, box.top() - natural.top() * sy);
}
}  // namespace

Slider::Slider(std::unique_ptr<DisplayObject> trackSkin, std::unique_ptr<DisplayObject> thumbSkin) {
    band = AddChild(std::make_unique<HitArea>());
    track = AddChild(std::move(trackSkin));
    thumb = AddChild(std::move(thumbSkin));
    Layout();
    AddEventListener(MouseEvent::MOUSE_DOWN, this, &Slider::MouseDownHandler);
    AddEventListener(REMOVED_FROM_STAGE, this, &Slider::RemovedFromStageHandler);
}

// A drag may still be under way, and the stage must not be left calling a slider that is gone.
Slider::~Slider() {
    if (dragStage) dragStage->RemoveListenersOf(this);
}

void Slider::SetMinimum(double newMinimum) {
    minimum = newMinimum;
    // Pushing the other limit along keeps the range valid for std::clamp: a minimum of 20 over a
    // maximum of 10 makes both 20.
    maximum = std::max(maximum, minimum);
    SetValue(value);
}

void Slider::SetMaximum(double newMaximum) {
    maximum = newMaximum;
    minimum = std::min(minimum, maximum);
    // Needed even when the value stays the same, since the thumb's place depends on the range.
    SetValue(value);
}

void Slider::SetValue(double newValue) {
    value = std::clamp(newValue, minimum, maximum);
    if (!Dragging()) ShowThumbAt(value);
}

void Slider::SetTrackSize(double length, double thickness) {
    trackLength = std::max(0.0, length);
    trackThickness = std::max(0.0, thickness);
    Layout();
}

void Slider::SetTrackY(double centreY) {
    trackY = centreY;
    Layout();
}

void Slider::SetThumbSize(double width, double height) {
    thumbWidth = std::max(0.0, width);
    thumbHeight = std::max(0.0, height);
    Layout();
}

void Slider::SetThumbY(double centreY) {
    thumbY = centreY;
    Layout();
}

void Slider::Layout() {
    Fit(*track, {0, trackY - trackThickness / 2, trackLength, trackThickness});
    const double top = std::min(trackY - trackThickness / 2, thumbY - thumbHeight / 2);
    const double bottom = std::max(trackY + trackThickness / 2, thumbY + thumbHeight / 2);
    // Half a thumb is added at each end, where the thumb overhangs: a track of 100 and a thumb of
    // 20 give −10 to 110.
    band->SetArea({-thumbWidth / 2, top, trackLength + thumbWidth, bottom - top});
    ShowThumbAt(thumbValue);
}

void Slider::ShowThumbAt(double someValue) {
    thumbValue = someValue;
    const double x = XOf(someValue);
    Fit(*thumb, {x - thumbWidth / 2, thumbY - thumbHeight / 2, thumbWidth, thumbHeight});
}

double Slider::XOf(double someValue) const {
    // An empty range would divide by zero; the thumb then rests at the start.
    if (maximum <= minimum) return 0;
    return (someValue - minimum) / (maximum - minimum) * trackLength;
}

double Slider::ValueAt(double x) const {
    if (trackLength <= 0) return minimum;
    const double t = std::clamp(x / trackLength, 0.0, 1.0);
    // The ends give the exact range limits, whatever rounding the product has.
    if (t >= 1) return maximum;
    return minimum + (maximum - minimum) * t;
}

void Slider::MouseDownHandler(MouseEvent& event) {
    Stage* stage = GetStage();
    if (!stage || Dragging()) return;
    const double localX = GlobalToLocal(event.StagePoint()).x();
    const bool onThumb = thumb->Contains(dynamic_cast<const DisplayObject*>(event.Target()));
    dragStage = stage;
    stage->AddEventListener(MouseEvent::MOUSE_MOVE, this, &Slider::StageMouseMoveHandler);
    stage->AddEventListener(MouseEvent::MOUSE_UP, this, &Slider::StageMouseUpHandler);
    // Grabbing the thumb moves nothing yet: recomputing its value from its place could round
    // it across a whole step.
    if (onThumb) {
        // Pressed at 56 with its centre at 50, the thumb keeps an offset of 6, so a move to 66
        // puts the centre at 60.
        grabOffset = localX - XOf(thumbValue);
        return;
    }
    grabOffset = 0;
    DragTo(localX);
}

void Slider::StageMouseMoveHandler(MouseEvent& event) { DragTo(GlobalToLocal(event.StagePoint()).x()); }

void Slider::StageMouseUpHandler(MouseEvent&) { EndDrag(); }

void Slider::RemovedFromStageHandler(Event&) { EndDrag(); }

void Slider::DragTo(double localX) {
    const double reached = ValueAt(localX - grabOffset);
    // Compared with the thumb's place, not with `value`, so a finger that has not moved does not
    // overwrite a value set in code during the drag.
    if (reached == thumbValue) return;
    value = reached;
    ShowThumbAt(reached);
    // Sent last, so listeners already read the new value. One that rounds 3.4 to 3 through
    // SetValue leaves the thumb at 3.4 until the drag ends.
    DispatchEvent(SliderEvent(SliderEvent::CHANGE, reached));
}

void Slider::EndDrag() {
    if (!dragStage) return;
    dragStage->RemoveEventListener(MouseEvent::MOUSE_MOVE, this, &Slider::StageMouseMoveHandler);
    dragStage->RemoveEventListener(MouseEvent::MOUSE_UP, this, &Slider::StageMouseUpHandler);
    dragStage = nullptr;
    ShowThumbAt(value);
}
