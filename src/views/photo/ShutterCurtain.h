#pragma once

#include "platform/Clip.h"

// The closed shutter blades, covering the whole screen while the shutter is open.
class ShutterCurtain : public Clip {
public:
    ShutterCurtain();

private:
    void Layout();
};
