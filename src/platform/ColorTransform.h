#pragma once

class QImage;

// Per-channel multipliers and offsets (offsets in 0…255), clamped to 0…255 when applied.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    bool IsIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    // A tint of `amount` (0…1) toward `rgb` (0xRRGGBB); amount 1 paints every pixel in that colour.
    static ColorTransform Tint(unsigned rgb, double amount = 1.0) {
        ColorTransform t;
        const double keep = 1.0 - amount;
        t.redMultiplier = t.greenMultiplier = t.blueMultiplier = keep;
        t.redOffset = ((rgb >> 16) & 0xFF) * amount;
        t.greenOffset = ((rgb >> 8) & 0xFF) * amount;
        t.blueOffset = (rgb & 0xFF) * amount;
        return t;
    }
    // Applies the transform to every pixel of a premultiplied ARGB image, on unpremultiplied values.
    void ApplyTo(QImage& image) const;
    bool operator==(const ColorTransform&) const = default;
};
