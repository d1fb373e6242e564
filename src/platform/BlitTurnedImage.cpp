#include "platform/BlitTurnedImage.h"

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
#include <limits>
#include <optional>
#include <utility>

#if LUMAVO_AVX2_PATH
#include <immintrin.h>
#endif

// The sampling below repeats the painter's own arithmetic for this one case, in the same order
// and precision (its raster engine: the bilinear fetch with its rounded sixteenths in the middle
// of a run and truncated 256ths at its ends, and source-over), because that is what makes the
// pixels the same. Which pixels to fill needs no copy of its rasteriser: the image's clear
// border is sampled as clear, so every row of the placed rectangle can be filled.
namespace {

using Fixed = std::int64_t;  // 16.16, as wide as the painter's on 64-bit processors
constexpr Fixed ONE = 1 << 16;
constexpr int HALF_POINT = 1 << 15;
// The painter fetches at most this many pixels of a run at once, each batch starting afresh.
constexpr int BATCH = 2048;

// The painter's inverse mapping: device pixel centres to 16.16 image positions, less half a
// pixel, so that the integer part is the top-left of the four pixels sampled.
struct Sampling {
    double m11, m12, m21, m22, dx, dy;
    int fdx, fdy;
    int width, height;
    const uchar* bits;
    qsizetype stride;  // in pixels

    const uint32_t* Row(int y) const { return reinterpret_cast<const uint32_t*>(bits) + y * stride; }
};

// Two pairs of pixels by 256ths, truncated: the vertical pairs first, then across.
inline uint32_t Interpolate256(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, int fx, int fy) {
    const uint32_t distx = (uint32_t(fx) & 0xFFFF) >> 8, disty = (uint32_t(fy) & 0xFFFF) >> 8;
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t l = (((tl >> shift) & 0xFF) * (256 - disty) + ((bl >> shift) & 0xFF) * disty) >> 8;
        const uint32_t r = (((tr >> shift) & 0xFF) * (256 - disty) + ((br >> shift) & 0xFF) * disty) >> 8;
        result |= ((l * (256 - distx) + r * distx) >> 8) << shift;
    }
    return result;
}

// Four pixels by sixteenths rounded to the nearest.
inline uint32_t Interpolate16(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, int fx, int fy) {
    const uint32_t dx = (((uint32_t(fx) & 0xFFFF) >> 8) + 8) >> 4;
    const uint32_t dy = (((uint32_t(fy) & 0xFFFF) >> 8) + 8) >> 4;
    const uint32_t wtl = (16 - dx) * (16 - dy), wtr = dx * (16 - dy), wbl = (16 - dx) * dy, wbr = dx * dy;
    const uint32_t rb =
        (((tl & 0x00FF00FF) * wtl + (tr & 0x00FF00FF) * wtr + (bl & 0x00FF00FF) * wbl + (br & 0x00FF00FF) * wbr) >> 8) &
        0x00FF00FF;
    const uint32_t ag = (((tl >> 8) & 0x00FF00FF) * wtl + ((tr >> 8) & 0x00FF00FF) * wtr +
                         ((bl >> 8) & 0x00FF00FF) * wbl + ((br >> 8) & 0x00FF00FF) * wbr) &
                        0xFF00FF00;
    return rb | ag;
}

void SampleMiddlePortable(const Sampling& s, uint32_t* out, int count, int fx, int fy) {
    for (int i = 0; i < count; ++i, fx += s.fdx, fy += s.fdy) {
        const int x = fx >> 16;
        const uint32_t* top = s.Row(fy >> 16) + x;
        const uint32_t* bottom = top + s.stride;
        out[i] = Interpolate16(top[0], top[1], bottom[0], bottom[1], fx, fy);
    }
}

#if LUMAVO_AVX2_PATH

