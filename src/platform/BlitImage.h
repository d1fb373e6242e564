#pragma once

#include <cmath>
#include <cstdint>

class ImageSpans;
class QImage;
class QPainter;
class QTransform;

// The pixel a coordinate rounds to, halves upward: moving the target by whole pixels moves the
// result by as much, so a part of the stage drawn on its own matches the whole drawing.
inline int NearestPixel(double value) { return int(std::floor(value + 0.5)); }

// Whether a transform only moves by whole pixels, so that an image drawn through it is copied
// pixel for pixel.
bool MovesByWholePixels(const QTransform& transform);

// Blends a premultiplied ARGB (or opaque RGB32) image source-over onto the image a painter
// paints on, with the image's top-left corner at the painter's origin, writing the pixels
// directly, in bands of rows on the processor's cores, with the painter's own rounding. It does
// so only when nothing else about the painter matters: a raster image target of the same
// format, source-over, no clip, full opacity and a transform that moves by whole pixels.
// Returns false, having drawn nothing, otherwise and on processors without AVX2: the painter's
// own drawing is then the way.
// With `spans` made from this very image, transparent stretches are skipped unread and opaque
// ones copied.
bool BlitImage(QPainter& painter, const QImage& image, const ImageSpans* spans = nullptr);

// Blends a row of premultiplied ARGB pixels source-over onto another, rounded as the painter
// rounds its own source-over: d = s + d·(255 − sa)/255 per channel.
void BlendRow(const uint32_t* source, uint32_t* target, int count);
