#pragma once

#include <QRect>
#include <QRectF>
#include <QTransform>

#include <optional>

class QPainter;

// Where drawing through a painter may change pixels, in the target's pixels: the whole target
// image, or the rectangle that a clipping object set. The fast paths that write pixels
// themselves keep to it; a clip they do not know of leaves the drawing to the painter.
// Nothing is known for a painter on anything but an image.
std::optional<QRect> DrawLimit(const QPainter& painter);

// Where drawing through `painter` could show over the coming frames: like DrawLimit, but a
// painter that draws one part of the stage sees the whole stage, so that pictures keep what
// the stage shows of them whichever part is drawn.
std::optional<QRect> ViewLimit(const QPainter& painter);

// The part of a picture worth keeping for drawing through `painter`, in the picture's pixels:
// `whole` is all of it and `origin` where its pixel (0, 0) goes on the target. A picture larger
// than the limit (the park behind the window) keeps what shows; any other keeps all of itself,
// so that one sliding in or out is not made again every frame.
QRect ShownPart(const QPainter& painter, const QRect& whole, QPoint origin);
// The same for a drawing whose view of the stage is `limit`, when known.
QRect ShownPart(const std::optional<QRect>& limit, const QRect& whole, QPoint origin);
// What to keep of `whole` when `shown` of it is needed: room around it to move a little before
// the picture has to be made again.
QRect WithRoomToMove(const QRect& shown, const QRect& whole);

// Clips a painter to a local rectangle shown through `toDevice`, within any clip already set,
// until it ends. Unturned, the rectangle's edges go to the nearest pixel edges and become the
// limit; turned, the painter clips and no limit is known. Objects that clip the painter in
// other ways draw through the painter alone.
class DrawLimitScope {
public:
    DrawLimitScope(QPainter& painter, const QRectF& local, const QTransform& toDevice);
    ~DrawLimitScope();
    DrawLimitScope(const DrawLimitScope&) = delete;
    DrawLimitScope& operator=(const DrawLimitScope&) = delete;

private:
    QPainter& painter;
    const QPainter* outerPainter;
    QRect outerRect;
    QRect outerView;
};

// Tells the limits that `painter` draws the part of the stage whose whole lies at `stage` in
// the painter's pixels, until it ends.
class StageViewScope {
public:
    StageViewScope(const QPainter& painter, const QRect& stage);
    ~StageViewScope();
    StageViewScope(const StageViewScope&) = delete;
    StageViewScope& operator=(const StageViewScope&) = delete;

private:
    const QPainter* outerPainter;
    QRect outerStage;
};

// Tells the pictures drawn through `painter` that it draws once, into a buffer that no frame
// shows (a photo), until it ends: they keep nothing new for it, only use what they keep already.
class DrawnOnceScope {
public:
    explicit DrawnOnceScope(const QPainter& painter);
    ~DrawnOnceScope();
    DrawnOnceScope(const DrawnOnceScope&) = delete;
    DrawnOnceScope& operator=(const DrawnOnceScope&) = delete;

private:
    const QPainter* outerPainter;
};
bool DrawnOnce(const QPainter& painter);
