/*
 * Shows shutter speed, aperture and ISO as texts beside the light meter and refreshes them on each
 * exposure calculation. Declaration() makes the nodes from two small tables, the constructor
 * builds them and finds each text again by the same holder and box names, and Start(), run on the
 * ready signal, subscribes to the calculator and the tap areas. A press becomes an explanation
 * request, and only while the Explanations view is current.
 */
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
#include "views/screen/ScreenBuilder.h"

#include <QLocale>

#include <algorithm>

namespace {
// One part of the line: the instance name of its tap area, the art element behind it, and the
// control name that a press sends on.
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

// Each text's holder sits at the centre of its box in the art.
struct TextBox {
    const char* holder;
    const char* box;
};
constexpr TextBox SHUTTER_SPEED_TEXT{"shutterSpeedText_mc", "hudShutterSpeedText"};
constexpr TextBox APERTURE_TEXT{"apertureText_mc", "hudApertureText"};
constexpr TextBox ISO_TEXT{"isoText_mc", "hudIsoText"};
}  // namespace

// Each tap area covers its background, with its origin at the middle for the tour to point at.
const Screen::Declaration& ViewfinderHUD::Declaration() {
    using Screen::Kind, Screen::Font;
    // The lambda runs once, at the first call, because the node list is computed from the tables
    // and the art's bounds.
    static const Screen::Declaration declaration = [] {
        Screen::Declaration d{"viewfinderHUD_mc", ART, {}};
        for (const HudButton& b : HUD_BUTTONS) d.nodes.push_back({.kind = Kind::Art, .element = b.background});
        for (const TextBox& t : {SHUTTER_SPEED_TEXT, APERTURE_TEXT, ISO_TEXT}) {
            d.nodes.push_back({.kind = Kind::Clip, .name = t.holder, .anchor = t.box});
            d.nodes.push_back({.kind = Kind::Text, .name = "text_txt", .parent = t.holder,
                               .format = {.font = Fonts::HEADER, .size = TEXT_SIZE, .color = TEXT_COLOR, .bold = true,
                                          .align = TextAlign::Center},
                               .font = Font::Fixed, .autoSize = TextAutoSize::Center});
        }
        // The meter's constructor takes the state, so this screen's Build() call is given
        // lumavoState as well.
        d.nodes.push_back({.kind = Kind::Made, .name = "lightMeter_mc", .bind = &ViewfinderHUD::lightMeter,
                           .anchor = "hudLightMeterBg", .withState = Screen::WithState<LightMeter>()});
        for (const HudButton& b : HUD_BUTTONS) {
            const QRectF area = Art::ElementBounds(ART, b.background);
            // Moving the rectangle by minus its centre puts its middle on the origin: bounds from
            // 100 to 300 across become -100 to 100. The anchor then brings that origin back over
            // the background.
            d.nodes.push_back(
                {.kind = Kind::Hit, .name = b.name, .area = area.translated(-area.center()), .anchor = b.background});
        }
        return d;
    }();
    return declaration;
}

ViewfinderHUD::ViewfinderHUD(LumavoState* lumavoState) : lumavoState(lumavoState) {
    SetCacheAsBitmap(true);
    // Build() creates the clips and sets lightMeter, so the look-ups and the scaling below have to
    // come after it.
    ScreenBuilder::Build(*this, Declaration(), lumavoState);
    shutterSpeedText = ReadOutAt(SHUTTER_SPEED_TEXT.holder, SHUTTER_SPEED_TEXT.box);
    apertureText = ReadOutAt(APERTURE_TEXT.holder, APERTURE_TEXT.box);
    isoText = ReadOutAt(ISO_TEXT.holder, ISO_TEXT.box);
    lightMeter->SetScale(LIGHT_METER_SCALE);
    lumavoState->ReadySignal().Add([this] { Start(); });
}

// The text keeps its centre on the holder's origin as its value changes.
ViewfinderHUD::ReadOut ViewfinderHUD::ReadOutAt(const QString& name, const char* box) const {
    // All three fields are called text_txt, so the search for the field starts in its own holder,
    // which tells them apart.
    auto* holder = At<Clip>(name);
    return {holder, holder->At<TextField>(u"text_txt"), Art::ElementBounds(ART, box).width()};
}

// Runs on the ready signal, by which time cameraSettings and its calculator have to exist.
void ViewfinderHUD::Start() {
    lumavoState->cameraSettings->exposureCalculator->AddEventListener(
        CameraSettingEvent::EXPOSURE_CALCULATION, this, &ViewfinderHUD::ExposureCalculationHandler);
    for (const HudButton& b : HUD_BUTTONS) {
        const QString controlName = b.controlName;
        At(QString(b.name))->AddEventListener(MouseEvent::MOUSE_DOWN, this,
                                              [this, controlName](Event&) { PressHandler(controlName); });
    }
}

void ViewfinderHUD::ExposureCalculationHandler(Event&) {
    const CameraSettings& settings = *lumavoState->cameraSettings;
    // The shortest form writes only the digits needed to read the same number back: 5.6 shows as
    // 5.6, and 8.0 as 8.
    SetText(apertureText, QString::number(settings.ApertureValue(), 'f', QLocale::FloatingPointShortest));
    SetText(shutterSpeedText, LabelFormatter::ShutterSpeedSimple(settings.ShutterSpeedValue()));
    SetText(isoText, QString::number(settings.IsoValue()));

    // A value blinks when the camera chose it and the exposure is still off.
    const auto blink = AutoValueBlink::For(settings.ModeValue(), settings.exposureCalculator->ExposureValue());
    Blinker& blinker = *lumavoState->blinker;
    // Both branches are needed on every calculation: a value that no longer qualifies has its
    // blink stopped here. The holder blinks rather than the field, and ISO takes no part.
    blink.aperture ? blinker.MakeBlink(apertureText.holder) : blinker.StopBlink(apertureText.holder);
    blink.shutterSpeed ? blinker.MakeBlink(shutterSpeedText.holder) : blinker.StopBlink(shutterSpeedText.holder);
}

void ViewfinderHUD::PressHandler(const QString& controlName) {
    if (lumavoState->CurrentView() == LumavoState::EXPLANATIONS_VIEW)
        lumavoState->DispatchEvent(LVControlEvent(LVControlEvent::EXPLANATION, controlName));
}

// The field is centred by its unscaled size because the holder carries the scale, so the text
// shrinks about the holder's origin. With a room of 120, a field 160 wide gets the scale 0.75 and
// one 90 wide stays at 1. The inner maximum keeps a field of zero width from causing a division by
// zero.
void ViewfinderHUD::SetText(const ReadOut& readOut, const QString& value) {
    TextField* text = readOut.text;
    text->SetText(value);
    text->SetPosition(-text->FieldWidth() / 2, -text->FieldHeight() / 2);
    // A long value shrinks rather than spill out of its box.
    readOut.holder->SetScale(std::min(1.0, readOut.room / std::max(1.0, text->FieldWidth())));
}
