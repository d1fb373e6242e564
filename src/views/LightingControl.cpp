#include "views/LightingControl.h"

#include "controllers/StringManager.h"
#include "events/CameraSettingEvent.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "platform/SliderEvent.h"
#include "platform/TextField.h"
#include "strings/LVStrings.h"
#include "views/LumavoState.h"
#include "views/LVSlider.h"
#include "views/menu/FittedText.h"

const Screen::Declaration& LightingControl::Declaration() {
    static const Screen::Declaration declaration{
        "lightingControl_mc", "controls",
        {
            Panel(),
            RowLabel(&LVStrings::LIGHTING),
            {.kind = Screen::Kind::Made, .name = "slider", .at = QPointF(SLIDER_X, SLIDER_Y),
             .make = [] { return std::make_unique<LVSlider>(SLIDER_LENGTH); }},
        }};
    return declaration;
}

LightingControl::LightingControl(LumavoState* lumavoState)
    : ExpandedControlBase(lumavoState, Declaration()),
      label_txt(At<TextField>(u"label_txt")),
      slider(At<LVSlider>(u"slider")) {
    slider->SetMinimum(SLIDER_MINIMUM);
    slider->SetMaximum(SLIDER_MAXIMUM);
    slider->AddEventListener(SliderEvent::CHANGE, this, &LightingControl::SliderChangeHandler);

    lumavoState->AddEventListener(LVEvent::LANGUAGE_CHANGED, this, &LightingControl::LanguageChangedHandler);
    lumavoState->ReadySignal().Add([this] { OnInitReady(); });
}

void LightingControl::OnInitReady() {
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
    built.SetTexts(lumavoState->strings->currentLanguage(), lumavoState->strings->currentLanguageID());
    FittedText::InOwnBox(label_txt, label_txt->Text());
}
