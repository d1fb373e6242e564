#pragma once

#include "platform/ColorMatrix.h"
#include "platform/ColorMatrixFilter.h"
#include "platform/ColorTransform.h"
#include "platform/ColorTransformFilter.h"
#include "platform/Filter.h"

#include <array>
#include <cstdint>
#include <optional>

// A colour matrix and then a colour transform, in one pass with the bytes of the two passes.
// When the matrix weights each colour channel by itself alone and neither touches alpha, an
// opaque pixel's channels each go through one table; other pixels, and other matrices, take
// the two filters in turn.
class ChannelCurveFilter : public Filter {
public:
    ChannelCurveFilter(const ColorMatrix& matrix, const ColorTransform& transform);

    // Whether opaque pixels go through the tables.
    bool Folded() const { return tables.has_value(); }
    void Apply(QImage& image) const override;

private:
    using Tables = std::array<std::array<uint8_t, 256>, 3>;

    void ApplyInTurn(QImage& image) const;

    ColorMatrixFilter matrix;
    ColorTransformFilter transform;
    // Red, green and blue.
    std::optional<Tables> tables;
};
