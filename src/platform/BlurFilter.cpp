/*
 * Blurs with one BoxBlur call and reports the margins its halo needs.
 */
#include "platform/BlurFilter.h"

#include "platform/BoxBlur.h"

void BlurFilter::Apply(QImage& image) const { BoxBlur(image, blurX, blurY); }

QMarginsF BlurFilter::Spread() const {
    const double x = BoxBlurReach(blurX);
    const double y = BoxBlurReach(blurY);
    return {x, y, x, y};
}
