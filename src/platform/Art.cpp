#include "platform/Art.h"

#include "platform/BlitImage.h"
#include "platform/BlitTurnedImage.h"
#include "platform/Clock.h"
#include "platform/DrawLimit.h"
#include "platform/ImageSpans.h"
#include "platform/PixelMemory.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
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
// How far a raster may be scaled to stand in for one at the scale shown while that changes.
constexpr double MAX_STAND_IN_RATIO = 1.5;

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

namespace {
// Renderers lent to other threads and given back, a few kept for each file.
std::mutex spareMutex;
std::map<QString, std::vector<std::unique_ptr<QSvgRenderer>>>& SpareRenderers() {
    static std::map<QString, std::vector<std::unique_ptr<QSvgRenderer>>> spare;
    return spare;
}
}  // namespace

Art::LentRenderer::LentRenderer(QString file) : file(std::move(file)) {
    // The main thread draws nothing while it rasterises ahead of drawing.
    if (const QCoreApplication* app = QCoreApplication::instance(); app && QThread::currentThread() == app->thread()) {
        own = Renderer(this->file);
        return;
    }
    {
        const std::lock_guard lock(spareMutex);
        auto& spare = SpareRenderers()[this->file];
        if (!spare.empty()) {
            renderer = std::move(spare.back());
            spare.pop_back();
            return;
        }
    }
    renderer = LoadRenderer(this->file);
}

Art::LentRenderer::~LentRenderer() {
    if (!renderer) return;
    const std::lock_guard lock(spareMutex);
    auto& spare = SpareRenderers()[file];
    if (spare.size() < size_t(SPARE_RENDERERS)) spare.push_back(std::move(renderer));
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
    standingIn = false;
}

bool ArtShape::HoldsKeptPixels() const { return !cache.isNull() || DisplayObject::HoldsKeptPixels(); }

qsizetype ArtShape::KeptPixelBytes() const { return cache.sizeInBytes() + DisplayObject::KeptPixelBytes(); }

std::function<void()> ArtShape::PreparePixels(const QTransform& device, const std::optional<QRect>& view) const {
    if (bounds.isEmpty() || !Art::Renderer(file)) return {};
    const std::optional<Placement> place = Place(device, view);
    if (!place || place->vectors || Holds(*place)) return {};
    if ((standingIn || Scaling(*place)) && StandsIn(*place)) return {};
    return [this, placement = *place] {
        const Art::LentRenderer renderer(file);
        if (renderer.Get()) MakeRaster(*renderer.Get(), placement);
    };
}

std::optional<ArtShape::Placement> ArtShape::Place(const QTransform& m, const std::optional<QRect>& view) const {
    Placement p;
    p.sx = std::hypot(m.m11(), m.m12());
    p.sy = std::hypot(m.m21(), m.m22());
    if (p.sx <= 0 || p.sy <= 0) return std::nullopt;
    if (bounds.width() * p.sx > MAX_RASTER_SIDE || bounds.height() * p.sy > MAX_RASTER_SIDE) {
        p.vectors = true;
        return p;
    }
    p.unturned = m.m12() == 0 && m.m21() == 0 && m.m11() > 0 && m.m22() > 0;
    const int w = std::max(1, int(std::ceil(bounds.width() * p.sx)));
    const int h = std::max(1, int(std::ceil(bounds.height() * p.sy)));
    p.whole = QRect(0, 0, w, h);
    // Where the raster's pixels go on the target, unturned: at the nearest whole pixel.
    const QPointF at = m.map(bounds.topLeft());
    p.origin = QPoint(NearestPixel(at.x()), NearestPixel(at.y()));
    // Unturned art is rasterised only where it can show, with room to move: the park zoomed in
    // keeps no more pixels than the window shows. Turned art is always rasterised whole.
    p.needed = p.unturned ? ShownPart(view, p.whole, p.origin) : p.whole;
    if (p.needed.isEmpty()) return std::nullopt;
    p.vectors = double(p.needed.width()) * p.needed.height() > MAX_KEPT_PIXELS;
    return p;
}

bool ArtShape::Scaling(const Placement& p) const {
    const bool drawn = drawnScaleX > 0;
    const double fromX = drawn ? drawnScaleX : cachedScaleX;
    const double fromY = drawn ? drawnScaleY : cachedScaleY;
    return fromX > 0 && (std::abs(p.sx - fromX) > 1e-3 * p.sx || std::abs(p.sy - fromY) > 1e-3 * p.sy);
}

bool ArtShape::StandsIn(const Placement& p) const {
    if (cache.isNull()) return false;
    // Only a whole raster, and not so far from the scale that it would look coarse or grainy.
    const QRect whole(0, 0, std::max(1, int(std::ceil(bounds.width() * cachedScaleX))),
                      std::max(1, int(std::ceil(bounds.height() * cachedScaleY))));
    const double ratioX = p.sx / cachedScaleX, ratioY = p.sy / cachedScaleY;
    return cachedArea == whole && ratioX >= 1 / MAX_STAND_IN_RATIO && ratioX <= MAX_STAND_IN_RATIO &&
           ratioY >= 1 / MAX_STAND_IN_RATIO && ratioY <= MAX_STAND_IN_RATIO;
}

