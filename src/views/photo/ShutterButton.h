#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenDeclaration.h"

class ArtFrames;
class Event;
class KeyboardEvent;
class LumavoState;

// The release button of the camera screen, drawn at two resolutions of which the screen's
// density picks one. In the viewfinder a press takes one photo; during the tour it asks for
// its own lesson. On a desktop Space and Return press it in the viewfinder.
class ShutterButton : public Clip {
public:
    static constexpr int HIGH_DENSITY_DPI = 160;  // above this the 2x drawing shows
    static constexpr double PRESS_DELAY = 0.1;

    explicit ShutterButton(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

    ArtFrames* Button1x() const { return shutterButton1x_btn; }
    ArtFrames* Button2x() const { return shutterButton2x_btn; }
    bool ButtonsEnabled() const { return enabled; }

private:
    void ChooseResolution();
    void PressHandler(Event& event);
    void ReleaseHandler(Event& event);
    void ViewChangeHandler(Event& event);
    void KeyHandler(KeyboardEvent& event);
    // After PRESS_DELAY, unless a press is waiting already.
    void TakePhotoSoon();
    void TakePhoto();
    void ShowPressed(bool pressed);

    LumavoState* lumavoState;
    ArtFrames* shutterButton1x_btn = nullptr;
    ArtFrames* shutterButton2x_btn = nullptr;
    bool enabled = true;
};
