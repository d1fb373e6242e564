#pragma once

#include "views/explanations/DrawnStroke.h"

// A circle that draws itself as one hand stroke, played from "drawCircle".
class DrawnCircle : public DrawnStroke {
public:
    static constexpr const char* ART = "explanations";
    static constexpr const char* DRAW = "drawCircle";
    static constexpr int LAST_FRAME = 12;

    // `shape` is the stem of the art's frames: "circleRound", "circleOval" or "circleLong".
    explicit DrawnCircle(const QString& shape) : DrawnStroke(ART, shape, LAST_FRAME, DRAW) {}
};
