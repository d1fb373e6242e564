#pragma once

#include "views/SteppedControl.h"

// The expanded control that steps the shutter speed along its ladder. Its label may wrap onto a
// second line and is kept centred in the row.
class ShutterSpeedControl : public SteppedControl {
public:
    static constexpr double LABEL_FIT_WIDTH = 152;

    explicit ShutterSpeedControl(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

protected:
    void FitTexts() override;
};
