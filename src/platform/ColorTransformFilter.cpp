#include "platform/ColorTransformFilter.h"

#include <QImage>

#include <cmath>
#include <cstdint>

namespace {

// Rounded conversions between premultiplied and unpremultiplied channels, by alpha.
struct PremultiplyTables {
    uint8_t unpremultiply[256][256];
    uint8_t premultiply[256][256];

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
    static const PremultiplyTables tables;
    return tables;
}

struct ChannelTable {
    uint8_t values[256];

    ChannelTable(double multiplier, double offset) {
        for (int i = 0; i < 256; ++i) {
            const double v = std::floor(i * multiplier + offset + 0.5);
            values[i] = uint8_t(!(v > 0) ? 0 : v > 255 ? 255 : v);
        }
    }
    uint32_t operator[](uint32_t i) const { return values[i]; }
};

}  // namespace

void ApplyColorTransform(QImage& image, const ColorTransform& transform) {
    if (image.isNull() || transform.IsIdentity()) return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const ChannelTable red(transform.redMultiplier, transform.redOffset);
    const ChannelTable green(transform.greenMultiplier, transform.greenOffset);
    const ChannelTable blue(transform.blueMultiplier, transform.blueOffset);
    const ChannelTable alpha(transform.alphaMultiplier, transform.alphaOffset);
    const PremultiplyTables& tables = Tables();
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            const uint32_t newAlpha = alpha[a];
            if (a == 255 && newAlpha == 255) {
                row[x] = 0xFF000000u | red[r] << 16 | green[g] << 8 | blue[b];
                continue;
            }
            const uint8_t* plain = tables.unpremultiply[a];
            const uint8_t* scaled = tables.premultiply[newAlpha];
            row[x] = newAlpha << 24 | uint32_t(scaled[red[plain[r]]]) << 16 | uint32_t(scaled[green[plain[g]]]) << 8 |
                     scaled[blue[plain[b]]];
        }
    }
}
