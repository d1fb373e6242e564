#pragma once

#include "views/explanations/DrawnStroke.h"

#include <QPointF>
#include <QRectF>

#include <vector>

// An arrow that draws itself, shaft first and then its head, played from "drawArrow". It is laid
// along a line from a tail to a tip, so that one drawing points at a control wherever it sits.
class Arrow : public DrawnStroke {
public:
    static constexpr const char* DRAW = "drawArrow";
    static constexpr int LAST_FRAME = 7;
    // Stretched further it looks drawn with a ruler: a longer way starts nearer the target.
    static constexpr double MAX_STRETCH = 1.6;
    // Pressed shorter its head looks squashed: a shorter way starts further back, behind what
    // the arrow comes from, which is drawn over it.
    static constexpr double MIN_STRETCH = 0.6;
    // In the parent's units: room between the arrow and what it comes from, and what it points at.
    static constexpr double TAIL_GAP = 16;
    static constexpr double TIP_GAP = 12;

    // The frames are the elements `stem`_1 to `stem`_6 of the art file `file`; the drawing starts
    // at `tail` and its head points at `tip`, both in the art's units.
    Arrow(const QString& file, const QString& stem, QPointF tail, QPointF tip);

    // Aims from the edge of `from` at `target`, rectangles in the parent's space. The target is
    // taken as the rounded shape inside its rectangle, so a round button is met on its rim and a
    // long one toward its middle. The arrow leaves `from` where it faces the target, or nearest
    // to it, or at a corner, whichever first gives a way that crosses none of `keepClear`.
    void PointFromTo(const QRectF& from, const QRectF& target, const std::vector<QRectF>& keepClear);
    // The point its head shows, in the space of `space`.
    QPointF Tip(const DisplayObject* space) const;

private:
    // Lays the arrow in its parent's space so that its head ends at `tip` and it starts from
    // `tail`, or from nearer or further when the way is long or short. Its width stays as drawn.
    void Aim(QPointF tail, QPointF tip);

    QPointF drawnTip;
    double drawnLength = 1;
};
