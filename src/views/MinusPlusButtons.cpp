#include "views/MinusPlusButtons.h"

#include "platform/ArtFrames.h"
#include "platform/InputEvents.h"
#include "views/ExpandedControlBase.h"

namespace {
// Wider and taller than the drawn button, for fingers; the buttons stay apart by more.
const QRectF HIT_AREA(-34, -40, 68, 80);

Clip* BackgroundOf(const MouseEvent& event) {
    const auto* hit = static_cast<const DisplayObject*>(event.CurrentTarget());
    return hit->Parent()->Child<Clip>("buttonBg_mc");
}
}  // namespace

MinusPlusButtons::MinusPlusButtons(double minusCentreX, double plusCentreX) {
    AddButton("minusBtn_mc", "minusButton", minusCentreX);
    AddButton("plusBtn_mc", "plusButton", plusCentreX);
}

void MinusPlusButtons::AddButton(const QString& name, const QString& art, double centreX) {
    auto* button = AddChild(std::make_unique<Clip>());
    button->SetName(name);
    button->SetPosition(centreX, ExpandedControlBase::ROW_HEIGHT / 2);
    auto* background = button->AddChild(std::make_unique<ArtFrames>(
        "controls", std::vector<ArtFrames::Frame>{{art + "_default", "default"}, {art + "_press", "press"}}));
    background->SetName("buttonBg_mc");
    // Only the hit area takes presses: a disabled button must not show "press".
    background->SetMouseEnabled(false);
    background->SetMouseChildren(false);
    auto* hit = button->AddChild(std::make_unique<HitArea>(HIT_AREA));
    hit->SetName("control_btn");
    hit->AddEventListener(MouseEvent::MOUSE_DOWN, this, &MinusPlusButtons::PressHandler);
    hit->AddEventListener(MouseEvent::MOUSE_UP, this, &MinusPlusButtons::ReleaseHandler);
    hit->AddEventListener(MouseEvent::RELEASE_OUTSIDE, this, &MinusPlusButtons::ReleaseHandler);
}

void MinusPlusButtons::SetMinusEnabled(bool enabled) { SetEnabled("minusBtn_mc", enabled); }

void MinusPlusButtons::SetPlusEnabled(bool enabled) { SetEnabled("plusBtn_mc", enabled); }

void MinusPlusButtons::SetEnabled(const QString& buttonName, bool enabled) {
    auto* button = Child<Clip>(buttonName);
    button->Child<Clip>("buttonBg_mc")->GotoAndStop("default");
    button->Child("control_btn")->SetVisible(enabled);
    button->SetAlpha(enabled ? 1 : DISABLED_ALPHA);
}

void MinusPlusButtons::PressHandler(MouseEvent& event) { BackgroundOf(event)->GotoAndStop("press"); }

void MinusPlusButtons::ReleaseHandler(MouseEvent& event) { BackgroundOf(event)->GotoAndStop("default"); }
