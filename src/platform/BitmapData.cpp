#include "platform/BitmapData.h"

#include "platform/DisplayObject.h"
#include "platform/DrawLimit.h"
#include "platform/Filter.h"
#include "platform/Renderer.h"

#include <QPainter>
#include <QTransform>

BitmapData::BitmapData(int width, int height, bool transparent, QRgb fillColor) : transparent(transparent) {
    if (width > 0 && height > 0) image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    Fill(fillColor);
}

void BitmapData::Fill(QRgb color) {
    if (image.isNull()) return;
    image.fill(transparent ? qPremultiply(color) : (color | 0xFF000000u));
}

void BitmapData::Draw(const DisplayObject& source, const QTransform& matrix, bool smoothing) {
    if (image.isNull()) return;
    // Drawing places the source in its parent first; undo that. Drawing over opaque pixels keeps
    // them opaque.
    bool invertible = false;
    const QTransform placement = source.Matrix().inverted(&invertible);
    if (!invertible) return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    const DrawnOnceScope once(painter);
    Renderer::Draw(source, painter, placement * matrix, 1.0);
}

void BitmapData::ApplyFilter(const Filter& filter) {
    if (image.isNull()) return;
    filter.Apply(image);
    if (!transparent) KeepOpaque();
}

void BitmapData::Dispose() { image = QImage(); }

void BitmapData::KeepOpaque() {
    // What a filter let fade out of an opaque buffer shows the black beneath.
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) row[x] |= 0xFF000000u;
    }
}
