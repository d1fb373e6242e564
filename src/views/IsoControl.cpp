/*
 * Hooks the shared stepped control up to the ISO settings, in the same way as the aperture
 * control.
 */
#include "views/IsoControl.h"

#include "events/CameraSettingEvent.h"
#include "models/CameraSettings.h"
#include "strings/LVStrings.h"

const Screen::Declaration& IsoControl::Declaration() {
    // Built on the first call and then shared by every instance, so it must hold nothing specific
    // to one control.
    static const Screen::Declaration declaration = Steps("isoControl_mc", &LVStrings::ISO);
    return declaration;
}

IsoControl::IsoControl(LumavoState* lumavoState)
    : SteppedControl(lumavoState, Declaration(),
                     {CameraSettingEvent::ISO_CHANGE, &CameraSettings::IsoCount, &CameraSettings::IsoIndex,
                      [](CameraSettings& settings, int position) {
                          settings.SetIsoValue(settings.GetIsoValueFromIndex(position));
                      }}) {}
