#pragma once

#include "platform/Clip.h"

#include <QString>

class Event;
class LightMeter;
class LumavoState;
class TextField;

// The read-out line inside the viewfinder: shutter speed, aperture, ISO and the light meter, as
// the exposure calculation leaves them. During the Explanations tour each part asks for its
// lesson when pressed.
class ViewfinderHUD : public Clip {
public:
    static constexpr double TEXT_SIZE = 44;
    static constexpr unsigned TEXT_COLOR = 0xEEF2E6;
    // Where the meter's correct-exposure mark sits in the read-out line, and its scale there.
    static constexpr double LIGHT_METER_X = 707;
    static constexpr double LIGHT_METER_Y = 846;
    static constexpr double LIGHT_METER_SCALE = 2;

    explicit ViewfinderHUD(LumavoState* lumavoState);

    LightMeter* GetLightMeter() const { return lightMeter; }

private:
    void Start();
    void ExposureCalculationHandler(Event& event);
    void PressHandler(const QString& controlName);
    // A text's holder clip and the width of the box it must stay inside.
    struct ReadOut {
        Clip* holder = nullptr;
        double room = 0;
    };
    static ReadOut MakeText(Clip& hud, const QString& name, const char* box);
    static void SetText(const ReadOut& readOut, const QString& value);

    LumavoState* lumavoState;
    ReadOut shutterSpeedText, apertureText, isoText;
    LightMeter* lightMeter = nullptr;
};