// Adds eight pixels' channels times their weights (one per pixel, in its 32-bit lane) to the
// running sums of the low and high halves of the unpacked pixels.
LUMAVO_TARGET_AVX2 inline void Weigh(__m256i pixels, __m256i weight, __m256i spreadLow, __m256i spreadHigh,
                                     __m256i& low, __m256i& high) {
    const __m256i zero = _mm256_setzero_si256();
    low = _mm256_add_epi16(low, _mm256_mullo_epi16(_mm256_unpacklo_epi8(pixels, zero), _mm256_shuffle_epi8(weight, spreadLow)));
    high = _mm256_add_epi16(high, _mm256_mullo_epi16(_mm256_unpackhi_epi8(pixels, zero), _mm256_shuffle_epi8(weight, spreadHigh)));
}

LUMAVO_TARGET_AVX2 inline __m256i Load8(const uint32_t* at) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

// Eight pixels at a time; the same sums as Interpolate16, in 16-bit lanes.
LUMAVO_TARGET_AVX2 void SampleMiddleAvx2(const Sampling& s, uint32_t* out, int count, int fx, int fy) {
    const __m256i index = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i vfx = _mm256_add_epi32(_mm256_set1_epi32(fx), _mm256_mullo_epi32(_mm256_set1_epi32(s.fdx), index));
    __m256i vfy = _mm256_add_epi32(_mm256_set1_epi32(fy), _mm256_mullo_epi32(_mm256_set1_epi32(s.fdy), index));
    const __m256i stepX = _mm256_set1_epi32(s.fdx * 8);
    const __m256i stepY = _mm256_set1_epi32(s.fdy * 8);
    const __m256i stride = _mm256_set1_epi32(int(s.stride));
    const __m256i low16 = _mm256_set1_epi32(0xFFFF);
    const __m256i eight = _mm256_set1_epi32(8);
    const __m256i sixteen = _mm256_set1_epi16(16);
    const __m256i zero = _mm256_setzero_si256();
    // Each pixel's weight repeated into the four 16-bit lanes of its channels.
    const __m256i spreadLow = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5,  //
                                               0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5);
    const __m256i spreadHigh = _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13,  //
                                                8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13);
    const auto* base = reinterpret_cast<const long long*>(s.bits);
    int i = 0;
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i seven = _mm256_set1_epi32(7);
    const __m256i inOrder = _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7);
    for (; i + 8 <= count; i += 8) {
        const __m256i vx = _mm256_srai_epi32(vfx, 16);
        const __m256i vy = _mm256_srai_epi32(vfy, 16);
        // Positions move steadily along the group, so its ends bound it.
        const int x0 = _mm256_extract_epi32(vx, 0), x7 = _mm256_extract_epi32(vx, 7);
        const int y0 = _mm256_extract_epi32(vy, 0), y7 = _mm256_extract_epi32(vy, 7);
        const int minX = std::min(x0, x7), minY = std::min(y0, y7);
        __m256i tl, tr, bl, br;
        if (std::max(x0, x7) - minX <= 7 && std::max(y0, y7) - minY <= 1 && minX + 16 <= s.width) {
            // Nearly level: the four neighbours come from 16-pixel windows of three rows.
            const uint32_t* top = s.Row(minY) + minX;
            const __m256i left = _mm256_sub_epi32(vx, _mm256_set1_epi32(minX));
            const __m256i right = _mm256_add_epi32(left, one);
            const __m256i rightInHigh = _mm256_cmpgt_epi32(right, seven);
            const __m256i lower = _mm256_cmpgt_epi32(vy, _mm256_set1_epi32(minY));
            const __m256i r0 = Load8(top), r0High = Load8(top + 8);
            const __m256i r1 = Load8(top + s.stride), r1High = Load8(top + s.stride + 8);
            const __m256i r2 = y0 == y7 ? r1 : Load8(top + 2 * s.stride);
            const __m256i r2High = y0 == y7 ? r1High : Load8(top + 2 * s.stride + 8);
            const __m256i left0 = _mm256_permutevar8x32_epi32(r0, left);
            const __m256i left1 = _mm256_permutevar8x32_epi32(r1, left);
            const __m256i left2 = _mm256_permutevar8x32_epi32(r2, left);
            const __m256i right0 = _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(r0, right),
                                                      _mm256_permutevar8x32_epi32(r0High, right), rightInHigh);
            const __m256i right1 = _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(r1, right),
                                                      _mm256_permutevar8x32_epi32(r1High, right), rightInHigh);
            const __m256i right2 = _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(r2, right),
                                                      _mm256_permutevar8x32_epi32(r2High, right), rightInHigh);
            tl = _mm256_blendv_epi8(left0, left1, lower);
            tr = _mm256_blendv_epi8(right0, right1, lower);
            bl = _mm256_blendv_epi8(left1, left2, lower);
            br = _mm256_blendv_epi8(right1, right2, lower);
        } else {
            const __m256i offset = _mm256_add_epi32(_mm256_mullo_epi32(vy, stride), vx);
            const __m128i offsetLow = _mm256_castsi256_si128(offset);
            const __m128i offsetHigh = _mm256_extracti128_si256(offset, 1);
            // Pairs of neighbours: top-left with top-right, bottom-left with bottom-right.
            const __m256i topLow = _mm256_i32gather_epi64(base, offsetLow, 4);
            const __m256i topHigh = _mm256_i32gather_epi64(base, offsetHigh, 4);
            const auto* below = reinterpret_cast<const long long*>(s.bits + s.stride * 4);
            const __m256i bottomLow = _mm256_i32gather_epi64(below, offsetLow, 4);
            const __m256i bottomHigh = _mm256_i32gather_epi64(below, offsetHigh, 4);
            // Lanes 0..7 in pixel order: the left ones of each pair, then the right ones.
            tl = _mm256_permutevar8x32_epi32(
                _mm256_unpacklo_epi64(_mm256_shuffle_epi32(topLow, 0x88), _mm256_shuffle_epi32(topHigh, 0x88)), inOrder);
            tr = _mm256_permutevar8x32_epi32(
                _mm256_unpacklo_epi64(_mm256_shuffle_epi32(topLow, 0xDD), _mm256_shuffle_epi32(topHigh, 0xDD)), inOrder);
            bl = _mm256_permutevar8x32_epi32(
                _mm256_unpacklo_epi64(_mm256_shuffle_epi32(bottomLow, 0x88), _mm256_shuffle_epi32(bottomHigh, 0x88)),
                inOrder);
            br = _mm256_permutevar8x32_epi32(
                _mm256_unpacklo_epi64(_mm256_shuffle_epi32(bottomLow, 0xDD), _mm256_shuffle_epi32(bottomHigh, 0xDD)),
                inOrder);
        }
        const __m256i dx = _mm256_srli_epi32(_mm256_add_epi32(_mm256_srli_epi32(_mm256_and_si256(vfx, low16), 8), eight), 4);
        const __m256i dy = _mm256_srli_epi32(_mm256_add_epi32(_mm256_srli_epi32(_mm256_and_si256(vfy, low16), 8), eight), 4);
        const __m256i idx = _mm256_sub_epi32(sixteen, dx);
        const __m256i idy = _mm256_sub_epi32(sixteen, dy);
        // Weights per pixel in 32-bit lanes (at most 256).
        const __m256i wtl = _mm256_mullo_epi32(idx, idy), wtr = _mm256_mullo_epi32(dx, idy);
        const __m256i wbl = _mm256_mullo_epi32(idx, dy), wbr = _mm256_mullo_epi32(dx, dy);
        __m256i low = zero, high = zero;
        Weigh(tl, wtl, spreadLow, spreadHigh, low, high);
        Weigh(tr, wtr, spreadLow, spreadHigh, low, high);
        Weigh(bl, wbl, spreadLow, spreadHigh, low, high);
        Weigh(br, wbr, spreadLow, spreadHigh, low, high);
        const __m256i result = _mm256_packus_epi16(_mm256_srli_epi16(low, 8), _mm256_srli_epi16(high, 8));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), result);
        vfx = _mm256_add_epi32(vfx, stepX);
        vfy = _mm256_add_epi32(vfy, stepY);
    }
    SampleMiddlePortable(s, out + i, count - i, fx + i * s.fdx, fy + i * s.fdy);
}

