#include "platform/StageWindow.h"

#include "platform/Clock.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QPainter>
#include <QScreen>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace {
// Refresh rates outside this range are not believed.
constexpr double MIN_REFRESH = 20;
constexpr double MAX_REFRESH = 360;
constexpr double DEFAULT_REFRESH = 60;
// A request delivered this much before its tick is due waits for the rest.
constexpr double EARLY_SLACK = 0.002;

bool FromTouch(const QMouseEvent* event) { return event->source() != Qt::MouseEventNotSynthesized; }

int Milliseconds(double seconds) { return int(std::clamp(std::ceil(seconds * 1000), 0.0, 1e9)); }

QImage::Format PaintableFormat(const QImage& image) {
    // An opaque 32-bit store takes premultiplied pixels as they are: the stage is opaque.
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied)
        return QImage::Format_ARGB32_Premultiplied;
    return QImage::Format_Invalid;
}
}  // namespace

StageWindow::StageWindow(Stage& stage, Clock& clock) : stage(stage), clock(clock) {
    wall.start();
    pacer.setSingleShot(true);
    pacer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pacer, &QTimer::timeout, this, [this] {
        tickAsked = true;
        askedAt = wall.nsecsElapsed();
        requestUpdate();
    });
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    QObject::connect(&alarm, &QTimer::timeout, this, [this] { AskForTick(); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        CatchUp();
        this->stage.SetActive(state == Qt::ApplicationActive);
        Schedule();
    });
}

void StageWindow::Wake() {
    CatchUp();
    Schedule();
}

bool StageWindow::Ticking() const { return pacer.isActive() || tickAsked; }

bool StageWindow::event(QEvent* event) {
    if (event->type() != QEvent::UpdateRequest) return QRasterWindow::event(event);
    if (tickAsked) {
        const qint64 now = wall.nsecsElapsed();
        const double delivered = (now - askedAt) / 1e9;
        deliveryDelay = std::clamp(0.8 * deliveryDelay + 0.2 * delivered, 0.0, tickInterval / 2);
        tickAsked = false;
        // A request that someone else made arrived before the tick is due.
        if ((now - lastTick) / 1e9 < tickInterval - EARLY_SLACK && allowedStep == MAX_STEP_SECONDS)
            AskForTick();
        else
            Tick();
    }
    // The base class turns the request into the paint of what update() collected.
    return QRasterWindow::event(event);
}

void StageWindow::Tick() {
    AdvanceToNow();
    ++ticks;
    Schedule();
}

void StageWindow::CatchUp() {
    // While ticking the clock is at most a tick behind; a clock that stood still moves on
    // now, so that what the input starts is timed from the moment it came.
    if (started && !Ticking()) AdvanceToNow();
}

void StageWindow::AdvanceToNow() {
    const qint64 now = wall.nsecsElapsed();
    const double step = std::min((now - lastTick) / 1e9, allowedStep);
    lastTick = now;
    allowedStep = MAX_STEP_SECONDS;
    clock.Advance(step);
}

void StageWindow::Schedule() {
    if (!started || !isExposed()) {
        pacer.stop();
        alarm.stop();
        tickAsked = false;
        return;
    }
    const QRegion changed = stage.TakeChangedRegion();
    if (!changed.isEmpty()) update(ToWindow(changed));
    if (clock.Animating()) {
        alarm.stop();
        AskForTick();
        return;
    }
    pacer.stop();
    if (const std::optional<double> due = clock.NextDue()) {
        const double waited = (wall.nsecsElapsed() - lastTick) / 1e9;
        allowedStep = MAX_STEP_SECONDS + waited + *due;
        alarm.start(Milliseconds(*due));
    } else {
        alarm.stop();
    }
}

void StageWindow::AskForTick() {
    if (!isExposed() || pacer.isActive() || tickAsked) return;
    const QScreen* shown = screen();
    const double rate = shown ? shown->refreshRate() : 0;
    tickInterval = 1.0 / (rate >= MIN_REFRESH && rate <= MAX_REFRESH ? rate : DEFAULT_REFRESH);
    const double wait = (lastTick - wall.nsecsElapsed()) / 1e9 + tickInterval - deliveryDelay;
    pacer.start(Milliseconds(std::max(0.0, wait)));
}

void StageWindow::exposeEvent(QExposeEvent* event) {
    // The base class paints the whole window now.
    QRasterWindow::exposeEvent(event);
    if (isExposed() && !started) {
        started = true;
        lastTick = wall.nsecsElapsed();
    }
    Schedule();
}

