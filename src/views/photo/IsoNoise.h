#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenDeclaration.h"

#include <memory>

class BitmapData;

// Sensor grain: a fine, tileable noise picture that the photo stretches over itself in screen
// mode, more opaque the higher the ISO. Its top-left corner is the origin.
class IsoNoise : public Clip {
public:
    static constexpr int TEXTURE_WIDTH = 600;
    static constexpr int TEXTURE_HEIGHT = 400;

    IsoNoise();
    static const Screen::Declaration& Declaration();

    // Computed on first use and shared by every grain clip of the run; the same on every run.
    static const std::shared_ptr<BitmapData>& Texture();
};
