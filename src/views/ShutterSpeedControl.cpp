#include "views/ShutterSpeedControl.h"

#include "events/CameraSettingEvent.h"
#include "models/CameraSettings.h"
#include "platform/TextField.h"
#include "strings/LVStrings.h"

ShutterSpeedControl::ShutterSpeedControl(LumavoState* lumavoState)
    : SteppedControl(lumavoState, {CameraSettingEvent::SHUTTER_SPEED_CHANGE, &CameraSettings::ShutterSpeedCount,
                                   &CameraSettings::ShutterSpeedIndex,
                                   [](CameraSettings& settings, int position) {
                                       settings.SetShutterSpeedValue(settings.GetShutterSpeedValueFromIndex(position));
                                   },
                                   &LVStrings::SHUTTER_SPEED}) {
    SetName("shutterSpeedControl_mc");
    label_txt->SetWordWrap(true);
    label_txt->SetAutoSize(TextAutoSize::Center);
}

void ShutterSpeedControl::FitLabel() {
    label_txt->SetFieldWidth(LABEL_FIT_WIDTH);
    label_txt->SetY(ROW_HEIGHT / 2 - label_txt->Height() / 2);
}