#endif

// The steps k = 0, 1, … `count` − 1 for which start + k·step lies in [low, high].
std::pair<int, int> StepsWithin(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high, int count) {
    const auto floorDiv = [](std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
    const auto ceilDiv = [&](std::int64_t a, std::int64_t b) { return -floorDiv(-a, b); };
    if (step == 0) return start >= low && start <= high ? std::pair{0, count} : std::pair{0, 0};
    std::int64_t first = step > 0 ? ceilDiv(low - start, step) : ceilDiv(high - start, step);
    std::int64_t last = step > 0 ? floorDiv(high - start, step) : floorDiv(low - start, step);
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, count - 1);
    return last < first ? std::pair{0, 0} : std::pair{int(first), int(last + 1)};
}

// Samples one batch of a run where it can reach the image's inner pixels, those inside the
// transparent border; returns the first and the end of the steps sampled, into out[first…].
// The painter steps along the batch from where it starts, so positions are worked out the same
// way. It takes sixteenths in whole groups of eight from the first step inside the image, and
// 256ths for the steps left over at the end: where the batch ends inside the image, at the edge
// of the target, those show; elsewhere the border keeps its other ways of sampling, next to the
// image's edges, over transparent pixels only.
std::pair<int, int> SampleBatch(const Sampling& s, uint32_t* out, int x, int y, int length, int border,
                                const ImageSpans* spans) {
    const double cx = x + 0.5;
    const double cy = y + 0.5;
    const int fx = int((s.m21 * cy + s.m11 * cx + s.dx) * ONE) - HALF_POINT;
    const int fy = int((s.m22 * cy + s.m12 * cx + s.dy) * ONE) - HALF_POINT;
    // Left or top neighbours from border − 1 on, right or bottom ones up to the far border.
    const auto [xFirst, xEnd] = StepsWithin(fx, s.fdx, std::int64_t(border - 1) * ONE,
                                            std::int64_t(s.width - border - 1) * ONE + ONE - 1, length);
    const auto [yFirst, yEnd] = StepsWithin(fy, s.fdy, std::int64_t(border - 1) * ONE,
                                            std::int64_t(s.height - border - 1) * ONE + ONE - 1, length);
    int first = std::max(xFirst, yFirst), end = std::min(xEnd, yEnd);
    if (end <= first) return {0, 0};
    if (spans) {
        // Only where the image rows the batch crosses have anything to show: from the first
        // pixel of their first span that is not clear to the last of their last.
        const int rowA = (fy + first * s.fdy) >> 16, rowB = (fy + (end - 1) * s.fdy) >> 16;
        int left = s.width, right = -1;
        for (int row = std::min(rowA, rowB); row <= std::max(rowA, rowB) + 1; ++row) {
            const ImageSpans::Span* begin = spans->RowBegin(row);
            const ImageSpans::Span* rowEnd = spans->RowEnd(row);
            if (begin == rowEnd) continue;
            left = std::min(left, begin->start);
            right = std::max(right, (rowEnd - 1)->start + (rowEnd - 1)->length - 1);
        }
        if (right < left) return {0, 0};
        const auto [contentFirst, contentEnd] =
            StepsWithin(fx, s.fdx, std::int64_t(left - 1) * ONE, std::int64_t(right) * ONE + ONE - 1, length);
        first = std::max(first, contentFirst);
        end = std::min(end, contentEnd);
        if (end <= first) return {0, 0};
    }
    // Where the painter's groups of eight end: counted from the first step inside the image to
    // where the batch ends or its samples would leave the image.
    const int inside = std::max(StepsWithin(fx, s.fdx, 0, std::int64_t(s.width - 1) * ONE - 1, length).first,
                                StepsWithin(fy, s.fdy, 0, std::int64_t(s.height - 1) * ONE - 1, length).first);
    const std::int64_t insideX = fx + std::int64_t(inside) * s.fdx, insideY = fy + std::int64_t(inside) * s.fdy;
    std::int64_t bounded = length - inside;
    if (s.fdx > 0) bounded = std::min(bounded, (std::int64_t(s.width - 1) * ONE - insideX) / s.fdx);
    else if (s.fdx < 0) bounded = std::min(bounded, -insideX / s.fdx);
    if (s.fdy > 0) bounded = std::min(bounded, (std::int64_t(s.height - 1) * ONE - insideY) / s.fdy);
    else if (s.fdy < 0) bounded = std::min(bounded, -insideY / s.fdy);
    const int groupsEnd = inside + int(std::max<std::int64_t>(bounded, 0)) / 8 * 8;
    const int grouped = std::max(std::min(end, groupsEnd) - first, 0);
    const int startX = fx + first * s.fdx, startY = fy + first * s.fdy;
#if LUMAVO_AVX2_PATH
    if (PixelSimd::UseAvx2()) SampleMiddleAvx2(s, out + first, grouped, startX, startY);
    else SampleMiddlePortable(s, out + first, grouped, startX, startY);
#else
    SampleMiddlePortable(s, out + first, grouped, startX, startY);
#endif
    for (int k = first + grouped; k < end; ++k) {
        const int kx = fx + k * s.fdx, ky = fy + k * s.fdy;
        const uint32_t* top = s.Row(ky >> 16) + (kx >> 16);
        const uint32_t* bottom = top + s.stride;
        out[k] = Interpolate256(top[0], top[1], bottom[0], bottom[1], kx, ky);
    }
    return {first, end};
}

