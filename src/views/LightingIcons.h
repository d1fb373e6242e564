#pragma once

#include "platform/ArtFrames.h"

// The picture of the light on the strip's lighting button, brightest first: sun, sun behind a
// cloud, clouds, moon behind a cloud, moon and stars. Drawn around its centre.
class LightingIcons : public ArtFrames {
public:
    LightingIcons();
    // Shows the picture for a lighting percent from 0 to 1.
    void SetIcon(double p = 0);
};
