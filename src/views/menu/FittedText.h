#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

class TextField;

// Labels that must stay inside the art around them: a text too large for its room is shrunk to
// fit (long languages), whatever the text, and the field is placed in its room.
namespace FittedText {
// The least room, in the frame's units, between a label's lines and the inside of its frame.
constexpr double MARGIN = 4;

// One line, placed by its centre or its left edge; `room` is the widest it may be.
void Centred(TextField* field, const QString& text, QPointF centre, double room);
void LeftAligned(TextField* field, const QString& text, double left, double middleY, double room);
// One line in the box the field was laid out in: the box keeps its place, and a text wider
// than its inside shrinks the field about the box's centre.
void InOwnBox(TextField* field, const QString& text);
// Lines wrapped at word boundaries across `room`, shrunk until every word fits on a line and the
// lines fit the room's height; centred across it, the middle at `middleY` or as near as fits.
// The text is taken by value, since the field's own text may be passed and is set word by word.
void Wrapped(TextField* field, QString text, const QRectF& room, double middleY);
}  // namespace FittedText
