#pragma once

#include "platform/DisplayObject.h"

class TextField;

// What the window shows until the camera screen exists: the name and a plain statement that
// the camera is not built yet.
class Placeholder : public DisplayObject {
public:
    Placeholder();
    QRectF ContentBounds() const override;

protected:
    void DrawContent(QPainter& painter) const override;

private:
    void Layout();

    TextField* title = nullptr;
    TextField* note = nullptr;
};
