#pragma once

#include <QImage>

// Premultiplied ARGB images for pixel buffers and layers. Large ones get memory of their own,
// mapped fresh and backed by huge pages where the system offers them: a photo-sized buffer then
// costs two or three page faults on first touch instead of a thousand, which otherwise take
// longer than drawing into it. Such memory comes cleared to transparent black, and `cleared`
// (when given) says so, so that the caller can skip filling it.
QImage NewPixelImage(int width, int height, bool* cleared = nullptr);

// A picture kept to be drawn again (a raster of art, a resampled copy, a kept group) larger than
// this costs more memory than it saves time; such things are drawn afresh instead.
inline constexpr double MAX_KEPT_PIXELS = 4096.0 * 4096.0;
