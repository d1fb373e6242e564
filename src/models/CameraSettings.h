#pragma once

#include "platform/EventDispatcher.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class CameraSettingEvent;
class ExposureCalculator;
struct LoadableSettings;

// The eight settings of the simulated camera and the value ladders they move on. Every setter
// announces its change, also when the value is unchanged; only the mode announces real changes.
class CameraSettings : public EventDispatcher {
public:
    static constexpr const char* PROGRAM = "Program";
    static constexpr const char* APERTURE_PRIORITY = "Aperture Priority";
    static constexpr const char* SHUTTER_PRIORITY = "Shutter Priority";
    static constexpr const char* MANUAL = "Manual";

    static constexpr int focalLengthMin = 18;
    static constexpr int focalLengthMax = 55;

    CameraSettings();
    ~CameraSettings() override;

    // Replaces all eight settings silently, then announces "settings loaded" once.
    void Load(const LoadableSettings& settings);

    double LightingPercent() const { return lightingPercent; }
    void SetLightingPercent(double value);
    double DistancePercent() const { return distancePercent; }
    void SetDistancePercent(double value);
    double FocalLengthPercent() const { return focalLengthPercent; }
    void SetFocalLengthPercent(double value);
    const QString& ModeValue() const { return modeValue; }
    void SetModeValue(const QString& value);
    double ApertureValue() const { return apertureValue; }
    void SetApertureValue(double value);
    double ShutterSpeedValue() const { return shutterSpeedValue; }
    void SetShutterSpeedValue(double value);
    int IsoValue() const { return isoValue; }
    void SetIsoValue(double value);
    bool TripodValue() const { return tripodValue; }
    void SetTripodValue(bool value);

    // Whole millimetres between focalLengthMin and focalLengthMax.
    int FocalLengthValue() const;

    const std::vector<double>& ApertureValues() const;
    const std::vector<double>& ShutterSpeedValues() const;
    int ApertureCount() const;
    int ShutterSpeedCount() const;
    int IsoCount() const;

    // Positions in the ladders by exact equality; -1 when the value is not on the ladder.
    int ApertureIndex() const;
    int ShutterSpeedIndex() const;
    int IsoIndex() const;
    int GetApertureIndexFromValue(double value) const;
    int GetShutterSpeedIndexFromValue(double value) const;
    int GetIsoIndexFromValue(int value) const;

    double GetApertureValueFromIndex(int index) const;
    double GetShutterSpeedValueFromIndex(int index) const;
    int GetIsoValueFromIndex(int index) const;

    // Set while a preset loads, so the calculator keeps the preset's own pair.
    bool PhotoIsExamplePhoto() const { return photoIsExamplePhoto; }
    void SetPhotoIsExamplePhoto(bool value) { photoIsExamplePhoto = value; }

    std::unique_ptr<ExposureCalculator> exposureCalculator;
    // Results of the last photo; empty until one has been taken.
    std::optional<double> cameraShake;
    std::optional<double> subjectBlur;

private:
    void Announce(const EventType<CameraSettingEvent>& type);

    double lightingPercent = 0;
    double distancePercent = 0;
    double focalLengthPercent = 0;
    QString modeValue;
    double apertureValue = 0;
    double shutterSpeedValue = 0;
    int isoValue = 0;
    bool tripodValue = false;
    bool photoIsExamplePhoto = false;
};
