#include "platform/BoxBlur.h"

#include "platform/PixelSimd.h"
#include "platform/RowBands.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#if LUMAVO_AVX2_PATH
#include <immintrin.h>
#endif

namespace {

// Wider boxes only make the image vanish; the cap keeps the fixed-point weights meaningful.
constexpr double MAX_AMOUNT = 1 << 20;
// The AVX2 loops keep sums of at most this many pixels in 16 bits.
constexpr int MAX_PIXELS_IN_16_BITS = 257;

// A box of width w: k whole pixels on each side of the centre, the pair just beyond them weighted
// by the fraction left over, everything divided by w. In fixed point a channel becomes
// (inner * a + edges * b + 2^(shift-1)) >> shift, with a <= 32767 so that 16-bit sums can be
// multiplied by it.
struct Box {
    bool active = false;
    int k = 0;
    int32_t a = 0;
    int32_t b = 0;
    int shift = 0;
};

Box MakeBox(double amount) {
    Box box;
    if (!(amount > 1)) return box;
    amount = std::min(amount, MAX_AMOUNT);
    box.active = true;
    box.k = static_cast<int>(std::floor((amount - 1) / 2));
    const double fraction = (amount - (2 * box.k + 1)) / 2;
    // 22 bits leave room for 255 * 2^22 in 32 bits.
    box.shift = 22;
    while (std::ldexp(1.0, box.shift) / amount > 32767) --box.shift;
    const double unit = std::ldexp(1.0, box.shift) / amount;
    box.a = static_cast<int32_t>(std::lround(unit));
    box.b = static_cast<int32_t>(std::lround(unit * fraction));
    return box;
}

// The weights in locals, so that the loops need not reread them through a reference.
struct Weights {
    uint32_t a, b, half;
    int shift;
    explicit Weights(const Box& box)
        : a(uint32_t(box.a)), b(uint32_t(box.b)), half(uint32_t{1} << (box.shift - 1)), shift(box.shift) {}
    // At most 255 * 2^22 plus a little: 32 bits are enough.
    uint8_t operator()(uint32_t inner, uint32_t edges) const {
        return static_cast<uint8_t>(std::min<uint32_t>((inner * a + edges * b + half) >> shift, 255));
    }
};

// Along x. `source` and `target` may be the same buffer.
void BlurRowsPortable(const uint8_t* source, qsizetype sourceStride, uint8_t* target, qsizetype targetStride,
                      int width, int height, const Box& box) {
    const int k = std::min(box.k, width);
    const int pad = k + 1;
    const Weights weigh(box);
    // Pixel x sits at x + pad, between runs of transparent pixels.
    std::vector<uint8_t> line(size_t(width + 2 * pad) * 4, 0);
    for (int y = 0; y < height; ++y) {
        std::memcpy(line.data() + size_t(pad) * 4, source + y * sourceStride, size_t(width) * 4);
        const uint8_t* p = line.data();
        uint8_t* out = target + y * targetStride;
        uint32_t inner[4] = {};
        for (int j = 1; j <= 2 * k + 1; ++j)
            for (int c = 0; c < 4; ++c) inner[c] += p[4 * j + c];
        for (int x = 0; x < width; ++x) {
            const uint8_t* before = p + 4 * x;
            const uint8_t* leaving = p + 4 * (x + 1);
            const uint8_t* entering = p + 4 * (x + 2 * k + 2);
            for (int c = 0; c < 4; ++c) {
                out[4 * x + c] = weigh(inner[c], before[c] + entering[c]);
                inner[c] += entering[c] - leaving[c];
            }
        }
    }
}

// Along y, for the bytes of each row from `firstByte` on. `source` and `target` must differ.
void BlurColumnsPortable(const uint8_t* source, qsizetype sourceStride, uint8_t* target, qsizetype targetStride,
                         int width, int height, const Box& box, int firstByte = 0) {
    const int k = std::min(box.k, height);
    const int bytes = width * 4;
    const Weights weigh(box);
    const std::vector<uint8_t> transparent(size_t(bytes), 0);
    const auto row = [&](int y) { return y < 0 || y >= height ? transparent.data() : source + y * sourceStride; };
    std::vector<uint32_t> inner(size_t(bytes), 0);
    uint32_t* sums = inner.data();
    for (int y = 0; y <= std::min(k, height - 1); ++y)
        for (int i = firstByte; i < bytes; ++i) sums[i] += row(y)[i];
    for (int y = 0; y < height; ++y) {
        const uint8_t* before = row(y - k - 1);
        const uint8_t* leaving = row(y - k);
        const uint8_t* entering = row(y + k + 1);
        uint8_t* out = target + y * targetStride;
        for (int i = firstByte; i < bytes; ++i) {
            out[i] = weigh(sums[i], before[i] + entering[i]);
            sums[i] += entering[i] - leaving[i];
        }
    }
}

#if LUMAVO_AVX2_PATH

struct Avx2Box {
    __m256i weights;  // a for the inner sum, b for the edges, as 16-bit pairs
    __m256i bias;     // rounding, and the 32768 * a taken off the offset sums
    __m128i shift;
};

LUMAVO_TARGET_AVX2 Avx2Box MakeAvx2Box(const Box& box) {
    return {_mm256_set1_epi32(int32_t(uint32_t(box.b) << 16 | uint32_t(box.a))),
            _mm256_set1_epi32(32768 * box.a + (1 << (box.shift - 1))), _mm_cvtsi32_si128(box.shift)};
}

LUMAVO_TARGET_AVX2 inline __m256i WeighLanes(__m256i sums, __m256i edges, const Avx2Box& w, bool upper) {
    const __m256i pairs = upper ? _mm256_unpackhi_epi16(sums, edges) : _mm256_unpacklo_epi16(sums, edges);
    return _mm256_sra_epi32(_mm256_add_epi32(_mm256_madd_epi16(pairs, w.weights), w.bias), w.shift);
}

// One step along the line for 32 channels. The inner sums are 16-bit and offset by -32768, so a
// signed multiply takes sums up to 65535; the in-lane unpacking is undone by the packing.
LUMAVO_TARGET_AVX2 inline __m256i BlurStep(__m256i before, __m256i entering, __m256i leaving, __m256i& sumLow,
                                           __m256i& sumHigh, const Avx2Box& w) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i inLow = _mm256_unpacklo_epi8(entering, zero);
    const __m256i inHigh = _mm256_unpackhi_epi8(entering, zero);
    const __m256i edgeLow = _mm256_add_epi16(_mm256_unpacklo_epi8(before, zero), inLow);
    const __m256i edgeHigh = _mm256_add_epi16(_mm256_unpackhi_epi8(before, zero), inHigh);
    const __m256i low = _mm256_packs_epi32(WeighLanes(sumLow, edgeLow, w, false), WeighLanes(sumLow, edgeLow, w, true));
    const __m256i high =
        _mm256_packs_epi32(WeighLanes(sumHigh, edgeHigh, w, false), WeighLanes(sumHigh, edgeHigh, w, true));
    sumLow = _mm256_add_epi16(sumLow, _mm256_sub_epi16(inLow, _mm256_unpacklo_epi8(leaving, zero)));
    sumHigh = _mm256_add_epi16(sumHigh, _mm256_sub_epi16(inHigh, _mm256_unpackhi_epi8(leaving, zero)));
    return _mm256_packus_epi16(low, high);
}

