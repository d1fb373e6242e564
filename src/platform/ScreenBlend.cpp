/*
 * Lightens one image by another, row by row, in whole-number arithmetic. ScreenBlend brings both
 * images to one pixel format, cuts the work to their overlap and turns the opacity into a scale
 * from 0 to 256. RowBands shares out the overlapping rows, and each goes through the AVX2 routine
 * when PixelSimd allows it, else the portable one. Both do the same sums, so the pixels do not
 * depend on the path taken.
 */
#include "platform/ScreenBlend.h"

#include "platform/PixelSimd.h"
#include "platform/RowBands.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>

#if LUMAVO_AVX2_PATH
#include <immintrin.h>
#endif

namespace {
// The painter's own division by 255, so results match its screen mode to the level.
inline int Div255(int x) { return (x + (x >> 8) + 0x80) >> 8; }

// With both channels at 128 and a scale of 256, the product is 16384, Div255 gives 64 and the
// result is 192. No result passes 255, so a channel cannot spill into its neighbour when the four
// are joined.
void ScreenRowPortable(uint32_t* d, const uint32_t* s, int count, int scale) {
    for (int x = 0; x < count; ++x) {
        const uint32_t sp = s[x], dp = d[x];
        auto channel = [&](int shift) {
            const int sc = (int((sp >> shift) & 0xFF) * scale) >> 8;
            const int dc = int((dp >> shift) & 0xFF);
            return unsigned(sc + dc - Div255(sc * dc)) << shift;
        };
        d[x] = channel(24) | channel(16) | channel(8) | channel(0);
    }
}

#if LUMAVO_AVX2_PATH

// The same sums in 16-bit lanes: every intermediate value stays below 65536.
LUMAVO_TARGET_AVX2 inline __m256i ScreenHalf(__m256i s, __m256i d, __m256i scale, __m256i half) {
    // Products reach 255 · 256 = 65280, past the signed 16-bit range, so the shifts must be
    // logical ones.
    const __m256i sc = _mm256_srli_epi16(_mm256_mullo_epi16(s, scale), 8);
    const __m256i product = _mm256_mullo_epi16(sc, d);
    const __m256i divided = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(product, _mm256_srli_epi16(product, 8)), half), 8);
    return _mm256_sub_epi16(_mm256_add_epi16(sc, d), divided);
}

LUMAVO_TARGET_AVX2 void ScreenRowAvx2(uint32_t* d, const uint32_t* s, int count, int scale) {
    const __m256i vscale = _mm256_set1_epi16(int16_t(scale));
    const __m256i half = _mm256_set1_epi16(0x80);
    const __m256i zero = _mm256_setzero_si256();
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
        auto* at = reinterpret_cast<__m256i*>(d + x);
        const __m256i dp = _mm256_loadu_si256(at);
        // Unpacking and packing both work within each 128-bit half, so the pixels come back in
        // order without a permute.
        const __m256i low = ScreenHalf(_mm256_unpacklo_epi8(sp, zero), _mm256_unpacklo_epi8(dp, zero), vscale, half);
        const __m256i high = ScreenHalf(_mm256_unpackhi_epi8(sp, zero), _mm256_unpackhi_epi8(dp, zero), vscale, half);
        _mm256_storeu_si256(at, _mm256_packus_epi16(low, high));
    }
    ScreenRowPortable(d + x, s + x, count - x, scale);
}

#endif
}  // namespace

void ScreenBlend(QImage& destination, const QImage& source, QPoint at, double opacity) {
    if (destination.isNull() || source.isNull() || opacity <= 0) return;
    if (destination.format() != QImage::Format_ARGB32_Premultiplied)
        destination = destination.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // This reference also covers an image screened onto itself: bits() below then detaches the
    // destination, and the rows read here keep their old pixels.
    const QImage src = source.format() == QImage::Format_ARGB32_Premultiplied
                           ? source
                           : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect area = QRect(at, src.size()).intersected(destination.rect());
    if (area.isEmpty()) return;
    // An opacity of 0.5 gives 128; anything above 1 counts as 1.
    const int scale = std::clamp(int(std::lround(opacity * 256)), 0, 256);
#if LUMAVO_AVX2_PATH
    const bool wide = PixelSimd::UseAvx2();
#endif
    // scanLine() would touch the image's shared state on each thread; the bits are taken once.
    uchar* bits = destination.bits();
    const qsizetype stride = destination.bytesPerLine();
    RowBands::Run(area.height(), RowBands::MinimumRows(area.width()), [&](int first, int end) {
        for (int y = area.top() + first; y < area.top() + end; ++y) {
            auto* d = reinterpret_cast<uint32_t*>(bits + y * stride) + area.left();
            // `at` may be negative: with x = −3, column 0 of the destination meets column 3 of the
            // source.
            const auto* s = reinterpret_cast<const uint32_t*>(src.constScanLine(y - at.y())) + (area.left() - at.x());
#if LUMAVO_AVX2_PATH
            if (wide) {
                ScreenRowAvx2(d, s, area.width(), scale);
                continue;
            }
#endif
            ScreenRowPortable(d, s, area.width(), scale);
        }
    });
}
