#pragma once

#include "views/SteppedControl.h"

// The expanded control that steps the sensitivity along its ladder.
class IsoControl : public SteppedControl {
public:
    explicit IsoControl(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();
};
