#pragma once

#include "platform/Clip.h"

#include <QString>

#include <vector>

// A clip whose frames each show one element of an SVG file, in order from frame 1; a frame may
// carry a label ("default", "press", "P", ...). Button backgrounds and icon sets are made so.
class ArtFrames : public Clip {
public:
    struct Frame {
        QString elementId;
        QString label;
    };

    ArtFrames(const QString& file, const std::vector<Frame>& frames);
};
