#pragma once

#include "platform/DisplayObject.h"

#include <QImage>
#include <QTransform>

#include <array>
#include <memory>

class BitmapData;
class ImageSpans;

// Shows a pixel buffer with its top-left corner at the origin, smoothed when scaled or turned
// unless smoothing is switched off. After changing the pixels of a shown buffer, Invalidate().
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr);

    const std::shared_ptr<BitmapData>& GetBitmapData() const { return data; }
    void SetBitmapData(std::shared_ptr<BitmapData> value);
    bool Smoothing() const { return smoothing; }
    void SetSmoothing(bool value);

    QRectF ContentBounds() const override;

    // The pixels that drawing through `device` would copy unchanged, with where their top-left
    // corner goes: the buffer itself when `device` moves by whole pixels, or the resampled copy
    // kept for it. A null image when drawing would have to resample.
    QImage ShownPixels(const QTransform& device, QPoint* at) const;

    void ReleaseKeptPixels() const override;
    bool HoldsKeptPixels() const override;
    qsizetype KeptPixelBytes() const override;

protected:
    void DrawContent(QPainter& painter) const override;

private:
    void DrawResampled(QPainter& painter, const QImage& image) const;

    std::shared_ptr<BitmapData> data;
    bool smoothing = true;

    // The pixels as resampled for a scale or rotation (the transform short of whole-pixel
    // moves), kept while neither changes; built when a transform comes a second time running,
    // so that animated bitmaps do not rebuild it every frame.
    struct Resampled {
        QImage image;
        std::shared_ptr<const ImageSpans> spans;
        QPoint offset;
        QTransform transform;
        qint64 sourceKey = 0;
        bool smoothing = false;
    };
    mutable Resampled resampled;
    mutable QTransform lastTransform;
    mutable qint64 lastSourceKey = 0;

    // Whether `resampled` holds a copy of the current pixels for this transform that covers
    // `needed`, taking one that another bitmap made when there is.
    bool AdoptKeptCopy(const QTransform& rest, qint64 sourceKey, const QRect& needed) const;
    // Drops the kept copy, which is then freed unless another bitmap shows it too.
    void LetGoOfCopy() const;
    // The latest few copies made by any bitmap, for the next one that shows the same pixels the
    // same way: a texture stretched over each new photo is resampled once, not for every photo.
    static std::array<Resampled, 3>& RecentCopies();
};
