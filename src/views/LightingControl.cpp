#include "views/LightingControl.h"

#include "controllers/StringManager.h"
#include "events/CameraSettingEvent.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "platform/SliderEvent.h"
#include "platform/TextField.h"
#include "strings/LVStrings.h"
#include "views/FontRule.h"
#include "views/LumavoState.h"
#include "views/LVSlider.h"
#include "views/menu/FittedText.h"

LightingControl::LightingControl(LumavoState* lumavoState) : ExpandedControlBase(lumavoState) {
    SetName("lightingControl_mc");
    label_txt = AddRowLabel();

    slider = AddChild(std::make_unique<LVSlider>(SLIDER_LENGTH));
    slider->SetPosition(SLIDER_X, SLIDER_Y);
    slider->SetMinimum(SLIDER_MINIMUM);
    slider->SetMaximum(SLIDER_MAXIMUM);
    slider->AddEventListener(SliderEvent::CHANGE, this, &LightingControl::SliderChangeHandler);

    lumavoState->AddEventListener(LVEvent::LANGUAGE_CHANGED, this, &LightingControl::LanguageChangedHandler);
    lumavoState->ReadySignal().Add([this] { OnInitReady(); });
}

void LightingControl::OnInitReady() {
    labelFormat = LabelFormat(LABEL_SIZE);
    lumavoState->cameraSettings->AddEventListener(CameraSettingEvent::SETTINGS_LOADED, this,
                                                  &LightingControl::SettingsLoadedHandler);
}

void LightingControl::SettingsLoadedHandler(Event&) {
    slider->SetValue(lumavoState->cameraSettings->LightingPercent() * 100);
}

void LightingControl::SliderChangeHandler(SliderEvent& event) {
    lumavoState->cameraSettings->SetLightingPercent(event.Value() * 0.01);
}

void LightingControl::LanguageChangedHandler(Event&) {
    const StringManager& strings = *lumavoState->strings;
    labelFormat = FontRule::Body(labelFormat, strings.currentLanguageID());
    label_txt->SetDefaultTextFormat(labelFormat);
    FittedText::InOwnBox(label_txt, strings.currentLanguage()->LIGHTING);
}
