#pragma once

#include "platform/Clip.h"

#include <array>

class LumavoState;

// The column of six setting buttons down the left edge of the camera screen, sized from the
// screen density.
class CompactControls : public Clip {
public:
    static constexpr double BUTTON_ART_WIDTH = 90;
    static constexpr double BUTTON_ART_HEIGHT = 80;

    explicit CompactControls(LumavoState* lumavoState);

    Clip* LightingButton() const { return buttons[0]; }
    const std::array<Clip*, 6>& Buttons() const { return buttons; }
    void Layout();

private:
    LumavoState* lumavoState;
    std::array<Clip*, 6> buttons{};
};
