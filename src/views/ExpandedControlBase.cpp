#include "views/ExpandedControlBase.h"

#include "events/LVControlEvent.h"
#include "platform/Art.h"
#include "platform/Clock.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

ExpandedControlBase::ExpandedControlBase(LumavoState* lumavoState) : lumavoState(lumavoState) {
    // The panel itself takes presses, so a touch between the parts still counts as a touch.
    AddChild(std::make_unique<ArtShape>("controls", "panel"))->SetName("panelBg");
    AddEventListener(ADDED_TO_STAGE, this, &ExpandedControlBase::AddedToStageHandler);
    AddEventListener(REMOVED_FROM_STAGE, this, &ExpandedControlBase::RemovedFromStageHandler);
    AddEventListener(MouseEvent::MOUSE_DOWN, this, &ExpandedControlBase::MouseDownHandler);
    AddEventListener(MouseEvent::MOUSE_UP, this, &ExpandedControlBase::MouseUpHandler);
    AddEventListener(MouseEvent::RELEASE_OUTSIDE, this, &ExpandedControlBase::ReleaseOutsideHandler);
}

TextField* ExpandedControlBase::AddRowLabel() {
    auto* label = AddChild(std::make_unique<TextField>());
    label->SetName("label_txt");
    label->SetPosition(LABEL_X, ROW_HEIGHT / 2 - LABEL_SIZE * 0.8);
    label->SetFieldWidth(LABEL_WIDTH);
    label->SetFieldHeight(LABEL_SIZE * 1.6);
    return label;
}

TextFormat ExpandedControlBase::LabelFormat(double size) {
    TextFormat format;
    format.size = size;
    format.color = LABEL_COLOR;
    format.align = TextAlign::Center;
    return format;
}

void ExpandedControlBase::FadeQuickly() {
    Tweener::KillTweensOf(this);
    Tweener::To(this, shortFade, {.alpha = 0, .delay = shortDelay, .onComplete = [this] { FadeOutComplete(); }});
    Clock::Current().DelayedCall(shortDelay, this, &ExpandedControlBase::ResetControlImmediately);
}

void ExpandedControlBase::FadeImmediately() {
    Tweener::KillTweensOf(this);
    Tweener::To(this, shortFade, {.alpha = 0, .onComplete = [this] { FadeOutComplete(); }});
}

void ExpandedControlBase::ResetFadeTimer() {
    Tweener::KillTweensOf(this);
    SetVisible(true);
    SetAlpha(1);
}

void ExpandedControlBase::AddedToStageHandler(Event&) {
    // Whatever state it was left in, an attached panel starts its fade-in from nothing.
    Tweener::KillTweensOf(this);
    SetVisible(true);
    SetAlpha(0);
    Tweener::To(this, fadeInTime, {.alpha = 1});
}

void ExpandedControlBase::RemovedFromStageHandler(Event&) { Tweener::KillTweensOf(this); }

void ExpandedControlBase::MouseDownHandler(MouseEvent&) { ResetFadeTimer(); }

void ExpandedControlBase::MouseUpHandler(MouseEvent&) { ResetFadeTimer(); }

void ExpandedControlBase::ReleaseOutsideHandler(MouseEvent&) { ResetFadeTimer(); }

void ExpandedControlBase::ResetControlImmediately() {
    DispatchEvent(LVControlEvent(LVControlEvent::RESET_CONTROL_IMMEDIATELY));
}

void ExpandedControlBase::FadeOutComplete() {
    SetVisible(false);
    Tweener::KillTweensOf(this);
    DispatchEvent(LVControlEvent(LVControlEvent::CONTROL_FADEOUT_COMPLETE));
}
