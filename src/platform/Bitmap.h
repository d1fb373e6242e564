#pragma once

#include "platform/DisplayObject.h"

#include <QImage>
#include <QTransform>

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
};
