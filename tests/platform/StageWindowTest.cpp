/*
 * Drives a real StageWindow and checks when it ticks, when it paints and how Qt events come out as
 * stage events. The fixture installs its own Clock, builds a Stage with a large hit area and a
 * small square, and waits until the window is exposed and has painted. Tests then change the stage
 * or the clock, wake the window, and let WaitFor or Spin run the event loop while they watch the
 * tick and paint counters. Input tests skip the platform and send their events straight to the
 * window.
 */
#include "platform/StageWindow.h"

#include "platform/Clip.h"
#include "platform/Clock.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "platform/Swatch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QStringList>
#include <QTouchEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The window host on the offscreen platform, with the real event loop: the harness steps its
// own clock and cannot see a window that never ticks or paints. `ctest` runs these once more
// with QT_SCALE_FACTOR=2.
namespace {
// The condition is tested before the deadline, so one that already holds succeeds without
// processing events, and one met by the last batch still counts.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 5000) {
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Always runs for the full time, which suits checks that something does not happen.
void Spin(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

QString Where(const QString& type, QPointF at) {
    return QString("%1 %2,%3").arg(type).arg(at.x()).arg(at.y());
}

class StageWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock goes in before the stage is built and comes out only after window and stage
        // are gone, so both live entirely under it.
        Clock::Install(&clock);
        stage = std::make_unique<Stage>(1, 1);
        // Something to press anywhere, and a square that moves.
        stage->AddChild(std::make_unique<HitArea>(QRectF(0, 0, 4000, 4000)));
        square = stage->AddChild(std::make_unique<Swatch>(0xff0000, QRectF(0, 0, 20, 20)));
        window = std::make_unique<StageWindow>(*stage, clock);
        window->resize(320, 200);
        window->show();
        ASSERT_TRUE(WaitFor([&] { return window->isExposed() && window->Paints() > 0; }));
        ratio = window->devicePixelRatio();
    }
    void TearDown() override {
        // The window was built on a reference to the stage, so it goes first.
        window.reset();
        stage.reset();
        Clock::Install(nullptr);
    }
    void Send(QEvent& event) { QCoreApplication::sendEvent(window.get(), &event); }
    // Until the window has painted nothing for a while.
    void Settle() {
        // Starting at -1, which no paint count equals, makes sure of at least one spell of 100 ms;
        // the loop ends after a spell in which the count stood still.
        for (int paints = -1; paints != window->Paints();) {
            paints = window->Paints();
            Spin(100);
        }
    }

    Clock clock;
    std::unique_ptr<Stage> stage;
    Swatch* square = nullptr;
    std::unique_ptr<StageWindow> window;
    // Stage pixels per window unit, read once the window is exposed.
    double ratio = 1;
};

TEST_F(StageWindowTest, RunsAtTheRatioItWasStartedWithAndSizesTheStageInDevicePixels) {
    EXPECT_DOUBLE_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    EXPECT_EQ(stage->StageWidth(), int(320 * ratio));
    EXPECT_EQ(stage->StageHeight(), int(200 * ratio));
}

TEST_F(StageWindowTest, TicksWhileSomethingAnimatesAndStopsWhenNothingIsScheduled) {
    int frames = 0;
    clock.OnFrame(this, [&] { ++frames; });
    window->Wake();
    ASSERT_TRUE(WaitFor([&] { return window->Ticks() >= 10; }));
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(window->Ticking());
    // About one tick per refresh, not one per update timer of the platform.
    const int before = window->Ticks();
    Spin(300);
    // A tick interval of 0.02 s gives 0.3 / 0.02 * 1.5 = 22.5, cut to 22, plus 2: at most 24
    // ticks.
    EXPECT_LE(window->Ticks() - before, int(0.3 / window->TickInterval() * 1.5) + 2);

    clock.RemoveFrameListener(this);
    ASSERT_TRUE(WaitFor([&] { return !window->Ticking(); }));
    const int still = window->Ticks();
    Spin(200);
    EXPECT_EQ(window->Ticks(), still);
}

