#include "views/scene/DerivedArt.h"

#include "platform/Art.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/BoxBlur.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <map>
#include <tuple>
#include <cmath>
#include <vector>

namespace {
// Three box passes give a soft, round-looking blur; each takes a third of the spread.
constexpr int BLUR_PASSES = 3;
// Sweeps are sampled at least every this many degrees, so no single vane shows through.
constexpr double SWEEP_STEP_DEGREES = 1.5;

struct Raster {
    QImage image;
    QRectF documentArea;
};

// The element drawn at `pixelsPerUnit` into `area` (document units), rotated about the origin.
void DrawElement(QPainter& painter, QSvgRenderer& renderer, const QString& elementId, const QRectF& bounds,
                 const QRectF& area, double pixelsPerUnit, double degrees) {
    painter.save();
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    painter.translate(-area.topLeft());
    painter.rotate(degrees);
    renderer.render(&painter, elementId, bounds);
    painter.restore();
}

struct Derived {
    std::shared_ptr<BitmapData> data;
    QRectF documentArea;
};

// Every screen built in one process shares the pictures: they depend only on the art.
std::map<std::tuple<QString, QString, double, double, bool>, Derived>& Cache() {
    static std::map<std::tuple<QString, QString, double, double, bool>, Derived> cache;
    return cache;
}

Derived Keep(Raster raster) {
    auto data = std::make_shared<BitmapData>(1, 1);
    data->Image() = std::move(raster.image);
    return {std::move(data), raster.documentArea};
}

std::unique_ptr<Bitmap> Show(const Derived& derived, double pixelsPerUnit) {
    auto bitmap = std::make_unique<Bitmap>(derived.data);
    bitmap->SetPosition(derived.documentArea.x(), derived.documentArea.y());
    bitmap->SetScale(1.0 / pixelsPerUnit);
    return bitmap;
}

QImage Blank(const QRectF& area, double pixelsPerUnit) {
    QImage image(std::max(1, int(std::ceil(area.width() * pixelsPerUnit))),
                 std::max(1, int(std::ceil(area.height() * pixelsPerUnit))), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}
}  // namespace

std::unique_ptr<Bitmap> DerivedArt::Blurred(const QString& file, const QString& elementId, double pixelsPerUnit,
                                            double blurUnits) {
    const auto key = std::make_tuple(file, elementId, pixelsPerUnit, blurUnits, false);
    if (auto it = Cache().find(key); it != Cache().end()) return Show(it->second, pixelsPerUnit);
    QSvgRenderer* renderer = Art::Renderer(file);
    const QRectF bounds = Art::ElementBounds(file, elementId);
    if (!renderer || bounds.isEmpty()) return std::make_unique<Bitmap>();
    // The blur spreads past the edges; the margin keeps the halo instead of cutting it.
    const double margin = blurUnits;
    const QRectF area = bounds.adjusted(-margin, -margin, margin, margin);
    QImage image = Blank(area, pixelsPerUnit);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawElement(painter, *renderer, elementId, bounds, area, pixelsPerUnit, 0);
    }
    const double pass = blurUnits * pixelsPerUnit / std::sqrt(double(BLUR_PASSES));
    for (int i = 0; i < BLUR_PASSES; ++i) BoxBlur(image, pass, pass);
    return Show(Cache()[key] = Keep({std::move(image), area}), pixelsPerUnit);
}

std::unique_ptr<Bitmap> DerivedArt::Swept(const QString& file, const QString& elementId, double pixelsPerUnit,
                                          double degrees) {
    const auto key = std::make_tuple(file, elementId, pixelsPerUnit, degrees, true);
    if (auto it = Cache().find(key); it != Cache().end()) return Show(it->second, pixelsPerUnit);
    QSvgRenderer* renderer = Art::Renderer(file);
    const QRectF bounds = Art::ElementBounds(file, elementId);
    if (!renderer || bounds.isEmpty()) return std::make_unique<Bitmap>();
    // Any turn about the origin stays inside the circle through the farthest corner.
    double reach = 0;
    for (const QPointF& corner : {bounds.topLeft(), bounds.topRight(), bounds.bottomLeft(), bounds.bottomRight()})
        reach = std::max(reach, std::hypot(corner.x(), corner.y()));
    const QRectF area(-reach, -reach, 2 * reach, 2 * reach);
    const int samples = std::max(1, int(std::ceil(degrees / SWEEP_STEP_DEGREES)));
    const QImage blank = Blank(area, pixelsPerUnit);
    QImage sharp = blank;
    {
        QPainter painter(&sharp);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawElement(painter, *renderer, elementId, bounds, area, pixelsPerUnit, 0);
    }
    if (samples == 1) return Show(Cache()[key] = Keep({std::move(sharp), area}), pixelsPerUnit);
    std::vector<float> sum(size_t(blank.width()) * blank.height() * 4, 0.0f);
    const QPointF centre(blank.width() / 2.0, blank.height() / 2.0);
    for (int s = 0; s < samples; ++s) {
        // Turning the sharp picture about its centre, which is the document origin.
        QImage turn = blank;
        {
            QPainter painter(&turn);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.translate(centre);
            painter.rotate(degrees * s / (samples - 1) - degrees / 2);
            painter.translate(-centre);
            painter.drawImage(QPointF(0, 0), sharp);
        }
        for (int y = 0; y < turn.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(turn.constScanLine(y));
            float* out = &sum[size_t(y) * turn.width() * 4];
            for (int x = 0; x < turn.width(); ++x) {
                out[4 * x + 0] += qAlpha(line[x]);
                out[4 * x + 1] += qRed(line[x]);
                out[4 * x + 2] += qGreen(line[x]);
                out[4 * x + 3] += qBlue(line[x]);
            }
        }
    }
    QImage image = blank;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const float* in = &sum[size_t(y) * image.width() * 4];
        for (int x = 0; x < image.width(); ++x) {
            auto channel = [&](int i) { return std::clamp(int(std::lround(in[4 * x + i] / samples)), 0, 255); };
            const int a = channel(0);
            // Averaged premultiplied values stay premultiplied; rounding must not lift colour above alpha.
            line[x] = qRgba(std::min(channel(1), a), std::min(channel(2), a), std::min(channel(3), a), a);
        }
    }
    return Show(Cache()[key] = Keep({std::move(image), area}), pixelsPerUnit);
}
