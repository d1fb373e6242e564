#pragma once

#include "views/explanations/DrawnStroke.h"

// An arrow that draws itself, shaft first and then its head, played from "drawArrow".
class Arrow : public DrawnStroke {
public:
    static constexpr const char* DRAW = "drawArrow";
    static constexpr int LAST_FRAME = 7;

    // The frames are the elements `stem`_1 to `stem`_6 of the art file `file`.
    Arrow(const QString& file, const QString& stem) : DrawnStroke(file, stem, LAST_FRAME, DRAW) {}
};
