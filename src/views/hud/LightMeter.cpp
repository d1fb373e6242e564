/*
 * Moves the meter's arrow to the calculated exposure value and blinks it while the value lies
 * beyond either end of the scale. The constructor builds the clips, which sets arrow; the handler
 * is hooked to the exposure calculator only on the ready signal, so the camera models need not
 * exist at construction.
 */
#include "views/hud/LightMeter.h"

#include "events/CameraSettingEvent.h"
#include "models/CameraSettings.h"
#include "models/ExposureCalculator.h"
#include "views/Blinker.h"
#include "views/LumavoState.h"
#include "views/screen/ScreenBuilder.h"

const Screen::Declaration& LightMeter::Declaration() {
    using Screen::Kind;
    static const Screen::Declaration declaration{
        "lightMeter_mc", ART,
        {
            {.kind = Kind::Art, .element = "lightMeterScale"},
            {.kind = Kind::Clip, .name = "lightMeterArrow_mc", .bind = &LightMeter::arrow},
            {.kind = Kind::Art, .parent = "lightMeterArrow_mc", .element = "lightMeterArrow"},
        }};
    return declaration;
}

LightMeter::LightMeter(LumavoState* lumavoState) : lumavoState(lumavoState) {
    ScreenBuilder::Build(*this, Declaration());
    lumavoState->ReadySignal().Add([this] {
        this->lumavoState->cameraSettings->exposureCalculator->AddEventListener(
            CameraSettingEvent::EXPOSURE_CALCULATION, this, &LightMeter::ExposureCalculationHandler);
    });
}

void LightMeter::ExposureCalculationHandler(Event&) {
    Blinker& blinker = *lumavoState->blinker;
    // A value of 1.5 gives 32.85 and the arrow stands there; 2.5 gives 54.75, past 43.8, so it
    // stops at the end and blinks. Exactly two stops does not blink.
    const double x = lumavoState->cameraSettings->exposureCalculator->ExposureValue() * STOP_WIDTH;
    if (x > SCALE_END) {
        arrow->SetX(SCALE_END);
        blinker.MakeBlink(arrow);
    } else if (x < -SCALE_END) {
        arrow->SetX(-SCALE_END);
        blinker.MakeBlink(arrow);
    } else {
        arrow->SetX(x);
        blinker.StopBlink(arrow);
    }
}
