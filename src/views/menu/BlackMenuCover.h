#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenDeclaration.h"

class Event;
class LumavoState;

// Dims the camera screen while the menu is out; a tap on it closes the open menu.
class BlackMenuCover : public Clip {
public:
    static constexpr double ACTIVE_ALPHA = 0.66;
    static constexpr double FADE_TIME = 0.33;
    static constexpr unsigned COLOR = 0x07080a;

    explicit BlackMenuCover(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

private:
    void MainMenuActionHandler(Event& event);
    void TapHandler(Event& event);
    void Layout();

    LumavoState* lumavoState;
};
