/*
 * Drives one expanded control through its fades on a simulated clock and checks its alpha, its
 * visibility and the events it announces. The fixture records two events with their times, then
 * lets the first fade-in finish, so each test starts with a shown panel at second 1. Tests then
 * start a fade, advance part of the way, interrupt it by touch or by detaching, and compare the
 * log with exact times. Expected times are therefore 1 plus the delays under test.
 */
#include "ControlHarness.h"

#include "events/LVControlEvent.h"
#include "platform/Slider.h"
#include "views/LightingControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {
class FadeProtocol : public ::testing::Test {
public:
    // Recording starts before the clock moves, so an event during the first fade-in would reach
    // the log too.
    FadeProtocol() {
        app.Record(*app.control, LVControlEvent::RESET_CONTROL_IMMEDIATELY);
        app.Record(*app.control, LVControlEvent::CONTROL_FADEOUT_COMPLETE);
        // Fully faded in, at a round time.
        app.harness->Advance(1);
    }
    ExpandedControlBase& control() { return *app.control; }
    QPointF Panel() const { return app.Centre("panelBg"); }

    // Built before the constructor's body runs, which already uses it. The lighting control serves
    // as the sample and has the slider that one touch case needs.
    ControlHarness app{[](LumavoState* s) { return std::make_unique<LightingControl>(s); }};
};
}  // namespace

TEST_F(FadeProtocol, AttachingFadesInFromNothingOverThreeTenths) {
    app.Detach();
    app.Attach();
    EXPECT_TRUE(control().Visible());
    // Alpha must be zero before the clock advances, or the panel would flash for a frame.
    EXPECT_EQ(control().Alpha(), 0);
    app.harness->Advance(0.15);
    EXPECT_GT(control().Alpha(), 0);
    EXPECT_LT(control().Alpha(), 1);
    app.harness->Advance(0.15);
    EXPECT_EQ(control().Alpha(), 1);
    app.harness->Advance(5);
    EXPECT_EQ(control().Alpha(), 1) << "a shown panel has no idle time-out";
    EXPECT_TRUE(app.log.empty());
}

// The reset comes at 1 + 0.2 and the fade runs from there to 1.4. The check at 1.3 falls in the
// middle of it. The last advance goes on to 2.3, yet the log must hold the times at which the
// events were due.
TEST_F(FadeProtocol, QuickFadeAnnouncesTheResetAtOnceFifthAndCompletesAtTwoFifths) {
    control().FadeQuickly();
    app.harness->Advance(0.2);
    EXPECT_EQ(control().Alpha(), 1) << "the fade waits for the reset";
    app.harness->Advance(0.1);
    EXPECT_GT(control().Alpha(), 0);
    EXPECT_LT(control().Alpha(), 1);
    app.harness->Advance(1);
    EXPECT_EQ(app.log, (std::vector<QString>{"reset control immediately at 1.2", "control fade complete at 1.4"}));
    EXPECT_FALSE(control().Visible());
}

TEST_F(FadeProtocol, ImmediateFadeOnlyCompletesAfterTwoTenths) {
    control().FadeImmediately();
    app.harness->Advance(0.1);
    EXPECT_GT(control().Alpha(), 0);
    EXPECT_LT(control().Alpha(), 1);
    app.harness->Advance(1);
    EXPECT_EQ(app.log, std::vector<QString>{"control fade complete at 1.2"});
    EXPECT_FALSE(control().Visible());
}

// The fade-in is at its half at 1.15 when the fade-out begins. The fade-out goes down from that
// alpha but still takes its full 0.2 seconds, which gives 1.35.
TEST_F(FadeProtocol, ImmediateFadeStartsFromWherever) {
    app.Detach();
    app.Attach();
    app.harness->Advance(0.15);
    const double halfway = control().Alpha();
    control().FadeImmediately();
    app.harness->Advance(0.05);
    EXPECT_LT(control().Alpha(), halfway);
    app.harness->Advance(0.15);
    EXPECT_EQ(app.log, std::vector<QString>{"control fade complete at 1.35"});
}

// Each touch happens while a fade-out runs; the panel must end fully shown and stay so.
struct TouchCase {
    const char* name;
    // Null where nothing has to happen first. The release cases put the finger down here, so that
    // the fade starts during the press.
    std::function<void(FadeProtocol&, ControlHarness&)> beforeFade;
    std::function<void(FadeProtocol&, ControlHarness&)> duringFade;
};

// GoogleTest finds this by name and prints the case's name in messages instead of the struct's raw
// bytes.
void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

