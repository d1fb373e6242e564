/*
 * Applies multipliers and offsets to premultiplied ARGB pixels by table lookup.
 * ApplyColorTransform builds one 256-entry table per channel, and TransformPixel goes from stored
 * to plain colour, through those tables, and back to premultiplied under the new alpha. When AVX2
 * may be used, opaque alpha stays 255 and each colour table is a mere shift, ShiftRowAvx2 replaces
 * the lookups for opaque groups of eight with byte additions that give the same result.
 */
#include "platform/ColorTransformFilter.h"

#include "platform/PixelSimd.h"
#include "platform/RowBands.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#if LUMAVO_AVX2_PATH
#include <immintrin.h>
#endif

namespace {

// Rounded conversions between premultiplied and unpremultiplied channels, by alpha.
struct PremultiplyTables {
    // Indexed by alpha first and channel value second, so a pixel needs just one row of each
    // table.
    uint8_t unpremultiply[256][256];
    uint8_t premultiply[256][256];

    // Adding about half the divisor makes the integer division round to nearest. At alpha 128 a
    // stored 64 reads as (16320 + 64)/128 = 128, and 128 is stored as (16384 + 127)/255 = 64.
    PremultiplyTables() {
        for (int alpha = 0; alpha < 256; ++alpha) {
            for (int value = 0; value < 256; ++value) {
                // A channel above its alpha is not premultiplied colour; it reads as full.
                const int plain = alpha == 0 ? 0 : value >= alpha ? 255 : (value * 255 + alpha / 2) / alpha;
                unpremultiply[alpha][value] = uint8_t(plain);
                premultiply[alpha][value] = uint8_t((value * alpha + 127) / 255);
            }
        }
    }
};

const PremultiplyTables& Tables() {
    // Built on the first call and shared from then on; the language makes this initialisation safe
    // across threads.
    static const PremultiplyTables tables;
    return tables;
}

struct ChannelTable {
    uint8_t values[256];

    ChannelTable(double multiplier, double offset) {
        for (int i = 0; i < 256; ++i) {
            // Halves round up: multiplier 0.5 and offset 10 turn 5 into floor(13.0) = 13.
            const double v = std::floor(i * multiplier + offset + 0.5);
            // Written as !(v > 0) so that a NaN gives 0 too; converting it or an out-of-range
            // double to a byte would be undefined.
            values[i] = uint8_t(!(v > 0) ? 0 : v > 255 ? 255 : v);
        }
    }
    uint32_t operator[](uint32_t i) const { return values[i]; }

