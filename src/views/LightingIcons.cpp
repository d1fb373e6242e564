/*
 * Shows one of five lighting pictures, chosen by comparing a fraction with four falling bounds.
 */
#include "views/LightingIcons.h"

LightingIcons::LightingIcons()
    : ArtFrames("camera", {{"lightingSunny", "sunny"},
                           {"lightingPartlySunny", "partlySunny"},
                           {"lightingCloudy", "cloudy"},
                           {"lightingIndoorBright", "indoorBright"},
                           {"lightingIndoorDim", "indoorDim"}}) {
    SetName("lightingIcons_mc");
    GotoAndStop(1);
}

void LightingIcons::SetIcon(double p) {
    // The bounds are strict: exactly 0.8 shows "partlySunny" and 0.2 shows "indoorDim". Values
    // beyond 0 and 1 get the end pictures.
    if (p > 0.8)
        GotoAndStop("sunny");
    else if (p > 0.6)
        GotoAndStop("partlySunny");
    else if (p > 0.4)
        GotoAndStop("cloudy");
    else if (p > 0.2)
        GotoAndStop("indoorBright");
    else
        GotoAndStop("indoorDim");
}
