#include "platform/DrawLimit.h"

#include <QImage>
#include <QPainter>

namespace {
// The innermost limit set, and the painter it was set on.
struct Limit {
    const QPainter* painter = nullptr;
    QRect rect;
};
thread_local Limit current;

const QImage* Target(const QPainter& painter) { return dynamic_cast<const QImage*>(painter.device()); }
}  // namespace

std::optional<QRect> DrawLimit(const QPainter& painter) {
    const QImage* target = Target(painter);
    if (!target) return std::nullopt;
    if (!painter.hasClipping()) return target->rect();
    if (current.painter == &painter) return current.rect;
    return std::nullopt;
}

QRect ShownPart(const QPainter& painter, const QRect& whole, QPoint origin) {
    const std::optional<QRect> limit = DrawLimit(painter);
    if (!limit) return whole;
    const double limitPixels = double(limit->width()) * limit->height();
    if (double(whole.width()) * whole.height() <= limitPixels) return whole;
    return limit->translated(-origin) & whole;
}

QRect WithRoomToMove(const QRect& shown, const QRect& whole) {
    constexpr int ROOM = 64;
    return shown.adjusted(-ROOM, -ROOM, ROOM, ROOM) & whole;
}

DrawLimitScope::DrawLimitScope(QPainter& painter, const QRectF& local, const QTransform& toDevice)
    : painter(painter), outerPainter(current.painter), outerRect(current.rect) {
    const std::optional<QRect> outer = DrawLimit(painter);
    painter.save();
    if (toDevice.type() > QTransform::TxScale) {
        painter.setTransform(toDevice);
        painter.setClipRect(local, Qt::IntersectClip);
        current = {};
        return;
    }
    const QRectF mapped = toDevice.mapRect(local);
    const QRect rect(QPoint(qRound(mapped.left()), qRound(mapped.top())),
                     QPoint(qRound(mapped.right()) - 1, qRound(mapped.bottom()) - 1));
    painter.resetTransform();
    painter.setClipRect(rect, Qt::IntersectClip);
    current = {outer ? &painter : nullptr, outer ? outer->intersected(rect) : QRect()};
}

DrawLimitScope::~DrawLimitScope() {
    painter.restore();
    current = {outerPainter, outerRect};
}
