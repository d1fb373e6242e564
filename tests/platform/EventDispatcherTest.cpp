/*
 * Puts the dispatcher and the one-shot completion signal through their rules on order, removal and
 * typing. Listeners append to a local log or bump a counter, and the tests compare that with what
 * should have run. The pointer passed when subscribing is also the key for removal, so the
 * addresses of handy locals serve as keys.
 */
#include "platform/EventDispatcher.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
constexpr EventType<Event> CHANGE{"change"}, OTHER{"other"}, TICK{"tick"}, KEY{"key"};

struct Recorder {
    std::vector<QString>* log;
    QString name;
    void Handler(Event&) { log->push_back(name); }
    void Other(Event&) { log->push_back(name + " other"); }
};
}  // namespace

TEST(EventDispatcher, CallsListenersInSubscriptionOrderAndIgnoresRepeats) {
    std::vector<QString> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    EventDispatcher d;
    d.AddEventListener(CHANGE, &b, &Recorder::Handler);
    d.AddEventListener(CHANGE, &a, &Recorder::Handler);
    // Same object and method as the first subscription, so it adds nothing and b keeps its place
    // ahead of a. The next line names another method of b, which counts as a separate listener.
    d.AddEventListener(CHANGE, &b, &Recorder::Handler);
    d.AddEventListener(CHANGE, &b, &Recorder::Other);
    d.AddEventListener(OTHER, &a, &Recorder::Other);
    d.DispatchEvent(CHANGE);
    EXPECT_EQ(log, (std::vector<QString>{"b", "a", "b other"}));
}

TEST(EventDispatcher, RemovalDuringDispatchStopsLaterListenersAndAddsWaitForTheNextOne) {
    std::vector<QString> log;
    EventDispatcher d;
    int late = 0;
    d.AddEventListener(TICK, &log, [&](Event&) {
        log.push_back("first");
        d.RemoveEventListener(TICK, &late);
        d.AddEventListener(TICK, &d, [&](Event&) { log.push_back("added"); });
    });
    d.AddEventListener(TICK, &late, [&](Event&) { log.push_back("removed one ran"); });
    d.DispatchEvent(TICK);
    EXPECT_EQ(log, (std::vector<QString>{"first"}));
    d.DispatchEvent(TICK);
    // The second dispatch hears the listener added during the first. What it adds in turn is not
    // heard within it, so "added" appears once.
    EXPECT_EQ(log, (std::vector<QString>{"first", "first", "added"}));
}

TEST(EventDispatcher, ListenerMayRemoveItselfAndPreventDefault) {
    EventDispatcher d;
    int calls = 0;
    d.AddEventListener(KEY, &calls, [&](Event& e) {
        ++calls;
        e.PreventDefault();
        d.RemoveEventListener(KEY, &calls);
    });
    // False means a listener prevented the default. That listener has also removed itself, so the
    // second dispatch meets no objection and returns true.
    EXPECT_FALSE(d.DispatchEvent(KEY));
    EXPECT_TRUE(d.DispatchEvent(KEY));
    EXPECT_EQ(calls, 1);
}

// A value-carrying event whose type shares its text with a plain one.
class Reading : public Event {
public:
    static constexpr EventType<Reading> CHANGE{"change"};
    Reading(const EventType<Reading>& type, int value) : Event(type, false, this), value(value) {}
    int value;
};

TEST(EventDispatcher, ATypedListenerHearsOnlyItsOwnClassWhateverTheText) {
    EventDispatcher d;
    std::vector<QString> log;
    d.AddEventListener(Reading::CHANGE, &log, [&](Reading& r) { log.push_back(QString::number(r.value)); });
    d.AddEventListener(CHANGE, &d, [&](Event& e) { log.push_back("plain " + e.Type()); });
    d.DispatchEvent(CHANGE);
    d.DispatchEvent(Reading(Reading::CHANGE, 7));
    EXPECT_EQ(log, (std::vector<QString>{"plain change", "7"}));
    // The key is the typed listener's, but the plain CHANGE is a different type despite its equal
    // text, so nothing is removed.
    d.RemoveEventListener(CHANGE, &log);
    EXPECT_TRUE(d.HasEventListener(Reading::CHANGE));
}

TEST(CompletionSignal, RunsListenersOnceAndLateListenersAtOnce) {
    CompletionSignal ready;
    std::vector<int> order;
    ready.Add([&] { order.push_back(1); });
    ready.Add([&] { order.push_back(2); });
    ready.Dispatch();
    ready.Dispatch();
    // Runs on being added, since the signal has already fired; no further Dispatch is needed for
    // the 3.
    ready.Add([&] { order.push_back(3); });
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
