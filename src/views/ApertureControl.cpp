/*
 * Hooks the shared stepped control up to the aperture settings: the base gets a change event, a
 * count, an index lookup and a setter.
 */
#include "views/ApertureControl.h"

#include "events/CameraSettingEvent.h"
#include "models/CameraSettings.h"
#include "strings/LVStrings.h"

const Screen::Declaration& ApertureControl::Declaration() {
    static const Screen::Declaration declaration = Steps("apertureControl_mc", &LVStrings::APERTURE);
    return declaration;
}

ApertureControl::ApertureControl(LumavoState* lumavoState)
    : SteppedControl(lumavoState, Declaration(),
                     {CameraSettingEvent::APERTURE_CHANGE, &CameraSettings::ApertureCount,
                      &CameraSettings::ApertureIndex, [](CameraSettings& settings, int position) {
                          // `position` is an index into the ladder, so it is turned into an
                          // aperture value first.
                          settings.SetApertureValue(settings.GetApertureValueFromIndex(position));
                      }}) {}
