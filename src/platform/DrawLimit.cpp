/*
 * Tells drawing code which pixels of an image a painter can still reach, so that it need not
 * prepare more. The scope classes record this in thread-local state, put the outer values back
 * when they end, and so must nest like a stack. Each record names its painter, and a question
 * about another painter is not answered from it.
 */
#include "platform/DrawLimit.h"

#include "platform/BlitImage.h"

#include <QImage>
#include <QPainter>

namespace {
// The innermost limit set, and the painter it was set on.
struct Limit {
    const QPainter* painter = nullptr;
    QRect rect;
    QRect view;
};
thread_local Limit current;
// The painter that draws a part of the stage, and where the whole stage lies for it.
struct StageView {
    const QPainter* painter = nullptr;
    QRect stage;
};
thread_local StageView stageView;
thread_local const QPainter* drawnOnce = nullptr;

// Null for a painter on anything but a QImage; the limits are then unknown.
const QImage* Target(const QPainter& painter) { return dynamic_cast<const QImage*>(painter.device()); }
}  // namespace

std::optional<QRect> DrawLimit(const QPainter& painter) {
    const QImage* target = Target(painter);
    if (!target) return std::nullopt;
    if (!painter.hasClipping()) return target->rect();
    if (current.painter == &painter) return current.rect;
    // A clip set by other means than the innermost DrawLimitScope is unknown here.
    return std::nullopt;
}

std::optional<QRect> ViewLimit(const QPainter& painter) {
    const QImage* target = Target(painter);
    if (!target) return std::nullopt;
    if (!painter.hasClipping()) return stageView.painter == &painter ? stageView.stage : target->rect();
    if (current.painter == &painter) return current.view;
    return std::nullopt;
}

QRect ShownPart(const QPainter& painter, const QRect& whole, QPoint origin) {
    return ShownPart(ViewLimit(painter), whole, origin);
}

QRect ShownPart(const std::optional<QRect>& limit, const QRect& whole, QPoint origin) {
    if (!limit) return whole;
    const double limitPixels = double(limit->width()) * limit->height();
    // Only a picture with more pixels than the limit is cut. The products are made in double
    // because they could overflow an int.
    if (double(whole.width()) * whole.height() <= limitPixels) return whole;
    // The limit is moved into the picture's own coordinates: with the origin at (-50, -20), a
    // limit starting at (0, 0) starts at (50, 20).
    return limit->translated(-origin) & whole;
}

QRect WithRoomToMove(const QRect& shown, const QRect& whole) {
    constexpr int ROOM = 64;
    return shown.adjusted(-ROOM, -ROOM, ROOM, ROOM) & whole;
}

DrawLimitScope::DrawLimitScope(QPainter& painter, const QRectF& local, const QTransform& toDevice)
    : painter(painter), outerPainter(current.painter), outerRect(current.rect), outerView(current.view) {
    // Both limits are read before the new clip is set, since their answers depend on hasClipping.
    const std::optional<QRect> outer = DrawLimit(painter);
    const std::optional<QRect> outerSeen = ViewLimit(painter);
    painter.save();
    if (toDevice.type() > QTransform::TxScale) {
        painter.setTransform(toDevice);
        painter.setClipRect(local, Qt::IntersectClip);
        // A turned clip is no pixel rectangle, so the limits count as unknown inside this scope.
        current = {};
        return;
    }
    const QRectF mapped = toDevice.mapRect(local);
    // QRect's second corner is inclusive: edges at 10 and 20 give columns 10 to 19.
    const QRect rect(QPoint(NearestPixel(mapped.left()), NearestPixel(mapped.top())),
                     QPoint(NearestPixel(mapped.right()) - 1, NearestPixel(mapped.bottom()) - 1));
    painter.resetTransform();
    painter.setClipRect(rect, Qt::IntersectClip);
    // An unknown outer limit stays unknown, as this rectangle alone would claim too much.
    const bool known = outer && outerSeen;
    current = {known ? &painter : nullptr, known ? outer->intersected(rect) : QRect(),
               known ? outerSeen->intersected(rect) : QRect()};
}

DrawLimitScope::~DrawLimitScope() {
    painter.restore();
    current = {outerPainter, outerRect, outerView};
}

StageViewScope::StageViewScope(const QPainter& painter, const QRect& stage)
    : outerPainter(stageView.painter), outerStage(stageView.stage) {
    stageView = {&painter, stage};
}

StageViewScope::~StageViewScope() { stageView = {outerPainter, outerStage}; }

DrawnOnceScope::DrawnOnceScope(const QPainter& painter) : outerPainter(drawnOnce) { drawnOnce = &painter; }

DrawnOnceScope::~DrawnOnceScope() { drawnOnce = outerPainter; }

bool DrawnOnce(const QPainter& painter) { return drawnOnce == &painter; }
