#include "platform/TweenEngine.h"

#include "platform/DisplayObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {
// Time stepped by hand, without a clock: the engine must take all its time from here.
struct HandTime {
    std::int64_t now = 0;
    struct Call {
        const void* owner;
        std::function<void()> fn;
    };
    std::multimap<std::int64_t, Call> calls;

    TweenEngine Engine() {
        return TweenEngine([this] { return now; },
                           [this](std::int64_t due, const void* owner, std::string, std::function<void()> fn) {
                               calls.emplace(due, Call{owner, std::move(fn)});
                           });
    }
    void RunUntil(std::int64_t micros) {
        while (!calls.empty() && calls.begin()->first <= micros) {
            auto call = calls.extract(calls.begin());
            now = call.key();
            call.mapped().fn();
        }
        now = micros;
    }
};
}  // namespace

TEST(TweenEngine, EndCallComesAtTheMicrosecondTheTweenEnds) {
    // A third of a second twice: the end is 666666 microseconds, not a rounded two thirds, or
    // the end call would come before the tween reaches its end and nothing would complete.
    HandTime time;
    TweenEngine engine = time.Engine();
    DisplayObject target;
    std::vector<std::pair<std::string, std::int64_t>> log;
    engine.To(&target, 1.0 / 3, {.x = 90, .delay = 1.0 / 3, .ease = Ease::Linear,
                                 .onStart = [&] { log.emplace_back("start", time.now); },
                                 .onComplete = [&] { log.emplace_back("complete", time.now); }});
    std::vector<std::int64_t> dues;
    for (const auto& [due, call] : time.calls) {
        dues.push_back(due);
        EXPECT_EQ(call.owner, &target);
    }
    EXPECT_EQ(dues, (std::vector<std::int64_t>{333333, 666666}));

    time.RunUntil(333332);
    EXPECT_TRUE(log.empty());
    time.RunUntil(499999);
    engine.Update();
    EXPECT_NEAR(target.X(), 45, 1e-3);
    time.RunUntil(666666);
    EXPECT_EQ(target.X(), 90);
    EXPECT_EQ(log, (std::vector<std::pair<std::string, std::int64_t>>{{"start", 333333}, {"complete", 666666}}));
    EXPECT_EQ(engine.Count(), 0u);
}
