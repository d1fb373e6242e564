#pragma once

#include "platform/ColorTransform.h"
#include "platform/Filter.h"

// Multiplies and offsets the unpremultiplied channels of every pixel of a premultiplied ARGB
// image, each result rounded (halves up) and clamped to 0…255, then premultiplies again.
void ApplyColorTransform(QImage& image, const ColorTransform& transform);

class ColorTransformFilter : public Filter {
public:
    explicit ColorTransformFilter(const ColorTransform& transform = {}) : transform(transform) {}

    const ColorTransform& Transform() const { return transform; }
    void SetTransform(const ColorTransform& value) { transform = value; }

    void Apply(QImage& image) const override { ApplyColorTransform(image, transform); }

private:
    ColorTransform transform;
};