// Adds only the parameter to the fixture. TestWithParam would bring in a second Test base.
class TouchDuringFade : public FadeProtocol, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchDuringFade, KeepsThePanelShownWithoutCompletion) {
    const TouchCase& c = GetParam();
    // Both rounds run on the same control, so the second also shows that a cancelled fade leaves
    // it fit for another. Clearing the log keeps their counts apart.
    for (bool quick : {false, true}) {
        SCOPED_TRACE(quick ? "quick fade" : "immediate fade");
        app.log.clear();
        if (c.beforeFade) c.beforeFade(*this, app);
        quick ? control().FadeQuickly() : control().FadeImmediately();
        // Both waits end halfway through the 0.2 second fade; the quick one has 0.2 seconds of
        // delay before it.
        app.harness->Advance(quick ? 0.3 : 0.1);
        ASSERT_LT(control().Alpha(), 1);
        c.duringFade(*this, app);
        // Read before the clock advances: the touch itself has to restore the panel. The second
        // that follows is longer than the rest of the fade, so a tween still running would show
        // up.
        EXPECT_EQ(control().Alpha(), 1);
        EXPECT_TRUE(control().Visible());
        app.harness->Advance(1);
        EXPECT_EQ(control().Alpha(), 1);
        EXPECT_EQ(app.Count(LVControlEvent::CONTROL_FADEOUT_COMPLETE), 0);
        // A reset once scheduled always comes; no touch takes it back.
        EXPECT_EQ(app.Count(LVControlEvent::RESET_CONTROL_IMMEDIATELY), quick ? 1 : 0);
    }
}

// The cases cover a press on the panel, a press on a child of it, and a release whose press came
// before the fade, both over the panel and away from it. The last calls the reset directly,
// without a touch.
INSTANTIATE_TEST_SUITE_P(
    Touches, TouchDuringFade,
    ::testing::Values(
        TouchCase{"PressOnThePanel", nullptr, [](FadeProtocol& t, ControlHarness& a) { a.Press(t.Panel()); a.Release(t.Panel()); }},
        TouchCase{"PressOnTheSliderThumb", nullptr,
                  [](FadeProtocol&, ControlHarness& a) {
                      const QPointF thumb = a.Centre(a.control->Find<Slider>("slider")->Thumb());
                      a.Press(thumb);
                      a.Release(thumb);
                  }},
        TouchCase{"ReleaseOnThePanel", [](FadeProtocol& t, ControlHarness& a) { a.Press(t.Panel()); },
                  [](FadeProtocol& t, ControlHarness& a) { a.Release(t.Panel()); }},
        TouchCase{"ReleaseOutsideAfterAPressOnThePanel", [](FadeProtocol& t, ControlHarness& a) { a.Press(t.Panel()); },
                  [](FadeProtocol&, ControlHarness& a) { a.Release(ControlHarness::Outside()); }},
        TouchCase{"ResetFadeTimer", nullptr, [](FadeProtocol& t, ControlHarness&) { t.control().ResetFadeTimer(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A fade-in still running would pull alpha back to about the middle at 0.15 seconds.
TEST_F(FadeProtocol, TouchDuringTheFadeInShowsThePanelAtOnce) {
    app.Detach();
    app.Attach();
    app.harness->Advance(0.1);
    app.Press(Panel());
    EXPECT_EQ(control().Alpha(), 1);
    app.Release(Panel());
    app.harness->Advance(0.05);
    EXPECT_EQ(control().Alpha(), 1) << "the fade-in tween must be gone";
}

TEST_F(FadeProtocol, TouchOutsideThePanelCancelsNothing) {
    control().FadeImmediately();
    app.harness->Advance(0.1);
    app.Press(ControlHarness::Outside());
    app.Release(ControlHarness::Outside());
    app.harness->Advance(0.2);
    EXPECT_EQ(app.log, std::vector<QString>{"control fade complete at 1.2"});
}

// Detached at 1.1, the panel must stay silent past 1.2, when completion was due. Attaching starts
// again from zero and does not resume the old fade.
TEST_F(FadeProtocol, DetachingDuringAFadeOutSilencesItAndAttachingFadesInAfresh) {
    control().FadeImmediately();
    app.harness->Advance(0.1);
    app.Detach();
    app.harness->Advance(1);
    EXPECT_TRUE(app.log.empty());
    app.Attach();
    EXPECT_EQ(control().Alpha(), 0);
    app.harness->Advance(0.3);
    EXPECT_EQ(control().Alpha(), 1);
    EXPECT_TRUE(app.log.empty());
}

// A finished fade leaves the panel invisible, so attaching has to restore visibility as well as
// restart alpha.
TEST_F(FadeProtocol, AHiddenPanelAttachedAgainIsVisibleAndFadesIn) {
    control().FadeImmediately();
    app.harness->Advance(0.2);
    ASSERT_FALSE(control().Visible());
    app.Detach();
    app.Attach();
    EXPECT_TRUE(control().Visible());
    EXPECT_EQ(control().Alpha(), 0);
    app.harness->Advance(0.3);
    EXPECT_EQ(control().Alpha(), 1);
}

// The reset outlives the detach at 1.1, but the fade after it does not: no completion follows at
// 1.4.
TEST_F(FadeProtocol, TheResetOfAQuickFadeComesEvenAfterADetach) {
    control().FadeQuickly();
    app.harness->Advance(0.1);
    app.Detach();
    app.harness->Advance(1);
    EXPECT_EQ(app.log, std::vector<QString>{"reset control immediately at 1.2"});
}
