#include "platform/Art.h"

#include "platform/BlitImage.h"
#include "platform/BlitTurnedImage.h"
#include "platform/ImageSpans.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

namespace {
std::map<QString, std::unique_ptr<QSvgRenderer>>& Renderers() {
    static std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    return renderers;
}

// Cached images larger than this are drawn straight from the vectors instead.
constexpr double MAX_CACHE_PIXELS = 4096.0 * 4096.0;
// How far a turned part may move when its transform loses the slight shear of an unevenly
// scaled parent, so that it can take the direct path.
constexpr double MAX_UNSHEAR_SHIFT = 0.25;

// The rotation with an even scale nearest to `m`, keeping the image's centre in place; `m`
// itself when that moves a corner of the image by more than MAX_UNSHEAR_SHIFT.
QTransform WithoutShear(const QTransform& m, QSizeF size) {
    const double p = (m.m11() + m.m22()) / 2;
    const double q = (m.m12() - m.m21()) / 2;
    const QPointF centre(size.width() / 2, size.height() / 2);
    const QTransform even(p, q, -q, p, 0, 0);
    const QPointF shift = m.map(centre) - even.map(centre);
    const QTransform unsheared(p, q, -q, p, shift.x(), shift.y());
    for (const QPointF corner : {QPointF(0, 0), QPointF(size.width(), 0), QPointF(0, size.height()),
                                 QPointF(size.width(), size.height())}) {
        const QPointF moved = unsheared.map(corner) - m.map(corner);
        if (std::hypot(moved.x(), moved.y()) > MAX_UNSHEAR_SHIFT) return m;
    }
    return unsheared;
}
}  // namespace

QSvgRenderer* Art::Renderer(const QString& file) {
    auto& renderers = Renderers();
    auto it = renderers.find(file);
    if (it != renderers.end()) return it->second.get();
    auto renderer = std::make_unique<QSvgRenderer>(QStringLiteral(":/art/%1.svg").arg(file));
    if (!renderer->isValid()) {
        std::fprintf(stderr, "lumavo: art file %s.svg is missing or invalid\n", qPrintable(file));
        renderer.reset();
    }
    return renderers.emplace(file, std::move(renderer)).first->second.get();
}

QRectF Art::ElementBounds(const QString& file, const QString& elementId) {
    QSvgRenderer* renderer = Renderer(file);
    if (!renderer) return {};
    if (elementId.isEmpty()) return renderer->viewBoxF();
    if (!renderer->elementExists(elementId)) return {};
    return renderer->transformForElement(elementId).mapRect(renderer->boundsOnElement(elementId));
}

bool Art::HasElement(const QString& file, const QString& elementId) {
    QSvgRenderer* renderer = Renderer(file);
    return renderer && renderer->elementExists(elementId);
}

ArtShape::ArtShape(QString file, QString elementId)
    : file(std::move(file)), elementId(std::move(elementId)), bounds(Art::ElementBounds(this->file, this->elementId)) {
    if (bounds.isNull() && !this->elementId.isEmpty())
        std::fprintf(stderr, "lumavo: art element %s not found in %s.svg\n", qPrintable(this->elementId),
                     qPrintable(this->file));
}

ArtShape::~ArtShape() = default;

void ArtShape::DrawContent(QPainter& painter) const {
    QSvgRenderer* renderer = Art::Renderer(file);
    if (!renderer || bounds.isEmpty()) return;
    const QTransform& m = painter.worldTransform();
    const double sx = std::hypot(m.m11(), m.m12());
    const double sy = std::hypot(m.m21(), m.m22());
    if (sx <= 0 || sy <= 0) return;
    const double pixels = bounds.width() * sx * bounds.height() * sy;
    if (pixels > MAX_CACHE_PIXELS) {
        if (elementId.isEmpty()) renderer->render(&painter, bounds);
        else renderer->render(&painter, elementId, bounds);
        return;
    }
    if (cache.isNull() || std::abs(sx - cachedScaleX) > 1e-3 * sx || std::abs(sy - cachedScaleY) > 1e-3 * sy) {
        const int w = std::max(1, int(std::ceil(bounds.width() * sx)));
        const int h = std::max(1, int(std::ceil(bounds.height() * sy)));
        QImage raster(w, h, QImage::Format_ARGB32_Premultiplied);
        raster.fill(Qt::transparent);
        QPainter p(&raster);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF target(0, 0, bounds.width() * sx, bounds.height() * sy);
        if (elementId.isEmpty()) renderer->render(&p, target);
        else renderer->render(&p, elementId, target);
        p.end();
        // Kept inside a transparent border, so that turned parts can be drawn directly.
        cache = QImage(w + 2 * TURNED_BLIT_BORDER, h + 2 * TURNED_BLIT_BORDER, QImage::Format_ARGB32_Premultiplied);
        cache.fill(Qt::transparent);
        for (int y = 0; y < h; ++y)
            std::memcpy(cache.scanLine(y + TURNED_BLIT_BORDER) + TURNED_BLIT_BORDER * 4, raster.constScanLine(y),
                        size_t(w) * 4);
        cacheSpans = std::make_unique<ImageSpans>(cache);
        cachedScaleX = sx;
        cachedScaleY = sy;
    }
    painter.save();
    if (m.m12() == 0 && m.m21() == 0 && m.m11() > 0 && m.m22() > 0) {
        // Unturned: the cache is already at the displayed scale, so it is copied at the nearest
        // whole pixel instead of being resampled every frame.
        const QPointF at = m.map(bounds.topLeft());
        painter.setTransform(QTransform::fromTranslate(std::round(at.x()) - TURNED_BLIT_BORDER,
                                                       std::round(at.y()) - TURNED_BLIT_BORDER));
        if (!BlitImage(painter, cache, cacheSpans.get())) painter.drawImage(QPointF(0, 0), cache);
    } else {
        painter.translate(bounds.topLeft());
        painter.scale(1.0 / sx, 1.0 / sy);
        painter.translate(-TURNED_BLIT_BORDER, -TURNED_BLIT_BORDER);
        const QTransform exact = painter.transform();
        painter.setTransform(WithoutShear(exact, cache.size()));
        if (!BlitTurnedImage(painter, cache, cacheSpans.get())) {
            painter.setTransform(exact);
            painter.drawImage(QPointF(0, 0), cache);
        }
    }
    painter.restore();
}
