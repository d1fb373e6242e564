#pragma once

#include "events/CameraSettingEvent.h"
#include "models/CameraSettings.h"
#include "models/ExposureCalculator.h"

#include <string>
#include <vector>

// Records every type the model and its calculator announce, as a listener subscribed after the
// calculator hears them: a nested announcement is recorded before the one that caused it.
class ModelRecorder {
public:
    explicit ModelRecorder(CameraSettings& settings) {
        for (const auto& type :
             {CameraSettingEvent::SETTINGS_LOADED, CameraSettingEvent::LIGHTING_CHANGE,
              CameraSettingEvent::DISTANCE_CHANGE, CameraSettingEvent::FOCAL_LENGTH_CHANGE,
              CameraSettingEvent::MODE_CHANGE, CameraSettingEvent::APERTURE_CHANGE,
              CameraSettingEvent::SHUTTER_SPEED_CHANGE, CameraSettingEvent::ISO_CHANGE,
              CameraSettingEvent::TRIPOD_CHANGE})
            settings.AddEventListener(type, this, [this](Event& e) { Record(e); });
        settings.exposureCalculator->AddEventListener(CameraSettingEvent::EXPOSURE_CALCULATION, this,
                                                      [this](Event& e) { Record(e); });
    }
    ModelRecorder(const ModelRecorder&) = delete;
    ModelRecorder& operator=(const ModelRecorder&) = delete;

    int Count(const std::string& type) const {
        int n = 0;
        for (const auto& t : types) n += t == type;
        return n;
    }

    std::vector<std::string> types;

private:
    void Record(Event& e) { types.push_back(e.Type().toStdString()); }
};

using Types = std::vector<std::string>;
