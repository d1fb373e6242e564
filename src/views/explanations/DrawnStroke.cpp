/*
 * Describes a stroke as a list of one-frame pictures, which ScreenBuilder builds into a clip that
 * stops on its first and last frames.
 */
#include "views/explanations/DrawnStroke.h"

#include "views/screen/ScreenBuilder.h"

Screen::Declaration DrawnStroke::Declaration(const QString& file, const QString& stem, int lastFrame) {
    using Screen::Kind;
    // With a lastFrame of 7, frames 2 to 7 show _1 to _6, and the placeholder repeats _6.
    const auto element = [&](int frame) { return QString("%1_%2").arg(stem).arg(frame - 1); };
    Screen::Declaration d{"", file, {}};
    for (int frame = 2; frame <= lastFrame; ++frame)
        d.nodes.push_back({.kind = Kind::Art, .element = element(frame), .onFrames = {{frame, frame}}});
    d.nodes.push_back({.kind = Kind::Art, .name = "placeholder_mc", .bind = &DrawnStroke::placeholder,
                       .element = element(lastFrame), .hidden = true});
    return d;
}

DrawnStroke::DrawnStroke(const QString& file, const QString& stem, int lastFrame, const char* drawLabel)
    : Clip(lastFrame) {
    ScreenBuilder::Build(*this, Declaration(file, stem, lastFrame));
    AddLabel(2, drawLabel);
    // Frame 1 has no picture, so the stroke stays unseen until played from the label on frame 2.
    AddFrameScript(1, [this] { Stop(); });
    AddFrameScript(lastFrame, [this] { Stop(); });
    SetMouseEnabled(false);
    SetMouseChildren(false);
}
