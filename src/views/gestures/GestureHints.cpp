#include "views/gestures/GestureHints.h"

#include "controllers/DeviceInfo.h"
#include "events/CameraSettingEvent.h"
#include "events/LVControlEvent.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "platform/Art.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "strings/LVStrings.h"
#include "views/ControlNames.h"
#include "views/LumavoState.h"
#include "views/menu/FittedText.h"
#include "views/screen/ScreenBuilder.h"

#include <array>
#include <functional>
#include <numbers>

namespace {
constexpr const char* ART = "hud";
// The line under the pinch, in the hint's units: below the track's lower corner, inside the card.
constexpr double WHEEL_MIDDLE_Y = 172;
constexpr double WHEEL_ROOM = 360;

// Where a hint's moving part stands on a frame of the loop: 0 at rest, 1 at the far end. It
// waits, travels out, waits, travels back, with a gentle start and stop.
double Travel(int frame) {
    constexpr int OUT_FROM = 4, OUT_TO = 19, BACK_FROM = 27, BACK_TO = 42;
    const auto along = [](int f, int from, int to) {
        return Tweener::EaseValue(Ease::SineInOut, double(f - from) / double(to - from));
    };
    if (frame <= OUT_FROM) return 0;
    if (frame <= OUT_TO) return along(frame, OUT_FROM, OUT_TO);
    if (frame <= BACK_FROM) return 1;
    if (frame <= BACK_TO) return 1 - along(frame, BACK_FROM, BACK_TO);
    return 0;
}

// Each frame's script poses the moving parts; the first pose is taken at once, because a clip
// that starts on frame 1 never enters it.
void Animate(Clip& clip, const std::function<void(int)>& pose) {
    pose(1);
    for (int f = 1; f <= clip.TotalFrames(); ++f) clip.AddFrameScript(f, [pose, f] { pose(f); });
}

// Two fingertips on a diagonal, spreading apart from NEAR to FAR from the middle.
constexpr double NEAR = 34, FAR = 100;
}  // namespace

const Screen::Declaration& GestureHints::Declaration() {
    using Screen::Kind;
    static const Screen::Declaration declaration = [] {
        Screen::Declaration d{"gestureHints_mc", ART, {}};
        const auto art = [&d](const QString& parent, const char* element) {
            d.nodes.push_back({.kind = Kind::Art, .parent = parent, .element = element});
        };
        const auto touch = [&](const QString& parent, const char* name, const char* finger) {
            d.nodes.push_back({.kind = Kind::Clip, .name = name, .parent = parent});
            art(parent + '/' + name, "hintTouchRing");
            art(parent + '/' + name, finger);
        };
        d.nodes.push_back({.kind = Kind::Clip, .name = "distanceGesture_mc", .bind = &GestureHints::distanceGesture,
                           .totalFrames = ANIMATION_FRAMES});
        art("distanceGesture_mc", "hintBackdrop");
        art("distanceGesture_mc", "hintDragTrack");
        touch("distanceGesture_mc", "hand_mc", "hintHand");
        d.nodes.push_back({.kind = Kind::Clip, .name = "zoomGesture_mc", .bind = &GestureHints::zoomGesture,
                           .totalFrames = ANIMATION_FRAMES});
        art("zoomGesture_mc", "hintBackdrop");
        art("zoomGesture_mc", "hintPinchTrack");
        touch("zoomGesture_mc", "fingertip1_mc", "hintFingertip");
        touch("zoomGesture_mc", "fingertip2_mc", "hintFingertip");
        // Under the pinch, on a machine without a touch screen: the mouse wheel does it there.
        d.nodes.push_back({.kind = Kind::Text, .name = "wheel_txt", .bind = &GestureHints::wheel,
                           .parent = "zoomGesture_mc", .format = {.font = Fonts::BODY, .size = 26, .color = 0xF4F1E8},
                           .text = &LVStrings::ZOOM_MOUSE_WHEEL, .hidden = true});
        return d;
    }();
    return declaration;
}

GestureHints::GestureHints(LumavoState* lumavoState)
    : lumavoState(lumavoState),
      built(ScreenBuilder::Build(*this, Declaration())) {
    SetMouseEnabled(false);
    SetMouseChildren(false);
    // The fingertip slides from low on the track to high on it: up is farther away.
    auto* hand = distanceGesture->At<Clip>(u"hand_mc");
    const QRectF travel = Art::ElementBounds(ART, "hintHandTravel");
    Animate(*distanceGesture, [hand, low = travel.bottom(), high = travel.top()](int f) {
        hand->SetY(low + (high - low) * Travel(f));
    });
    Animate(*zoomGesture, [tips = std::array{zoomGesture->At<Clip>(u"fingertip1_mc"),
                                             zoomGesture->At<Clip>(u"fingertip2_mc")}](int f) {
        const double d = (NEAR + (FAR - NEAR) * Travel(f)) / std::numbers::sqrt2;
        tips[0]->SetPosition(d, -d);
        tips[1]->SetPosition(-d, d);
    });
    built.FollowLanguage(*lumavoState, this,
                         [this] { FittedText::Centred(wheel, wheel->Text(), {0, WHEEL_MIDDLE_Y}, WHEEL_ROOM); });
    lumavoState->ReadySignal().Add([this] {
        this->lumavoState->AddEventListener(LVControlEvent::HINT, this, &GestureHints::HintHandler);
        this->lumavoState->AddEventListener(LVEvent::VIEW_CHANGE, this, &GestureHints::ViewChangeHandler);
        CameraSettings* settings = this->lumavoState->cameraSettings.get();
        settings->AddEventListener(CameraSettingEvent::SETTINGS_LOADED, this, [this](Event&) { HideAll(); });
        settings->AddEventListener(CameraSettingEvent::DISTANCE_CHANGE, this, [this](Event&) { HideAll(); });
        HideAll();
    });
    lumavoState->LayOutOnStage(this, [this] { Layout(); });
}

void GestureHints::Layout() {
    const Stage* stage = lumavoState->GetStage();
    if (!stage) return;
    const double W = stage->StageWidth();
    SetPosition(W / 2, stage->StageHeight() / 2.2);
    // From the art's size rather than Width(): the hints are hidden most of the time.
    SetScale(0.25 * W / Art::ElementBounds(ART, "hintBackdrop").width());
}

void GestureHints::HideAll() {
    for (Clip* hint : {distanceGesture, zoomGesture}) {
        Tweener::KillTweensOf(hint);
        hint->GotoAndStop(1);
        hint->SetVisible(false);
    }
}

void GestureHints::ShowHint(const QString& controlName) {
    HideAll();
    Clip* hint = controlName == ControlNames::DISTANCE       ? distanceGesture
                 : controlName == ControlNames::FOCAL_LENGTH ? zoomGesture
                                                             : nullptr;
    if (!hint) return;
    wheel->SetVisible(hint == zoomGesture && !DeviceInfo::HasTouchScreen());
    hint->SetVisible(true);
    hint->SetAlpha(1);
    hint->GotoAndPlay(1);
    Tweener::To(hint, FADE_SECONDS, {.alpha = 0, .delay = SHOW_SECONDS, .onComplete = [this] { HideAll(); }});
}

void GestureHints::HintHandler(LVControlEvent& event) {
    if (event.controlName) ShowHint(*event.controlName);
}

void GestureHints::ViewChangeHandler(Event&) {
    if (lumavoState->CurrentView() != LumavoState::VIEWFINDER_VIEW) HideAll();
}

