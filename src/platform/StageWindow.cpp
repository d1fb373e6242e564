#include "platform/StageWindow.h"

#include "platform/Clock.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace {
// A stalled process (debugger, suspended laptop) must not replay minutes of animation at once.
constexpr double MAX_STEP_SECONDS = 0.25;

bool FromTouch(const QMouseEvent* event) { return event->source() != Qt::MouseEventNotSynthesized; }
}  // namespace

StageWindow::StageWindow(Stage& stage, Clock& clock) : stage(stage), clock(clock) {
    wall.start();
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                     [this](Qt::ApplicationState state) { this->stage.SetActive(state == Qt::ApplicationActive); });
    requestUpdate();
}

bool StageWindow::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest) {
        Tick();
        return true;
    }
    return QRasterWindow::event(event);
}

void StageWindow::Tick() {
    const qint64 now = wall.nsecsElapsed();
    const double step = std::min((now - lastTick) / 1e9, MAX_STEP_SECONDS);
    lastTick = now;
    clock.Advance(step);
    if (stage.Dirty()) update();
    requestUpdate();
}

void StageWindow::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatio();
    const QSize pixels(std::max(1, stage.StageWidth()), std::max(1, stage.StageHeight()));
    if (frame.size() != pixels) frame = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    stage.RenderTo(frame);
    frame.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), frame);
}

void StageWindow::resizeEvent(QResizeEvent*) {
    const qreal ratio = devicePixelRatio();
    stage.Resize(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    update();
}

QPointF StageWindow::ToStage(QPointF windowPoint) const { return windowPoint * devicePixelRatio(); }

// On a desktop the left button is a finger: presses and drags arrive as the primary touch,
// so that buttons and the one-finger drag work alike.
void StageWindow::mousePressEvent(QMouseEvent* event) {
    if (FromTouch(event) || event->button() != Qt::LeftButton) return;
    stage.TouchBegin(Stage::MOUSE_TOUCH_ID, ToStage(event->position()));
}

void StageWindow::mouseMoveEvent(QMouseEvent* event) {
    if (FromTouch(event)) return;
    if (event->buttons() & Qt::LeftButton)
        stage.TouchMove(Stage::MOUSE_TOUCH_ID, ToStage(event->position()));
    else
        stage.MouseMove(ToStage(event->position()));
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (FromTouch(event) || event->button() != Qt::LeftButton) return;
    stage.TouchEnd(Stage::MOUSE_TOUCH_ID, ToStage(event->position()));
}

void StageWindow::wheelEvent(QWheelEvent* event) {
    stage.MouseWheel(ToStage(event->position()), event->angleDelta().y() / 120.0);
}

void StageWindow::touchEvent(QTouchEvent* event) {
    for (const QEventPoint& p : event->points()) {
        const QPointF at = ToStage(p.position());
        switch (p.state()) {
            case QEventPoint::Pressed: stage.TouchBegin(p.id(), at); break;
            case QEventPoint::Updated: stage.TouchMove(p.id(), at); break;
            case QEventPoint::Released: stage.TouchEnd(p.id(), at); break;
            default: break;
        }
    }
    event->accept();
}

void StageWindow::keyPressEvent(QKeyEvent* event) {
    const bool back = event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape;
    const bool cancelled = stage.KeyDown(back ? KeyboardEvent::BACK : event->key());
    if (back && !cancelled) close();
}