LUMAVO_TARGET_AVX2 inline __m256i Load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
LUMAVO_TARGET_AVX2 inline void Store(void* p, __m256i v) { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }

LUMAVO_TARGET_AVX2 inline void AddToSums(__m256i pixels, __m256i& sumLow, __m256i& sumHigh) {
    const __m256i zero = _mm256_setzero_si256();
    sumLow = _mm256_add_epi16(sumLow, _mm256_unpacklo_epi8(pixels, zero));
    sumHigh = _mm256_add_epi16(sumHigh, _mm256_unpackhi_epi8(pixels, zero));
}

// Turns 8 rows of 8 pixels into 8 columns.
LUMAVO_TARGET_AVX2 inline void Transpose8x8(__m256i r[8]) {
    const __m256i t0 = _mm256_unpacklo_epi32(r[0], r[1]), t1 = _mm256_unpackhi_epi32(r[0], r[1]);
    const __m256i t2 = _mm256_unpacklo_epi32(r[2], r[3]), t3 = _mm256_unpackhi_epi32(r[2], r[3]);
    const __m256i t4 = _mm256_unpacklo_epi32(r[4], r[5]), t5 = _mm256_unpackhi_epi32(r[4], r[5]);
    const __m256i t6 = _mm256_unpacklo_epi32(r[6], r[7]), t7 = _mm256_unpackhi_epi32(r[6], r[7]);
    const __m256i u0 = _mm256_unpacklo_epi64(t0, t2), u1 = _mm256_unpackhi_epi64(t0, t2);
    const __m256i u2 = _mm256_unpacklo_epi64(t1, t3), u3 = _mm256_unpackhi_epi64(t1, t3);
    const __m256i u4 = _mm256_unpacklo_epi64(t4, t6), u5 = _mm256_unpackhi_epi64(t4, t6);
    const __m256i u6 = _mm256_unpacklo_epi64(t5, t7), u7 = _mm256_unpackhi_epi64(t5, t7);
    r[0] = _mm256_permute2x128_si256(u0, u4, 0x20);
    r[1] = _mm256_permute2x128_si256(u1, u5, 0x20);
    r[2] = _mm256_permute2x128_si256(u2, u6, 0x20);
    r[3] = _mm256_permute2x128_si256(u3, u7, 0x20);
    r[4] = _mm256_permute2x128_si256(u0, u4, 0x31);
    r[5] = _mm256_permute2x128_si256(u1, u5, 0x31);
    r[6] = _mm256_permute2x128_si256(u2, u6, 0x31);
    r[7] = _mm256_permute2x128_si256(u3, u7, 0x31);
}

