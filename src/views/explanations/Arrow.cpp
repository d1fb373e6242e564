#include "views/explanations/Arrow.h"

#include "platform/Art.h"

Arrow::Arrow(const QString& file, const QString& stem) : Clip(LAST_FRAME) {
    for (int frame = 2; frame <= LAST_FRAME; ++frame) {
        auto* stroke = AddChild(std::make_unique<ArtShape>(file, QString("%1_%2").arg(stem).arg(frame - 1)));
        PlaceOnFrames(stroke, frame, frame);
    }
    auto* placeholder = AddChild(std::make_unique<ArtShape>(file, QString("%1_%2").arg(stem).arg(LAST_FRAME - 1)));
    placeholder->SetName("placeholder_mc");
    placeholder->SetVisible(false);
    AddLabel(2, DRAW);
    AddFrameScript(1, [this] { Stop(); });
    AddFrameScript(LAST_FRAME, [this] { Stop(); });
    SetMouseEnabled(false);
    SetMouseChildren(false);
}
