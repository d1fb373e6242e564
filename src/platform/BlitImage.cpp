/*
 * Writes an image straight into the memory of a painter's target, row by row. BlitImage first
 * rules out each painter state it does not reproduce, then clips the image to the drawing limit
 * and hands bands of rows to RowBands. Each row is copied when opaque, or goes through BlendRow,
 * which picks the AVX2 or the portable loop at run time. Both loops must round alike, since the
 * AVX2 one leaves its last pixels to the portable one.
 */
#include "platform/BlitImage.h"

#include "platform/DrawLimit.h"
#include "platform/ImageSpans.h"
#include "platform/PixelSimd.h"
#include "platform/RowBands.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#if LUMAVO_AVX2_PATH
#include <immintrin.h>
#endif

namespace {

// d = s + d·(255 − sa)/255 per channel, rounded as the painter rounds.
inline uint32_t BlendPixel(uint32_t s, uint32_t d) {
    // Premultiplied input keeps the additions below from carrying into the next channel: a source
    // channel is at most sa, and the scaled target channel at most 255 − sa.
    const uint32_t keep = 255 - (s >> 24);
    uint32_t result = s;
    for (int shift = 0; shift < 32; shift += 8) {
        // Divides by 255 to the nearest without a division. With sa = 128 and d = 200, t is
        // 200·127 + 128 = 25528, and (25528 + 99) >> 8 gives 100, for an exact 99.6.
        const uint32_t t = ((d >> shift) & 0xFF) * keep + 128;
        result += ((t + (t >> 8)) >> 8) << shift;
    }
    return result;
}

void BlendRowPortable(const uint32_t* source, uint32_t* target, int count) {
    for (int i = 0; i < count; ++i) {
        const uint32_t s = source[i];
        if (s >= 0xFF000000u) target[i] = s;
        else if (s != 0) target[i] = BlendPixel(s, target[i]);
    }
}

#if LUMAVO_AVX2_PATH

LUMAVO_TARGET_AVX2 void BlendRowAvx2(const uint32_t* source, uint32_t* target, int count) {
    const __m256i alpha = _mm256_set1_epi32(int32_t(0xFF000000u));
    // The alpha byte of each pixel repeated into the four 16-bit lanes of its channels.
    const __m256i alphaLow = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1,  //
                                              3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
    const __m256i alphaHigh = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1,  //
                                               11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1);
    // The 16-bit lanes cannot overflow: 255·255 + 128 = 65153, and adding its own high byte, 254,
    // makes 65407.
    const __m256i half = _mm256_set1_epi16(128);
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        // Eight clear pixels leave the target untouched. This counts on premultiplied pixels,
        // where zero alpha means zero colour too.
        if (_mm256_testz_si256(s, alpha)) continue;
        auto* at = reinterpret_cast<__m256i*>(target + i);
        if (_mm256_testc_si256(s, alpha)) {
            _mm256_storeu_si256(at, s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(at);
        // Flipping all bits turns each byte into 255 minus itself; the shuffles below then pick
        // only the alpha bytes.
        const __m256i keep = _mm256_xor_si256(s, _mm256_set1_epi32(-1));
        // Unpacking works within each 128-bit half, so low holds pixels 0, 1, 4, 5 and high 2, 3,
        // 6, 7; the final pack works the same way and restores their order.
        __m256i low = _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_shuffle_epi8(keep, alphaLow));
        __m256i high = _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_shuffle_epi8(keep, alphaHigh));
        low = _mm256_add_epi16(low, half);
        high = _mm256_add_epi16(high, half);
        low = _mm256_srli_epi16(_mm256_add_epi16(low, _mm256_srli_epi16(low, 8)), 8);
        high = _mm256_srli_epi16(_mm256_add_epi16(high, _mm256_srli_epi16(high, 8)), 8);
        _mm256_storeu_si256(at, _mm256_add_epi8(s, _mm256_packus_epi16(low, high)));
    }
    BlendRowPortable(source + i, target + i, count - i);
}

#endif

}  // namespace

void BlendRow(const uint32_t* source, uint32_t* target, int count) {
#if LUMAVO_AVX2_PATH
    if (PixelSimd::UseAvx2()) {
        BlendRowAvx2(source, target, count);
        return;
    }
#endif
    BlendRowPortable(source, target, count);
}

bool MovesByWholePixels(const QTransform& transform) {
    // The tolerance lets through offsets such as 2.9999999999 that arithmetic left just off a
    // whole number; NearestPixel later settles them.
    const auto whole = [](double value) { return std::abs(value - std::round(value)) < 1e-9; };
    return transform.type() <= QTransform::TxTranslate && whole(transform.dx()) && whole(transform.dy());
}

bool BlitImage(QPainter& painter, const QImage& image, const ImageSpans* spans) {
#if LUMAVO_AVX2_PATH
    if (!PixelSimd::UseAvx2() || image.isNull()) return false;
    const bool opaque = image.format() == QImage::Format_RGB32;
    if (!opaque && image.format() != QImage::Format_ARGB32_Premultiplied) return false;
    const QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = painter.device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devType() != QInternal::Image)
        return false;
    auto* target = static_cast<QImage*>(device);
    // A shared target would be copied on writing, away from the buffer the painter paints on.
    if (target->format() != QImage::Format_ARGB32_Premultiplied || !target->isDetached()) return false;
    const std::optional<QRect> limit = DrawLimit(painter);
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || !limit || painter.opacity() != 1.0)
        return false;
    const QTransform& transform = painter.transform();
    if (!MovesByWholePixels(transform)) return false;

    const QPoint origin(NearestPixel(transform.dx()), NearestPixel(transform.dy()));
    const QRect placed = QRect(origin, image.size()).intersected(*limit);
    // Nothing visible counts as drawn, so the caller has no need to fall back on the painter.
    if (placed.isEmpty()) return true;
    // With the origin at x = −3 and the limit starting at 0, placed starts at 0 and fromX is 3.
    const int fromX = placed.left() - origin.x();
    const int fromY = placed.top() - origin.y();
    // Spans of other or since changed pixels would skip or copy the wrong stretches, so whole rows
    // are blended instead.
    if (spans && spans->Key() != image.cacheKey()) spans = nullptr;
    // Fetched once, before the bands start, because bits() may detach the image; each band then
    // writes only its own rows.
    uchar* targetBits = target->bits();
    const qsizetype targetStride = target->bytesPerLine();
    RowBands::Run(placed.height(), RowBands::MinimumRows(placed.width()), [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            const auto* from = reinterpret_cast<const uint32_t*>(image.constScanLine(fromY + y)) + fromX;
            auto* to = reinterpret_cast<uint32_t*>(targetBits + (placed.top() + y) * targetStride) + placed.left();
            if (!spans) {
                if (opaque) std::memcpy(to, from, size_t(placed.width()) * 4);
                else BlendRow(from, to, placed.width());
                continue;
            }
            // Each span clipped to the placed part of the row.
            for (const ImageSpans::Span* span = spans->RowBegin(fromY + y); span != spans->RowEnd(fromY + y);
                 ++span) {
                // With fromX = 3, a span of 5 pixels from column 1 becomes 0 to 3 here, the
                // image's columns 3 to 5.
                const int start = std::max(span->start - fromX, 0);
                const int end = std::min(span->start + span->length - fromX, placed.width());
                if (end <= start) continue;
                if (span->kind == ImageSpans::OPAQUE) std::memcpy(to + start, from + start, size_t(end - start) * 4);
                else BlendRow(from + start, to + start, end - start);
            }
        }
    });
    return true;
#else
    (void)painter;
    (void)image;
    (void)spans;
    return false;
#endif
}
