#pragma once

#include "platform/DisplayObject.h"

#include <QImage>
#include <QString>

#include <memory>
#include <optional>

class ImageSpans;
class QSvgRenderer;

// Vector art from the SVG files compiled into the resource (":/art/<file>.svg").
namespace Art {
// The renderer of a file, loaded once; nullptr (with one message on stderr) when it fails.
// For the main thread only: a renderer keeps drawing state of its own between calls.
QSvgRenderer* Renderer(const QString& file);
// A renderer of the file for one other thread to keep; nullptr when the file fails to load.
std::unique_ptr<QSvgRenderer> LoadRenderer(const QString& file);
// How many renderers of a file given back are kept for the next threads. Loading one again
// costs milliseconds (the scene's over ten), so no more threads than these and the main thread
// should rasterise at once.
inline constexpr int SPARE_RENDERERS = 4;
// A renderer of the file for the thread that holds this: on the main thread its own, on others
// one taken from those given back or loaded; null when the file fails to load.
class LentRenderer {
public:
    explicit LentRenderer(QString file);
    ~LentRenderer();
    LentRenderer(const LentRenderer&) = delete;
    LentRenderer& operator=(const LentRenderer&) = delete;
    QSvgRenderer* Get() const { return renderer ? renderer.get() : own; }

private:
    QString file;
    std::unique_ptr<QSvgRenderer> renderer;
    QSvgRenderer* own = nullptr;
};
// The bounds of an element in document units, its parents' transforms included.
QRectF ElementBounds(const QString& file, const QString& elementId);
bool HasElement(const QString& file, const QString& elementId);
}  // namespace Art

// One SVG element (or a whole file) drawn in document units: local (0,0) is the document's
// origin, so elements keep the places they have in the file. The element is rasterised once
// per displayed scale and composited as a bitmap.
class ArtShape : public DisplayObject {
public:
    explicit ArtShape(QString file, QString elementId = {});
    ~ArtShape() override;
    QRectF ContentBounds() const override { return bounds; }
    const QString& ElementId() const { return elementId; }
    void ReleaseKeptPixels() const override;
    bool HoldsKeptPixels() const override;
    qsizetype KeptPixelBytes() const override;
    std::function<void()> PreparePixels(const QTransform& device, const std::optional<QRect>& view) const override;

protected:
    void DrawContent(QPainter& painter) const override;

private:
    // How the art is rasterised for one drawing.
    struct Placement {
        double sx = 0, sy = 0;
        bool unturned = false;
        bool vectors = false;  // too large to keep: drawn from the vectors
        QRect whole, needed;   // the raster at that scale, and the part of it that can show
        QPoint origin;         // where the raster's pixel (0, 0) goes, unturned
    };
    // Nothing when nothing shows.
    std::optional<Placement> Place(const QTransform& device, const std::optional<QRect>& view) const;
    // Whether the scale differs from the last drawing's, or from a raster made ahead of any drawing.
    bool Scaling(const Placement& place) const;
    bool Holds(const Placement& place) const;
    // Whether the raster held, at a scale near `place`'s, can be drawn scaled while the scale changes.
    bool StandsIn(const Placement& place) const;
    // Draws the raster, made at that scale, through the painter's transform.
    void DrawRasterScaled(QPainter& painter, double rasterScaleX, double rasterScaleY) const;
    void SettleLater() const;
    QRectF Target(const Placement& place) const;
    // Touches nothing but this shape's raster, so shapes can be rasterised on threads at once.
    void MakeRaster(QSvgRenderer& renderer, const Placement& place) const;

    QString file;
    QString elementId;
    QRectF bounds;
    mutable QImage cache;
    mutable std::unique_ptr<ImageSpans> cacheSpans;
    mutable double cachedScaleX = 0, cachedScaleY = 0;
    mutable QRect cachedArea;  // the part of the whole raster at that scale the cache holds
    mutable double drawnScaleX = 0, drawnScaleY = 0;  // of the last drawing, raster or not
    mutable bool standingIn = false;                  // the raster drawn scaled until the scale holds
};