// Along x, in strips of 8 rows turned on their side, so that one step carries 8 rows at once.
// `source` and `target` may be the same buffer.
LUMAVO_TARGET_AVX2 void BlurRowsAvx2(const uint8_t* source, qsizetype sourceStride, uint8_t* target,
                                     qsizetype targetStride, int width, int height, const Box& box) {
    const int k = std::min(box.k, width);
    const int pad = k + 1;
    // Column x of a strip sits at x + pad, between runs of transparent columns.
    std::vector<uint32_t> across(size_t(width + 2 * pad) * 8, 0);
    std::vector<uint32_t> blurred(size_t(width) * 8);
    const Avx2Box w = MakeAvx2Box(box);
    const auto pixel = [](const uint8_t* rowStart, int x) {
        uint32_t value;
        std::memcpy(&value, rowStart + size_t(x) * 4, 4);
        return value;
    };
    for (int y0 = 0; y0 < height; y0 += 8) {
        const int rows = std::min(8, height - y0);
        int x = 0;
        if (rows == 8) {
            for (; x + 8 <= width; x += 8) {
                __m256i block[8];
                for (int i = 0; i < 8; ++i) block[i] = Load(source + (y0 + i) * sourceStride + size_t(x) * 4);
                Transpose8x8(block);
                for (int i = 0; i < 8; ++i) Store(&across[size_t(pad + x + i) * 8], block[i]);
            }
        }
        for (; x < width; ++x)
            for (int i = 0; i < 8; ++i)
                across[size_t(pad + x) * 8 + size_t(i)] = i < rows ? pixel(source + (y0 + i) * sourceStride, x) : 0;

        __m256i sumLow = _mm256_set1_epi16(-32768), sumHigh = sumLow;
        for (int j = 1; j <= 2 * k + 1; ++j) AddToSums(Load(&across[size_t(j) * 8]), sumLow, sumHigh);
        for (x = 0; x < width; ++x) {
            const __m256i before = Load(&across[size_t(x) * 8]);
            const __m256i leaving = Load(&across[size_t(x + 1) * 8]);
            const __m256i entering = Load(&across[size_t(x + 2 * k + 2) * 8]);
            Store(&blurred[size_t(x) * 8], BlurStep(before, entering, leaving, sumLow, sumHigh, w));
        }

        x = 0;
        if (rows == 8) {
            for (; x + 8 <= width; x += 8) {
                __m256i block[8];
                for (int i = 0; i < 8; ++i) block[i] = Load(&blurred[size_t(x + i) * 8]);
                Transpose8x8(block);
                for (int i = 0; i < 8; ++i) Store(target + (y0 + i) * targetStride + size_t(x) * 4, block[i]);
            }
        }
        for (; x < width; ++x)
            for (int i = 0; i < rows; ++i)
                std::memcpy(target + (y0 + i) * targetStride + size_t(x) * 4, &blurred[size_t(x) * 8 + size_t(i)], 4);
    }
}

