#pragma once

#include <array>

// A 4x5 colour matrix, row by row for red, green, blue and alpha; each row weights the
// unpremultiplied red, green, blue and alpha (0…255) and adds the fifth entry as an offset.
// The adjustments take a value on −100…100, where 0 changes nothing, and apply after what the
// matrix already does:
// - brightness b = value/100 scales toward black below 0 (c·(1+b)) and toward white above 0
//   (c + (255−c)·b), so no channel clips; −100 is black, 100 white;
// - contrast turns the ramp about mid-grey 127.5 to the slope tan((1 + value/100)·45°): −100 is
//   flat grey, +24 a slope of 1.47, and the slope stops at 255, a threshold, at 100;
// - saturation scales the distance from the Rec. 709 luma grey by 1 + value/100: −100 is grey;
// - hue rotates the colours about the grey axis by value·1.8 degrees, keeping the luma.
class ColorMatrix {
public:
    using Elements = std::array<double, 20>;

    ColorMatrix();  // the identity
    explicit ColorMatrix(const Elements& values) : values(values) {}

    const Elements& Values() const { return values; }
    bool IsIdentity() const;
    bool operator==(const ColorMatrix&) const = default;

    // In this order: brightness, contrast, saturation, hue.
    ColorMatrix& AdjustColor(double brightness, double contrast, double saturation, double hue);
    ColorMatrix& AdjustBrightness(double value);
    ColorMatrix& AdjustContrast(double value);
    ColorMatrix& AdjustSaturation(double value);
    ColorMatrix& AdjustHue(double value);
    // Applies `next` after this matrix.
    ColorMatrix& Concat(const ColorMatrix& next);

private:
    Elements values;
};
