/*
 * Builds the pinwheel as a clip whose frame number picks what shows: frame 1 the live rotor, each
 * later frame one still picture. The rotor is a clip of its own that turns a step whenever its
 * frame changes, so it plays on its own timeline while this one stands still. ShowStill moves to a
 * picture and Reset returns to the rotor.
 */
#include "views/scene/Pinwheel.h"

#include "platform/Bitmap.h"
#include "views/scene/DerivedArt.h"
#include "views/scene/DerivedPictures.h"
#include "views/screen/ScreenBuilder.h"

namespace {
// Sixteen frames turn the four vanes through five quarter turns: seamless, and fast enough to
// read as spinning rather than stepping.
constexpr int SPIN_FRAMES = 16;
// 5 * 90 / 16 is 28.125 degrees a frame. Frame 16 stands at 421.875, and one more step would make
// 450, which four like vanes show just as 0, so the loop back to frame 1 has no jump.
constexpr double DEGREES_PER_FRAME = 5 * 90.0 / SPIN_FRAMES;

class SpinningRotor : public Clip {
public:
    SpinningRotor() : Clip(SPIN_FRAMES) {
        ScreenBuilder::Build(*this, Declaration());
    }

    static const Screen::Declaration& Declaration() {
        static const Screen::Declaration declaration{
            "pinwheelAnimation", Pinwheel::ART,
            {{.kind = Screen::Kind::Art, .name = "rotor", .bind = &SpinningRotor::rotor, .element = "pinwheelRotor"}}};
        return declaration;
    }

protected:
    void FrameChanged() override { rotor->SetRotation((CurrentFrame() - 1) * DEGREES_PER_FRAME); }

private:
    DisplayObject* rotor = nullptr;
};
}  // namespace

const Screen::Declaration& Pinwheel::AnimationDeclaration() { return SpinningRotor::Declaration(); }

const Screen::Declaration& Pinwheel::Declaration() {
    static const Screen::Declaration declaration = [] {
        using Screen::Kind;
        Screen::Declaration d{"pinwheel", ART, {
            {.kind = Kind::Art, .element = "pinwheelStick"},
            {.kind = Kind::Made, .name = "pinwheelAnimation", .bind = &Pinwheel::pinwheelAnimation, .onFrames = {{1, 1}},
             .make = [] { return std::make_unique<SpinningRotor>(); }},
        }};
        // Still i goes on frame i + 2 and is also child i + 2, after the stick (0) and the rotor
        // (1). LoadStill relies on this match, so a node added ahead of the stills breaks it.
        for (int i = 0; i < STILL_FRAMES; ++i)
            d.nodes.push_back({.kind = Kind::Made, .onFrames = {{i + 2, i + 2}},
                               .make = [i] { return DerivedArt::Show(DerivedPictures::PinwheelStill(i)); }});
        d.nodes.push_back({.kind = Kind::Art, .element = "pinwheelHub"});
        return d;
    }();
    return declaration;
}

Pinwheel::Pinwheel() : Clip(1 + STILL_FRAMES) {
    ScreenBuilder::Build(*this, Declaration());
    pinwheelAnimation->Play();
}

void Pinwheel::Reset() {
    GotoAndStop(1);
    pinwheelAnimation->SetVisible(true);
    pinwheelAnimation->Play();
}

// Other frames are ignored: child 1 is the rotor, not a picture to load.
void Pinwheel::LoadStill(int frame) const {
    // Frame f shows the child at f: the stick and the rotor come first.
    if (frame >= 2 && frame <= 1 + STILL_FRAMES) DerivedArt::Load(*GetChildAt(frame));
}

void Pinwheel::ShowStill(int frame) {
    pinwheelAnimation->SetVisible(false);
    GotoAndStop(frame);
}
