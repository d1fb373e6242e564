/*
 * Builds two read-out panels from one table and keeps them in step with the camera settings. Once
 * the app state signals that it is ready, Start subscribes to setting changes, view changes and
 * presses on the panels. A changed setting updates its meter, lights its panel through Light and
 * restarts a shared timer that later dims both. Loaded settings update both panels but leave them
 * at rest, and entering the Explanations view lights both. Presses go out as events on the app
 * state.
 */
#include "views/gestures/DistanceFocalLengthHUD.h"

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
#include "views/gestures/AmountMeter.h"
#include "views/LabelFormatter.h"
#include "views/LumavoState.h"

#include <algorithm>
#include <tuple>

namespace {
// The distance label takes the language's font; the millimetres keep theirs.
struct Panel {
    const char* name;
    const char* art;
    const char* meter;
    const char* holder;
    Screen::Font font;
    // The string to show, by language; null for the focal length, whose text
    // FocalLengthChangeHandler formats from the value.
    QString LVStrings::*label;
};
// The order must match the rows of bound in Declaration, which pairs the two tables by index.
constexpr Panel PANELS[] = {
    {"distanceHUD_mc", "distancePanel", "distanceMeter_mc", "distanceTxt_mc", Screen::Font::Body, &LVStrings::DISTANCE},
    {"zoomHUD_mc", "zoomPanel", "focalLengthMeter_mc", "zoomTxt_mc", Screen::Font::Fixed, nullptr},
};

// Gives the path of a nested parent, such as distanceHUD_mc/distanceTxt_mc.
QString Path(const char* panel, const char* child) { return QString(panel) + '/' + child; }
}  // namespace

// Both panels lie at the same place in the art, and so do their parts. The tap area covers the
// panel, its origin at the middle for the tour to point at.
const Screen::Declaration& DistanceFocalLengthHUD::Declaration() {
    using Screen::Kind;
    using HUD = DistanceFocalLengthHUD;
    // The lambda runs once, on the first call, because the positions have to be read from the art.
    static const Screen::Declaration declaration = [] {
        const QRectF text = Art::ElementBounds(ART, "readOutText");
        const QRectF tapArea = Art::ElementBounds(ART, "readOutTapArea");
        // Each panel's clip, meter and text, by the members that hold them.
        const Screen::Binding bound[][3] = {{&HUD::distanceHUD, &HUD::distanceMeter, &HUD::distanceText},
                                            {&HUD::zoomHUD, &HUD::focalLengthMeter, &HUD::zoomText}};
        Screen::Declaration d{"distanceZoomHUD_mc", ART, {}};
        for (size_t i = 0; const Panel& p : PANELS) {
            const auto& [clip, meter, label] = bound[i++];
            d.nodes.push_back({.kind = Kind::Clip, .name = p.name, .bind = clip});
            d.nodes.push_back({.kind = Kind::Art, .parent = p.name, .element = p.art});
            d.nodes.push_back({.kind = Kind::Made, .name = p.meter, .bind = meter, .parent = p.name,
                               .at = Art::ElementBounds(ART, "readOutMeter").topLeft(),
                               .make = [] { return std::make_unique<AmountMeter>(); }});
            // The holder sits at the left edge and middle height of the text area. SetText scales
            // it about that point, so a shrunken word keeps its left edge and its midline.
            d.nodes.push_back({.kind = Kind::Clip, .name = p.holder, .parent = p.name,
                               .at = QPointF(text.left(), text.center().y())});
            d.nodes.push_back({.kind = Kind::Text, .name = "text_txt", .bind = label, .parent = Path(p.name, p.holder),
                               .format = {.font = Fonts::BODY, .size = TEXT_SIZE, .color = TEXT_COLOR, .bold = true},
                               .font = p.font, .text = p.label, .autoSize = TextAutoSize::Left});
            // The area is moved so that its centre lies at 0, 0: one of 200 by 60 would run from
            // -100 to 100 across and from -30 to 30 down.
            d.nodes.push_back({.kind = Kind::Hit, .name = "hud_btn", .parent = p.name,
                               .area = tapArea.translated(-tapArea.center()), .anchor = "readOutTapArea"});
        }
        return d;
    }();
    return declaration;
}

// The order of the members matters: the clip pointers are declared before built, so their nullptr
// initialisers run first and Build then fills them in. Declared after it, they would be wiped
// again.
DistanceFocalLengthHUD::DistanceFocalLengthHUD(LumavoState* lumavoState)
    : lumavoState(lumavoState),
      built(ScreenBuilder::Build(*this, Declaration())),
      textRoom(Art::ElementBounds(ART, "readOutText").width()) {
    SetCacheAsBitmap(true);
    // The text gets its own value back: the call is there to centre and scale it again, since
    // another language changes its width.
    built.FollowLanguage(*lumavoState, this, [this] { SetText(distanceText, distanceText->Text()); });
    lumavoState->ReadySignal().Add([this] { Start(); });
}

