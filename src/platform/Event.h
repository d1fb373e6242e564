#pragma once

#include <QString>

class EventDispatcher;

// An announcement with a text type. Subclasses carry data; listeners downcast.
class Event {
public:
    explicit Event(QString type, bool bubbles = false) : type(std::move(type)), bubbles(bubbles) {}
    virtual ~Event() = default;

    const QString& Type() const { return type; }
    bool Bubbles() const { return bubbles; }
    EventDispatcher* Target() const { return target; }
    EventDispatcher* CurrentTarget() const { return currentTarget; }

    void StopPropagation() { propagationStopped = true; }
    bool PropagationStopped() const { return propagationStopped; }
    void PreventDefault() { defaultPrevented = true; }
    bool IsDefaultPrevented() const { return defaultPrevented; }

private:
    friend class EventDispatcher;
    QString type;
    bool bubbles;
    bool propagationStopped = false;
    bool defaultPrevented = false;
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;
};
