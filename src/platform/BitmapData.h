#pragma once

#include <QImage>
#include <QRgb>

class DisplayObject;
class Filter;
class QTransform;

// A pixel buffer (premultiplied ARGB). An opaque buffer keeps every alpha at 255, whatever is
// filled, drawn or filtered into it. Sizes below 1, and sizes no buffer can be made for, give an
// empty buffer on which every operation does nothing.
class BitmapData {
public:
    // `fillColor` is unpremultiplied 0xAARRGGBB.
    BitmapData(int width, int height, bool transparent = true, QRgb fillColor = 0xFFFFFFFF);

    int Width() const { return image.width(); }
    int Height() const { return image.height(); }
    bool Transparent() const { return transparent; }
    const QImage& Image() const { return image; }
    QImage& Image() { return image; }

    void Fill(QRgb color);
    // Renders `source` and its visible descendants over the pixels, as the display tree draws
    // them (the source's own visibility, alpha, colour transform, filters and blend included).
    // `matrix` maps the source's own coordinates into the buffer: where the source stands in its
    // parent does not count.
    void Draw(const DisplayObject& source, const QTransform& matrix, bool smoothing);
    void ApplyFilter(const Filter& filter);
    // Releases the pixels; the buffer is empty afterwards.
    void Dispose();

private:
    void KeepOpaque();

    QImage image;
    bool transparent;
};
