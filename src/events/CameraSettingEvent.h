#pragma once

#include "platform/Event.h"

#include <QString>

// A camera-model announcement; the type text says everything a listener needs.
class CameraSettingEvent : public Event {
public:
    static constexpr const char* SETTINGS_LOADED = "settings loaded";
    static constexpr const char* LIGHTING_CHANGE = "lighting change";
    static constexpr const char* DISTANCE_CHANGE = "distance change";
    static constexpr const char* FOCAL_LENGTH_CHANGE = "focal length change";
    static constexpr const char* MODE_CHANGE = "mode change";
    static constexpr const char* APERTURE_CHANGE = "aperture change";
    static constexpr const char* SHUTTER_SPEED_CHANGE = "shutter speed change";
    static constexpr const char* ISO_CHANGE = "iso change";
    static constexpr const char* TRIPOD_CHANGE = "tripod change";
    static constexpr const char* EXPOSURE_CALCULATION = "Exposure Calculation";
    static constexpr const char* KILL_TOUCH = "kill touch";

    explicit CameraSettingEvent(const QString& type) : Event(type) {}
};