void StageWindow::paintEvent(QPaintEvent* event) {
    const QRegion changed = stage.TakeChangedRegion();
    const QRegion pixels = ToStagePixels(event->region()) & QRect(0, 0, stage.StageWidth(), stage.StageHeight());
    ++paints;
    lastPainted = pixels;
    auto* store = dynamic_cast<QImage*>(redirected(nullptr));
    const QImage::Format format = store ? PaintableFormat(*store) : QImage::Format_Invalid;
    if (format != QImage::Format_Invalid) {
        // The same pixels, seen without the store's device pixel ratio: the stage is drawn 1:1.
        QImage target(store->bits(), store->width(), store->height(), store->bytesPerLine(), format);
        stage.RenderRegion(target, pixels);
    } else {
        const QSize size(std::max(1, stage.StageWidth()), std::max(1, stage.StageHeight()));
        if (frame.size() != size) frame = QImage(size, QImage::Format_ARGB32_Premultiplied);
        stage.RenderRegion(frame, pixels);
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const qreal ratio = devicePixelRatio();
        for (const QRect& r : pixels)
            painter.drawImage(QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio), frame, r);
    }
    // What changed outside this paint waits for a paint of its own; what changed while it was
    // drawn (the frame counter of the overlay) waits for the next tick.
    const QRegion left = changed - pixels;
    if (!left.isEmpty()) update(ToWindow(left));
    if (stage.HasChanges()) AskForTick();
}

void StageWindow::resizeEvent(QResizeEvent*) {
    const qreal ratio = devicePixelRatio();
    CatchUp();
    stage.Resize(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    Schedule();
}

QPointF StageWindow::ToStage(QPointF windowPoint) const { return windowPoint * devicePixelRatio(); }

QRegion StageWindow::ToWindow(const QRegion& stagePixels) const {
    const qreal ratio = devicePixelRatio();
    QRegion region;
    for (const QRect& r : stagePixels)
        region += QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio).toAlignedRect();
    return region;
}

QRegion StageWindow::ToStagePixels(const QRegion& windowRegion) const {
    const qreal ratio = devicePixelRatio();
    QRegion region;
    for (const QRect& r : windowRegion)
        region += QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio).toAlignedRect();
    return region;
}

// On a desktop the left button is a finger: presses and drags arrive as the primary touch,
// so that buttons and the one-finger drag work alike.
void StageWindow::mousePressEvent(QMouseEvent* event) {
    if (FromTouch(event) || event->button() != Qt::LeftButton) return;
    CatchUp();
    stage.TouchBegin(Stage::MOUSE_TOUCH_ID, ToStage(event->position()));
    Schedule();
}

void StageWindow::mouseMoveEvent(QMouseEvent* event) {
    if (FromTouch(event)) return;
    CatchUp();
    if (event->buttons() & Qt::LeftButton)
        stage.TouchMove(Stage::MOUSE_TOUCH_ID, ToStage(event->position()));
    else
        stage.MouseMove(ToStage(event->position()));
    Schedule();
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (FromTouch(event) || event->button() != Qt::LeftButton) return;
    CatchUp();
    stage.TouchEnd(Stage::MOUSE_TOUCH_ID, ToStage(event->position()));
    Schedule();
}

void StageWindow::wheelEvent(QWheelEvent* event) {
    CatchUp();
    stage.MouseWheel(ToStage(event->position()), event->angleDelta().y() / 120.0);
    Schedule();
}

void StageWindow::touchEvent(QTouchEvent* event) {
    CatchUp();
    for (const QEventPoint& p : event->points()) {
        const QPointF at = ToStage(p.scenePosition());
        switch (p.state()) {
            case QEventPoint::Pressed: stage.TouchBegin(p.id(), at); break;
            case QEventPoint::Updated: stage.TouchMove(p.id(), at); break;
            case QEventPoint::Released: stage.TouchEnd(p.id(), at); break;
            default: break;
        }
    }
    event->accept();
    Schedule();
}

void StageWindow::keyPressEvent(QKeyEvent* event) {
    const bool back = event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape;
    const bool save = event->matches(QKeySequence::Save);
    CatchUp();
    const bool cancelled =
        stage.KeyDown(back ? KeyboardEvent::BACK : save ? KeyboardEvent::SAVE : event->key());
    Schedule();
    if (back && !cancelled) close();
}
