/*
 * Runs premultiplied ARGB pixels through a colour matrix, row by row in bands handed out by
 * RowBands. Apply settles the pixel format and the float coefficients once, then sends each row to
 * the AVX2 loop where it may be used, or else to the portable loop. The AVX2 loop works on eight
 * pixels at a time and leaves the remainder of the row to the portable one. Both have a short path
 * for opaque pixels under a matrix that keeps alpha; other pixels are unpremultiplied, transformed
 * and premultiplied by their new alpha.
 */
#include "platform/ColorMatrixFilter.h"

#include "platform/PixelSimd.h"
#include "platform/RowBands.h"

#include <QImage>

#include <algorithm>
#include <cstdint>

#if LUMAVO_AVX2_PATH
#include <immintrin.h>
#endif

namespace {

// The matrix in single precision. Every loop does the same float operations in the same order,
// so the opaque shortcut and the AVX2 loop give the same bytes as the portable loop.
struct Coefficients {
    float m[4][4];
    float offset[4];
    float opaqueOffset[4];  // the offset plus the alpha column times 255
    // Alpha row (0, 0, 0, 1, 0): opaque pixels stay opaque and need no unpremultiplying.
    bool keepsAlpha;
};

Coefficients MakeCoefficients(const ColorMatrix& matrix) {
    const ColorMatrix::Elements& v = matrix.Values();
    Coefficients c{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) c.m[row][column] = float(v[size_t(row * 5 + column)]);
        c.offset[row] = float(v[size_t(row * 5 + 4)]);
        // Grouped as the general path groups it, alpha term plus offset first, so an opaque pixel
        // gets the same float sum on either path. A weight of 0.1 and an offset of 5 give 30.5.
        c.opaqueOffset[row] = c.m[row][3] * 255.0f + c.offset[row];
    }
    c.keepsAlpha = v[15] == 0 && v[16] == 0 && v[17] == 0 && v[18] == 1 && v[19] == 0;
    return c;
}

inline float Clamp255(float value) { return std::min(std::max(value, 0.0f), 255.0f); }
// Adding and taking away 1.5 * 2^23 rounds values of 0…255 to whole numbers, halves to even, as
// the AVX2 conversion does.
inline float RoundHalfEven(float value) {
    // Floats of this size lie 1 apart, so the addition itself drops the fraction: 2.5 comes back
    // as 2 and 3.5 as 4. This relies on strict float arithmetic; if the compiler may reorder sums,
    // the two steps cancel and no rounding is left.
    constexpr float SHIFTER = 12582912.0f;
    return (value + SHIFTER) - SHIFTER;
}
inline uint32_t RoundToByte(float value) { return uint32_t(RoundHalfEven(value)); }

inline uint32_t Pixel(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

// Float addition depends on grouping, so the order (red + green) + blue must match the AVX2
// version.
inline float WeightedColor(const Coefficients& c, int row, float r, float g, float b) {
    return (c.m[row][0] * r + c.m[row][1] * g) + c.m[row][2] * b;
}

void TransformRowPortable(uint32_t* pixels, int count, const Coefficients& c) {
    for (int i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        float r = float((p >> 16) & 0xFF), g = float((p >> 8) & 0xFF), b = float(p & 0xFF);
        const float a = float(p >> 24);
        if (c.keepsAlpha && a == 255) {
            const auto channel = [&](int row) {
                return RoundToByte(Clamp255(WeightedColor(c, row, r, g, b) + c.opaqueOffset[row]));
            };
            pixels[i] = Pixel(255, channel(0), channel(1), channel(2));
            continue;
        }
        // The floor of 1 avoids dividing by zero for a clear pixel. With alpha 128 a stored red of
        // 64 becomes 64·255/128 = 127.5; it stays a fraction, and clamping waits until after the
        // matrix.
        const float unpremultiply = 255.0f / std::max(a, 1.0f);
        r *= unpremultiply;
        g *= unpremultiply;
        b *= unpremultiply;
        const auto combined = [&](int row) {
            return Clamp255(WeightedColor(c, row, r, g, b) + (c.m[row][3] * a + c.offset[row]));
        };
        // Alpha is rounded first because the colours must be scaled by the alpha that is actually
        // stored. If the matrix only halves alpha, the pixel with alpha 128 and red 64 ends with
        // alpha 64 and red 127.5·64/255 = 32.
        const float alpha = RoundHalfEven(combined(3));
        const float premultiply = alpha / 255.0f;
        const auto channel = [&](int row) { return RoundToByte(combined(row) * premultiply); };
        pixels[i] = Pixel(uint32_t(alpha), channel(0), channel(1), channel(2));
    }
}

#if LUMAVO_AVX2_PATH

// Each coefficient repeated across eight lanes, one lane per pixel.
struct Avx2Coefficients {
    __m256 m[4][4];
    __m256 offset[4];
    __m256 opaqueOffset[4];
};

LUMAVO_TARGET_AVX2 Avx2Coefficients MakeAvx2Coefficients(const Coefficients& c) {
    Avx2Coefficients v;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) v.m[row][column] = _mm256_set1_ps(c.m[row][column]);
        v.offset[row] = _mm256_set1_ps(c.offset[row]);
        v.opaqueOffset[row] = _mm256_set1_ps(c.opaqueOffset[row]);
    }
    return v;
}

// Takes the byte at bit `shift` from each of eight pixels as a float: 16 is red, 8 green, 0 blue
// and 24 alpha.
LUMAVO_TARGET_AVX2 inline __m256 Channel(__m256i pixels, int shift) {
    return _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(pixels, shift), _mm256_set1_epi32(0xFF)));
}

