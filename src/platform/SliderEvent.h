#pragma once

#include "platform/Event.h"

// A move of a slider by the user, with the value it reached.
class SliderEvent : public Event {
public:
    static constexpr EventType<SliderEvent> CHANGE{"change"};

    SliderEvent(const EventType<SliderEvent>& type, double value) : Event(type, false, this), value(value) {}
    double Value() const { return value; }

private:
    double value;
};
