#include "platform/Art.h"

#include "platform/BlitImage.h"
#include "platform/BlitTurnedImage.h"
#include "platform/Clock.h"
#include "platform/DrawLimit.h"
#include "platform/ImageSpans.h"
#include "platform/PixelMemory.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace {
std::map<QString, std::unique_ptr<QSvgRenderer>>& Renderers() {
    static std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    return renderers;
}

// How long a scale must hold before the art is rasterised at it.
constexpr double SETTLE_SECONDS = 0.1;
const std::string SETTLE_KEY = "settle";
// Art wider or taller than this at its scale is drawn straight from the vectors.
constexpr double MAX_RASTER_SIDE = 32767;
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

void ClearBorder(QImage& image, int border) {
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (y < border || y >= image.height() - border) {
            std::fill_n(row, width, 0u);
            continue;
        }
        std::fill_n(row, border, 0u);
        std::fill_n(row + width - border, border, 0u);
    }
}
}  // namespace

QSvgRenderer* Art::Renderer(const QString& file) {
    auto& renderers = Renderers();
    auto it = renderers.find(file);
    if (it != renderers.end()) return it->second.get();
    auto renderer = LoadRenderer(file);
    if (!renderer) std::fprintf(stderr, "lumavo: art file %s.svg is missing or invalid\n", qPrintable(file));
    return renderers.emplace(file, std::move(renderer)).first->second.get();
}

std::unique_ptr<QSvgRenderer> Art::LoadRenderer(const QString& file) {
    auto renderer = std::make_unique<QSvgRenderer>(QStringLiteral(":/art/%1.svg").arg(file));
    if (!renderer->isValid()) return nullptr;
    return renderer;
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

void ArtShape::ReleaseKeptPixels() const {
    DisplayObject::ReleaseKeptPixels();
    cache = QImage();
    cacheSpans.reset();
    cachedScaleX = cachedScaleY = 0;
    cachedArea = QRect();
    drawnScaleX = drawnScaleY = 0;
}

bool ArtShape::HoldsKeptPixels() const { return !cache.isNull() || DisplayObject::HoldsKeptPixels(); }

void ArtShape::DrawContent(QPainter& painter) const {
    QSvgRenderer* renderer = Art::Renderer(file);
    if (!renderer || bounds.isEmpty()) return;
    const QTransform& m = painter.worldTransform();
    const double sx = std::hypot(m.m11(), m.m12());
    const double sy = std::hypot(m.m21(), m.m22());
    if (sx <= 0 || sy <= 0) return;
    const auto drawVectors = [&] {
        if (elementId.isEmpty()) renderer->render(&painter, bounds);
        else renderer->render(&painter, elementId, bounds);
    };
    if (bounds.width() * sx > MAX_RASTER_SIDE || bounds.height() * sy > MAX_RASTER_SIDE) return drawVectors();
    const bool unturned = m.m12() == 0 && m.m21() == 0 && m.m11() > 0 && m.m22() > 0;
    const int w = std::max(1, int(std::ceil(bounds.width() * sx)));
    const int h = std::max(1, int(std::ceil(bounds.height() * sy)));
    const QRect whole(0, 0, w, h);
    // Where the raster's pixels go on the target, unturned: at the nearest whole pixel.
    const QPointF at = m.map(bounds.topLeft());
    const QPoint origin(NearestPixel(at.x()), NearestPixel(at.y()));
    // Unturned art is rasterised only where it can show, with room to move: the park zoomed in
    // keeps no more pixels than the window shows. Turned art is always rasterised whole.
    const QRect needed = unturned ? ShownPart(painter, whole, origin) : whole;
    if (needed.isEmpty()) return;
    if (double(needed.width()) * needed.height() > MAX_KEPT_PIXELS) return drawVectors();
    const bool rescaled = std::abs(sx - cachedScaleX) > 1e-3 * sx || std::abs(sy - cachedScaleY) > 1e-3 * sy;
    const bool scaling = drawnScaleX > 0 && (std::abs(sx - drawnScaleX) > 1e-3 * sx || std::abs(sy - drawnScaleY) > 1e-3 * sy);
    drawnScaleX = sx;
    drawnScaleY = sy;
    const QRectF target(0, 0, bounds.width() * sx, bounds.height() * sy);
    if (scaling && unturned) {
        // A scale that changes from drawing to drawing (a screen's opening) would make a raster
        // for one frame each time: the vectors are drawn where the raster would go instead, and
        // the raster is made by a drawing once the scale has held.
        cache = QImage();
        cacheSpans.reset();
        cachedScaleX = cachedScaleY = 0;
        cachedArea = QRect();
        Clock& clock = Clock::Current();
        clock.KillDelayedCallsTo(this, SETTLE_KEY);
        clock.DelayedCall(SETTLE_SECONDS, this, SETTLE_KEY, [this] { Invalidate(); });
        painter.save();
        painter.setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
        if (elementId.isEmpty()) renderer->render(&painter, target);
        else renderer->render(&painter, elementId, target);
        painter.restore();
        return;
    }
    if (cache.isNull() || rescaled || !cachedArea.contains(needed)) {
        const QRect area = unturned ? WithRoomToMove(needed, whole) : whole;
        // Kept inside a transparent border, so that turned parts can be drawn directly: drawn
        // straight into it, and what reaches into the border wiped. The old pixels go before
        // the new ones are made.
        cache = QImage();
        cacheSpans.reset();
        bool cleared = false;
        cache = NewPixelImage(area.width() + 2 * TURNED_BLIT_BORDER, area.height() + 2 * TURNED_BLIT_BORDER, &cleared);
        if (!cleared) cache.fill(Qt::transparent);
        QPainter p(&cache);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(QPoint(TURNED_BLIT_BORDER, TURNED_BLIT_BORDER) - area.topLeft());
        if (elementId.isEmpty()) renderer->render(&p, target);
        else renderer->render(&p, elementId, target);
        p.end();
        ClearBorder(cache, TURNED_BLIT_BORDER);
        cacheSpans = std::make_unique<ImageSpans>(cache);
        cachedScaleX = sx;
        cachedScaleY = sy;
        cachedArea = area;
    }
    painter.save();
    if (unturned) {
        // The cache is already at the displayed scale, so it is copied at the nearest whole
        // pixel instead of being resampled every frame.
        painter.setTransform(QTransform::fromTranslate(origin.x() + cachedArea.left() - TURNED_BLIT_BORDER,
                                                       origin.y() + cachedArea.top() - TURNED_BLIT_BORDER));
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
