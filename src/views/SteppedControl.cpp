#include "views/SteppedControl.h"

#include "controllers/StringManager.h"
#include "events/CameraSettingEvent.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "platform/InputEvents.h"
#include "platform/SliderEvent.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "views/FontRule.h"
#include "views/LumavoState.h"
#include "views/LVSlider.h"
#include "views/menu/FittedText.h"
#include "views/MinusPlusButtons.h"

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

    AddEventListener(ADDED_TO_STAGE, this, &SteppedControl::AttachedHandler);
    AddEventListener(REMOVED_FROM_STAGE, this, &SteppedControl::DetachedHandler);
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

void SteppedControl::MinusClickHandler(Event&) { StepDown(); }

void SteppedControl::PlusClickHandler(Event&) { StepUp(); }

void SteppedControl::StepDown() {
    const int position = Position();
    if (position > 0) ladder.write(*lumavoState->cameraSettings, position - 1);
}

void SteppedControl::StepUp() {
    const int position = Position();
    if (position < lastPosition) ladder.write(*lumavoState->cameraSettings, position + 1);
}

void SteppedControl::AttachedHandler(Event&) {
    if (Stage* stage = lumavoState->GetStage())
        stage->AddEventListener(KeyboardEvent::KEY_DOWN, this, &SteppedControl::KeyHandler);
}

void SteppedControl::DetachedHandler(Event&) {
    if (Stage* stage = lumavoState->GetStage())
        stage->RemoveEventListener(KeyboardEvent::KEY_DOWN, this, &SteppedControl::KeyHandler);
}

// The keys act as presses on the panel, which keep it shown.
void SteppedControl::KeyHandler(KeyboardEvent& event) {
    if (lumavoState->CurrentView() != LumavoState::VIEWFINDER_VIEW) return;
    const int key = event.KeyCode();
    if (key == KeyboardEvent::LEFT || key == KeyboardEvent::MINUS) {
        ResetFadeTimer();
        StepDown();
    } else if (key == KeyboardEvent::RIGHT || key == KeyboardEvent::PLUS || key == KeyboardEvent::EQUAL) {
        ResetFadeTimer();
        StepUp();
    }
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
