#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QRasterWindow>
#include <QRegion>
#include <QTimer>

class Clock;
class Stage;

// The window that hosts the stage. It turns Qt's input into stage input in device pixels, and
// runs the clock from wall time: from the first expose on, one tick per display refresh while
// something animates, asked for with requestUpdate(); none while nothing is scheduled, until
// input, a resize or the next due timer. Each tick paints only the region of the stage that
// changed, straight into the window's backing store.
class StageWindow : public QRasterWindow {
public:
    StageWindow(Stage& stage, Clock& clock);

    // Takes up work started from outside the window's own events: what changed is painted and
    // ticking starts if something now animates.
    void Wake();

    // What the host has done, for its tests and benchmarks.
    int Ticks() const { return ticks; }
    int Paints() const { return paints; }
    // Whether the next tick is already on its way (the window is exposed and something animates).
    bool Ticking() const;
    double TickInterval() const { return tickInterval; }
    // The stage pixels painted by the last paint.
    const QRegion& LastPainted() const { return lastPainted; }

    // A stalled process (debugger, suspended laptop) must not replay minutes of animation at once.
    static constexpr double MAX_STEP_SECONDS = 0.25;

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Tick();
    // Brings a clock that stood still up to wall time before input lands on the stage.
    void CatchUp();
    // Steps the clock by the wall time since the last step, at most the allowed step.
    void AdvanceToNow();
    // After anything happened: asks for a paint of what changed, and for the next tick or wake.
    void Schedule();
    void AskForTick();
    QPointF ToStage(QPointF windowPoint) const;
    QRegion ToWindow(const QRegion& stagePixels) const;
    QRegion ToStagePixels(const QRegion& windowRegion) const;

    Stage& stage;
    Clock& clock;
    QElapsedTimer wall;
    qint64 lastTick = 0;
    bool started = false;
    bool tickAsked = false;
    qint64 askedAt = 0;
    // How long the platform takes to deliver an update request, learnt as it goes, so that the
    // request goes out early by that much and ticks land on the refresh interval.
    double deliveryDelay = 0;
    double tickInterval = 1.0 / 60;
    // The longest step the next tick may take: a deliberate wait for a timer is not a stall.
    double allowedStep = MAX_STEP_SECONDS;
    QTimer pacer;
    QTimer alarm;
    int ticks = 0;
    int paints = 0;
    QRegion lastPainted;
    // Used only where the backing store is not a 32-bit image.
    QImage frame;
};
