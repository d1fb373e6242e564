/*
 * Turns camera settings into the look of a scene that a derived class declares. The constructor
 * builds the clips and waits for the stage; SetUp then subscribes to the settings and plays one
 * "settings loaded" by hand to catch up. From there focal length scales the whole content,
 * distance scales subject and background apart, and both choose the blur frame. The wobble is a
 * chain of tweens on content_mc, each starting the next, until a tripod or the explanations view
 * ends it.
 */
#include "views/scene/SceneBase.h"

#include "events/CameraSettingEvent.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "models/Round.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "views/LumavoState.h"

// Members are initialised in the order the header declares them, so `built` must stay ahead of the
// clip pointers: their paths exist only once the screen is built.
SceneBase::SceneBase(LumavoState* lumavoState, const Screen::Declaration& declaration)
    : lumavoState(lumavoState),
      built(ScreenBuilder::Build(*this, declaration, lumavoState)),
      content_mc(At<Clip>(u"content_mc")),
      subject_mc(At<Clip>(u"content_mc/subject_mc")),
      background_mc(At<Clip>(u"content_mc/background_mc")),
      backgroundBlurs_mc(At<Clip>(u"content_mc/background_mc/backgroundBlurs_mc")),
      darkness_mc(At<DisplayObject>(u"content_mc/darkness_mc")) {
    // The hand-held wobble moves the scene by fractions of a pixel a frame; at whole pixels,
    // as its pictures are drawn anyway, the window is repainted only when it has moved one.
    content_mc->SetPixelSnapping(true);
    // The rest position, read before any wobble moves the clip. Each wobble target is measured
    // from it and StopWobble returns to it.
    wobbleDefaultX = static_cast<int>(content_mc->X());
    wobbleDefaultY = static_cast<int>(content_mc->Y());
    // Set-up waits for the root to be on the stage, after its start-up.
    lumavoState->AddEventListener(ADDED_TO_STAGE, this, [this](Event&) {
        // Set-up must run once: a second run would take scales already changed by the distance as
        // the base ones.
        this->lumavoState->RemoveEventListener(ADDED_TO_STAGE, this);
        SetUp();
    });
}

SceneBase::~SceneBase() = default;

void SceneBase::SetUp() {
    CameraSettings* settings = lumavoState->cameraSettings.get();
    settings->AddEventListener(CameraSettingEvent::SETTINGS_LOADED, this, &SceneBase::SettingsLoadedHandler);
    settings->AddEventListener(CameraSettingEvent::TRIPOD_CHANGE, this, &SceneBase::TripodChangeHandler);
    lumavoState->AddEventListener(LVEvent::VIEW_CHANGE, this, &SceneBase::ViewChangeHandler);
    settings->AddEventListener(CameraSettingEvent::FOCAL_LENGTH_CHANGE, this, &SceneBase::FocalLengthChangeHandler);
    settings->AddEventListener(CameraSettingEvent::DISTANCE_CHANGE, this, &SceneBase::DistanceChangeHandler);
    // The scales as built, read before the catch-up below, because DistanceChangeHandler
    // multiplies them.
    subjectScale = subject_mc->ScaleX();
    backgroundScale = background_mc->ScaleX();
    CameraSettingEvent caughtUp(CameraSettingEvent::SETTINGS_LOADED);
    SettingsLoadedHandler(caughtUp);
}

void SceneBase::SettingsLoadedHandler(Event&) {
    Init();
    SetWobble();
    CameraSettingEvent none(CameraSettingEvent::FOCAL_LENGTH_CHANGE);
    FocalLengthChangeHandler(none);
    DistanceChangeHandler(none);
}

void SceneBase::SetWobble() {
    if (lumavoState->cameraSettings->TripodValue())
        StopWobble();
    else
        StartWobble();
}

void SceneBase::ViewChangeHandler(Event&) {
    if (lumavoState->CurrentView() == LumavoState::EXPLANATIONS_VIEW)
        StopWobble();
    else
        SetWobble();
}

void SceneBase::FocalLengthChangeHandler(Event&) {
    // At 0 the content keeps scale 1 and the wobble intensity is 0.08; at 1 they are 2.233 and
    // 1.313, so a longer zoom trembles more. A new intensity counts from the next WobbleStep, as
    // the running tween keeps its target.
    const double f = lumavoState->cameraSettings->FocalLengthPercent() * 1.233;
    wobbleIntensity = f + 0.08;
    content_mc->SetScale(f + 1);
    PreviewBackgroundBlur();
}

void SceneBase::DistanceChangeHandler(Event&) {
    // At distance 1 both keep their base scale. At 0, d is 2: the subject grows threefold, the
    // background only to about 1.088, as near things grow faster than far ones.
    const double d = (1 - lumavoState->cameraSettings->DistancePercent()) * 2;
    subject_mc->SetScale(subjectScale * (d + 1));
    background_mc->SetScale(backgroundScale * (d / 22.8 + 1));
    PreviewBackgroundBlur();
}

void SceneBase::PreviewBackgroundBlur() {
    const CameraSettings& s = *lumavoState->cameraSettings;
    // Runs from 1 (focal length 0, distance 1) to 13.1 (focal length 1, distance 0), which rounds
    // to 13, the last blur frame. Halfway on both gives 1.5 + 4.55 + 1 = 7.05, frame 7.
    const double frame = s.FocalLengthPercent() * 3 + (1 - s.DistancePercent()) * 9.1 + 1;
    backgroundBlurs_mc->GotoAndStop(static_cast<int>(Round::Nearest(frame)));
}

void SceneBase::TripodChangeHandler(Event&) {
    if (lumavoState->cameraSettings->TripodValue()) {
        StopWobble();
        tripodOn.Play(0.4);
    } else {
        StartWobble();
        tripodOff.Play(0.1);
    }
}

void SceneBase::StartWobble() {
    wobbling = true;
    WobbleStep();
}

void SceneBase::WobbleStep() {
    const double r1 = Random::Next();
    const double r2 = Random::Next();
    const double range = wobbleRangeDistance * 2;
    // A random 0.75 gives 0.75 * 18 - 9 = 4.5 pixels, times the intensity. Measuring from the rest
    // position keeps the scene from drifting away.
    const double targetX = wobbleDefaultX + (r1 * range - wobbleRangeDistance) * wobbleIntensity;
    const double targetY = wobbleDefaultY + (r2 * range - wobbleRangeDistance) * wobbleIntensity;
    Tweener::To(content_mc, wobbleRangeTime,
                {.x = targetX, .y = targetY, .ease = Ease::SineInOut, .onComplete = [this] { WobbleStep(); }});
}

void SceneBase::StopWobble() {
    wobbling = false;
    // Killing the tween is what ends the chain, since WobbleStep doesn't check `wobbling`. It
    // comes before the move back, or the tween would pull the content off again.
    Tweener::KillTweensOf(content_mc);
    content_mc->SetPosition(wobbleDefaultX, wobbleDefaultY);
}
