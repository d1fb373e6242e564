#pragma once

#include "platform/Event.h"

// A shell announcement on the root; the type text says everything a listener needs.
class LVEvent : public Event {
public:
    static constexpr const char* VIEW_CHANGE = "view change";
    static constexpr const char* VIEW_QUEUED = "view queued";
    static constexpr const char* FADEOUT_COMPLETE = "fadeout complete";
    static constexpr const char* MAIN_MENU_ACTION = "main menu action";
    static constexpr const char* LANGUAGE_CHANGED = "language changed";
    static constexpr const char* APP_OPEN_OVERVIEW = "app open overview";
    static constexpr const char* PROCESS_APERTURE = "process aperture";
    static constexpr const char* PROCESS_SHUTTER_SPEED = "process shutter speed";

    explicit LVEvent(const QString& type) : Event(type) {}
};