void DistanceFocalLengthHUD::Start() {
    CameraSettings* settings = lumavoState->cameraSettings.get();
    settings->AddEventListener(CameraSettingEvent::SETTINGS_LOADED, this, &DistanceFocalLengthHUD::SettingsLoadedHandler);
    settings->AddEventListener(CameraSettingEvent::DISTANCE_CHANGE, this, &DistanceFocalLengthHUD::DistanceChangeHandler);
    settings->AddEventListener(CameraSettingEvent::FOCAL_LENGTH_CHANGE, this,
                               &DistanceFocalLengthHUD::FocalLengthChangeHandler);
    lumavoState->AddEventListener(LVEvent::VIEW_CHANGE, this, &DistanceFocalLengthHUD::ViewChangeHandler);
    // Both panels name their button hud_btn, so each is looked up through its own panel.
    distanceHUD->At(u"hud_btn")->AddEventListener(MouseEvent::MOUSE_DOWN, this,
                                                  [this](Event&) { PressHandler(ControlNames::DISTANCE); });
    zoomHUD->At(u"hud_btn")->AddEventListener(MouseEvent::MOUSE_DOWN, this,
                                              [this](Event&) { PressHandler(ControlNames::FOCAL_LENGTH); });
}

// The change handlers fill in the meters and the text but also light the panels and start fades,
// so the resting state must be set after them. The delayed panel fades they leave behind end at
// the same alpha that is set here.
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
    // This also puts the focal-length panel to rest, so the latest change is the one that stands
    // out.
    Light(true, false);
    RestartFadeTimer();
}

void DistanceFocalLengthHUD::FocalLengthChangeHandler(Event&) {
    const CameraSettings& settings = *lumavoState->cameraSettings;
    focalLengthMeter->SetPercent(settings.FocalLengthPercent());
    SetText(zoomText, LabelFormatter::FocalLength(settings.FocalLengthValue()));
    Light(false, true);
    RestartFadeTimer();
}

void DistanceFocalLengthHUD::ViewChangeHandler(Event&) {
    const bool tour = lumavoState->CurrentView() == LumavoState::EXPLANATIONS_VIEW;
    // A fade still waiting from an earlier change would otherwise dim the panels during the tour.
    if (tour) {
        Tweener::KillTweensOf(distanceHUD);
        Tweener::KillTweensOf(zoomHUD);
    }
    // Outside the tour both go to rest at once, without waiting for the fade timer.
    Light(tour, tour);
}

void DistanceFocalLengthHUD::PressHandler(const QString& controlName) {
    // In views other than these two a press does nothing.
    const QString& view = lumavoState->CurrentView();
    if (view == LumavoState::VIEWFINDER_VIEW)
        lumavoState->DispatchEvent(LVControlEvent(LVControlEvent::HINT, controlName));
    else if (view == LumavoState::EXPLANATIONS_VIEW)
        lumavoState->DispatchEvent(LVControlEvent(LVControlEvent::EXPLANATION, controlName));
}

// The panel's alpha jumps both ways, and so does the meter's turn to blue; only its return to grey
// is gradual.
void DistanceFocalLengthHUD::Light(bool distance, bool focalLength) {
    for (auto [panel, meter, lit] :
         {std::tuple{distanceHUD, distanceMeter, distance}, std::tuple{zoomHUD, focalLengthMeter, focalLength}}) {
        panel->SetAlpha(lit ? 1 : inactiveAlpha);
        lit ? meter->Activate() : meter->Deactivate();
    }
}

// Each change starts the wait afresh: with changes at 0 and 2 seconds, the fade begins at 5 and
// ends at 6. The meters lose their colour as the panels start to fade, and both fades last one
// second, so they come to rest together.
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

// The text must be set first, as its height and width are measured next. It is centred on the
// holder's origin, and the holder is then scaled: with room for 100, a text 125 wide is drawn at
// 0.8, while one 50 wide stays at 1. The lower limit of 1 on the width keeps an empty text from
// dividing by zero.
void DistanceFocalLengthHUD::SetText(TextField* text, const QString& value) const {
    text->SetText(value);
    text->SetPosition(0, -text->FieldHeight() / 2);
    // A long word shrinks to stay on its panel, so the panel's size never depends on the language.
    text->Parent()->SetScale(std::min(1.0, textRoom / std::max(1.0, text->FieldWidth())));
}
