#include "platform/Bitmap.h"

#include "platform/BitmapData.h"
#include "platform/BlitImage.h"
#include "platform/BlitTurnedImage.h"
#include "platform/DrawLimit.h"
#include "platform/ImageSpans.h"
#include "platform/PixelMemory.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

Bitmap::Bitmap(std::shared_ptr<BitmapData> data) : data(std::move(data)) {}

void Bitmap::SetBitmapData(std::shared_ptr<BitmapData> value) {
    Invalidate();
    data = std::move(value);
    resampled = {};
}

void Bitmap::SetSmoothing(bool value) {
    Invalidate();
    smoothing = value;
}

void Bitmap::ReleaseKeptPixels() const {
    DisplayObject::ReleaseKeptPixels();
    LetGoOfCopy();
}

bool Bitmap::HoldsKeptPixels() const { return !resampled.image.isNull() || DisplayObject::HoldsKeptPixels(); }

qsizetype Bitmap::KeptPixelBytes() const { return resampled.image.sizeInBytes() + DisplayObject::KeptPixelBytes(); }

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
    const QPointF whole(NearestPixel(device.dx()), NearestPixel(device.dy()));
    const QTransform rest(device.m11(), device.m12(), device.m21(), device.m22(), 0, 0);
    const qint64 sourceKey = image.cacheKey();
    const QRect bounds = rest.mapRect(QRectF(image.rect())).toAlignedRect();
    // Only where it can show is kept, with room to move: a picture far larger than the window
    // (the park zoomed in) keeps no more than the window's pixels.
    const QRect needed = ShownPart(painter, bounds, QPoint(int(whole.x()), int(whole.y())));
    if (needed.isEmpty()) return;
    if (!AdoptKeptCopy(rest, sourceKey, needed)) {
        const auto drawDirectly = [&] {
            // Drawn at the same rounded place as the kept copy will be, so nothing jumps.
            painter.setTransform(rest * QTransform::fromTranslate(whole.x(), whole.y()));
            DrawResampled(painter, image);
            painter.setTransform(device);
        };
        // A copy made for a photo would cover the photo, not what the stage shows: no frame
        // could use it.
        if (DrawnOnce(painter)) return drawDirectly();
        const bool again = lastTransform == rest && lastSourceKey == sourceKey;
        lastTransform = rest;
        lastSourceKey = sourceKey;
        const QRect area = WithRoomToMove(needed, bounds);
        // The old copy goes before a new one is made.
        LetGoOfCopy();
        if (!again || double(area.width()) * area.height() > MAX_KEPT_PIXELS) return drawDirectly();
        bool cleared = false;
        resampled.image = NewPixelImage(area.width(), area.height(), &cleared);
        if (!cleared) resampled.image.fill(Qt::transparent);
        QPainter copy(&resampled.image);
        copy.setRenderHints(painter.renderHints());
        copy.setTransform(rest * QTransform::fromTranslate(-area.left(), -area.top()));
        DrawResampled(copy, image);
        copy.end();
        resampled.spans = std::make_shared<ImageSpans>(resampled.image);
        resampled.offset = area.topLeft();
        resampled.transform = rest;
        resampled.sourceKey = sourceKey;
        resampled.smoothing = smoothing;
        auto& recent = RecentCopies();
        std::rotate(recent.begin(), recent.end() - 1, recent.end());
        recent.front() = resampled;
        // Of the copies no bitmap shows any more, only the newest is kept.
        bool orphanKept = false;
        for (Resampled& kept : recent) {
            if (kept.image.isNull() || !kept.image.isDetached()) continue;
            if (orphanKept) kept = {};
            orphanKept = true;
        }
    }
    painter.setTransform(QTransform::fromTranslate(whole.x() + resampled.offset.x(), whole.y() + resampled.offset.y()));
    if (!BlitImage(painter, resampled.image, resampled.spans.get())) painter.drawImage(QPointF(0, 0), resampled.image);
    painter.setTransform(device);
}

std::array<Bitmap::Resampled, 3>& Bitmap::RecentCopies() {
    static std::array<Resampled, 3> recent;
    return recent;
}

void Bitmap::LetGoOfCopy() const {
    if (resampled.image.isNull()) return;
    const qint64 key = resampled.image.cacheKey();
    resampled = {};
    // Unless another bitmap shows it too, the list of recent copies lets it go as well: a copy
    // left there would stay until newer ones push it out.
    for (Resampled& kept : RecentCopies())
        if (!kept.image.isNull() && kept.image.cacheKey() == key && kept.image.isDetached()) kept = {};
}

bool Bitmap::AdoptKeptCopy(const QTransform& rest, qint64 sourceKey, const QRect& needed) const {
    const auto fits = [&](const Resampled& copy) {
        return !copy.image.isNull() && copy.transform == rest && copy.sourceKey == sourceKey &&
               copy.smoothing == smoothing && QRect(copy.offset, copy.image.size()).contains(needed);
    };
    if (fits(resampled)) return true;
    const auto& recent = RecentCopies();
    const auto found = std::find_if(recent.begin(), recent.end(), fits);
    if (found == recent.end()) return false;
    resampled = *found;
    return true;
}

QImage Bitmap::ShownPixels(const QTransform& device, QPoint* at) const {
    if (!data || data->Image().isNull()) return {};
    if (MovesByWholePixels(device)) {
        *at = QPoint(NearestPixel(device.dx()), NearestPixel(device.dy()));
        return data->Image();
    }
    const QTransform rest(device.m11(), device.m12(), device.m21(), device.m22(), 0, 0);
    const QRect bounds = rest.mapRect(QRectF(data->Image().rect())).toAlignedRect();
    if (!AdoptKeptCopy(rest, data->Image().cacheKey(), bounds)) return {};
    *at = QPoint(NearestPixel(device.dx()), NearestPixel(device.dy())) + resampled.offset;
    return resampled.image;
}

void Bitmap::DrawResampled(QPainter& painter, const QImage& image) const {
    const bool painterSmooths = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    if (painterSmooths != smoothing) painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    if (!smoothing || !BlitTurnedImage(painter, image)) painter.drawImage(QPointF(0, 0), image);
    if (painterSmooths != smoothing) painter.setRenderHint(QPainter::SmoothPixmapTransform, painterSmooths);
}
