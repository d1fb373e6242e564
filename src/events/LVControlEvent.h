#pragma once

#include "platform/Event.h"

#include <QString>

#include <optional>

// An announcement about one control, named by one of the control names of Explanations.
class LVControlEvent : public Event {
public:
    static constexpr const char* CONTROL_FADEOUT_COMPLETE = "control fade complete";
    static constexpr const char* RESET_CONTROL_IMMEDIATELY = "reset control immediately";
    static constexpr const char* CONTROLS_RESIZED = "controls resized";
    static constexpr const char* EXPLANATION = "explanation";
    static constexpr const char* HINT = "hint";

    explicit LVControlEvent(const QString& type, std::optional<QString> controlName = std::nullopt)
        : Event(type), controlName(std::move(controlName)) {}

    // Absent for events that concern no single control.
    std::optional<QString> controlName;
};