void ArtShape::SettleLater() const {
    Clock& clock = Clock::Current();
    clock.KillDelayedCallsTo(this, SETTLE_KEY);
    clock.DelayedCall(SETTLE_SECONDS, this, SETTLE_KEY, [this] {
        standingIn = false;
        Invalidate();
    });
}

void ArtShape::DrawRasterScaled(QPainter& painter, double rasterScaleX, double rasterScaleY) const {
    painter.save();
    painter.translate(bounds.topLeft());
    painter.scale(1.0 / rasterScaleX, 1.0 / rasterScaleY);
    painter.translate(cachedArea.left() - TURNED_BLIT_BORDER, cachedArea.top() - TURNED_BLIT_BORDER);
    const QTransform exact = painter.transform();
    painter.setTransform(WithoutShear(exact, cache.size()));
    if (!BlitTurnedImage(painter, cache, cacheSpans.get())) {
        painter.setTransform(exact);
        painter.drawImage(QPointF(0, 0), cache);
    }
    painter.restore();
}

bool ArtShape::Holds(const Placement& p) const {
    const bool rescaled = std::abs(p.sx - cachedScaleX) > 1e-3 * p.sx || std::abs(p.sy - cachedScaleY) > 1e-3 * p.sy;
    return !cache.isNull() && !rescaled && cachedArea.contains(p.needed);
}

QRectF ArtShape::Target(const Placement& p) const { return {0, 0, bounds.width() * p.sx, bounds.height() * p.sy}; }

void ArtShape::MakeRaster(QSvgRenderer& renderer, const Placement& place) const {
    const QRect area = place.unturned ? WithRoomToMove(place.needed, place.whole) : place.whole;
    // Kept inside a transparent border, so that turned parts can be drawn directly: drawn
    // straight into it, and what reaches into the border wiped. The old pixels go before the
    // new ones are made.
    cache = QImage();
    cacheSpans.reset();
    bool cleared = false;
    cache = NewPixelImage(area.width() + 2 * TURNED_BLIT_BORDER, area.height() + 2 * TURNED_BLIT_BORDER, &cleared);
    if (!cleared) cache.fill(Qt::transparent);
    QPainter p(&cache);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(QPoint(TURNED_BLIT_BORDER, TURNED_BLIT_BORDER) - area.topLeft());
    if (elementId.isEmpty()) renderer.render(&p, Target(place));
    else renderer.render(&p, elementId, Target(place));
    p.end();
    ClearBorder(cache, TURNED_BLIT_BORDER);
    cacheSpans = std::make_unique<ImageSpans>(cache);
    cachedScaleX = place.sx;
    cachedScaleY = place.sy;
    cachedArea = area;
}

void ArtShape::DrawContent(QPainter& painter) const {
    QSvgRenderer* renderer = Art::Renderer(file);
    if (!renderer || bounds.isEmpty()) return;
    const std::optional<Placement> place = Place(painter.worldTransform(), ViewLimit(painter));
    if (!place) return;
    if (place->vectors) {
        if (elementId.isEmpty()) renderer->render(&painter, bounds);
        else renderer->render(&painter, elementId, bounds);
        return;
    }
    const bool scaling = Scaling(*place);
    drawnScaleX = place->sx;
    drawnScaleY = place->sy;
    const bool unturned = place->unturned;
    const QPoint origin = place->origin;
    const double sx = place->sx, sy = place->sy;
    // A scale that changes from drawing to drawing (a screen's opening) would make a raster for
    // one frame each time: the raster held is drawn scaled, or else the vectors where the raster
    // would go, and the raster is made by a drawing once the scale has held.
    if ((standingIn || scaling) && !Holds(*place) && StandsIn(*place)) {
        // Until the scale has held, so that every drawing of the same moment looks the same.
        if (scaling) SettleLater();
        standingIn = true;
        DrawRasterScaled(painter, cachedScaleX, cachedScaleY);
        return;
    }
    standingIn = false;
    if (scaling && unturned && !Holds(*place)) {
        cache = QImage();
        cacheSpans.reset();
        cachedScaleX = cachedScaleY = 0;
        cachedArea = QRect();
        SettleLater();
        painter.save();
        painter.setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
        if (elementId.isEmpty()) renderer->render(&painter, Target(*place));
        else renderer->render(&painter, elementId, Target(*place));
        painter.restore();
        return;
    }
    if (!Holds(*place)) MakeRaster(*renderer, *place);
    painter.save();
    if (unturned) {
        // The cache is already at the displayed scale, so it is copied at the nearest whole
        // pixel instead of being resampled every frame.
        painter.setTransform(QTransform::fromTranslate(origin.x() + cachedArea.left() - TURNED_BLIT_BORDER,
                                                       origin.y() + cachedArea.top() - TURNED_BLIT_BORDER));
        if (!BlitImage(painter, cache, cacheSpans.get())) painter.drawImage(QPointF(0, 0), cache);
    } else {
        DrawRasterScaled(painter, sx, sy);
    }
    painter.restore();
}
