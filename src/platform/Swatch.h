#pragma once

#include "platform/DisplayObject.h"

// A flat rectangle of one colour: covers, curtains and dimming layers, which are stretched to
// any size and so are cheaper filled than rasterised.
class Swatch : public DisplayObject {
public:
    explicit Swatch(unsigned rgb, QRectF area = {0, 0, 100, 100}) : rgb(rgb), area(area) {}
    QRectF ContentBounds() const override { return area; }
    unsigned Color() const { return rgb; }

protected:
    void DrawContent(QPainter& painter) const override;

private:
    unsigned rgb;
    QRectF area;
};
