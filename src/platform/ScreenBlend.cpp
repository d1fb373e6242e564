#include "platform/ScreenBlend.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace {
// The painter's own division by 255, so results match its screen mode to the level.
inline int Div255(int x) { return (x + (x >> 8) + 0x80) >> 8; }
}  // namespace

void ScreenBlend(QImage& destination, const QImage& source, QPoint at, double opacity) {
    if (destination.isNull() || source.isNull() || opacity <= 0) return;
    if (destination.format() != QImage::Format_ARGB32_Premultiplied)
        destination = destination.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage src = source.format() == QImage::Format_ARGB32_Premultiplied
                           ? source
                           : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect area = QRect(at, src.size()).intersected(destination.rect());
    if (area.isEmpty()) return;
    const int scale = std::clamp(int(std::lround(opacity * 256)), 0, 256);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* d = reinterpret_cast<QRgb*>(destination.scanLine(y)) + area.left();
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y - at.y())) + (area.left() - at.x());
        for (int x = 0; x < area.width(); ++x) {
            const QRgb sp = s[x], dp = d[x];
            auto channel = [&](int shift) {
                const int sc = (int((sp >> shift) & 0xFF) * scale) >> 8;
                const int dc = int((dp >> shift) & 0xFF);
                return unsigned(sc + dc - Div255(sc * dc)) << shift;
            };
            d[x] = channel(24) | channel(16) | channel(8) | channel(0);
        }
    }
}
