/*
 * Carries one complete set of camera values, each with a default, for CameraSettings to copy in a
 * single step.
 */
#pragma once

#include "models/CameraSettings.h"

#include <QString>

#include <utility>

// A whole camera set-up, applied at once by CameraSettings::Load.
struct LoadableSettings {
    // The default pair does not survive a load in Program: full light and ISO 100 need no
    // correction, so 16 and 125 become the reference 8 and 400.
    explicit LoadableSettings(double lightingPercent = 1, double distancePercent = 0.5,
                              double focalLengthPercent = 0.5,
                              QString modeValue = CameraSettings::PROGRAM, double apertureValue = 16,
                              double shutterSpeedValue = 125, int isoValue = 100,
                              bool tripodValue = false)
        : lightingPercent(lightingPercent),
          distancePercent(distancePercent),
          focalLengthPercent(focalLengthPercent),
          modeValue(std::move(modeValue)),
          apertureValue(apertureValue),
          shutterSpeedValue(shutterSpeedValue),
          isoValue(isoValue),
          tripodValue(tripodValue) {}

    double lightingPercent;
    double distancePercent;
    double focalLengthPercent;
    QString modeValue;
    // Must equal a ladder entry exactly, like the shutter speed and ISO below, or its index is -1.
    double apertureValue;
    double shutterSpeedValue;
    int isoValue;
    bool tripodValue;
};
