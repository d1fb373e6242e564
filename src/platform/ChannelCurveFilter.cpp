/*
 * Applies a colour matrix and then a colour transform, by table where it can. When the two keep
 * the channels apart and leave alpha alone, the constructor runs both over 256 opaque greys and
 * keeps the results. Apply then looks opaque pixels up and sends the rest through the filters
 * themselves. Without tables the whole image takes the two filters in turn.
 */
#include "platform/ChannelCurveFilter.h"

#include "platform/RowBands.h"

#include <QImage>

#include <vector>

namespace {
// Each colour row weights only its own channel, and alpha comes through as it was.
bool ChannelsApart(const ColorMatrix& matrix) {
    // A row holds five values, four channel weights and an offset, so v[18] is alpha's own weight.
    // Offsets in the colour rows are not checked, since they mix no channels.
    const ColorMatrix::Elements& v = matrix.Values();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            if (column != row && v[size_t(row * 5 + column)] != 0) return false;
    return v[15] == 0 && v[16] == 0 && v[17] == 0 && v[18] == 1 && v[19] == 0;
}

bool KeepsAlpha(const ColorTransform& transform) {
    return transform.alphaMultiplier == 1 && transform.alphaOffset == 0;
}
}  // namespace

ChannelCurveFilter::ChannelCurveFilter(const ColorMatrix& matrix, const ColorTransform& transform)
    : matrix(matrix), transform(transform) {
    if (!ChannelsApart(matrix) || !KeepsAlpha(transform)) return;
    // The tables are what the two filters make of every level, so they cannot disagree.
    QImage greys(256, 1, QImage::Format_ARGB32_Premultiplied);
    auto* levels = reinterpret_cast<QRgb*>(greys.bits());
    // qRgb sets alpha to 255, where premultiplied and plain values agree, and one grey probes all
    // three channels at once.
    for (int i = 0; i < 256; ++i) levels[i] = qRgb(i, i, i);
    ApplyInTurn(greys);
    const auto* made = reinterpret_cast<const QRgb*>(greys.constBits());
    Tables& t = tables.emplace();
    for (int i = 0; i < 256; ++i) {
        t[0][size_t(i)] = uint8_t(qRed(made[i]));
        t[1][size_t(i)] = uint8_t(qGreen(made[i]));
        t[2][size_t(i)] = uint8_t(qBlue(made[i]));
    }
}

void ChannelCurveFilter::ApplyInTurn(QImage& image) const {
    matrix.Apply(image);
    transform.Apply(image);
}

void ChannelCurveFilter::Apply(QImage& image) const {
    if (image.isNull()) return;
    if (!tables) return ApplyInTurn(image);
    if (image.format() != QImage::Format_ARGB32_Premultiplied) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const Tables& t = *tables;
    // bits() may detach a shared image, so it is called once, before the bands run.
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int width = image.width();
    RowBands::Run(image.height(), RowBands::MinimumRows(width), [&](int first, int end) {
        // The pixels that are not opaque, gathered into one row for a single pass of the two
        // filters, and put back.
        std::vector<uint32_t*> others;
        for (int y = first; y < end; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(bits + y * stride);
            for (int x = 0; x < width; ++x) {
                const uint32_t p = row[x];
                // A premultiplied level also depends on alpha, so tables made at alpha 255 hold
                // only for opaque pixels.
                if (p >> 24 != 255) {
                    others.push_back(row + x);
                    continue;
                }
                row[x] = 0xFF000000u | uint32_t(t[0][(p >> 16) & 0xFF]) << 16 | uint32_t(t[1][(p >> 8) & 0xFF]) << 8 |
                         t[2][p & 0xFF];
            }
        }
        if (others.empty()) return;
        QImage gathered(int(others.size()), 1, QImage::Format_ARGB32_Premultiplied);
        auto* line = reinterpret_cast<uint32_t*>(gathered.bits());
        for (size_t i = 0; i < others.size(); ++i) line[i] = *others[i];
        ApplyInTurn(gathered);
        // Fetched again, because a filter gets the image by reference and may give it another
        // buffer.
        line = reinterpret_cast<uint32_t*>(gathered.bits());
        for (size_t i = 0; i < others.size(); ++i) *others[i] = line[i];
    });
}
