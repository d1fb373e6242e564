#include "platform/ColorTransform.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// A channel's 256 possible inputs mapped once, so the pixel loop is table lookups.
std::array<std::uint8_t, 256> Table(double multiplier, double offset) {
    std::array<std::uint8_t, 256> table{};
    for (int v = 0; v < 256; ++v)
        table[v] = static_cast<std::uint8_t>(std::clamp(std::lround(v * multiplier + offset), 0L, 255L));
    return table;
}
}  // namespace

void ColorTransform::ApplyTo(QImage& image) const {
    if (IsIdentity() || image.isNull()) return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto red = Table(redMultiplier, redOffset);
    const auto green = Table(greenMultiplier, greenOffset);
    const auto blue = Table(blueMultiplier, blueOffset);
    const auto alphaTable = Table(alphaMultiplier, alphaOffset);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb straight = qUnpremultiply(line[x]);
            const int a = alphaTable[qAlpha(straight)];
            line[x] = qPremultiply(qRgba(red[qRed(straight)], green[qGreen(straight)], blue[qBlue(straight)], a));
        }
    }
}
