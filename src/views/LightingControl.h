#pragma once

#include "views/ExpandedControlBase.h"

class SliderEvent;

// The expanded control for the light on the scene: a slider in percent, 100 for full sun.
class LightingControl : public ExpandedControlBase {
public:
    static constexpr double SLIDER_MINIMUM = 0;
    static constexpr double SLIDER_MAXIMUM = 100;
    static constexpr double SLIDER_X = 203.5;
    static constexpr double SLIDER_LENGTH = 468;

    explicit LightingControl(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

private:
    void ShowSettings() override;
    void SliderChangeHandler(SliderEvent& event);
};
