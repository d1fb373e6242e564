// Built once per case by the build's own rules. Case 0 must compile; every other case must be
// refused by the compiler, for the reason its test expects.
#include "events/CameraSettingEvent.h"
#include "events/LVEvent.h"
#include "platform/EventDispatcher.h"
#include "platform/InputEvents.h"

namespace {
struct Listener {
    void ViewChangeHandler(LVEvent&) {}
    void AnyHandler(Event&) {}
    void KeyHandler(KeyboardEvent&) {}
};

#if WRONG_EVENT_CASE == 6
// A subclass that hands its base another class's type.
class Stray : public Event {
public:
    Stray() : Event(LVEvent::VIEW_CHANGE, false, this) {}
};
#endif
}  // namespace

int main() {
    EventDispatcher hub;
    [[maybe_unused]] Listener listener;
#if WRONG_EVENT_CASE == 0
    hub.AddEventListener(LVEvent::VIEW_CHANGE, &listener, &Listener::ViewChangeHandler);
    hub.AddEventListener(LVEvent::VIEW_CHANGE, &listener, &Listener::AnyHandler);
    hub.AddEventListener(LVEvent::VIEW_QUEUED, &listener, [](LVEvent&) {});
    hub.DispatchEvent(LVEvent(LVEvent::VIEW_CHANGE));
#elif WRONG_EVENT_CASE == 1
    hub.AddEventListener(LVEvent::VIEW_CHANGE, &listener, &Listener::KeyHandler);
#elif WRONG_EVENT_CASE == 2
    hub.AddEventListener(LVEvent::VIEW_CHANGE, &listener, [](KeyboardEvent&) {});
#elif WRONG_EVENT_CASE == 3
    hub.DispatchEvent(LVEvent(CameraSettingEvent::SETTINGS_LOADED));
#elif WRONG_EVENT_CASE == 4
    hub.DispatchEvent(Event(LVEvent::VIEW_CHANGE));
#elif WRONG_EVENT_CASE == 5
    LVEvent change(LVEvent::VIEW_CHANGE);
    Event sliced = change;
    hub.DispatchEvent(sliced);
#elif WRONG_EVENT_CASE == 6
    Stray stray;
    hub.DispatchEvent(stray);
#endif
}
