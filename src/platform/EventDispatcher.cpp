/*
 * Delivers events synchronously: DispatchEvent fixes the route from the target through its bubble
 * parents, then CallListeners runs the matching listeners at each stop. Entries are shared
 * pointers, so a pass in progress can hold ones already erased from the list and still see their
 * removed flag. CompletionSignal works apart from this, holding callbacks until its single
 * dispatch.
 */
#include "platform/EventDispatcher.h"

#include <algorithm>

EventDispatcher::~EventDispatcher() { *alive = false; }

void EventDispatcher::AddListener(const AnyEventType& type, const void* owner, std::string method,
                                  Handler handler) {
    if (HasListener(type, owner, method)) return;
    listeners.push_back(std::make_shared<Listener>(Listener{type, owner, std::move(method), std::move(handler)}));
}

void EventDispatcher::RemoveListener(const AnyEventType& type, const void* owner, const std::string& method) {
    auto it = std::find_if(listeners.begin(), listeners.end(), [&](const auto& l) {
        return l->type == type && l->owner == owner && l->method == method;
    });
    if (it == listeners.end()) return;
    (*it)->removed = true;
    listeners.erase(it);
}

void EventDispatcher::RemoveListenersOf(const void* owner) {
    std::erase_if(listeners, [owner](const auto& l) {
        if (l->owner != owner) return false;
        // Flagged before it is erased, because a running CallListeners may still hold this entry
        // in its snapshot.
        l->removed = true;
        return true;
    });
}

bool EventDispatcher::HasListener(const AnyEventType& type, const void* owner, const std::string& method) const {
    return std::any_of(listeners.begin(), listeners.end(), [&](const auto& l) {
        return l->type == type && l->owner == owner && l->method == method;
    });
}

bool EventDispatcher::HasEventListener(const AnyEventType& type) const {
    return std::any_of(listeners.begin(), listeners.end(), [&](const auto& l) { return l->type == type; });
}

void EventDispatcher::CallListeners(Event& event) {
    // Handlers may add or remove listeners, which would invalidate iterators into the list itself.
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& l : listeners)
        if (l->type == event.Kind()) snapshot.push_back(l);
    // Shares the flag that the destructor clears, so the loop can tell that a handler destroyed
    // this dispatcher and return without touching its members.
    auto stillAlive = alive;
    for (const auto& l : snapshot) {
        if (!*stillAlive || event.PropagationStopped()) return;
        if (l->removed) continue;
        event.currentTarget = this;
        // Copy: the listener may remove itself, and with it the stored handler.
        Handler handler = l->handler;
        handler(event);
    }
}

bool EventDispatcher::DispatchEvent(Event& event) {
    event.target = this;
    // The route is complete before the first handler runs, so changing parents during the dispatch
    // does not alter it.
    std::vector<EventDispatcher*> path{this};
    if (event.Bubbles())
        for (EventDispatcher* p = BubbleParent(); p; p = p->BubbleParent()) path.push_back(p);
    for (EventDispatcher* d : path) {
        d->CallListeners(event);
        if (event.PropagationStopped()) break;
    }
    event.currentTarget = nullptr;
    return !event.IsDefaultPrevented();
}

void CompletionSignal::Add(std::function<void()> listener) {
    if (dispatched) {
        listener();
        return;
    }
    pending.push_back(std::move(listener));
}

void CompletionSignal::Dispatch() {
    if (dispatched) return;
    // Set before the callbacks run: a nested Dispatch then returns at once, and a nested Add runs
    // its callback immediately.
    dispatched = true;
    auto listeners = std::move(pending);
    pending.clear();
    for (auto& l : listeners) l();
}
