#pragma once

#include "platform/Event.h"
#include "platform/MethodKey.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// Listeners are called synchronously in subscription order. A listener is identified by its
// owner and method (or owner alone for a lambda), so subscribing it twice has no effect.
// Removing a listener during a dispatch is safe: it is not called again, not even later in the
// same dispatch. Listeners added during a dispatch first hear the next one.
class EventDispatcher {
public:
    using Handler = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    // A handler takes the class of the type or a base of it. The downcast to E is sound: only an
    // E is built from a type of E's class, and listeners are matched on the class as well.
    template <class E, class Owner, class H>
    void AddEventListener(const EventType<E>& type, Owner* owner, void (Owner::*method)(H&)) {
        static_assert(std::is_base_of_v<H, E>, "the handler must take the class of the event type, or a base of it");
        AddListener(type, owner, MethodKey(method),
                    [owner, method](Event& event) { (owner->*method)(static_cast<E&>(event)); });
    }
    template <class Owner, class H>
    void RemoveEventListener(const AnyEventType& type, Owner* owner, void (Owner::*method)(H&)) {
        RemoveListener(type, owner, MethodKey(method));
    }
    template <class Owner, class H>
    bool HasEventListener(const AnyEventType& type, Owner* owner, void (Owner::*method)(H&)) const {
        return HasListener(type, owner, MethodKey(method));
    }

    // A lambda listener, one per type and owner.
    template <class E, class F>
    void AddEventListener(const EventType<E>& type, const void* owner, F handler) {
        static_assert(std::is_invocable_v<F&, E&>, "the handler must take the class of the event type, or a base of it");
        AddListener(type, owner, std::string(),
                    [handler = std::move(handler)](Event& event) mutable { handler(static_cast<E&>(event)); });
    }
    // For a list of types of several classes: the listener takes the plain Event.
    void AddEventListener(const AnyEventType& type, const void* owner, Handler handler) {
        AddListener(type, owner, std::string(), std::move(handler));
    }
    void RemoveEventListener(const AnyEventType& type, const void* owner) {
        RemoveListener(type, owner, std::string());
    }
    // Drops every listener that `owner` holds on this dispatcher.
    void RemoveListenersOf(const void* owner);

    bool HasEventListener(const AnyEventType& type) const;

    // Calls the listeners of the target, then, for bubbling events, those of each ancestor.
    // Returns false when a listener prevented the default action.
    bool DispatchEvent(Event& event);
    bool DispatchEvent(Event&& event) { return DispatchEvent(event); }
    bool DispatchEvent(const EventType<Event>& type) { return DispatchEvent(Event(type)); }

protected:
    // The next dispatcher a bubbling event travels to.
    virtual EventDispatcher* BubbleParent() const { return nullptr; }

private:
    struct Listener {
        AnyEventType type;
        const void* owner;
        std::string method;
        Handler handler;
        bool removed = false;
    };

    void AddListener(const AnyEventType& type, const void* owner, std::string method, Handler handler);
    void RemoveListener(const AnyEventType& type, const void* owner, const std::string& method);
    bool HasListener(const AnyEventType& type, const void* owner, const std::string& method) const;
    void CallListeners(Event& event);

    std::vector<std::shared_ptr<Listener>> listeners;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// A one-time plain completion signal: listeners run once, in order, on the first Dispatch;
// a listener added after that runs at once.
class CompletionSignal {
public:
    void Add(std::function<void()> listener);
    void Dispatch();
    bool Dispatched() const { return dispatched; }

private:
    std::vector<std::function<void()>> pending;
    bool dispatched = false;
};
