#pragma once

#include <QtGlobal>

#include <cstdint>
#include <vector>

class QImage;

// Where a premultiplied image is transparent, opaque or in between, row by row: drawn with it,
// opaque stretches are copied, the rest blended, and transparent stretches skipped unread — the
// window of a viewfinder frame costs nothing. Worth making for images drawn again and again.
class ImageSpans {
public:
    enum Kind : std::uint8_t { CLEAR, OPAQUE, MIXED };
    struct Span {
        int start, length;
        Kind kind;
    };

    explicit ImageSpans(const QImage& image);

    // The image the spans were made from, as QImage::cacheKey() names it.
    qint64 Key() const { return key; }
    // The spans of a row that are not transparent, left to right.
    const Span* RowBegin(int y) const { return spans.data() + rowStart[size_t(y)]; }
    const Span* RowEnd(int y) const { return spans.data() + rowStart[size_t(y) + 1]; }

private:
    qint64 key = 0;
    std::vector<Span> spans;
    std::vector<std::uint32_t> rowStart;
};
