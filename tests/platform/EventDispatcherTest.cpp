#include "platform/EventDispatcher.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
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
    d.AddEventListener("change", &b, &Recorder::Handler);
    d.AddEventListener("change", &a, &Recorder::Handler);
    d.AddEventListener("change", &b, &Recorder::Handler);
    d.AddEventListener("change", &b, &Recorder::Other);
    d.AddEventListener("other", &a, &Recorder::Other);
    d.DispatchEvent("change");
    EXPECT_EQ(log, (std::vector<QString>{"b", "a", "b other"}));
}

TEST(EventDispatcher, RemovalDuringDispatchStopsLaterListenersAndAddsWaitForTheNextOne) {
    std::vector<QString> log;
    EventDispatcher d;
    int late = 0;
    d.AddEventListener("tick", &log, [&](Event&) {
        log.push_back("first");
        d.RemoveEventListener("tick", &late);
        d.AddEventListener("tick", &d, [&](Event&) { log.push_back("added"); });
    });
    d.AddEventListener("tick", &late, [&](Event&) { log.push_back("removed one ran"); });
    d.DispatchEvent("tick");
    EXPECT_EQ(log, (std::vector<QString>{"first"}));
    d.DispatchEvent("tick");
    EXPECT_EQ(log, (std::vector<QString>{"first", "first", "added"}));
}

TEST(EventDispatcher, ListenerMayRemoveItselfAndPreventDefault) {
    EventDispatcher d;
    int calls = 0;
    d.AddEventListener("key", &calls, [&](Event& e) {
        ++calls;
        e.PreventDefault();
        d.RemoveEventListener("key", &calls);
    });
    EXPECT_FALSE(d.DispatchEvent("key"));
    EXPECT_TRUE(d.DispatchEvent("key"));
    EXPECT_EQ(calls, 1);
}

TEST(CompletionSignal, RunsListenersOnceAndLateListenersAtOnce) {
    CompletionSignal ready;
    std::vector<int> order;
    ready.Add([&] { order.push_back(1); });
    ready.Add([&] { order.push_back(2); });
    ready.Dispatch();
    ready.Dispatch();
    ready.Add([&] { order.push_back(3); });
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
