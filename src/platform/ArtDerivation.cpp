#include "platform/ArtDerivation.h"

#include "platform/Art.h"
#include "platform/BoxBlur.h"
#include "platform/RowBands.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace {
using ArtDerivation::Recipe;

// Three box passes give a soft, round-looking blur; each takes a third of the spread.
constexpr int BLUR_PASSES = 3;
// Sweeps are sampled at least every this many degrees, so no single vane shows through.
constexpr double SWEEP_STEP_DEGREES = 1.5;

QImage Blank(const Recipe& recipe) {
    QImage image(ArtDerivation::Size(recipe), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The element drawn at its resolution into the picture's area.
QImage Sharp(const Recipe& recipe, QSvgRenderer& renderer) {
    QImage image = Blank(recipe);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(recipe.pixelsPerUnit, recipe.pixelsPerUnit);
    painter.translate(-ArtDerivation::Area(recipe).topLeft());
    renderer.render(&painter, recipe.elementId, Art::ElementBounds(recipe.file, recipe.elementId));
    return image;
}

QImage MakeBlurred(const Recipe& recipe, QSvgRenderer& renderer) {
    QImage image = Sharp(recipe, renderer);
    const double pass = recipe.amount * recipe.pixelsPerUnit / std::sqrt(double(BLUR_PASSES));
    for (int i = 0; i < BLUR_PASSES; ++i) BoxBlur(image, pass, pass);
    return image;
}

QImage MakeSwept(const Recipe& recipe, QSvgRenderer& renderer) {
    const double degrees = recipe.amount;
    const int samples = std::max(1, int(std::ceil(degrees / SWEEP_STEP_DEGREES)));
    const QImage sharp = Sharp(recipe, renderer);
    if (samples == 1) return sharp;
    const QImage blank = Blank(recipe);
    const size_t values = size_t(blank.width()) * blank.height() * 4;
    std::vector<float> sum(values, 0.0f);
    std::mutex summing;
    const QPointF centre(blank.width() / 2.0, blank.height() / 2.0);
    // The turns share out over the cores, each band adding into sums of its own. The sums are
    // whole numbers far below 2^24, which floats hold exactly, so the order of adding is free.
    RowBands::Run(samples, 1, [&](int first, int end) {
        std::vector<float> part(values, 0.0f);
        for (int s = first; s < end; ++s) {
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
                float* out = &part[size_t(y) * turn.width() * 4];
                for (int x = 0; x < turn.width(); ++x) {
                    out[4 * x + 0] += qAlpha(line[x]);
                    out[4 * x + 1] += qRed(line[x]);
                    out[4 * x + 2] += qGreen(line[x]);
                    out[4 * x + 3] += qBlue(line[x]);
                }
            }
        }
        const std::lock_guard lock(summing);
        for (size_t i = 0; i < values; ++i) sum[i] += part[i];
    });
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
    return image;
}
}  // namespace

QRectF ArtDerivation::Area(const Recipe& recipe) {
    const QRectF bounds = Art::ElementBounds(recipe.file, recipe.elementId);
    if (bounds.isEmpty()) return {};
    if (recipe.kind == Kind::Blurred) {
        // The blur spreads past the edges; the margin keeps the halo instead of cutting it.
        const double margin = recipe.amount;
        return bounds.adjusted(-margin, -margin, margin, margin);
    }
    // Any turn about the origin stays inside the circle through the farthest corner.
    double reach = 0;
    for (const QPointF& corner : {bounds.topLeft(), bounds.topRight(), bounds.bottomLeft(), bounds.bottomRight()})
        reach = std::max(reach, std::hypot(corner.x(), corner.y()));
    return {-reach, -reach, 2 * reach, 2 * reach};
}

QSize ArtDerivation::Size(const Recipe& recipe) {
    const QRectF area = Area(recipe);
    return {std::max(1, int(std::ceil(area.width() * recipe.pixelsPerUnit))),
            std::max(1, int(std::ceil(area.height() * recipe.pixelsPerUnit)))};
}

QImage ArtDerivation::Make(const Recipe& recipe, QSvgRenderer& renderer) {
    return recipe.kind == Kind::Swept ? MakeSwept(recipe, renderer) : MakeBlurred(recipe, renderer);
}
