#pragma once

#include "platform/Event.h"

// A move of a slider by the user, with the value it reached.
class SliderEvent : public Event {
public:
    static constexpr const char* CHANGE = "change";

    SliderEvent(const QString& type, double value) : Event(type), value(value) {}
    double Value() const { return value; }

private:
    double value;
};
