#pragma once

#include <QString>

#include <cstring>

class EventDispatcher;

// The text of an event type together with the class its events have. Listeners are matched on
// both, so a listener never hears an event of another class that happens to share the text.
class AnyEventType {
public:
    constexpr const char* Text() const { return text; }
    friend bool operator==(const AnyEventType& a, const AnyEventType& b) {
        return a.eventClass == b.eventClass && (a.text == b.text || std::strcmp(a.text, b.text) == 0);
    }

protected:
    constexpr AnyEventType(const char* text, const void* eventClass) : text(text), eventClass(eventClass) {}

private:
    const char* text;
    const void* eventClass;
};

template <class E>
inline constexpr char eventClassTag = 0;

// An event type whose events are of class E. Only E is built from it, and only handlers that
// take E or a base of E subscribe to it.
template <class E>
class EventType : public AnyEventType {
public:
    explicit constexpr EventType(const char* text) : AnyEventType(text, &eventClassTag<E>) {}
};

// An announcement of a type. Subclasses carry data and are built only from their own types.
class Event {
public:
    explicit Event(const EventType<Event>& type) : Event(type, false, this) {}
    virtual ~Event() = default;

    const QString& Type() const { return typeText; }
    const AnyEventType& Kind() const { return kind; }
    bool Bubbles() const { return bubbles; }
    EventDispatcher* Target() const { return target; }
    EventDispatcher* CurrentTarget() const { return currentTarget; }

    void StopPropagation() { propagationStopped = true; }
    bool PropagationStopped() const { return propagationStopped; }
    void PreventDefault() { defaultPrevented = true; }
    bool IsDefaultPrevented() const { return defaultPrevented; }

protected:
    // Protected, so that no event is sliced into a plain one that keeps the type of its class.
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    // A subclass passes itself, so it can only pass its own types.
    template <class Self>
    Event(const EventType<Self>& type, bool bubbles, const Self*)
        : kind(type), typeText(QString::fromUtf8(type.Text())), bubbles(bubbles) {}

private:
    friend class EventDispatcher;
    AnyEventType kind;
    QString typeText;
    bool bubbles;
    bool propagationStopped = false;
    bool defaultPrevented = false;
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;
};
