#include "views/ApertureControl.h"

#include "events/CameraSettingEvent.h"
#include "models/CameraSettings.h"
#include "strings/LVStrings.h"

ApertureControl::ApertureControl(LumavoState* lumavoState)
    : SteppedControl(lumavoState, {CameraSettingEvent::APERTURE_CHANGE, &CameraSettings::ApertureCount,
                                   &CameraSettings::ApertureIndex,
                                   [](CameraSettings& settings, int position) {
                                       settings.SetApertureValue(settings.GetApertureValueFromIndex(position));
                                   },
                                   &LVStrings::APERTURE}) {
    SetName("apertureControl_mc");
}
