/*
 * Sets a text, measures it and gives the field a scale of at most 1, then places it by its scaled
 * size. The one-line functions get the scale from a single division, while Wrapped() has to
 * search, because its line breaks, and with them its height, change with the scale.
 */
#include "views/menu/FittedText.h"

#include "platform/TextField.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
// FieldWidth() is the unscaled width, so a scale left by an earlier text does not matter: 250 in a
// room of 200 gives 0.8.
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

void FittedText::InOwnBox(TextField* field, const QString& text) {
    // Taken before the text changes and with the old scale, so repeated calls keep the same
    // centre.
    const QPointF centre(field->X() + field->FieldWidth() * field->ScaleX() / 2,
                         field->Y() + field->FieldHeight() * field->ScaleY() / 2);
    field->SetText(text);
    const double inside = field->FieldWidth() - 2 * TextField::GUTTER;
    const double scale = std::min(1.0, inside / std::max(1.0, field->TextWidth()));
    field->SetScale(scale);
    field->SetPosition(centre.x() - field->FieldWidth() * scale / 2, centre.y() - field->FieldHeight() * scale / 2);
}

void FittedText::Wrapped(TextField* field, QString text, const QRectF& room, double middleY) {
    // Above the scale at which the widest word fills the room, that word would break.
    field->SetAutoSize(TextAutoSize::Left);
    field->SetWordWrap(false);
    double widest = 0;
    for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
        field->SetText(word);
        widest = std::max(widest, field->FieldWidth());
    }
    field->SetWordWrap(true);
    field->SetText(text);
    const auto fits = [&](double scale) {
        // At scale 0.5 a room 300 wide holds unscaled lines of 600, so the width is set before the
        // height is read.
        field->SetFieldWidth(room.width() / scale);
        return field->FieldHeight() * scale <= room.height();
    };
    // Shrinking only widens the lines, so whatever fits at one scale fits at every smaller one.
    double scale = std::min(1.0, room.width() / std::max(1.0, widest));
    if (!fits(scale)) {
        // Twenty halvings narrow the range to about a millionth of its start. low is the largest
        // scale found to fit, or still 0.
        double low = 0, high = scale;
        for (int i = 0; i < 20; ++i) {
            const double middle = (low + high) / 2;
            if (fits(middle))
                low = middle;
            else
                high = middle;
        }
        // The floor keeps the division in fits() away from zero. The call after it is needed for
        // its effect: the last trial may have left the field with another scale's width.
        scale = std::max(low, 1e-3);
        fits(scale);
    }
    field->SetScale(scale);
    const double height = field->FieldHeight() * scale;
    // If the text is taller than the room, this is the room's top, which keeps the clamp's limits
    // in order.
    const double lowestTop = std::max(room.top(), room.bottom() - height);
    field->SetPosition(room.left(), std::clamp(middleY - height / 2, room.top(), lowestTop));
}
