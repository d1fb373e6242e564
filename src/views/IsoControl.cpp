#include "views/IsoControl.h"

#include "events/CameraSettingEvent.h"
#include "models/CameraSettings.h"
#include "strings/LVStrings.h"

IsoControl::IsoControl(LumavoState* lumavoState)
    : SteppedControl(lumavoState, {CameraSettingEvent::ISO_CHANGE, &CameraSettings::IsoCount,
                                   &CameraSettings::IsoIndex,
                                   [](CameraSettings& settings, int position) {
                                       settings.SetIsoValue(settings.GetIsoValueFromIndex(position));
                                   },
                                   &LVStrings::ISO}) {
    SetName("isoControl_mc");
}
