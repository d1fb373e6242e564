#pragma once

#include "platform/EventDispatcher.h"

#include <QString>

#include <map>

class CameraSettings;
class CameraSettingEvent;

// Measures the exposure of the model's settings in stops (whole thirds; 0 is correct, positive
// too bright) and, in the automatic modes, chooses the settings the mode leaves to the camera.
// Works on ladder positions, each step one third of a stop (ISO steps one stop).
class ExposureCalculator : public EventDispatcher {
public:
    static constexpr int ISO_REFERENCE = 100;
    static constexpr double APERTURE_REFERENCE = 8;
    static constexpr double SHUTTER_SPEED_REFERENCE = 400;

    explicit ExposureCalculator(CameraSettings& cameraSettings);

    double ExposureValue() const { return ev; }

private:
    // The pair last used in a mode; -1 until the mode has been left once.
    struct RememberedPair {
        double aperture = -1;
        double shutterSpeed = -1;
    };

    void LoadHandler(CameraSettingEvent& event);
    void ModeHandler(CameraSettingEvent& event);
    void CalculationHandler(CameraSettingEvent& event);
    void HandleMode();
    void Calculate();
    void SetSubscriptions(const QString& mode);
    void UpdateDeltas();
    int ClampAperturePosition(int position) const;
    int ClampShutterSpeedPosition(int position) const;

    CameraSettings& cameraSettings;
    int isoReferenceIndex;
    int apertureReferenceIndex;
    int shutterSpeedReferenceIndex;

    double lightingDelta = 0;
    double isoDelta = 0;
    double apertureDelta = 0;
    double shutterSpeedDelta = 0;
    double ev = 0;

    std::map<QString, RememberedPair> modeMemory;
    QString previousMode;
};