// Along y, 32 bytes of a row at a time; the bytes left over at the right take the portable loop.
LUMAVO_TARGET_AVX2 void BlurColumnsAvx2(const uint8_t* source, qsizetype sourceStride, uint8_t* target,
                                        qsizetype targetStride, int width, int height, const Box& box) {
    const int k = std::min(box.k, height);
    const int bytes = width * 4;
    const int vectorBytes = bytes / 32 * 32;
    const std::vector<uint8_t> transparent(size_t(bytes), 0);
    const auto row = [&](int y) { return y < 0 || y >= height ? transparent.data() : source + y * sourceStride; };
    const Avx2Box w = MakeAvx2Box(box);
    // Per 32 bytes: the 16 sums of the low halves of the lanes, then the 16 of the high halves.
    std::vector<int16_t> sums(size_t(vectorBytes), -32768);
    for (int y = 0; y <= std::min(k, height - 1); ++y) {
        for (int c = 0; c < vectorBytes; c += 32) {
            __m256i sumLow = Load(&sums[size_t(c)]), sumHigh = Load(&sums[size_t(c) + 16]);
            AddToSums(Load(row(y) + c), sumLow, sumHigh);
            Store(&sums[size_t(c)], sumLow);
            Store(&sums[size_t(c) + 16], sumHigh);
        }
    }
    for (int y = 0; y < height; ++y) {
        const uint8_t* before = row(y - k - 1);
        const uint8_t* leaving = row(y - k);
        const uint8_t* entering = row(y + k + 1);
        uint8_t* out = target + y * targetStride;
        for (int c = 0; c < vectorBytes; c += 32) {
            __m256i sumLow = Load(&sums[size_t(c)]), sumHigh = Load(&sums[size_t(c) + 16]);
            Store(out + c, BlurStep(Load(before + c), Load(entering + c), Load(leaving + c), sumLow, sumHigh, w));
            Store(&sums[size_t(c)], sumLow);
            Store(&sums[size_t(c) + 16], sumHigh);
        }
    }
    if (vectorBytes < bytes)
        BlurColumnsPortable(source, sourceStride, target, targetStride, width, height, box, vectorBytes);
}

#endif

bool FitsAvx2(const Box& box, int lineLength) {
    return PixelSimd::UseAvx2() && std::min(2 * box.k + 1, lineLength) <= MAX_PIXELS_IN_16_BITS;
}

void BlurRowsOnOneThread(const uint8_t* source, qsizetype sourceStride, uint8_t* target, qsizetype targetStride,
                         int width, int height, const Box& box) {
#if LUMAVO_AVX2_PATH
    if (FitsAvx2(box, width)) return BlurRowsAvx2(source, sourceStride, target, targetStride, width, height, box);
#endif
    BlurRowsPortable(source, sourceStride, target, targetStride, width, height, box);
}

// Strips of 8 rows, as the AVX2 loop takes them.
constexpr int STRIP = 8;

void BlurRows(const uint8_t* source, qsizetype sourceStride, uint8_t* target, qsizetype targetStride, int width,
              int height, const Box& box) {
    const int strips = (height + STRIP - 1) / STRIP;
    RowBands::Run(strips, RowBands::MinimumRows(width) / STRIP + 1, [&](int first, int end) {
        const int top = first * STRIP;
        BlurRowsOnOneThread(source + top * sourceStride, sourceStride, target + top * targetStride, targetStride,
                            width, std::min(end * STRIP, height) - top, box);
    });
}

