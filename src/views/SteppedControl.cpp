#include "views/SteppedControl.h"

#include "controllers/StringManager.h"
#include "events/CameraSettingEvent.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "models/LumavoState.h"
#include "platform/InputEvents.h"
#include "platform/SliderEvent.h"
#include "platform/TextField.h"
#include "views/FontRule.h"
#include "views/LVSlider.h"
#include "views/MinusPlusButtons.h"
#include "views/menu/FittedText.h"

SteppedControl::SteppedControl(LumavoState* lumavoState, const Ladder& ladder)
    : ExpandedControlBase(lumavoState), ladder(ladder) {
    label_txt = AddRowLabel();

    minusPlusButtons_mc = AddChild(std::make_unique<MinusPlusButtons>(MINUS_X, PLUS_X));
    minusPlusButtons_mc->SetName("minusPlusButtons_mc");
    minusPlusButtons_mc->Child("minusBtn_mc")
        ->Child("control_btn")
        ->AddEventListener(MouseEvent::CLICK, this, &SteppedControl::MinusClickHandler);
    minusPlusButtons_mc->Child("plusBtn_mc")
        ->Child("control_btn")
        ->AddEventListener(MouseEvent::CLICK, this, &SteppedControl::PlusClickHandler);

    slider = AddChild(std::make_unique<LVSlider>(SLIDER_LENGTH));
    slider->SetPosition(SLIDER_X, SLIDER_Y);
    slider->AddEventListener(SliderEvent::CHANGE, this, &SteppedControl::SliderChangeHandler);

    lumavoState->AddEventListener(LVEvent::LANGUAGE_CHANGED, this, &SteppedControl::LanguageChangedHandler);
    lumavoState->ReadySignal().Add([this] { OnInitReady(); });
}

void SteppedControl::OnInitReady() {
    labelFormat = LabelFormat(LABEL_SIZE);
    CameraSettings& settings = *lumavoState->cameraSettings;
    settings.AddEventListener(CameraSettingEvent::SETTINGS_LOADED, this, &SteppedControl::ModelChangeHandler);
    settings.AddEventListener(ladder.modelEvent, this, &SteppedControl::ModelChangeHandler);
    lastPosition = (settings.*ladder.count)() - 1;
    slider->SetMinimum(0);
    slider->SetMaximum(lastPosition);
}

int SteppedControl::Position() const { return (lumavoState->cameraSettings.get()->*ladder.position)(); }

void SteppedControl::MinusClickHandler(Event&) {
    const int position = Position();
    if (position > 0) ladder.write(*lumavoState->cameraSettings, position - 1);
}

void SteppedControl::PlusClickHandler(Event&) {
    const int position = Position();
    if (position < lastPosition) ladder.write(*lumavoState->cameraSettings, position + 1);
}

void SteppedControl::SliderChangeHandler(SliderEvent& event) {
    ladder.write(*lumavoState->cameraSettings, static_cast<int>(event.Value()));
}

void SteppedControl::ModelChangeHandler(Event&) { ShowPosition(); }

void SteppedControl::ShowPosition() {
    const int position = Position();
    slider->SetValue(position);
    minusPlusButtons_mc->SetMinusEnabled(position > 0);
    minusPlusButtons_mc->SetPlusEnabled(position < lastPosition);
}

void SteppedControl::LanguageChangedHandler(Event&) {
    const StringManager& strings = *lumavoState->strings;
    labelFormat = FontRule::Body(labelFormat, strings.currentLanguageID());
    label_txt->SetDefaultTextFormat(labelFormat);
    FitLabel(strings.currentLanguage()->*ladder.labelKey);
}

void SteppedControl::FitLabel(const QString& text) { FittedText::InOwnBox(label_txt, text); }
