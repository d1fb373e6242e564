/*
 * Makes repeatable test images, wraps them as bitmaps, renders display trees and measures how far
 * two results differ.
 */
#include "support/PixelFixtures.h"

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <random>

QImage RandomImage(int width, int height, unsigned seed, int opaqueShare) {
    std::mt19937 random(seed);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // With a share of 3, about two pixels in three get alpha 255 and the rest draw theirs
            // from 0 to 255.
            const int alpha = random() % unsigned(opaqueShare) != 0 ? 255 : int(random() % 256);
            // No channel may exceed alpha in premultiplied format: at alpha 100 the draw is from 0
            // to 100, and at 0 it can only be 0.
            const auto channel = [&] { return int(random() % unsigned(alpha + 1)); };
            row[x] = qRgba(channel(), channel(), channel(), alpha);
        }
    }
    return image;
}

// Takes its bounds from the first image and reads four bytes per pixel, so both need the same size
// and a 32-bit format. Alpha counts like the colours.
int WorstDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(int((pa[x] >> shift) & 0xFF) - int((pb[x] >> shift) & 0xFF)));
    }
    return worst;
}

std::unique_ptr<Bitmap> BitmapOf(const QImage& image) {
    auto data = std::make_shared<BitmapData>(image.width(), image.height(), true, 0);
    data->Image() = image;
    return std::make_unique<Bitmap>(data);
}

QImage RenderOnBlue(const DisplayObject& root, QSize size) {
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    target.fill(qRgb(0, 0, 255));
    QPainter painter(&target);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    root.Render(painter, QTransform(), 1.0);
    return target;
}
