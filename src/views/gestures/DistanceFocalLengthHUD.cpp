#include "views/gestures/DistanceFocalLengthHUD.h"

#include "controllers/StringManager.h"
#include "events/CameraSettingEvent.h"
#include "events/LVControlEvent.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "platform/Art.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "strings/LVStrings.h"
#include "views/ControlNames.h"
#include "views/FontRule.h"
#include "views/gestures/AmountMeter.h"
#include "views/LabelFormatter.h"
#include "views/LumavoState.h"

#include <algorithm>

DistanceFocalLengthHUD::Panel DistanceFocalLengthHUD::MakePanel(Clip& hud, const QString& name, const char* art,
                                                                const QString& meterName, const QString& textName) {
    auto* clip = hud.AddChild(std::make_unique<Clip>());
    clip->SetName(name);
    clip->AddChild(std::make_unique<ArtShape>("hud", art));
    auto* meter = clip->AddChild(std::make_unique<AmountMeter>());
    meter->SetName(meterName);
    meter->SetPosition(METER_X, METER_Y);
    auto* holder = clip->AddChild(std::make_unique<Clip>());
    holder->SetName(textName);
    holder->SetPosition(TEXT_X, TEXT_MIDDLE_Y);
    auto* text = holder->AddChild(std::make_unique<TextField>());
    text->SetName("text_txt");
    text->SetAutoSize(TextAutoSize::Left);
    // The tap area covers the panel, its origin at the middle for the tour to point at.
    auto hit = std::make_unique<HitArea>(QRectF(-PANEL_WIDTH / 2, -PANEL_HEIGHT / 2, PANEL_WIDTH, PANEL_HEIGHT));
    hit->SetName("hud_btn");
    hit->SetPosition(PANEL_WIDTH / 2, PANEL_HEIGHT / 2);
    clip->AddChild(std::move(hit));
    return {clip, meter, text};
}

DistanceFocalLengthHUD::DistanceFocalLengthHUD(LumavoState* lumavoState) : lumavoState(lumavoState) {
    SetName("distanceZoomHUD_mc");
    SetCacheAsBitmap(true);
    const Panel distance = MakePanel(*this, "distanceHUD_mc", "distancePanel", "distanceMeter_mc", "distanceTxt_mc");
    const Panel zoom = MakePanel(*this, "zoomHUD_mc", "zoomPanel", "focalLengthMeter_mc", "zoomTxt_mc");
    distanceHUD = distance.clip;
    distanceMeter = distance.meter;
    distanceText = distance.text;
    zoomHUD = zoom.clip;
    focalLengthMeter = zoom.meter;
    zoomText = zoom.text;
    lumavoState->AddEventListener(LVEvent::LANGUAGE_CHANGED, this, &DistanceFocalLengthHUD::LanguageChangedHandler);
    lumavoState->ReadySignal().Add([this] { Start(); });
}

void DistanceFocalLengthHUD::Start() {
    textFormat = {.font = Fonts::BODY, .size = TEXT_SIZE, .color = TEXT_COLOR, .bold = true};
    distanceText->SetDefaultTextFormat(textFormat);
    zoomText->SetDefaultTextFormat(textFormat);
    CameraSettings* settings = lumavoState->cameraSettings.get();
    settings->AddEventListener(CameraSettingEvent::SETTINGS_LOADED, this, &DistanceFocalLengthHUD::SettingsLoadedHandler);
    settings->AddEventListener(CameraSettingEvent::DISTANCE_CHANGE, this, &DistanceFocalLengthHUD::DistanceChangeHandler);
    settings->AddEventListener(CameraSettingEvent::FOCAL_LENGTH_CHANGE, this,
                               &DistanceFocalLengthHUD::FocalLengthChangeHandler);
    lumavoState->AddEventListener(LVEvent::VIEW_CHANGE, this, &DistanceFocalLengthHUD::ViewChangeHandler);
    distanceHUD->Child("hud_btn")->AddEventListener(MouseEvent::MOUSE_DOWN, this,
                                                    [this](Event&) { PressHandler(ControlNames::DISTANCE); });
    zoomHUD->Child("hud_btn")->AddEventListener(MouseEvent::MOUSE_DOWN, this,
                                                [this](Event&) { PressHandler(ControlNames::FOCAL_LENGTH); });
}