// Whether the outer `border` rows and columns of the image are all transparent.
// Whether the `border` outermost pixels all round are clear. The spans, when given, settle most
// rows without reading them: a row whose non-clear stretches keep off the border.
bool HasClearBorder(const QImage& image, int border, const ImageSpans* spans) {
    const int w = image.width(), h = image.height();
    if (w <= 2 * border || h <= 2 * border) return false;
    const auto clear = [](const uint32_t* from, const uint32_t* to) {
        return std::none_of(from, to, [](uint32_t p) { return p != 0; });
    };
    for (int y = 0; y < h; ++y) {
        const bool edgeRow = y < border || y >= h - border;
        if (spans) {
            const ImageSpans::Span* begin = spans->RowBegin(y);
            const ImageSpans::Span* end = spans->RowEnd(y);
            if (begin == end) continue;
            if (!edgeRow && begin->start >= border && (end - 1)->start + (end - 1)->length <= w - border) continue;
        }
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        if (edgeRow ? !clear(row, row + w) : !clear(row, row + border) || !clear(row + w - border, row + w))
            return false;
    }
    return true;
}

// The painter's own test for a turned transform without shear.
bool TurnsWithoutShear(const QTransform& m) {
    if (m.type() != QTransform::TxRotate) return false;
    const double xScale1 = m.m11() * m.m11() + m.m21() * m.m21();
    const double yScale1 = m.m12() * m.m12() + m.m22() * m.m22();
    const double xScale2 = m.m11() * m.m11() + m.m12() * m.m12();
    const double yScale2 = m.m21() * m.m21() + m.m22() * m.m22();
    if (std::abs(xScale1 - yScale1) > std::abs(xScale2 - yScale2)) return qFuzzyCompare(xScale1, yScale1);
    return qFuzzyCompare(xScale2, yScale2);
}

}  // namespace

