#include "views/explanations/DrawnStroke.h"

#include "platform/Art.h"

DrawnStroke::DrawnStroke(const QString& file, const QString& stem, int lastFrame, const char* drawLabel)
    : Clip(lastFrame) {
    const auto element = [&](int frame) { return QString("%1_%2").arg(stem).arg(frame - 1); };
    for (int frame = 2; frame <= lastFrame; ++frame)
        PlaceOnFrames(AddChild(std::make_unique<ArtShape>(file, element(frame))), frame, frame);
    placeholder = AddChild(std::make_unique<ArtShape>(file, element(lastFrame)));
    placeholder->SetName("placeholder_mc");
    placeholder->SetVisible(false);
    AddLabel(2, drawLabel);
    AddFrameScript(1, [this] { Stop(); });
    AddFrameScript(lastFrame, [this] { Stop(); });
    SetMouseEnabled(false);
    SetMouseChildren(false);
}
