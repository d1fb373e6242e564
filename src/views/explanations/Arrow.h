#pragma once

#include "platform/Clip.h"

// An arrow that draws itself, shaft first and then its head, played from "drawArrow". It holds
// still on its first frame, where nothing is drawn, and on its last, where it is complete.
class Arrow : public Clip {
public:
    static constexpr const char* DRAW = "drawArrow";
    static constexpr int LAST_FRAME = 7;

    // The frames are the elements `stem`_1 to `stem`_6 of the art file `file`.
    Arrow(const QString& file, const QString& stem);
};
