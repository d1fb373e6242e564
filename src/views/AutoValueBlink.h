#pragma once

#include "models/CameraSettings.h"

#include <QString>

// The values that blink, on the strip and in the read-out: those the mode has the camera choose
// while the exposure is still off.
struct AutoValueBlink {
    bool aperture = false;
    bool shutterSpeed = false;

    static AutoValueBlink For(const QString& mode, double exposureValue) {
        if (exposureValue == 0 || mode == CameraSettings::MANUAL) return {};
        if (mode == CameraSettings::APERTURE_PRIORITY) return {false, true};
        if (mode == CameraSettings::SHUTTER_PRIORITY) return {true, false};
        return {true, true};
    }
};
