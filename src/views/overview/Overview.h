#pragma once

#include "views/screen/Page.h"

class Arrow;
class ArtFrames;
class ArtShape;
class Event;
class HitArea;
class KeyboardEvent;
class LumavoState;
class TextField;

// The short hint over the live camera at every start: arrows to the controls and the shutter
// button, the two viewfinder gestures with their names, one line of instruction and "Got it".
class Overview : public Page {
public:
    static constexpr const char* ART = "overview";
    static constexpr double DISMISS_DELAY = 0.1;
    static constexpr double CONTROLS_ARROW_DELAY = 0.25;
    static constexpr double SHUTTER_BUTTON_ARROW_DELAY = 0.5;
    // The content's art spans this many units across with both arrows drawn as in the file; the
    // arrows are laid out afresh to reach the controls wherever they are.
    static constexpr double CONTENT_WIDTH = 1000;

    explicit Overview(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

private:
    void Showing() override;
    void Leaving() override;
    void TextsSet() override;
    void Fit(double W, double H) override;
    void OkHandler(Event& event);
    void KeyHandler(KeyboardEvent& event);
    void ResizeWhileShownHandler(Event& event);
    void AimArrows();

    Clip* content = nullptr;
    ArtShape* card = nullptr;
    TextField* distance = nullptr;
    TextField* focalLength = nullptr;
    TextField* body = nullptr;
    TextField* wheel = nullptr;
    Clip* okButton = nullptr;
    ArtFrames* okButtonBg = nullptr;
    TextField* buttonText = nullptr;
    HitArea* okBtn = nullptr;
    Arrow* controlsArrow = nullptr;
    Arrow* shutterButtonArrow = nullptr;
};
