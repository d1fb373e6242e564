#pragma once

#include "platform/Filter.h"

// A one-pass box blur with separate amounts along x and y, in pixels (see BoxBlur).
class BlurFilter : public Filter {
public:
    explicit BlurFilter(double blurX = 4, double blurY = 4) : blurX(blurX), blurY(blurY) {}

    double BlurX() const { return blurX; }
    double BlurY() const { return blurY; }
    void SetBlurX(double value) { blurX = value; }
    void SetBlurY(double value) { blurY = value; }

    void Apply(QImage& image) const override;
    QMarginsF Spread() const override;

private:
    double blurX;
    double blurY;
};
