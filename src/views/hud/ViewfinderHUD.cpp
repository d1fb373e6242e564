#include "views/hud/ViewfinderHUD.h"

#include "events/CameraSettingEvent.h"
#include "events/LVControlEvent.h"
#include "models/CameraSettings.h"
#include "models/ExposureCalculator.h"
#include "platform/Art.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"
#include "views/AutoValueBlink.h"
#include "views/Blinker.h"
#include "views/ControlNames.h"
#include "views/hud/LightMeter.h"
#include "views/LabelFormatter.h"
#include "views/LumavoState.h"

#include <QLocale>

#include <algorithm>

namespace {
constexpr const char* ART = "camera";

struct HudButton {
    const char* name;
    const char* background;
    const char* controlName;
};
// In the order of the read-out line, left to right.
constexpr HudButton HUD_BUTTONS[] = {
    {"shutterSpeedHud_btn", "hudShutterSpeedBg", ControlNames::SHUTTER_SPEED},
    {"apertureHud_btn", "hudApertureBg", ControlNames::APERTURE},
    {"lightMeterHud_btn", "hudLightMeterBg", ControlNames::LIGHT_METER},
    {"isoHud_btn", "hudIsoBg", ControlNames::ISO},
};
}  // namespace

// The text sits centred on its box in the art; the holder's origin is the box's centre.
ViewfinderHUD::ReadOut ViewfinderHUD::MakeText(Clip& hud, const QString& name, const char* box) {
    const QRectF area = Art::ElementBounds(ART, box);
    auto* holder = hud.AddChild(std::make_unique<Clip>());
    holder->SetName(name);
    holder->SetPosition(area.center().x(), area.center().y());
    auto* text = holder->AddChild(std::make_unique<TextField>());
    text->SetName("text_txt");
    text->SetAutoSize(TextAutoSize::Center);
    text->SetDefaultTextFormat({.font = Fonts::HEADER,
                                .size = ViewfinderHUD::TEXT_SIZE,
                                .color = ViewfinderHUD::TEXT_COLOR,
                                .bold = true,
                                .align = TextAlign::Center});
    return {holder, area.width()};
}

ViewfinderHUD::ViewfinderHUD(LumavoState* lumavoState) : lumavoState(lumavoState) {
    SetName("viewfinderHUD_mc");
    SetCacheAsBitmap(true);
    for (const HudButton& b : HUD_BUTTONS) AddChild(std::make_unique<ArtShape>(ART, b.background));
    shutterSpeedText = MakeText(*this, "shutterSpeedText_mc", "hudShutterSpeedText");
    apertureText = MakeText(*this, "apertureText_mc", "hudApertureText");
    isoText = MakeText(*this, "isoText_mc", "hudIsoText");
    lightMeter = AddChild(std::make_unique<LightMeter>(lumavoState));
    lightMeter->SetPosition(LIGHT_METER_X, LIGHT_METER_Y);
    lightMeter->SetScale(LIGHT_METER_SCALE);
    // Each tap area covers its background, with its origin at the middle for the tour to point at.
    for (const HudButton& b : HUD_BUTTONS) {
        const QRectF area = Art::ElementBounds(ART, b.background);
        auto hit = std::make_unique<HitArea>(area.translated(-area.center()));
        hit->SetName(b.name);
        hit->SetPosition(area.center().x(), area.center().y());
        AddChild(std::move(hit));
    }
    lumavoState->ReadySignal().Add([this] { Start(); });
}

void ViewfinderHUD::Start() {
    lumavoState->cameraSettings->exposureCalculator->AddEventListener(
        CameraSettingEvent::EXPOSURE_CALCULATION, this, &ViewfinderHUD::ExposureCalculationHandler);
    for (const HudButton& b : HUD_BUTTONS) {
        const QString controlName = b.controlName;
        Child(b.name)->AddEventListener(MouseEvent::MOUSE_DOWN, this,
                                        [this, controlName](Event&) { PressHandler(controlName); });
    }
}

void ViewfinderHUD::ExposureCalculationHandler(Event&) {
    const CameraSettings& settings = *lumavoState->cameraSettings;
    SetText(apertureText, QString::number(settings.ApertureValue(), 'f', QLocale::FloatingPointShortest));
    SetText(shutterSpeedText, LabelFormatter::ShutterSpeedSimple(settings.ShutterSpeedValue()));
    SetText(isoText, QString::number(settings.IsoValue()));

    // A value blinks when the camera chose it and the exposure is still off.
    const auto blink = AutoValueBlink::For(settings.ModeValue(), settings.exposureCalculator->ExposureValue());
    Blinker& blinker = *lumavoState->blinker;
    blink.aperture ? blinker.MakeBlink(apertureText.holder) : blinker.StopBlink(apertureText.holder);
    blink.shutterSpeed ? blinker.MakeBlink(shutterSpeedText.holder) : blinker.StopBlink(shutterSpeedText.holder);
}

void ViewfinderHUD::PressHandler(const QString& controlName) {
    if (lumavoState->CurrentView() == LumavoState::EXPLANATIONS_VIEW)
        lumavoState->DispatchEvent(LVControlEvent(LVControlEvent::EXPLANATION, controlName));
}

void ViewfinderHUD::SetText(const ReadOut& readOut, const QString& value) {
    auto* text = readOut.holder->Child<TextField>("text_txt");
    text->SetText(value);
    text->SetPosition(-text->FieldWidth() / 2, -text->FieldHeight() / 2);
    // A long value shrinks rather than spill out of its box.
    readOut.holder->SetScale(std::min(1.0, readOut.room / std::max(1.0, text->FieldWidth())));
}
