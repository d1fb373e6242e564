#include "views/hud/LightMeter.h"

#include "events/CameraSettingEvent.h"
#include "models/CameraSettings.h"
#include "models/ExposureCalculator.h"
#include "platform/Art.h"
#include "views/Blinker.h"
#include "views/LumavoState.h"

LightMeter::LightMeter(LumavoState* lumavoState) : lumavoState(lumavoState) {
    SetName("lightMeter_mc");
    AddChild(std::make_unique<ArtShape>("camera", "lightMeterScale"));
    arrow = AddChild(std::make_unique<Clip>());
    arrow->SetName("lightMeterArrow_mc");
    arrow->AddChild(std::make_unique<ArtShape>("camera", "lightMeterArrow"));
    lumavoState->ReadySignal().Add([this] {
        this->lumavoState->cameraSettings->exposureCalculator->AddEventListener(
            CameraSettingEvent::EXPOSURE_CALCULATION, this, &LightMeter::ExposureCalculationHandler);
    });
}

void LightMeter::ExposureCalculationHandler(Event&) {
    Blinker& blinker = *lumavoState->blinker;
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
