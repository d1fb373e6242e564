#pragma once

class ImageSpans;
class QImage;
class QPainter;

// Draws a premultiplied ARGB image source-over, smoothed, through the painter's turned
// transform (a rotation with an even scale), giving the pixels of the painter's own
// drawImage(QPointF(0, 0), image) — in a few wide bands of rows on the processor's cores, not
// with the painter's hand-over of every few hundred spans to its thread pool. The painter works out the positions along a run of pixels
// by steps from where the run starts and snaps them to sixteenths of a pixel; the runs here start
// where the painter's start unless it splits a row between two of its batches, and there a
// sample may tip into the next sixteenth: a difference of 1/65536 pixel in position.
//
// It draws only when nothing else about the painter matters: a raster image target of the same
// format, smoothing and antialiasing on, source-over, no clip, full opacity, a transform of that
// kind, rows no longer than the painter fetches at once, and an image with a fully transparent
// border of TURNED_BLIT_BORDER pixels (more when it is scaled down), as deep as the painter
// samples its own other ways in from the edges. Returns false, having drawn nothing, otherwise.
// With `spans` made from this very image, its transparent stretches are not sampled at all.
bool BlitTurnedImage(QPainter& painter, const QImage& image, const ImageSpans* spans = nullptr);

// The transparent border that turned drawing at full or larger scale needs.
inline constexpr int TURNED_BLIT_BORDER = 10;
