#pragma once

#include <QString>

#include <memory>

class Bitmap;

// Pictures computed once from the sharp vector art: the blur frames of the background and the
// still pictures of a spinning rotor. Each comes as a bitmap placed and scaled so that it covers
// the element's place in document units, like the vector element it stands for.
namespace DerivedArt {
// The element box-blurred by `blurUnits` document units, rasterised at `pixelsPerUnit`.
std::unique_ptr<Bitmap> Blurred(const QString& file, const QString& elementId, double pixelsPerUnit,
                                double blurUnits);
// The element as a camera sees it turning about the document origin through `degrees` during
// the exposure: the average of evenly spaced turns over that sweep.
std::unique_ptr<Bitmap> Swept(const QString& file, const QString& elementId, double pixelsPerUnit, double degrees);
}  // namespace DerivedArt
