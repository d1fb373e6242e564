/*
 * Drives delayed calls, timers, frame ticks, tweens and clips from a clock that moves only when a
 * test calls Advance, so times can be checked without waiting. The fixture installs its clock
 * globally because tweens and clips are not handed one. Tests set up work, advance in chosen steps
 * and compare what ran or where a property stands.
 */
#include "platform/Clock.h"
#include "platform/Clip.h"
#include "platform/DisplayObject.h"
#include "platform/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
class ClockTest : public ::testing::Test {
protected:
    ClockTest() { Clock::Install(&clock); }
    // This body runs before the member is destroyed, so the global pointer is cleared while the
    // clock still exists.
    ~ClockTest() override { Clock::Install(nullptr); }
    Clock clock;
};

// Two callers can share one list, which then shows the order of calls across objects. Each entry
// is the time that the clock gives during the call.
struct Caller {
    std::vector<double>* at;
    Clock* clock;
    void Fire() { at->push_back(clock->Now()); }
};
}  // namespace

// The kill removes the calls of a at 0.1 and 0.2 but not the one of b, which has the same function
// on another object. The call added afterwards at 0.25 is unaffected. A single step of 1.0 must
// still report 0.25 and 0.3, not the end of the step.
TEST_F(ClockTest, DelayedCallsRunAtTheirExactTimeInOrderAndCanBeKilledByFunction) {
    std::vector<double> at;
    Caller a{&at, &clock}, b{&at, &clock};
    clock.DelayedCall(0.3, &b, &Caller::Fire);
    clock.DelayedCall(0.1, &a, &Caller::Fire);
    clock.DelayedCall(0.2, &a, &Caller::Fire);
    clock.KillDelayedCallsTo(&a, &Caller::Fire);
    clock.DelayedCall(0.25, &a, &Caller::Fire);
    clock.Advance(1.0);
    EXPECT_EQ(at, (std::vector<double>{0.25, 0.3}));
}

// The steps end at 0.25, 0.75 and 0.95: the first fires nothing, the second fires at 0.3 and 0.6,
// the third at 0.9. Counting anew from the end of a step would shift the later times.
TEST_F(ClockTest, RepeatingTimerKeepsItsPhaseAcrossUnevenSteps) {
    std::vector<double> at;
    const Clock::Id id = clock.Every(0.3, this, [&] { at.push_back(clock.Now()); });
    clock.Advance(0.25);
    clock.Advance(0.5);
    clock.Advance(0.2);
    EXPECT_EQ(at, (std::vector<double>{0.3, 0.6, 0.9}));
    clock.Cancel(id);
    clock.Advance(1);
    EXPECT_EQ(at.size(), 3u);
}

// One long step must deliver all of its 30 ticks, not one tick for each Advance.
TEST_F(ClockTest, FrameTicksAtThirtyPerSecond) {
    int ticks = 0;
    clock.OnFrame(this, [&] { ++ticks; });
    clock.Advance(1.0);
    EXPECT_EQ(ticks, 30);
    clock.RemoveFrameListener(this);
    clock.Advance(1.0);
    EXPECT_EQ(ticks, 30);
}

// At 0.2 the delay still holds. At 0.5 the tween is 0.25 into its 0.5 seconds, where the sine ease
// gives one half, so X is 50. It ends at 0.75, and the extra second shows that completion is not
// repeated.
TEST_F(ClockTest, TweenReachesItsEndValueAfterItsDelayAndCompletesOnce) {
    DisplayObject target;
    std::vector<QString> log;
    Tweener::To(&target, 0.5, {.alpha = 0, .x = 100, .delay = 0.25, .ease = Ease::SineInOut,
                               .onStart = [&] { log.push_back("start " + QString::number(clock.Now())); },
                               .onComplete = [&] { log.push_back("complete " + QString::number(target.X())); }});
    clock.Advance(0.2);
    EXPECT_EQ(target.X(), 0);
    EXPECT_TRUE(log.empty());
    clock.Advance(0.3);  // halfway through the tween
    EXPECT_NEAR(target.X(), 50, 1e-9);
    clock.Advance(0.25);
    EXPECT_EQ(target.X(), 100);
    EXPECT_EQ(target.Alpha(), 0);
    clock.Advance(1);
    EXPECT_EQ(log, (std::vector<QString>{"start 0.25", "complete 100"}));
}

