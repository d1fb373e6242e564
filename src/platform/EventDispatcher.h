#pragma once

#include "platform/Event.h"

#include <QString>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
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

    template <class Owner, class E>
    void AddEventListener(const QString& type, Owner* owner, void (Owner::*method)(E&)) {
        static_assert(std::is_base_of_v<Event, E>);
        AddListener(type, owner, MethodKey(method),
                    [owner, method](Event& event) { (owner->*method)(static_cast<E&>(event)); });
    }
    template <class Owner, class E>
    void RemoveEventListener(const QString& type, Owner* owner, void (Owner::*method)(E&)) {
        RemoveListener(type, owner, MethodKey(method));
    }
    template <class Owner, class E>
    bool HasEventListener(const QString& type, Owner* owner, void (Owner::*method)(E&)) const {
        return HasListener(type, owner, MethodKey(method));
    }

    // A lambda listener, one per type and owner.
    void AddEventListener(const QString& type, const void* owner, Handler handler) {
        AddListener(type, owner, std::string(), std::move(handler));
    }
    void RemoveEventListener(const QString& type, const void* owner) {
        RemoveListener(type, owner, std::string());
    }
    // Drops every listener that `owner` holds on this dispatcher.
    void RemoveListenersOf(const void* owner);

    bool HasEventListener(const QString& type) const;

    // Calls the listeners of the target, then, for bubbling events, those of each ancestor.
    // Returns false when a listener prevented the default action.
    bool DispatchEvent(Event& event);
    bool DispatchEvent(Event&& event) { return DispatchEvent(event); }
    bool DispatchEvent(const QString& type) { return DispatchEvent(Event(type)); }

protected:
    // The next dispatcher a bubbling event travels to.
    virtual EventDispatcher* BubbleParent() const { return nullptr; }

private:
    struct Listener {
        QString type;
        const void* owner;
        std::string method;
        Handler handler;
        bool removed = false;
    };

    template <class M>
    static std::string MethodKey(M method) {
        std::string key(sizeof(method), '\0');
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }
    void AddListener(const QString& type, const void* owner, std::string method, Handler handler);
    void RemoveListener(const QString& type, const void* owner, const std::string& method);
    bool HasListener(const QString& type, const void* owner, const std::string& method) const;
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
