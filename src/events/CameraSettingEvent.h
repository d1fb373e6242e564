/*
 * Gives the camera model one event class for its announcements, told apart by typed constants and
 * not by a payload. A listener that needs the new value has to read it from the model.
 */
#pragma once

#include "platform/Event.h"

#include <QString>

// A camera-model announcement; the type text says everything a listener needs.
class CameraSettingEvent : public Event {
public:
    static constexpr EventType<CameraSettingEvent> SETTINGS_LOADED{"settings loaded"};
    static constexpr EventType<CameraSettingEvent> LIGHTING_CHANGE{"lighting change"};
    static constexpr EventType<CameraSettingEvent> DISTANCE_CHANGE{"distance change"};
    static constexpr EventType<CameraSettingEvent> FOCAL_LENGTH_CHANGE{"focal length change"};
    static constexpr EventType<CameraSettingEvent> MODE_CHANGE{"mode change"};
    static constexpr EventType<CameraSettingEvent> APERTURE_CHANGE{"aperture change"};
    static constexpr EventType<CameraSettingEvent> SHUTTER_SPEED_CHANGE{"shutter speed change"};
    static constexpr EventType<CameraSettingEvent> ISO_CHANGE{"iso change"};
    static constexpr EventType<CameraSettingEvent> TRIPOD_CHANGE{"tripod change"};
    static constexpr EventType<CameraSettingEvent> EXPOSURE_CALCULATION{"Exposure Calculation"};
    static constexpr EventType<CameraSettingEvent> KILL_TOUCH{"kill touch"};

    // Explicit, so a bare type constant does not silently turn into an event where one is
    // expected.
    explicit CameraSettingEvent(const EventType<CameraSettingEvent>& type) : Event(type, false, this) {}
};
