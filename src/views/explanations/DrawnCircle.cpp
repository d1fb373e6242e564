/*
 * Builds the circle as a clip of one-frame pictures that rests on its first and last frames, with
 * a hidden copy of the finished shape.
 */
#include "views/explanations/DrawnCircle.h"

#include "platform/Art.h"

DrawnCircle::DrawnCircle(const QString& shape) : Clip(LAST_FRAME) {
    for (int frame = 2; frame <= LAST_FRAME; ++frame) {
        // Pictures are numbered one behind the frames: frame 2 shows picture 1 and frame 12
        // picture 11.
        auto* stroke = AddChild(std::make_unique<ArtShape>(ART, QString("%1_%2").arg(shape).arg(frame - 1)));
        PlaceOnFrames(stroke, frame, frame);
    }
    auto* placeholder = AddChild(std::make_unique<ArtShape>(ART, QString("%1_%2").arg(shape).arg(LAST_FRAME - 1)));
    placeholder->SetName("placeholder_mc");
    placeholder->SetVisible(false);
    AddLabel(2, DRAW);
    AddFrameScript(1, [this] { Stop(); });
    AddFrameScript(LAST_FRAME, [this] { Stop(); });
    // Pointing at a control, never in the way of a tap on it.
    SetMouseEnabled(false);
    SetMouseChildren(false);
}
