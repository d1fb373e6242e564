#pragma once

#include <QPointF>
#include <QString>

class TextField;

// Single-line labels that must stay inside the art around them: a text wider than its room is
// shrunk to fit (long languages), and the field is placed by its centre or its left edge.
namespace FittedText {
void Centred(TextField* field, const QString& text, QPointF centre, double room);
void LeftAligned(TextField* field, const QString& text, double left, double middleY, double room);
}  // namespace FittedText
