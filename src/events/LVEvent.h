#pragma once

#include "platform/Event.h"

// A shell announcement on the root; the type text says everything a listener needs.
class LVEvent : public Event {
public:
    static constexpr EventType<LVEvent> VIEW_CHANGE{"view change"};
    static constexpr EventType<LVEvent> VIEW_QUEUED{"view queued"};
    static constexpr EventType<LVEvent> FADEOUT_COMPLETE{"fadeout complete"};
    static constexpr EventType<LVEvent> MAIN_MENU_ACTION{"main menu action"};
    static constexpr EventType<LVEvent> LANGUAGE_CHANGED{"language changed"};
    static constexpr EventType<LVEvent> APP_OPEN_OVERVIEW{"app open overview"};
    static constexpr EventType<LVEvent> PROCESS_APERTURE{"process aperture"};
    static constexpr EventType<LVEvent> PROCESS_SHUTTER_SPEED{"process shutter speed"};
    // The settings have stood still a while: what a photo with them shows can be made now.
    static constexpr EventType<LVEvent> PREPARE_PHOTO{"prepare photo"};

    explicit LVEvent(const EventType<LVEvent>& type) : Event(type, false, this) {}
};