LUMAVO_TARGET_AVX2 inline __m256 Clamp255(__m256 value) {
    return _mm256_min_ps(_mm256_max_ps(value, _mm256_setzero_ps()), _mm256_set1_ps(255.0f));
}

// Multiplies and adds stay separate steps. A fused multiply-add rounds once instead of twice and
// could give bytes that differ from the portable loop.
LUMAVO_TARGET_AVX2 inline __m256 WeightedColor(const Avx2Coefficients& v, int row, __m256 r, __m256 g, __m256 b) {
    return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(v.m[row][0], r), _mm256_mul_ps(v.m[row][1], g)),
                         _mm256_mul_ps(v.m[row][2], b));
}

LUMAVO_TARGET_AVX2 inline __m256 Combined(const Avx2Coefficients& v, int row, __m256 r, __m256 g, __m256 b,
                                           __m256 a) {
    return Clamp255(
        _mm256_add_ps(WeightedColor(v, row, r, g, b), _mm256_add_ps(_mm256_mul_ps(v.m[row][3], a), v.offset[row])));
}

// Rounds blue, green, red and alpha, all within 0…255, to bytes and interleaves them into pixels.
LUMAVO_TARGET_AVX2 inline __m256i Pack(__m256 b, __m256 g, __m256 r, __m256 a) {
    // The packs work within each 128-bit half, so pixels 0 to 3 stay in the low half and 4 to 7 in
    // the high half, and a shuffle within the halves is enough at the end. Their saturation
    // changes nothing for values of 0…255.
    const __m256i bg = _mm256_packs_epi32(_mm256_cvtps_epi32(b), _mm256_cvtps_epi32(g));
    const __m256i ra = _mm256_packs_epi32(_mm256_cvtps_epi32(r), _mm256_cvtps_epi32(a));
    // Per lane: b0 b1 b2 b3 g0 g1 g2 g3 r0 r1 r2 r3 a0 a1 a2 a3.
    const __m256i planar = _mm256_packus_epi16(bg, ra);
    // Bytes 0, 4, 8 and 12 are b0, g0, r0 and a0, which is how an ARGB pixel lies in little-endian
    // memory.
    const __m256i order = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15,  //
                                           0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
    return _mm256_shuffle_epi8(planar, order);
}

LUMAVO_TARGET_AVX2 void TransformRowAvx2(uint32_t* pixels, int count, const Coefficients& c) {
    const Avx2Coefficients v = MakeAvx2Coefficients(c);
    const __m256i alphaMask = _mm256_set1_epi32(int32_t(0xFF000000u));
    const __m256 full = _mm256_set1_ps(255.0f);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* at = reinterpret_cast<__m256i*>(pixels + i);
        const __m256i p = _mm256_loadu_si256(at);
        __m256 r = Channel(p, 16), g = Channel(p, 8), b = Channel(p, 0);
        // True only when all eight alphas are 255. One translucent pixel sends the whole group
        // down the general path, where factors of 1 give its opaque pixels the same bytes.
        if (c.keepsAlpha && _mm256_testc_si256(p, alphaMask)) {
            const __m256 red = Clamp255(_mm256_add_ps(WeightedColor(v, 0, r, g, b), v.opaqueOffset[0]));
            const __m256 green = Clamp255(_mm256_add_ps(WeightedColor(v, 1, r, g, b), v.opaqueOffset[1]));
            const __m256 blue = Clamp255(_mm256_add_ps(WeightedColor(v, 2, r, g, b), v.opaqueOffset[2]));
            _mm256_storeu_si256(at, Pack(blue, green, red, full));
            continue;
        }
        const __m256 a = Channel(p, 24);
        const __m256 unpremultiply = _mm256_div_ps(full, _mm256_max_ps(a, _mm256_set1_ps(1.0f)));
        r = _mm256_mul_ps(r, unpremultiply);
        g = _mm256_mul_ps(g, unpremultiply);
        b = _mm256_mul_ps(b, unpremultiply);
        // Rounds halves to even, like RoundHalfEven, before alpha is used as the scale for the
        // colours.
        const __m256 alpha = _mm256_round_ps(Combined(v, 3, r, g, b, a), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
        const __m256 premultiply = _mm256_div_ps(alpha, full);
        _mm256_storeu_si256(at, Pack(_mm256_mul_ps(Combined(v, 2, r, g, b, a), premultiply),
                                     _mm256_mul_ps(Combined(v, 1, r, g, b, a), premultiply),
                                     _mm256_mul_ps(Combined(v, 0, r, g, b, a), premultiply), alpha));
    }
    // The last count % 8 pixels: a row of 21 has 16 done above and 5 here.
    TransformRowPortable(pixels + i, count - i, c);
}

#endif

}  // namespace

void ColorMatrixFilter::Apply(QImage& image) const {
    // With nothing to change, the image also keeps its format; otherwise it leaves as
    // premultiplied ARGB.
    if (image.isNull() || matrix.IsIdentity()) return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const Coefficients c = MakeCoefficients(matrix);
    const int width = image.width();
    // scanLine() would touch the image's shared state on each thread; the bits are taken once.
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // A band writes just the rows from first up to, but not including, end, and the coefficients
    // are only read, so bands need no locking among themselves.
    RowBands::Run(image.height(), RowBands::MinimumRows(width), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(bits + y * stride);
#if LUMAVO_AVX2_PATH
            if (PixelSimd::UseAvx2()) {
                TransformRowAvx2(row, width, c);
                continue;
            }
#endif
            TransformRowPortable(row, width, c);
        }
    });
}
