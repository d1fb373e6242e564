/*
 * Builds a control's panel from its declaration and runs its life on screen. Attaching starts a
 * fade-in, a touch cancels whatever fade is running, and the owner ends it with one of the two
 * fade-outs. Each fade-out finishes in FadeOutComplete, which hides the panel and tells the owner.
 * All fades tween the same alpha, so each one first kills its predecessor.
 */
#include "views/ExpandedControlBase.h"

#include "events/CameraSettingEvent.h"
#include "events/LVControlEvent.h"
#include "models/CameraSettings.h"
#include "platform/Clock.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "views/LumavoState.h"
#include "views/LVSlider.h"
#include "views/menu/FittedText.h"

ExpandedControlBase::ExpandedControlBase(LumavoState* lumavoState, const Screen::Declaration& declaration)
    : lumavoState(lumavoState), built(ScreenBuilder::Build(*this, declaration)) {
    AddEventListener(ADDED_TO_STAGE, this, &ExpandedControlBase::AddedToStageHandler);
    // A detached panel must not finish a fade and announce its completion.
    AddEventListener(REMOVED_FROM_STAGE, this, [this](Event&) { Tweener::KillTweensOf(this); });
    for (const auto& touch : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::RELEASE_OUTSIDE})
        AddEventListener(touch, this, [this](MouseEvent&) { ResetFadeTimer(); });
    built.FollowLanguage(*lumavoState, this, [this] { FitTexts(); });
    // The settings are subscribed to only once the ready signal fires, not during construction.
    lumavoState->ReadySignal().Add([this] {
        this->lumavoState->cameraSettings->AddEventListener(CameraSettingEvent::SETTINGS_LOADED, this,
                                                            [this](Event&) { ShowSettings(); });
    });
}

// The panel itself takes presses, so a touch between the parts still counts as a touch.
Screen::Node ExpandedControlBase::Panel() { return {.kind = Screen::Kind::Art, .name = "panelBg", .element = "panel"}; }

Screen::Node ExpandedControlBase::RowLabel(QString LVStrings::*key) {
    // The box is 20 * 1.6 = 32 high and starts at 40 - 16 = 24, so its middle falls at 40, half
    // the row height.
    return {.kind = Screen::Kind::Text, .name = "label_txt", .bind = &ExpandedControlBase::label_txt,
            .format = LabelFormat(LABEL_SIZE), .text = key, .size = QSizeF(LABEL_WIDTH, LABEL_SIZE * 1.6),
            .at = QPointF(LABEL_X, ROW_HEIGHT / 2 - LABEL_SIZE * 0.8)};
}

Screen::Node ExpandedControlBase::RowSlider(double x, double length) {
    // `length` is captured by value because the declaration keeps this lambda after the call
    // returns.
    return {.kind = Screen::Kind::Made, .name = "slider", .bind = &ExpandedControlBase::slider,
            .at = QPointF(x, SLIDER_Y), .make = [length] { return std::make_unique<LVSlider>(length); }};
}

TextFormat ExpandedControlBase::LabelFormat(double size) {
    return {.size = size, .color = LABEL_COLOR, .align = TextAlign::Center};
}

void ExpandedControlBase::FitTexts() { FittedText::InOwnBox(label_txt, label_txt->Text()); }

void ExpandedControlBase::FadeQuickly() {
    Tweener::KillTweensOf(this);
    Tweener::To(this, shortFade, {.alpha = 0, .delay = shortDelay, .onComplete = [this] { FadeOutComplete(); }});
    // This runs on the clock, not as a tween, so a touch at 0.1 s keeps the panel open yet the
    // reset is still announced at 0.2 s. Untouched, the panel is gone at 0.4 s.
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
    // FadeOutComplete leaves the panel invisible, and alpha alone would not bring it back.
    SetVisible(true);
    SetAlpha(0);
    Tweener::To(this, fadeInTime, {.alpha = 1});
}

void ExpandedControlBase::ResetControlImmediately() {
    DispatchEvent(LVControlEvent(LVControlEvent::RESET_CONTROL_IMMEDIATELY));
}

void ExpandedControlBase::FadeOutComplete() {
    SetVisible(false);
    Tweener::KillTweensOf(this);
    // Announced last, since the owner may detach the panel in response.
    DispatchEvent(LVControlEvent(LVControlEvent::CONTROL_FADEOUT_COMPLETE));
}
