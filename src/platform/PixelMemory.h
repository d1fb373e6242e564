#pragma once

#include <QImage>

#include <cstddef>

// Premultiplied ARGB images for pixel buffers and layers. Large ones get memory of their own,
// mapped fresh and backed by huge pages where the system offers them: a photo-sized buffer then
// costs two or three page faults on first touch instead of a thousand, which otherwise take
// longer than drawing into it. Such memory comes cleared to transparent black, and `cleared`
// (when given) says so, so that the caller can skip filling it.
QImage NewPixelImage(int width, int height, bool* cleared = nullptr);

// Makes the allocator give every block of this size or more back to the system as soon as it is
// freed. By default glibc raises that bar to the largest block freed so far, so that after a few
// large pictures come and go, later ones are carved from heaps that never shrink (the threads'
// heaps most of all): tens of megabytes held for nothing. Call once, before any threads start.
void ReturnLargeBlocksOnFree();
inline constexpr std::size_t LARGE_BLOCK_BYTES = 256 * 1024;

// A picture kept to be drawn again (a raster of art, a resampled copy, a kept group) larger than
// this costs more memory than it saves time; such things are drawn afresh instead.
inline constexpr double MAX_KEPT_PIXELS = 4096.0 * 4096.0;