bool BlitTurnedImage(QPainter& painter, const QImage& image, const ImageSpans* spans) {
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied || image.devicePixelRatio() != 1)
        return false;
    const QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = painter.device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devType() != QInternal::Image)
        return false;
    auto* target = static_cast<QImage*>(device);
    if (target->format() != QImage::Format_ARGB32_Premultiplied || !target->isDetached()) return false;
    const std::optional<QRect> limit = DrawLimit(painter);
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || !limit ||
        painter.opacity() != 1.0 || !painter.testRenderHint(QPainter::SmoothPixmapTransform) ||
        !painter.testRenderHint(QPainter::Antialiasing))
        return false;

    const QTransform& m = painter.transform();
    if (!TurnsWithoutShear(m)) return false;
    const QRectF rect(0, 0, image.width(), image.height());
    const QRectF placed = m.mapRect(rect);
    const QRect clip = target->rect();
    // Runs that the painter fetches in more than one batch would sample their middles its other
    // ways; the painter's own limits on size come next.
    if (std::min(placed.width(), double(clip.width())) > BATCH || rect.width() > 0x7fff || rect.height() > 0x7fff ||
        placed.left() < -0x7fff || placed.top() < -0x7fff || placed.right() > 0x7fff || placed.bottom() > 0x7fff ||
        placed.width() > 0x7fff || placed.height() > 0x7fff || m.m11() >= 512 || m.m22() >= 512)
        return false;
    if (!placed.intersects(QRectF(*limit))) return true;
    // Within a clipping rectangle only what it leaves whole: the painter's runs at its edges
    // are its own.
    if (*limit != clip && !QRectF(*limit).contains(placed.adjusted(-1, -1, 1, 1))) return false;

    const QTransform inverse = (QTransform::fromTranslate(1.0 / 65536, 1.0 / 65536) * m).inverted();
    Sampling s{inverse.m11(), inverse.m12(), inverse.m21(), inverse.m22(), inverse.dx(), inverse.dy(),
               int(inverse.m11() * ONE), int(inverse.m12() * ONE), image.width(), image.height(), image.constBits(),
               image.bytesPerLine() / 4};
    const double f1 = s.m11 * s.m11 + s.m21 * s.m21;
    const double f2 = s.m12 * s.m12 + s.m22 * s.m22;
    if (!(f1 < 1e4 && f2 < 1e4 && f1 > 1.0 / 65536 && f2 > 1.0 / 65536 && std::abs(s.dx) < 1e4 &&
          std::abs(s.dy) < 1e4))
        return false;
    // Nearly unturned transforms and great enlargements take the painter's other fetches.
    if (s.fdy == 0 || std::abs(s.m11) < 1.0 / 8 || std::abs(s.m22) < 1.0 / 8) return false;
    // Every run's positions must fit the painter's 32-bit fixed point.
    for (const QPointF corner : {placed.topLeft(), placed.topRight(), placed.bottomLeft(), placed.bottomRight()}) {
        const double fx = (s.m21 * (corner.y() + 0.5) + s.m11 * (corner.x() + 0.5) + s.dx) * ONE;
        const double fy = (s.m22 * (corner.y() + 0.5) + s.m12 * (corner.x() + 0.5) + s.dy) * ONE;
        const double reach = (std::abs(s.fdx) + std::abs(s.fdy)) * (placed.width() + 2.0);
        if (std::abs(fx) + reach > std::numeric_limits<int>::max() || std::abs(fy) + reach > std::numeric_limits<int>::max())
            return false;
    }
    // The painter samples the first and last few pixels of each of its runs its own other ways,
    // up to eight steps in from the image's edges, and its runs start where its batches of spans
    // split rows; a transparent border that deep keeps all of that from showing.
    const double step = std::max({std::abs(s.m11), std::abs(s.m12), std::abs(s.m21), std::abs(s.m22)});
    const int border = 2 + int(std::ceil(8 * step - 1e-9));
    if (spans && spans->Key() != image.cacheKey()) spans = nullptr;
    if (!HasClearBorder(image, border, spans)) return false;

    const QRect rows = placed.toAlignedRect() & clip;
    uchar* bits = target->bits();
    const qsizetype stride = target->bytesPerLine();
    RowBands::Run(rows.height(), RowBands::MinimumRows(rows.width()), [&](int firstRow, int endRow) {
        uint32_t sampled[BATCH];
        for (int y = rows.top() + firstRow; y < rows.top() + endRow; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(bits + y * stride);
            for (int x = rows.left(); x <= rows.right(); x += BATCH) {
                const int length = std::min(BATCH, rows.right() + 1 - x);
                const auto [first, end] = SampleBatch(s, sampled, x, y, length, border, spans);
                BlendRow(sampled + first, row + x + first, end - first);
            }
        }
    });
    return true;
}
