#pragma once

#include "platform/Clip.h"

// A circle that draws itself as one hand stroke, played from "drawCircle". It holds still on its
// first frame, where nothing is drawn, and on its last, where the stroke is complete.
class DrawnCircle : public Clip {
public:
    static constexpr const char* ART = "explanations";
    static constexpr const char* DRAW = "drawCircle";
    static constexpr int LAST_FRAME = 12;

    // `shape` is the stem of the art's frames: "circleRound", "circleOval" or "circleLong".
    explicit DrawnCircle(const QString& shape);
};