// At 0.5 the first tween has brought alpha to 0.5 and X to 50. The second takes alpha from there,
// while the first keeps moving X to 100 and still completes.
TEST_F(ClockTest, NewTweenTakesOverOnlyTheSamePropertyOfARunningTween) {
    DisplayObject target;
    bool firstCompleted = false;
    Tweener::To(&target, 1, {.alpha = 0, .x = 100, .ease = Ease::Linear, .onComplete = [&] { firstCompleted = true; }});
    clock.Advance(0.5);
    Tweener::To(&target, 0.5, {.alpha = 1, .ease = Ease::Linear});
    clock.Advance(0.25);
    EXPECT_NEAR(target.Alpha(), 0.75, 1e-9);  // from 0.5 toward 1, not toward 0
    clock.Advance(0.25);
    EXPECT_EQ(target.X(), 100);
    EXPECT_EQ(target.Alpha(), 1);
    EXPECT_TRUE(firstCompleted);
}

TEST_F(ClockTest, DelayedTweenTakesOverWhenItStartsNotWhenCreated) {
    DisplayObject target;
    target.SetAlpha(0);
    Tweener::To(&target, 0.3, {.alpha = 1});
    Tweener::To(&target, 1, {.alpha = 0.66, .delay = 3});
    clock.Advance(0.3);
    EXPECT_EQ(target.Alpha(), 1);
    clock.Advance(2.7);
    EXPECT_EQ(target.Alpha(), 1);
    clock.Advance(1.0);
    EXPECT_EQ(target.Alpha(), 0.66);
}

TEST_F(ClockTest, KilledTweenStopsWhereItIsWithoutCompleting) {
    DisplayObject target;
    bool completed = false;
    Tweener::To(&target, 1, {.y = 10, .ease = Ease::Linear, .onComplete = [&] { completed = true; }});
    clock.Advance(0.5);
    Tweener::KillTweensOf(&target);
    clock.Advance(1);
    EXPECT_NEAR(target.Y(), 5, 1e-9);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(Tweener::IsTweening(&target));
}

// The block destroys the target before any time passes. Work left behind would run at 0.5 and 1 on
// a dead object.
TEST_F(ClockTest, DestroyedObjectTakesItsTweensAndCallsWithIt) {
    int calls = 0;
    {
        auto target = std::make_unique<DisplayObject>();
        Tweener::To(target.get(), 1, {.x = 10, .onComplete = [&] { ++calls; }});
        clock.DelayedCall(0.5, target.get(), "later", [&] { ++calls; });
    }
    clock.Advance(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(ClockTest, TintTweenPaintsTheObjectInTheColour) {
    DisplayObject target;
    Tweener::To(&target, 1, {.tint = 0x636366u});
    clock.Advance(1);
    EXPECT_EQ(target.GetColorTransform(), ColorTransform::Tint(0x636366));
}

// Frames count from 1. One tick leads to frame 2, where the label of frame 1 still holds; later
// ticks enter 3 and 4, and the script on 4 stops the clip. GotoAndPlay runs the script of frame 3
// at once, before the clock moves, which gives the third entry.
TEST_F(ClockTest, ClipPlaysLabelsAndFrameScriptsAtTheFrameRate) {
    Clip clip(4);
    clip.AddLabel(1, "default");
    clip.AddLabel(3, "press");
    std::vector<int> entered;
    clip.AddFrameScript(3, [&] { entered.push_back(clip.CurrentFrame()); });
    clip.AddFrameScript(4, [&] { entered.push_back(4); clip.Stop(); });
    clip.Play();
    clock.Advance(1.0 / 30);
    EXPECT_EQ(clip.CurrentFrame(), 2);
    EXPECT_EQ(clip.CurrentLabel(), "default");
    clock.Advance(1.0);
    EXPECT_EQ(clip.CurrentFrame(), 4);
    EXPECT_EQ(clip.CurrentLabel(), "press");
    EXPECT_EQ(entered, (std::vector<int>{3, 4}));
    clip.GotoAndStop("default");
    EXPECT_EQ(clip.CurrentFrame(), 1);
    clip.GotoAndPlay("press");
    EXPECT_EQ(entered, (std::vector<int>{3, 4, 3}));
    clock.Advance(1.0 / 30);
    EXPECT_FALSE(clip.IsPlaying());
}

// Both ends of a frame range count, and visibility is right straight after placing, without a tick
// or a jump.
TEST_F(ClockTest, ChildrenPlacedOnFramesShowOnlyThere) {
    Clip button(2);
    auto* up = button.AddChild(std::make_unique<DisplayObject>());
    auto* down = button.AddChild(std::make_unique<DisplayObject>());
    button.PlaceOnFrames(up, 1, 1);
    button.PlaceOnFrames(down, 2, 2);
    EXPECT_TRUE(up->Visible());
    EXPECT_FALSE(down->Visible());
    button.GotoAndStop(2);
    EXPECT_FALSE(up->Visible());
    EXPECT_TRUE(down->Visible());
}
