/*
 * Fits the stepped control to the shutter speed by giving it the change event, the count, the
 * current index and the writer it uses on the model.
 */
#include "views/ShutterSpeedControl.h"

#include "events/CameraSettingEvent.h"
#include "models/CameraSettings.h"
#include "platform/TextField.h"
#include "strings/LVStrings.h"
#include "views/menu/FittedText.h"

const Screen::Declaration& ShutterSpeedControl::Declaration() {
    static const Screen::Declaration declaration = Steps("shutterSpeedControl_mc", &LVStrings::SHUTTER_SPEED);
    return declaration;
}

ShutterSpeedControl::ShutterSpeedControl(LumavoState* lumavoState)
    : SteppedControl(lumavoState, Declaration(),
                     {CameraSettingEvent::SHUTTER_SPEED_CHANGE, &CameraSettings::ShutterSpeedCount,
                      &CameraSettings::ShutterSpeedIndex, [](CameraSettings& settings, int position) {
                          // The base passes a ladder position, but the setter takes a value, so
                          // the value is looked up first.
                          settings.SetShutterSpeedValue(settings.GetShutterSpeedValueFromIndex(position));
                      }}) {}

void ShutterSpeedControl::FitTexts() {
    const double margin = FittedText::MARGIN;
    // The margin is taken off above and below.
    const QRectF room(LABEL_X, margin, LABEL_FIT_WIDTH, ROW_HEIGHT - 2 * margin);
    FittedText::Wrapped(label_txt, label_txt->Text(), room, ROW_HEIGHT / 2);
}
