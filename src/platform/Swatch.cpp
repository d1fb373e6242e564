#include "platform/Swatch.h"

#include "platform/DrawLimit.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// An opaque, unturned rectangle on a plain image is a run of stores per row: far cheaper than
// the painter's general fill, which covers and curtains would otherwise pay every frame.
bool FillDirectly(QPainter& painter, const QRectF& area, QRgb color) {
    auto* image = dynamic_cast<QImage*>(painter.device());
    const QTransform& m = painter.transform();
    const std::optional<QRect> limit = DrawLimit(painter);
    if (!image || image->format() != QImage::Format_ARGB32_Premultiplied || !limit ||
        painter.opacity() < 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        m.m12() != 0 || m.m21() != 0 || qAlpha(color) != 255)
        return false;
    const QRect target = m.mapRect(area).toRect().intersected(*limit);
    for (int y = target.top(); y <= target.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image->scanLine(y));
        std::fill(row + target.left(), row + target.left() + target.width(), color);
    }
    return true;
}
}  // namespace

void Swatch::DrawContent(QPainter& painter) const {
    if (!FillDirectly(painter, area, 0xFF000000u | rgb)) painter.fillRect(area, QColor::fromRgb(rgb));
}
