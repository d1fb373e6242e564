/*
 * Builds a clip by adding one art shape per list entry, each confined to its own frame.
 */
#include "platform/ArtFrames.h"

#include "platform/Art.h"

ArtFrames::ArtFrames(const QString& file, const std::vector<Frame>& frames) : Clip(static_cast<int>(frames.size())) {
    int number = 1;
    for (const Frame& frame : frames) {
        auto* shape = AddChild(std::make_unique<ArtShape>(file, frame.elementId));
        PlaceOnFrames(shape, number, number);
        if (!frame.label.isEmpty()) AddLabel(number, frame.label);
        // Unlabelled entries count too, so the third entry lands on frame 3.
        ++number;
    }
}
