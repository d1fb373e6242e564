#pragma once

#include "views/SteppedControl.h"

// The expanded control that steps the f-number along its ladder.
class ApertureControl : public SteppedControl {
public:
    explicit ApertureControl(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();
};