void BlurColumnsOnOneThread(const uint8_t* source, qsizetype sourceStride, uint8_t* target, qsizetype targetStride,
                            int width, int height, const Box& box) {
#if LUMAVO_AVX2_PATH
    if (FitsAvx2(box, height))
        return BlurColumnsAvx2(source, sourceStride, target, targetStride, width, height, box);
#endif
    BlurColumnsPortable(source, sourceStride, target, targetStride, width, height, box);
}

// In stripes of columns, 8 pixels (32 bytes, one AVX2 register) wide.
void BlurColumns(const uint8_t* source, qsizetype sourceStride, uint8_t* target, qsizetype targetStride,
                 int width, int height, const Box& box) {
    const int stripes = (width + STRIP - 1) / STRIP;
    RowBands::Run(stripes, RowBands::MinimumRows(height) / STRIP + 1, [&](int first, int end) {
        const int left = first * STRIP;
        BlurColumnsOnOneThread(source + size_t(left) * 4, sourceStride, target + size_t(left) * 4, targetStride,
                               std::min(end * STRIP, width) - left, height, box);
    });
}

// Along x, in place, only where a band of rows has something to blur: a moving subject on
// an otherwise clear layer. Beyond the box's reach of the band's first and last shown pixel
// everything stays clear, so each band is blurred as a narrower picture of its own.
void BlurRowsWhereShown(uint8_t* bits, qsizetype stride, int width, int height, const Box& box) {
    constexpr int BAND = 8;
    const int bands = (height + BAND - 1) / BAND;
    RowBands::Run(bands, RowBands::MinimumRows(width) / BAND + 1, [&](int firstBand, int endBand) {
        for (int top = firstBand * BAND; top < std::min(endBand * BAND, height); top += BAND) {
            const int rows = std::min(BAND, height - top);
            int first = width, last = -1;
            for (int y = top; y < top + rows; ++y) {
                const auto* row = reinterpret_cast<const uint32_t*>(bits + y * stride);
                const auto* found = std::find_if(row, row + width, [](uint32_t p) { return p != 0; });
                if (found == row + width) continue;
                first = std::min(first, int(found - row));
                const auto back = std::find_if(std::make_reverse_iterator(row + width),
                                               std::make_reverse_iterator(row), [](uint32_t p) { return p != 0; });
                last = std::max(last, int(back.base() - row) - 1);
            }
            if (last < first) continue;
            const int reach = box.k + 1;
            const int left = std::max(0, first - reach);
            const int right = std::min(width, last + reach + 1);
            uint8_t* band = bits + top * stride + size_t(left) * 4;
            BlurRowsOnOneThread(band, stride, band, stride, right - left, rows, box);
        }
    });
}

}  // namespace

void BoxBlur(QImage& image, double blurX, double blurY) {
    const Box boxX = MakeBox(blurX);
    const Box boxY = MakeBox(blurY);
    if (image.isNull() || (!boxX.active && !boxY.active)) return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    const qsizetype stride = image.bytesPerLine();
    uint8_t* bits = image.bits();
    if (!boxY.active) return BlurRowsWhereShown(bits, stride, width, height, boxX);

    // The pass along y reads rows it has already passed, so it reads from a copy.
    const qsizetype betweenStride = qsizetype(width) * 4;
    const std::unique_ptr<uint8_t[]> between(new uint8_t[size_t(betweenStride) * size_t(height)]);
    if (boxX.active) {
        BlurRows(bits, stride, between.get(), betweenStride, width, height, boxX);
    } else {
        for (int y = 0; y < height; ++y)
            std::memcpy(between.get() + y * betweenStride, bits + y * stride, size_t(betweenStride));
    }
    BlurColumns(between.get(), betweenStride, bits, stride, width, height, boxY);
}

int BoxBlurReach(double amount) {
    const Box box = MakeBox(amount);
    if (!box.active) return 0;
    return box.k + (box.b > 0 ? 1 : 0);
}
