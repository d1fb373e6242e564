#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenDeclaration.h"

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
    static constexpr const char* ART = "camera";
    static constexpr double TEXT_SIZE = 44;
    static constexpr unsigned TEXT_COLOR = 0xEEF2E6;
    // The meter's scale in the read-out line; its correct-exposure mark sits at the middle of
    // its background.
    static constexpr double LIGHT_METER_SCALE = 2;

    explicit ViewfinderHUD(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

private:
    void Start();
    void ExposureCalculationHandler(Event& event);
    void PressHandler(const QString& controlName);
    // A text's holder clip, its field, and the width of the box it must stay inside.
    struct ReadOut {
        Clip* holder = nullptr;
        TextField* text = nullptr;
        double room = 0;
    };
    ReadOut ReadOutAt(const QString& holder, const char* box) const;
    static void SetText(const ReadOut& readOut, const QString& value);

    LumavoState* lumavoState;
    ReadOut shutterSpeedText, apertureText, isoText;
    LightMeter* lightMeter = nullptr;
};
