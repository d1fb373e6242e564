#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenDeclaration.h"

class Event;
class LumavoState;

// The viewfinder's exposure scale: the arrow stands at the exposure value, one stop every
// STOP_WIDTH units, and blinks at an end of the scale when the exposure is off it.
class LightMeter : public Clip {
public:
    static constexpr const char* ART = "camera";
    static constexpr double STOP_WIDTH = 21.9;
    static constexpr double SCALE_END = 43.8;  // two stops

    explicit LightMeter(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

    Clip* Arrow() const { return arrow; }

private:
    void ExposureCalculationHandler(Event& event);

    LumavoState* lumavoState;
    Clip* arrow = nullptr;
};
