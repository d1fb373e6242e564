#pragma once

#include <QPoint>

class QImage;

// Screens `source` onto `destination` with its top-left corner at `at`: every premultiplied
// channel, alpha included, becomes s + d − s·d/255, so the result is never darker than either.
// `opacity` scales the source first. Both images are premultiplied ARGB.
void ScreenBlend(QImage& destination, const QImage& source, QPoint at = {}, double opacity = 1);
