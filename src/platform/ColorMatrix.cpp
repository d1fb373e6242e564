/*
 * Builds a matrix for each colour adjustment and folds it into the one already held, so a chain of
 * adjustments ends as a single 4x5 matrix. Each adjustment limits its value to −100…100, returns
 * early when it would change nothing, and otherwise hands its matrix to Concat. Concat applies the
 * new matrix after the old one, so the order of calls affects the result.
 */
#include "platform/ColorMatrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr ColorMatrix::Elements IDENTITY = {1, 0, 0, 0, 0,  //
                                            0, 1, 0, 0, 0,  //
                                            0, 0, 1, 0, 0,  //
                                            0, 0, 0, 1, 0};
constexpr double LUMA_RED = 0.213, LUMA_GREEN = 0.715, LUMA_BLUE = 0.072;
constexpr double MID_GREY = 127.5;
constexpr double STEEPEST_CONTRAST = 255;

double Clean(double value) { return std::clamp(value, -100.0, 100.0); }

// A matrix acting on red, green and blue alike.
ColorMatrix Uniform(double scale, double offset) {
    return ColorMatrix({scale, 0, 0, 0, offset,  //
                        0, scale, 0, 0, offset,  //
                        0, 0, scale, 0, offset,  //
                        0, 0, 0, 1, 0});
}

}  // namespace

ColorMatrix::ColorMatrix() : values(IDENTITY) {}

// An exact comparison: a matrix that rounding has left a hair away from the identity does not
// count.
bool ColorMatrix::IsIdentity() const { return values == IDENTITY; }

ColorMatrix& ColorMatrix::AdjustColor(double brightness, double contrast, double saturation, double hue) {
    return AdjustBrightness(brightness).AdjustContrast(contrast).AdjustSaturation(saturation).AdjustHue(hue);
}

ColorMatrix& ColorMatrix::AdjustBrightness(double value) {
    const double b = Clean(value) / 100;
    if (b == 0) return *this;
    // At 50 the scale is 0.5 and the offset 127.5, so 0 becomes 127.5 and 255 stays 255; at −50
    // channels are just halved.
    return Concat(b < 0 ? Uniform(1 + b, 0) : Uniform(1 - b, 255 * b));
}

ColorMatrix& ColorMatrix::AdjustContrast(double value) {
    const double c = Clean(value) / 100;
    if (c == 0) return *this;
    // The tangent shoots up as its angle nears 90 degrees, at value 100, hence the cap.
    const double slope = std::min(std::tan((1 + c) * std::numbers::pi / 4), STEEPEST_CONTRAST);
    // This offset holds mid-grey in place: with slope 2 it is −127.5, and 2·127.5 − 127.5 is 127.5
    // again.
    return Concat(Uniform(slope, MID_GREY * (1 - slope)));
}

ColorMatrix& ColorMatrix::AdjustSaturation(double value) {
    const double s = 1 + Clean(value) / 100;
    if (s == 1) return *this;
    // The luma weights add up to 1, so each colour row sums to (1 − s) + s = 1 and greys pass
    // unchanged.
    const double r = LUMA_RED * (1 - s), g = LUMA_GREEN * (1 - s), b = LUMA_BLUE * (1 - s);
    return Concat(ColorMatrix({r + s, g, b, 0, 0,  //
                               r, g + s, b, 0, 0,  //
                               r, g, b + s, 0, 0,  //
                               0, 0, 0, 1, 0}));
}

ColorMatrix& ColorMatrix::AdjustHue(double value) {
    const double degrees = Clean(value) * 1.8;
    if (degrees == 0) return *this;
    const double angle = degrees * std::numbers::pi / 180;
    const double c = std::cos(angle), s = std::sin(angle);
    const double lr = LUMA_RED, lg = LUMA_GREEN, lb = LUMA_BLUE;
    // Rotation about the grey axis; the sine terms are chosen so that greys stay grey.
    return Concat(ColorMatrix({lr + c * (1 - lr) - s * lr, lg - c * lg - s * lg, lb - c * lb + s * (1 - lb), 0, 0,
                               lr - c * lr + s * 0.143, lg + c * (1 - lg) + s * 0.140, lb - c * lb - s * 0.283, 0, 0,
                               lr - c * lr - s * (1 - lr), lg - c * lg + s * lg, lb + c * (1 - lb) + s * lb, 0, 0,
                               0, 0, 0, 1, 0}));
}

// Multiplies as if both matrices had a fifth row 0, 0, 0, 0, 1. Scale 2 with offset 10, followed
// by scale 3 with offset 5, gives scale 6 and offset 3·10 + 5 = 35.
ColorMatrix& ColorMatrix::Concat(const ColorMatrix& next) {
    const Elements& n = next.values;
    // The old values are read until the last sum, so the result is gathered apart; this also lets
    // a matrix be concatenated with itself.
    Elements result{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            double sum = column == 4 ? n[size_t(row * 5 + 4)] : 0;
            for (int k = 0; k < 4; ++k) sum += n[size_t(row * 5 + k)] * values[size_t(k * 5 + column)];
            result[size_t(row * 5 + column)] = sum;
        }
    }
    values = result;
    return *this;
}
