#include "views/menu/FittedText.h"

#include "platform/TextField.h"

#include <algorithm>

namespace {
double Fit(TextField* field, const QString& text, double room) {
    field->SetAutoSize(TextAutoSize::Left);
    field->SetText(text);
    const double scale = std::min(1.0, room / std::max(1.0, field->FieldWidth()));
    field->SetScale(scale);
    return scale;
}
}  // namespace

void FittedText::Centred(TextField* field, const QString& text, QPointF centre, double room) {
    const double scale = Fit(field, text, room);
    field->SetPosition(centre.x() - field->FieldWidth() * scale / 2, centre.y() - field->FieldHeight() * scale / 2);
}

void FittedText::LeftAligned(TextField* field, const QString& text, double left, double middleY, double room) {
    const double scale = Fit(field, text, room);
    field->SetPosition(left, middleY - field->FieldHeight() * scale / 2);
}
