#include "views/scene/Pinwheel.h"

#include "platform/Art.h"
#include "platform/Bitmap.h"
#include "views/scene/DerivedArt.h"
#include "views/scene/DerivedPictures.h"

namespace {
// Sixteen frames turn the four vanes through five quarter turns: seamless, and fast enough to
// read as spinning rather than stepping.
constexpr int SPIN_FRAMES = 16;
constexpr double DEGREES_PER_FRAME = 5 * 90.0 / SPIN_FRAMES;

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
        auto* still = AddChild(DerivedArt::Show(DerivedPictures::PinwheelStill(i)));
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
