#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenDeclaration.h"

// The closed shutter blades, covering the whole screen while the shutter is open.
class ShutterCurtain : public Clip {
public:
    ShutterCurtain();
    static const Screen::Declaration& Declaration();

private:
    void Layout();
};