TEST_F(StageWindowTest, ATimelineNothingShowsKeepsTheWindowStill) {
    auto* cover = stage->AddChild(std::make_unique<DisplayObject>());
    auto* clip = cover->AddChild(std::make_unique<Clip>(10));
    clip->Play();
    window->Wake();
    ASSERT_TRUE(WaitFor([&] { return clip->CurrentFrame() > 2; }));
    // The clip is never stopped. Hiding its parent alone must be enough to end the ticking.
    cover->SetVisible(false);
    ASSERT_TRUE(WaitFor([&] { return !window->Ticking(); }));
    const int ticks = window->Ticks();
    Spin(200);
    EXPECT_EQ(window->Ticks(), ticks);
    cover->SetVisible(true);
    window->Wake();
    // Asks for more than two further ticks, so that one tick caused by Wake itself does not pass
    // for a running timeline.
    EXPECT_TRUE(WaitFor([&] { return window->Ticks() > ticks + 2; }));
}

TEST_F(StageWindowTest, AHiddenWindowNeitherTicksNorPaintsAndComesBackInOneCappedStep) {
    // The empty listener keeps the window ticking, so that a stop can only come from hiding it.
    clock.OnFrame(this, [] {});
    window->Wake();
    ASSERT_TRUE(WaitFor([&] { return window->Ticks() >= 3; }));
    window->hide();
    ASSERT_TRUE(WaitFor([&] { return !window->isExposed(); }));
    // Counted only once the window is no longer exposed, so ticks on the way there do not matter.
    const int ticks = window->Ticks();
    const int paints = window->Paints();
    const double hiddenAt = clock.Now();
    Spin(400);
    EXPECT_EQ(window->Ticks(), ticks);
    EXPECT_EQ(window->Paints(), paints);

    window->show();
    ASSERT_TRUE(WaitFor([&] { return window->Ticks() > ticks; }));
    // The 400 ms spent hidden must not reach the clock as one long step: it may gain
    // MAX_STEP_SECONDS, with 0.1 s to spare for ticks that follow before this check.
    EXPECT_LE(clock.Now() - hiddenAt, StageWindow::MAX_STEP_SECONDS + 0.1);
    clock.RemoveFrameListener(this);
}

TEST_F(StageWindowTest, WakesForTheNextDueCallWhileStill) {
    // Ticking has to be over first, or the call could come due through ordinary ticks and prove
    // nothing about waking.
    ASSERT_TRUE(WaitFor([&] { return !window->Ticking(); }));
    bool called = false;
    clock.DelayedCall(0.15, this, "wake", [&] { called = true; });
    window->Wake();
    EXPECT_TRUE(WaitFor([&] { return called; }, 2000));
    EXPECT_GE(clock.Now(), 0.15);
}

TEST_F(StageWindowTest, PaintsOnlyWhereSomethingChanged) {
    // Paints left over from showing the window would otherwise be taken for the effect of the
    // move.
    Settle();
    const int paints = window->Paints();
    square->SetPosition(100, 50);
    window->Wake();
    ASSERT_TRUE(WaitFor([&] { return window->Paints() > paints; }));
    const QRect painted = window->LastPainted().boundingRect();
    EXPECT_TRUE(painted.contains(QRect(0, 0, 20, 20)));
    EXPECT_TRUE(painted.contains(QRect(100, 50, 20, 20)));
    // Old and new place together span 120 by 70, or 8400 pixels. At ratio 1 the limit is 320 * 200
    // / 2 = 32000, which a full repaint exceeds.
    EXPECT_LT(painted.width() * painted.height(), stage->StageWidth() * stage->StageHeight() / 2);
}