    // The whole number the table adds to every value, clamped, when it does no more than that.
    std::optional<int> Shift() const {
        // Measures the shift at an end that clamping has not hidden. Adding 20 makes entry 0 equal
        // 20, so the shift is 20; subtracting 20 leaves entry 0 at 0, and entry 255 gives 235 −
        // 255 = −20.
        const int shift = values[values[0] > 0 ? 0 : 255] - (values[0] > 0 ? 0 : 255);
        // The measured shift is only a candidate until every entry agrees: multiplier 0.5 suggests
        // −127 and fails at entry 1.
        for (int i = 0; i < 256; ++i)
            if (values[i] != std::clamp(i + shift, 0, 255)) return std::nullopt;
        return shift;
    }
};

// Holds references, so the four tables must outlive it and any band still using it.
struct Tables4 {
    const ChannelTable& red;
    const ChannelTable& green;
    const ChannelTable& blue;
    const ChannelTable& alpha;
};

inline uint32_t TransformPixel(uint32_t p, const Tables4& t, const PremultiplyTables& tables) {
    const uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    const uint32_t newAlpha = t.alpha[a];
    // At alpha 255 both conversion tables map a value to itself, so skipping them changes no byte.
    if (a == 255 && newAlpha == 255) return 0xFF000000u | t.red[r] << 16 | t.green[g] << 8 | t.blue[b];
    const uint8_t* plain = tables.unpremultiply[a];
    const uint8_t* scaled = tables.premultiply[newAlpha];
    // With alpha halved and the colours kept, alpha 128 and red 64 become alpha 64 and red 32, by
    // way of plain red 128. A clear pixel reads as black and can show if the alpha offset lifts
    // it.
    return newAlpha << 24 | uint32_t(scaled[t.red[plain[r]]]) << 16 | uint32_t(scaled[t.green[plain[g]]]) << 8 |
           scaled[t.blue[plain[b]]];
}

#if LUMAVO_AVX2_PATH

// Arguments must lie within 0…255 or they spill into the next channel. The alpha byte stays 0, so
// adding or subtracting the result leaves alpha alone.
constexpr uint32_t ChannelBytes(int red, int green, int blue) {
    return uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
}

// Opaque pixels under a transform that only shifts each colour channel: saturating byte adds,
// eight pixels at a time; any other pixel goes through the tables.
LUMAVO_TARGET_AVX2 void ShiftRowAvx2(uint32_t* row, int count, int red, int green, int blue, const Tables4& t,
                                     const PremultiplyTables& tables) {
    // For each channel at least one of `up` and `down` is 0: a shift of −20 becomes up 0 and down
    // 20, as unsigned bytes cannot hold the sign.
    const __m256i up = _mm256_set1_epi32(int32_t(ChannelBytes(std::max(red, 0), std::max(green, 0), std::max(blue, 0))));
    const __m256i down =
        _mm256_set1_epi32(int32_t(ChannelBytes(std::max(-red, 0), std::max(-green, 0), std::max(-blue, 0))));
    const __m256i alpha = _mm256_set1_epi32(int32_t(0xFF000000u));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        auto* at = reinterpret_cast<__m256i*>(row + x);
        const __m256i p = _mm256_loadu_si256(at);
        if (!_mm256_testc_si256(p, alpha)) {
            for (int i = x; i < x + 8; ++i) row[i] = TransformPixel(row[i], t, tables);
            continue;
        }
        // Saturation does the clamping of the tables: 250 + 20 stops at 255 and 10 − 20 at 0.
        _mm256_storeu_si256(at, _mm256_subs_epu8(_mm256_adds_epu8(p, up), down));
    }
    // The last pixels, too few for a group of eight.
    for (; x < count; ++x) row[x] = TransformPixel(row[x], t, tables);
}

#endif

}  // namespace

void ApplyColorTransform(QImage& image, const ColorTransform& transform) {
    if (image.isNull() || transform.IsIdentity()) return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const ChannelTable red(transform.redMultiplier, transform.redOffset);
    const ChannelTable green(transform.greenMultiplier, transform.greenOffset);
    const ChannelTable blue(transform.blueMultiplier, transform.blueOffset);
    const ChannelTable alpha(transform.alphaMultiplier, transform.alphaOffset);
    const PremultiplyTables& tables = Tables();
    const Tables4 channels{red, green, blue, alpha};
    const int width = image.width();
    // scanLine() would touch the image's shared state on each thread; the bits are taken once.
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto row = [&](int y) { return reinterpret_cast<uint32_t*>(bits + y * stride); };
#if LUMAVO_AVX2_PATH
    const std::optional<int> redShift = red.Shift(), greenShift = green.Shift(), blueShift = blue.Shift();
    // The byte additions leave alpha as it is, so 255 must map to 255. Other alpha entries don't
    // matter here, since a group with a translucent pixel goes through TransformPixel.
    if (PixelSimd::UseAvx2() && alpha[255] == 255 && redShift && greenShift && blueShift) {
        RowBands::Run(image.height(), RowBands::MinimumRows(width), [&](int first, int end) {
            for (int y = first; y < end; ++y)
                ShiftRowAvx2(row(y), width, *redShift, *greenShift, *blueShift, channels, tables);
        });
        return;
    }
#endif
    // The general route, for tables that do more than shift or when AVX2 is not used. Bands write
    // separate rows and only read the tables.
    RowBands::Run(image.height(), RowBands::MinimumRows(width), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            uint32_t* pixels = row(y);
            for (int x = 0; x < width; ++x) pixels[x] = TransformPixel(pixels[x], channels, tables);
        }
    });
}
