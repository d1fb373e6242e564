#include "platform/ImageSpans.h"

#include "platform/RowBands.h"

#include <QImage>

#include <algorithm>
#include <mutex>

namespace {
// Shorter stretches are blended with their neighbours: the blend skips and copies them cheaply
// enough, and fewer spans cost less to walk.
constexpr int MIN_STRETCH = 32;

ImageSpans::Kind KindOf(uint32_t pixel) {
    if (pixel == 0) return ImageSpans::CLEAR;
    return pixel >= 0xFF000000u ? ImageSpans::OPAQUE : ImageSpans::MIXED;
}

// Appends the spans of one row that are not transparent: stretches of one kind first, then the
// short ones folded into mixed neighbours.
void AddRow(const uint32_t* pixels, int width, bool opaqueFormat, std::vector<ImageSpans::Span>& row,
            std::vector<ImageSpans::Span>& out) {
    row.clear();
    if (opaqueFormat) {
        row.push_back({0, width, width < MIN_STRETCH ? ImageSpans::MIXED : ImageSpans::OPAQUE});
    } else {
        for (int x = 0; x < width;) {
            const ImageSpans::Kind kind = KindOf(pixels[x]);
            int end = x + 1;
            switch (kind) {
            case ImageSpans::CLEAR:
                while (end < width && pixels[end] == 0) ++end;
                break;
            case ImageSpans::OPAQUE:
                while (end < width && pixels[end] >= 0xFF000000u) ++end;
                break;
            case ImageSpans::MIXED:
                while (end < width && pixels[end] != 0 && pixels[end] < 0xFF000000u) ++end;
                break;
            }
            const ImageSpans::Kind folded = end - x < MIN_STRETCH ? ImageSpans::MIXED : kind;
            if (!row.empty() && row.back().kind == folded) row.back().length += end - x;
            else row.push_back({x, end - x, folded});
            x = end;
        }
    }
    for (const ImageSpans::Span& span : row)
        if (span.kind != ImageSpans::CLEAR) out.push_back(span);
}
}  // namespace

ImageSpans::ImageSpans(const QImage& image) : key(image.cacheKey()) {
    const bool opaqueFormat = image.format() == QImage::Format_RGB32;
    const int width = image.width();
    const int height = image.height();
    const uchar* bits = image.constBits();
    const qsizetype stride = image.bytesPerLine();
    // Each band of rows finds its spans apart; they are joined in row order afterwards, so the
    // result is the same however the rows were shared out.
    struct Band {
        int first = 0;
        std::vector<Span> spans;
        std::vector<std::uint32_t> rowEnds;
    };
    std::vector<Band> bands;
    std::mutex bandsMutex;
    RowBands::Run(height, RowBands::MinimumRows(width), [&](int first, int end) {
        Band band{first, {}, {}};
        band.rowEnds.reserve(size_t(end - first));
        std::vector<Span> row;
        for (int y = first; y < end; ++y) {
            AddRow(reinterpret_cast<const uint32_t*>(bits + y * stride), width, opaqueFormat, row, band.spans);
            band.rowEnds.push_back(std::uint32_t(band.spans.size()));
        }
        const std::lock_guard lock(bandsMutex);
        bands.push_back(std::move(band));
    });
    std::sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.first < b.first; });
    size_t total = 0;
    for (const Band& band : bands) total += band.spans.size();
    spans.reserve(total);
    rowStart.reserve(size_t(height) + 1);
    rowStart.push_back(0);
    for (const Band& band : bands) {
        const auto base = std::uint32_t(spans.size());
        spans.insert(spans.end(), band.spans.begin(), band.spans.end());
        for (const std::uint32_t rowEnd : band.rowEnds) rowStart.push_back(base + rowEnd);
    }
}
