/*
 * Builds two step buttons from declared nodes and switches their backgrounds between the resting
 * and the pressed frame. Presses arrive at the hit areas, and the handlers go from there to the
 * background in the same button. A button is disabled by hiding its hit area and dimming the whole
 * clip, so it neither presses nor clicks.
 */
#include "views/MinusPlusButtons.h"

#include "platform/ArtFrames.h"
#include "platform/InputEvents.h"
#include "views/ExpandedControlBase.h"
#include "views/screen/ScreenBuilder.h"

#include <tuple>

namespace {
// Wider and taller than the drawn button, for fingers; the buttons stay apart by more.
const QRectF HIT_AREA(-34, -40, 68, 80);

Clip* BackgroundOf(const MouseEvent& event) {
    // The listeners sit on the hit areas, so the current target is `control_btn` and its parent is
    // the button that holds both children.
    const auto* hit = static_cast<const DisplayObject*>(event.CurrentTarget());
    return hit->Parent()->Child<Clip>("buttonBg_mc");
}
}  // namespace

Screen::Declaration MinusPlusButtons::Declaration(double minusCentreX, double plusCentreX) {
    using Screen::Kind;
    Screen::Declaration d{"minusPlusButtons_mc", "controls", {}};
    for (const auto& [name, art, centreX] : {std::tuple{"minusBtn_mc", "minusButton", minusCentreX},
                                             std::tuple{"plusBtn_mc", "plusButton", plusCentreX}}) {
        d.nodes.push_back(
            {.kind = Kind::Clip, .name = name, .at = QPointF(centreX, ExpandedControlBase::ROW_HEIGHT / 2)});
        // Only the hit area takes presses: a disabled button must not show "press".
        d.nodes.push_back({.kind = Kind::Frames, .name = "buttonBg_mc", .parent = name,
                           .frames = Screen::PressFrames(art), .inert = true});
        // The button's origin is its centre, so the area reaches 34 to each side and 40 up and
        // down.
        d.nodes.push_back({.kind = Kind::Hit, .name = "control_btn", .parent = name, .area = HIT_AREA});
    }
    return d;
}

MinusPlusButtons::MinusPlusButtons(double minusCentreX, double plusCentreX) {
    ScreenBuilder::Build(*this, Declaration(minusCentreX, plusCentreX));
    for (const char16_t* hit : {u"minusBtn_mc/control_btn", u"plusBtn_mc/control_btn"}) {
        At(hit)->AddEventListener(MouseEvent::MOUSE_DOWN, this, &MinusPlusButtons::PressHandler);
        At(hit)->AddEventListener(MouseEvent::MOUSE_UP, this, &MinusPlusButtons::ReleaseHandler);
        // A press that slides off the button ends here; without it the "press" frame would stay.
        At(hit)->AddEventListener(MouseEvent::RELEASE_OUTSIDE, this, &MinusPlusButtons::ReleaseHandler);
    }
}

void MinusPlusButtons::SetMinusEnabled(bool enabled) { SetEnabled("minusBtn_mc", enabled); }

void MinusPlusButtons::SetPlusEnabled(bool enabled) { SetEnabled("plusBtn_mc", enabled); }

void MinusPlusButtons::SetEnabled(const QString& buttonName, bool enabled) {
    auto* button = Child<Clip>(buttonName);
    // Hiding a pressed hit area could lose its release, so the background goes back to "default"
    // first.
    button->Child<Clip>("buttonBg_mc")->GotoAndStop("default");
    button->Child("control_btn")->SetVisible(enabled);
    button->SetAlpha(enabled ? 1 : DISABLED_ALPHA);
}

void MinusPlusButtons::PressHandler(MouseEvent& event) { BackgroundOf(event)->GotoAndStop("press"); }

void MinusPlusButtons::ReleaseHandler(MouseEvent& event) { BackgroundOf(event)->GotoAndStop("default"); }
