/*
 * Hands the image and the transform on to ApplyColorTransform.
 */
#include "platform/ColorTransform.h"

#include "platform/ColorTransformFilter.h"

void ColorTransform::ApplyTo(QImage& image) const { ApplyColorTransform(image, *this); }
