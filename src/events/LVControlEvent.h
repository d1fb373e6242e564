#pragma once

#include "platform/Event.h"

#include <QString>

#include <optional>

// An announcement about one control, named by one of the control names of Explanations.
class LVControlEvent : public Event {
public:
    static constexpr EventType<LVControlEvent> CONTROL_FADEOUT_COMPLETE{"control fade complete"};
    static constexpr EventType<LVControlEvent> RESET_CONTROL_IMMEDIATELY{"reset control immediately"};
    static constexpr EventType<LVControlEvent> CONTROLS_RESIZED{"controls resized"};
    static constexpr EventType<LVControlEvent> EXPLANATION{"explanation"};
    static constexpr EventType<LVControlEvent> HINT{"hint"};

    explicit LVControlEvent(const EventType<LVControlEvent>& type, std::optional<QString> controlName = std::nullopt)
        : Event(type, false, this), controlName(std::move(controlName)) {}

    // Absent for events that concern no single control.
    std::optional<QString> controlName;
};