TEST_F(StageWindowTest, InputReachesTheStageWhereItIsDrawn) {
    stage->SetTouchPointInput(true);
    // Mouse, touch and key listeners write to one list, so the order between the kinds is checked
    // as well.
    QStringList seen;
    for (const auto& type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP,
                             MouseEvent::MOUSE_WHEEL})
        stage->AddEventListener(type, this, [&seen](MouseEvent& m) {
            seen.push_back(Where(m.Type(), m.StagePoint()) + (m.WheelDelta() ? QString(" x%1").arg(m.WheelDelta()) : ""));
        });
    for (const auto& type : {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END})
        stage->AddEventListener(type, this, [&seen](TouchEvent& t) {
            seen.push_back(Where(t.Type(), t.StagePoint()) + QString(" #%1").arg(t.TouchPointID()));
        });
    stage->AddEventListener(KeyboardEvent::KEY_DOWN, this, [&seen](KeyboardEvent& e) {
        seen.push_back(QString("keyDown %1").arg(e.KeyCode(), 0, 16));
        // Marks the key as taken; the check at the end that the window is still visible depends on
        // it.
        e.PreventDefault();
    });

    // Here held means the buttons down after the event, so a release passes NoButton although the
    // left button caused it.
    const auto mouse = [&](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, at, Qt::LeftButton, held, Qt::NoModifier);
        Send(event);
    };
    mouse(QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton);
    mouse(QEvent::MouseMove, {30, 25}, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {30, 25}, Qt::NoButton);
    // An angle delta of 120 is one notch of a common wheel and is expected as a WheelDelta of 1.
    QWheelEvent wheel({40, 50}, {40, 50}, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    Send(wheel);

    QPointingDevice screen("touch screen", 7, QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger,
                           QInputDevice::Capability::Position, 10, 0);
    const auto touch = [&](QEvent::Type type, QEventPoint::State state, QPointF at) {
        // The point's id 3, not the device's id 7, must come out as the touch point id.
        QTouchEvent event(type, &screen, Qt::NoModifier, {QEventPoint(3, state, at, at)});
        Send(event);
    };
    touch(QEvent::TouchBegin, QEventPoint::Pressed, {60, 70});
    touch(QEvent::TouchUpdate, QEventPoint::Updated, {65, 80});
    touch(QEvent::TouchEnd, QEventPoint::Released, {65, 80});

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    Send(escape);
    // The desktop's Save shortcut arrives as the one Save key; other keys as they are.
    QKeyEvent save(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, "\x13");
    Send(save);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    Send(space);

    // Events are sent in window units but arrive in stage pixels: at ratio 2 the press at 10,20 is
    // expected at 20,40.
    const auto at = [&](const char* type, double x, double y) { return Where(type, QPointF(x * ratio, y * ratio)); };
    const QStringList expected{
        at("touchBegin", 10, 20) + QString(" #%1").arg(Stage::MOUSE_TOUCH_ID), at("mouseDown", 10, 20),
        at("touchMove", 30, 25) + QString(" #%1").arg(Stage::MOUSE_TOUCH_ID), at("mouseMove", 30, 25),
        at("touchEnd", 30, 25) + QString(" #%1").arg(Stage::MOUSE_TOUCH_ID), at("mouseUp", 30, 25),
        at("mouseWheel", 40, 50) + " x1",
        at("touchBegin", 60, 70) + " #3", at("mouseDown", 60, 70),
        at("touchMove", 65, 80) + " #3", at("mouseMove", 65, 80),
        at("touchEnd", 65, 80) + " #3", at("mouseUp", 65, 80),
        QString("keyDown %1").arg(KeyboardEvent::BACK, 0, 16), QString("keyDown %1").arg(KeyboardEvent::SAVE, 0, 16),
        QString("keyDown %1").arg(KeyboardEvent::SPACE, 0, 16)};
    EXPECT_EQ(seen.join("\n").toStdString(), expected.join("\n").toStdString());
    // The key was taken, so the window stays.
    EXPECT_TRUE(window->isVisible());
}

TEST_F(StageWindowTest, ResizeReachesTheStageAndRepaintsEverything) {
    Settle();
    const int paints = window->Paints();
    window->resize(240, 300);
    ASSERT_TRUE(WaitFor([&] { return stage->StageWidth() == int(240 * ratio) && window->Paints() > paints; }));
    EXPECT_EQ(stage->StageHeight(), int(300 * ratio));
    // The first paint after the resize need not be the full one, so this goes on waiting until the
    // painted bounds equal the whole new stage.
    ASSERT_TRUE(WaitFor([&] { return window->LastPainted().boundingRect() == QRect(0, 0, int(240 * ratio), int(300 * ratio)); }));
}
}  // namespace
