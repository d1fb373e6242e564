#include "views/explanations/Arrow.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
QPointF Unit(QPointF v) {
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(0, 0);
}

// The turn, clockwise on the screen, that takes +x to `v`.
double Degrees(QPointF v) { return std::atan2(v.y(), v.x()) * 180 / std::numbers::pi; }

// Where the ray from the centre of `box` through `toward` leaves the box.
QPointF ExitPoint(const QRectF& box, QPointF toward) {
    const QPointF c = box.center();
    const QPointF d = toward - c;
    double t = 1;
    if (d.x() != 0) t = std::min(t, box.width() / 2 / std::abs(d.x()));
    if (d.y() != 0) t = std::min(t, box.height() / 2 / std::abs(d.y()));
    return c + d * t;
}

// Whether the segment from `a` to `b` passes through the inside of `r`.
bool Crosses(QPointF a, QPointF b, const QRectF& r) {
    double t0 = 0, t1 = 1;
    const QPointF d = b - a;
    const double p[] = {-d.x(), d.x(), -d.y(), d.y()};
    const double q[] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}
}  // namespace

Arrow::Arrow(const QString& file, const QString& stem, QPointF tail, QPointF tip)
    : DrawnStroke(file, stem, LAST_FRAME, DRAW), drawnTip(tip) {
    // Every picture is turned so that the drawing runs from the origin along +x: the arrow's own
    // place, turn and stretch then lay it wherever it must go.
    drawnLength = std::max(1.0, std::hypot(tip.x() - tail.x(), tip.y() - tail.y()));
    const double turn = Degrees(tip - tail);
    const QPointF start = QTransform().rotate(-turn).map(tail);
    for (int i = 0; i < NumChildren(); ++i) {
        DisplayObject* picture = GetChildAt(i);
        picture->SetRotation(-turn);
        picture->SetPosition(-start.x(), -start.y());
    }
}

void Arrow::Aim(QPointF tail, QPointF tip) {
    const QPointF along = Unit(tip - tail);
    double length = std::hypot(tip.x() - tail.x(), tip.y() - tail.y());
    const double stretch = std::clamp(length / drawnLength, MIN_STRETCH, MAX_STRETCH);
    length = stretch * drawnLength;
    const QPointF start = tip - along * length;
    SetPosition(start.x(), start.y());
    SetRotation(Degrees(along));
    SetScaleX(stretch);
    SetScaleY(1);
}

QPointF Arrow::Tip(const DisplayObject* space) const {
    const QTransform toSpace = Placeholder()->ConcatenatedMatrix() * space->ConcatenatedMatrix().inverted();
    return toSpace.map(drawnTip);
}

void Arrow::PointFromTo(const QRectF& from, const QRectF& target, const std::vector<QRectF>& keepClear) {
    // The target as a stadium: its rectangle's inner spine widened by half the shorter side.
    const double round = std::min(target.width(), target.height()) / 2;
    QRectF spine = target.adjusted(round, round, -round, -round);
    spine.adjust(spine.width() / 4, spine.height() / 4, -spine.width() / 4, -spine.height() / 4);
    const QPointF c = from.center();
    const QPointF nearest(std::clamp(c.x(), spine.left(), spine.right()), std::clamp(c.y(), spine.top(), spine.bottom()));
    QPointF outward = Unit(c - nearest);
    if (outward.isNull()) outward = QPointF(0, -1);
    const QPointF tip = nearest + outward * (round + TIP_GAP);

    const QPointF closest(std::clamp(tip.x(), from.left(), from.right()), std::clamp(tip.y(), from.top(), from.bottom()));
    const QPointF starts[] = {ExitPoint(from, tip), closest, from.topLeft(), from.topRight(), from.bottomLeft(),
                              from.bottomRight()};
    const QRectF inside = from.adjusted(1, 1, -1, -1);
    const auto clear = [&](QPointF a) {
        if (Crosses(a, tip, inside)) return false;
        return std::none_of(keepClear.begin(), keepClear.end(), [&](const QRectF& r) { return Crosses(a, tip, r); });
    };
    // Off the edge by the gap, unless the target lies closer than that.
    const auto tailFrom = [&](QPointF edge) {
        const QPointF way = tip - edge;
        return edge + Unit(way) * std::min(TAIL_GAP, std::hypot(way.x(), way.y()) / 2);
    };
    for (const QPointF edge : starts) {
        const QPointF tail = tailFrom(edge);
        if (clear(tail)) return Aim(tail, tip);
    }
    Aim(tailFrom(starts[0]), tip);
}
