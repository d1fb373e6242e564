#pragma once

#include <QImage>
#include <QMarginsF>

// A pixel filter on a premultiplied ARGB image, applied in place.
class Filter {
public:
    virtual ~Filter() = default;
    virtual void Apply(QImage& image) const = 0;
    // How far the filter spreads pixels beyond the source bounds, in pixels.
    virtual QMarginsF Spread() const { return {}; }
};
