#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

class QSvgRenderer;

// Pictures computed from sharp vector art: an element box-blurred, or averaged over a turn as a
// camera sees a spinning part. Each covers a place in document units that holds all of the
// element's spread, and is rasterised at a resolution of its own.
namespace ArtDerivation {
enum class Kind { Blurred, Swept };

struct Recipe {
    const char* file;
    const char* elementId;
    Kind kind;
    double pixelsPerUnit;
    // The blur in document units, or the sweep in degrees about the document origin.
    double amount;
};

// Where the picture lies in document units; empty when the element is not in the art.
QRectF Area(const Recipe& recipe);
QSize Size(const Recipe& recipe);
// The picture, premultiplied ARGB of Size(); `renderer` draws the recipe's file.
QImage Make(const Recipe& recipe, QSvgRenderer& renderer);
}  // namespace ArtDerivation
