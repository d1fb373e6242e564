#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenDeclaration.h"

// The viewfinder art, origin at its top-left corner, with the window through which the scene
// is seen as the invisible rectangle viewfinderWindow_mc.
class Viewfinder : public Clip {
public:
    static constexpr const char* ART = "camera";

    Viewfinder();
    static const Screen::Declaration& Declaration();
    DisplayObject* Window() const { return window; }

private:
    DisplayObject* window = nullptr;
};
