#include "platform/Bitmap.h"

#include "platform/BitmapData.h"
#include "platform/BlitImage.h"
#include "platform/ImageSpans.h"
#include "platform/PixelMemory.h"

#include <QPainter>

#include <cmath>

namespace {
// Beyond this a resampled copy costs more memory than it saves time.
constexpr double MAX_RESAMPLED_PIXELS = 4096.0 * 4096.0;
}  // namespace

Bitmap::Bitmap(std::shared_ptr<BitmapData> data) : data(std::move(data)) {}

void Bitmap::SetBitmapData(std::shared_ptr<BitmapData> value) {
    data = std::move(value);
    resampled = {};
    Invalidate();
}

void Bitmap::SetSmoothing(bool value) {
    smoothing = value;
    Invalidate();
}

QRectF Bitmap::ContentBounds() const {
    if (!data || data->Image().isNull()) return {};
    return {0, 0, double(data->Width()), double(data->Height())};
}

void Bitmap::DrawContent(QPainter& painter) const {
    if (!data || data->Image().isNull()) return;
    const QImage& image = data->Image();
    const QTransform device = painter.transform();
    if (MovesByWholePixels(device)) {
        if (!BlitImage(painter, image)) painter.drawImage(QPointF(0, 0), image);
        return;
    }

    // Moving pictures (the wobble) keep their resampled pixels: the move is rounded to whole
    // pixels, an error of at most half a pixel, and only scale and rotation are resampled.
    const QPointF whole(std::round(device.dx()), std::round(device.dy()));
    const QTransform rest(device.m11(), device.m12(), device.m21(), device.m22(), 0, 0);
    const qint64 sourceKey = image.cacheKey();
    const auto fits = [&](const Resampled& copy) {
        return !copy.image.isNull() && copy.transform == rest && copy.sourceKey == sourceKey && copy.smoothing == smoothing;
    };
    // The latest copy made by any bitmap, for the next one that shows the same pixels the same
    // way: a texture stretched over each new photo is resampled once, not for every photo.
    static Resampled latest;
    if (!fits(resampled) && fits(latest)) resampled = latest;
    if (!fits(resampled)) {
        const bool again = lastTransform == rest && lastSourceKey == sourceKey;
        lastTransform = rest;
        lastSourceKey = sourceKey;
        const QRect bounds = rest.mapRect(QRectF(image.rect())).toAlignedRect();
        if (bounds.isEmpty()) return;
        if (!again || double(bounds.width()) * bounds.height() > MAX_RESAMPLED_PIXELS) {
            // Drawn at the same rounded place as the kept copy will be, so nothing jumps.
            resampled = {};
            painter.setTransform(rest * QTransform::fromTranslate(whole.x(), whole.y()));
            DrawResampled(painter, image);
            painter.setTransform(device);
            return;
        }
        bool cleared = false;
        resampled.image = NewPixelImage(bounds.width(), bounds.height(), &cleared);
        if (!cleared) resampled.image.fill(Qt::transparent);
        QPainter copy(&resampled.image);
        copy.setRenderHints(painter.renderHints());
        copy.setTransform(rest * QTransform::fromTranslate(-bounds.left(), -bounds.top()));
        DrawResampled(copy, image);
        copy.end();
        resampled.spans = std::make_shared<ImageSpans>(resampled.image);
        resampled.offset = bounds.topLeft();
        resampled.transform = rest;
        resampled.sourceKey = sourceKey;
        resampled.smoothing = smoothing;
        latest = resampled;
    }
    painter.setTransform(QTransform::fromTranslate(whole.x() + resampled.offset.x(), whole.y() + resampled.offset.y()));
    if (!BlitImage(painter, resampled.image, resampled.spans.get())) painter.drawImage(QPointF(0, 0), resampled.image);
    painter.setTransform(device);
}

void Bitmap::DrawResampled(QPainter& painter, const QImage& image) const {
    const bool painterSmooths = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    if (painterSmooths != smoothing) painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    painter.drawImage(QPointF(0, 0), image);
    if (painterSmooths != smoothing) painter.setRenderHint(QPainter::SmoothPixmapTransform, painterSmooths);
}
