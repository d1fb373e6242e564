#include "platform/ImageSpans.h"

#include <QImage>

namespace {
// Shorter stretches are blended with their neighbours: the blend skips and copies them cheaply
// enough, and fewer spans cost less to walk.
constexpr int MIN_STRETCH = 32;

ImageSpans::Kind KindOf(uint32_t pixel) {
    if (pixel == 0) return ImageSpans::CLEAR;
    return pixel >= 0xFF000000u ? ImageSpans::OPAQUE : ImageSpans::MIXED;
}
}  // namespace

ImageSpans::ImageSpans(const QImage& image) : key(image.cacheKey()) {
    const bool opaqueFormat = image.format() == QImage::Format_RGB32;
    rowStart.reserve(size_t(image.height()) + 1);
    std::vector<Span> row;
    for (int y = 0; y < image.height(); ++y) {
        rowStart.push_back(uint32_t(spans.size()));
        const auto* pixels = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        row.clear();
        // Stretches of one kind first, then the short ones folded into mixed neighbours.
        for (int x = 0; x < image.width();) {
            const Kind kind = opaqueFormat ? OPAQUE : KindOf(pixels[x]);
            int end = x + 1;
            while (end < image.width() && (opaqueFormat ? OPAQUE : KindOf(pixels[end])) == kind) ++end;
            const Kind folded = end - x < MIN_STRETCH ? MIXED : kind;
            if (!row.empty() && row.back().kind == folded) row.back().length += end - x;
            else row.push_back({x, end - x, folded});
            x = end;
        }
        for (const Span& span : row)
            if (span.kind != CLEAR) spans.push_back(span);
    }
    rowStart.push_back(uint32_t(spans.size()));
}
