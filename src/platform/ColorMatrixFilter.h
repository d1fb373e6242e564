#pragma once

#include "platform/ColorMatrix.h"
#include "platform/Filter.h"

// Applies a colour matrix to the unpremultiplied colour of every pixel; each channel is clamped
// to 0…255 and premultiplied again, rounding to the nearest value.
class ColorMatrixFilter : public Filter {
public:
    explicit ColorMatrixFilter(const ColorMatrix& matrix = {}) : matrix(matrix) {}

    const ColorMatrix& Matrix() const { return matrix; }
    void SetMatrix(const ColorMatrix& value) { matrix = value; }

    void Apply(QImage& image) const override;

private:
    ColorMatrix matrix;
};
