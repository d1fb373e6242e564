#pragma once

#include "platform/Clip.h"
#include "views/scene/DerivedPictures.h"
#include "views/screen/ScreenDeclaration.h"

// The pinwheel in the girl's hand: frame 1 is live, its rotor spinning in pinwheelAnimation;
// frames 2 to 7 are still pictures from sharp (2) to a fully blurred disc (7), computed from
// the rotor's art.
class Pinwheel : public Clip {
public:
    static constexpr const char* ART = "pinwheel";
    static constexpr int STILL_FRAMES = DerivedPictures::PINWHEEL_STILLS;

    Pinwheel();
    static const Screen::Declaration& Declaration();
    // pinwheelAnimation's: the rotor it turns a step a frame.
    static const Screen::Declaration& AnimationDeclaration();

    Clip* Animation() const { return pinwheelAnimation; }
    // Back to the live, spinning pinwheel.
    void Reset();
    void ShowStill(int frame);
    // Loads the picture of a still frame while another frame shows.
    void LoadStill(int frame) const;

private:
    Clip* pinwheelAnimation = nullptr;
};
