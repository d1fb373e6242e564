/*
 * Copies one image into another of the same layout by splitting the rows into bands, each copied
 * with a single memcpy.
 */
#include "platform/CopyInBands.h"

#include "platform/RowBands.h"

#include <QImage>
#include <QtGlobal>

#include <cstring>

void CopyInBands(const QImage& from, QImage& to) {
    // The strides must match as well, because a band is copied as one block, padding bytes at the
    // row ends included.
    if (to.size() != from.size() || to.format() != from.format() || to.bytesPerLine() != from.bytesPerLine())
        qFatal("CopyInBands: cannot copy a %dx%d image of format %d into a %dx%d one of format %d", from.width(),
               from.height(), int(from.format()), to.width(), to.height(), int(to.format()));
    if (from.isNull()) return;
    const uchar* source = from.constBits();
    uchar* target = to.bits();
    const qsizetype stride = from.bytesPerLine();
    RowBands::Run(from.height(), RowBands::MinimumRows(from.width()), [&](int first, int end) {
        std::memcpy(target + first * stride, source + first * stride, size_t(end - first) * size_t(stride));
    });
}
