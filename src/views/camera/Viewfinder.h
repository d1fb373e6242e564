#pragma once

#include "platform/Clip.h"

class HitArea;

// The viewfinder art, origin at its top-left corner, with the window through which the scene
// is seen as the invisible rectangle viewfinderWindow_mc.
class Viewfinder : public Clip {
public:
    static constexpr const char* ART = "camera";

    Viewfinder();
    DisplayObject* Window() const { return window; }

private:
    DisplayObject* window = nullptr;
};
