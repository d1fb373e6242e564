#pragma once

#include <QImage>
#include <QSize>

#include <memory>

class Bitmap;
class DisplayObject;

// Valid premultiplied pixels: one in `opaqueShare` translucent, the rest opaque. Hard edges
// everywhere, so any difference in where or how a pixel is taken shows.
QImage RandomImage(int width, int height, unsigned seed, int opaqueShare = 3);

// The largest difference of any channel of any pixel of two images of one size.
int WorstDifference(const QImage& a, const QImage& b);

// A bitmap showing `image`, smoothed.
std::unique_ptr<Bitmap> BitmapOf(const QImage& image);

// The tree drawn over blue with the renderer's usual hints.
QImage RenderOnBlue(const DisplayObject& root, QSize size);
