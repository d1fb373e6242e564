#include "views/scene/Pinwheel.h"

#include "platform/Art.h"
#include "platform/Bitmap.h"
#include "views/scene/DerivedArt.h"

namespace {
// Sixteen frames turn the four vanes through five quarter turns: seamless, and fast enough to
// read as spinning rather than stepping.
constexpr int SPIN_FRAMES = 16;
constexpr double DEGREES_PER_FRAME = 5 * 90.0 / SPIN_FRAMES;
// How far the rotor turns while the shutter is open, for stills 2 (sharp) to 7 (a disc).
constexpr double STILL_SWEEPS[Pinwheel::STILL_FRAMES] = {0, 10, 24, 42, 66, 90};
// Stills are rasterised finer than the pinwheel is ever shown, so they stay crisp when zoomed.
constexpr double STILL_PIXELS_PER_UNIT = 1.5;

class SpinningRotor : public Clip {
public:
    SpinningRotor() : Clip(SPIN_FRAMES) {
        SetName("pinwheelAnimation");
        rotor = AddChild(std::make_unique<ArtShape>(Pinwheel::ART, "pinwheelRotor"));
    }

protected:
    void FrameChanged() override { rotor->SetRotation((CurrentFrame() - 1) * DEGREES_PER_FRAME); }

private:
    DisplayObject* rotor;
};
}  // namespace

Pinwheel::Pinwheel() : Clip(1 + STILL_FRAMES) {
    SetName("pinwheel");
    AddChild(std::make_unique<ArtShape>(ART, "pinwheelStick"));
    pinwheelAnimation = AddChild(std::make_unique<SpinningRotor>());
    PlaceOnFrames(pinwheelAnimation, 1, 1);
    for (int i = 0; i < STILL_FRAMES; ++i) {
        auto* still = AddChild(DerivedArt::Swept(ART, "pinwheelRotor", STILL_PIXELS_PER_UNIT, STILL_SWEEPS[i]));
        PlaceOnFrames(still, i + 2, i + 2);
    }
    AddChild(std::make_unique<ArtShape>(ART, "pinwheelHub"));
    pinwheelAnimation->Play();
}

void Pinwheel::Reset() {
    GotoAndStop(1);
    pinwheelAnimation->SetVisible(true);
    pinwheelAnimation->Play();
}

void Pinwheel::ShowStill(int frame) {
    pinwheelAnimation->SetVisible(false);
    GotoAndStop(frame);
}