void DistanceFocalLengthHUD::SettingsLoadedHandler(Event& event) {
    DistanceChangeHandler(event);
    FocalLengthChangeHandler(event);
    // A loaded set-up is nothing the user changed: both rest at once.
    distanceHUD->SetAlpha(inactiveAlpha);
    zoomHUD->SetAlpha(inactiveAlpha);
    distanceMeter->Init();
    focalLengthMeter->Init();
}

void DistanceFocalLengthHUD::DistanceChangeHandler(Event&) {
    distanceMeter->SetPercent(lumavoState->cameraSettings->DistancePercent());
    ActivateDistance();
    RestartFadeTimer();
}

void DistanceFocalLengthHUD::FocalLengthChangeHandler(Event&) {
    const CameraSettings& settings = *lumavoState->cameraSettings;
    focalLengthMeter->SetPercent(settings.FocalLengthPercent());
    SetText(zoomText, LabelFormatter::FocalLength(settings.FocalLengthValue()));
    ActivateFocalLength();
    RestartFadeTimer();
}

void DistanceFocalLengthHUD::ViewChangeHandler(Event&) {
    if (lumavoState->CurrentView() == LumavoState::EXPLANATIONS_VIEW) {
        ActivateAll();
        return;
    }
    distanceMeter->Deactivate();
    focalLengthMeter->Deactivate();
    DeactivateAll();
}

void DistanceFocalLengthHUD::LanguageChangedHandler(Event&) {
    const StringManager& strings = *lumavoState->strings;
    textFormat = FontRule::Body(textFormat, strings.currentLanguageID());
    distanceText->SetDefaultTextFormat(textFormat);
    SetText(distanceText, strings.currentLanguage()->DISTANCE);
}

void DistanceFocalLengthHUD::PressHandler(const QString& controlName) {
    const QString& view = lumavoState->CurrentView();
    if (view == LumavoState::VIEWFINDER_VIEW)
        lumavoState->DispatchEvent(LVControlEvent(LVControlEvent::HINT, controlName));
    else if (view == LumavoState::EXPLANATIONS_VIEW)
        lumavoState->DispatchEvent(LVControlEvent(LVControlEvent::EXPLANATION, controlName));
}

void DistanceFocalLengthHUD::ActivateDistance() {
    distanceHUD->SetAlpha(1);
    distanceMeter->Activate();
    zoomHUD->SetAlpha(inactiveAlpha);
    focalLengthMeter->Deactivate();
}

void DistanceFocalLengthHUD::ActivateFocalLength() {
    zoomHUD->SetAlpha(1);
    focalLengthMeter->Activate();
    distanceHUD->SetAlpha(inactiveAlpha);
    distanceMeter->Deactivate();
}

void DistanceFocalLengthHUD::ActivateAll() {
    Tweener::KillTweensOf(distanceHUD);
    Tweener::KillTweensOf(zoomHUD);
    distanceHUD->SetAlpha(1);
    zoomHUD->SetAlpha(1);
    distanceMeter->Activate();
    focalLengthMeter->Activate();
}

void DistanceFocalLengthHUD::DeactivateAll() {
    distanceHUD->SetAlpha(inactiveAlpha);
    zoomHUD->SetAlpha(inactiveAlpha);
    distanceMeter->Deactivate();
    focalLengthMeter->Deactivate();
}

void DistanceFocalLengthHUD::RestartFadeTimer() {
    Tweener::KillTweensOf(distanceHUD);
    Tweener::KillTweensOf(zoomHUD);
    const auto dimMeters = [this] {
        distanceMeter->Deactivate();
        focalLengthMeter->Deactivate();
    };
    for (Clip* panel : {distanceHUD, zoomHUD})
        Tweener::To(panel, longFade, {.alpha = inactiveAlpha, .delay = longDelay, .onStart = dimMeters});
}

void DistanceFocalLengthHUD::SetText(TextField* text, const QString& value) {
    text->SetText(value);
    text->SetPosition(0, -text->FieldHeight() / 2);
    // A long word shrinks to stay on its panel, so the panel's size never depends on the language.
    text->Parent()->SetScale(std::min(1.0, TEXT_ROOM / std::max(1.0, text->FieldWidth())));
}
