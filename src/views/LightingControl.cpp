/*
 * Links a percent slider to the lighting setting in both directions: a settings load moves the
 * thumb through ShowSettings, and a slider change writes the new value back.
 */
#include "views/LightingControl.h"

#include "models/CameraSettings.h"
#include "platform/SliderEvent.h"
#include "strings/LVStrings.h"
#include "views/LumavoState.h"
#include "views/LVSlider.h"

const Screen::Declaration& LightingControl::Declaration() {
    static const Screen::Declaration declaration{
        "lightingControl_mc", "controls",
        {
            Panel(),
            RowLabel(&LVStrings::LIGHTING),
            RowSlider(SLIDER_X, SLIDER_LENGTH),
        }};
    return declaration;
}

LightingControl::LightingControl(LumavoState* lumavoState)
    : ExpandedControlBase(lumavoState, Declaration()) {
    slider->SetMinimum(SLIDER_MINIMUM);
    slider->SetMaximum(SLIDER_MAXIMUM);
    slider->AddEventListener(SliderEvent::CHANGE, this, &LightingControl::SliderChangeHandler);
}

void LightingControl::ShowSettings() {
    // Despite its name, LightingPercent is a fraction: 0.75 puts the slider at 75, and the change
    // handler turns 75 back into 0.75.
    slider->SetValue(lumavoState->cameraSettings->LightingPercent() * 100);
}

void LightingControl::SliderChangeHandler(SliderEvent& event) {
    lumavoState->cameraSettings->SetLightingPercent(event.Value() * 0.01);
}
