/*
 * Shows the girl with the pinwheel in the park and makes the scene follow the camera settings:
 * zoom, distance, light, background blur and hand-held wobble. The handlers take their values from
 * the settings, not from the event they are given. When a photo is processed, the same clips are
 * switched to the photo's blur frame and pinwheel still. A return to the viewfinder puts the
 * preview back, which the next photo's blur is calculated from.
 */
#include "views/scene/PinWheelGirlScene.h"

#include "controllers/PhotoProcessor.h"
#include "events/CameraSettingEvent.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "models/Round.h"
#include "platform/Art.h"
#include "platform/Bitmap.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "views/LumavoState.h"
#include "views/scene/DerivedArt.h"
#include "views/scene/DerivedPictures.h"
#include "views/scene/Pinwheel.h"
#include "views/scene/SubjectFigure.h"
#include "views/screen/ScreenBuilder.h"

#include <cmath>

namespace {
constexpr const char* SCENE_ART = "scene";
constexpr int BLUR_FRAMES = DerivedPictures::BACKGROUND_FRAMES;
// The girl's art is larger than the park's; her anchor, at her chest, is the scene's origin.
constexpr double GIRL_SCALE = 0.267;
}  // namespace

const Screen::Declaration& PinWheelGirlScene::Declaration() {
    static const Screen::Declaration declaration = [] {
        using Screen::Kind;
        const QString blurs = "content_mc/background_mc/backgroundBlurs_mc";
        Screen::Declaration d{"scene_mc", SCENE_ART, {
            {.kind = Kind::Clip, .name = "content_mc", .bind = &PinWheelGirlScene::content_mc},
            {.kind = Kind::Clip, .name = "background_mc", .bind = &PinWheelGirlScene::background_mc,
             .parent = "content_mc"},
            {.kind = Kind::Clip, .name = "backgroundBlurs_mc", .bind = &PinWheelGirlScene::backgroundBlurs_mc,
             .parent = "content_mc/background_mc", .totalFrames = BLUR_FRAMES},
            {.kind = Kind::Art, .parent = blurs, .element = "background", .onFrames = {{1, 1}}},
        }};
        // Added in frame order after the sharp art, so that the child at index n - 1 belongs to
        // frame n. PreparePhotoHandler relies on this.
        for (int frame = 2; frame <= BLUR_FRAMES; ++frame)
            d.nodes.push_back({.kind = Kind::Made, .parent = blurs, .onFrames = {{frame, frame}},
                               .make = [frame] { return DerivedArt::Show(DerivedPictures::BackgroundBlur(frame)); }});
        d.nodes.push_back({.kind = Kind::Clip, .name = "subject_mc", .bind = &PinWheelGirlScene::subject_mc,
                           .parent = "content_mc"});
        // The declaration is static and knows no scene, so the girl is made with a callback that
        // does nothing. The constructor then gives her the one that reports to this scene.
        d.nodes.push_back({.kind = Kind::Made, .name = "girl", .bind = &PinWheelGirlScene::girl,
                           .parent = "content_mc/subject_mc",
                           .make = [] { return std::make_unique<SubjectFigure>([](double) {}); }});
        d.nodes.push_back({.kind = Kind::Art, .name = "darkness_mc", .bind = &PinWheelGirlScene::darkness_mc,
                           .parent = "content_mc", .element = "darkness_mc"});
        return d;
    }();
    return declaration;
}

PinWheelGirlScene::PinWheelGirlScene(LumavoState* lumavoState) : lumavoState(lumavoState) {
    ScreenBuilder::Build(*this, Declaration(), lumavoState);
    subject_mc->SetScale(GIRL_SCALE);
    girl->ReportSpeedTo([this](double speed) { SetSubjectSpeed(speed); });
    // The hand-held wobble moves the scene by fractions of a pixel a frame; at whole pixels,
    // as its pictures are drawn anyway, the window is repainted only when it has moved one.
    content_mc->SetPixelSnapping(true);
    // The whole-number resting place: the wobble's targets are measured from it and StopWobble
    // returns to it.
    wobbleDefaultX = static_cast<int>(content_mc->X());
    wobbleDefaultY = static_cast<int>(content_mc->Y());
    // Set-up waits for the root to be on the stage, after its start-up.
    lumavoState->AddEventListener(ADDED_TO_STAGE, this, [this](Event&) {
        // Taken off at the first call, so that SetUp runs once even if the root is added to the
        // stage again.
        this->lumavoState->RemoveEventListener(ADDED_TO_STAGE, this);
        SetUp();
    });
}

void PinWheelGirlScene::SetUp() {
    CameraSettings* settings = lumavoState->cameraSettings.get();
    settings->AddEventListener(CameraSettingEvent::SETTINGS_LOADED, this, &PinWheelGirlScene::SettingsLoadedHandler);
    settings->AddEventListener(CameraSettingEvent::TRIPOD_CHANGE, this, &PinWheelGirlScene::TripodChangeHandler);
    lumavoState->AddEventListener(LVEvent::VIEW_CHANGE, this, &PinWheelGirlScene::ViewChangeHandler);
    settings->AddEventListener(CameraSettingEvent::FOCAL_LENGTH_CHANGE, this,
                               &PinWheelGirlScene::FocalLengthChangeHandler);
    settings->AddEventListener(CameraSettingEvent::DISTANCE_CHANGE, this, &PinWheelGirlScene::DistanceChangeHandler);
    settings->AddEventListener(CameraSettingEvent::LIGHTING_CHANGE, this, &PinWheelGirlScene::LightingChangeHandler);
    lumavoState->photoProcessor->AddEventListener(LVEvent::PROCESS_APERTURE, this,
                                                  &PinWheelGirlScene::ProcessApertureHandler);
    lumavoState->photoProcessor->AddEventListener(LVEvent::PROCESS_SHUTTER_SPEED, this,
                                                  &PinWheelGirlScene::ProcessShutterSpeedHandler);
    lumavoState->photoProcessor->AddEventListener(LVEvent::PREPARE_PHOTO, this,
                                                  &PinWheelGirlScene::PreparePhotoHandler);
    // The scales at rest, which DistanceChangeHandler multiplies. They have to be read before the
    // handler call below, which already changes them.
    subjectScale = subject_mc->ScaleX();
    backgroundScale = background_mc->ScaleX();
    // The settings may have been loaded before this scene began to listen, so it applies them once
    // by itself.
    CameraSettingEvent caughtUp(CameraSettingEvent::SETTINGS_LOADED);
    SettingsLoadedHandler(caughtUp);
}

void PinWheelGirlScene::SettingsLoadedHandler(Event&) {
    CameraSettingEvent none(CameraSettingEvent::LIGHTING_CHANGE);
    LightingChangeHandler(none);
    SetWobble();
    FocalLengthChangeHandler(none);
    DistanceChangeHandler(none);
}

void PinWheelGirlScene::SetSubjectSpeed(double speed) {
    // Before the photo processor exists the value is dropped.
    if (lumavoState->photoProcessor) lumavoState->photoProcessor->SetSubjectSpeed(speed);
}

void PinWheelGirlScene::LightingChangeHandler(Event&) {
    // Full light gives alpha 0, and no light gives 0.5, so the scene is never wholly black. At 0.4
    // it is 0.3. At exactly 0 the layer is hidden, since it would add nothing.
    const double alpha = 0.5 - lumavoState->cameraSettings->LightingPercent() * 0.5;
    darkness_mc->SetAlpha(alpha);
    darkness_mc->SetVisible(alpha != 0);
}

// Moves from the previewed blur towards the sharp frame 1 as the aperture index rises. With the
// preview on frame 10 and the index halfway, 10 - 9 * 0.5 = 5.5 becomes frame 5; at the last index
// it is 1. It needs at least two apertures, and the clip must be standing on its preview frame.
int PinWheelGirlScene::PhotoBackgroundFrame() const {
    const CameraSettings& s = *lumavoState->cameraSettings;
    const double r = double(s.ApertureIndex()) / (s.ApertureCount() - 1);
    const int preview = backgroundBlurs_mc->CurrentFrame();
    return static_cast<int>(std::floor(preview - (preview - 1) * r));
}

void PinWheelGirlScene::ProcessApertureHandler(Event&) { backgroundBlurs_mc->GotoAndStop(PhotoBackgroundFrame()); }

// While the camera screen previews: loading the photo's pictures is what the photo would
// otherwise wait for.
void PinWheelGirlScene::PreparePhotoHandler(Event&) {
    // In other views the clip may already stand on a photo's frame, and counting from that would
    // give too sharp a one: from 10 to 5, and then from 5 to 3.
    if (lumavoState->CurrentView() != LumavoState::VIEWFINDER_VIEW) return;
    const int frame = PhotoBackgroundFrame();
    // Frames count from 1 and children from 0. Frame 1 is the vector art, which DerivedArt::Load
    // leaves alone.
    if (frame >= 1 && frame <= backgroundBlurs_mc->NumChildren()) DerivedArt::Load(*backgroundBlurs_mc->GetChildAt(frame - 1));
    girl->GetPinwheel()->LoadStill(PinwheelFrameFor(lumavoState->cameraSettings->ShutterSpeedIndex()));
}

// Groups the shutter speed indexes into the six stills on frames 2 to 7, from sharp to fully
// swept; a higher index gives a sharper one. Index 22 gives frame 4, and everything below 13 gives
// 7. The tests must stay in falling order, as the first match wins.
int PinWheelGirlScene::PinwheelFrameFor(int p) {
    if (p >= 28) return 2;
    if (p >= 25) return 3;
    if (p >= 21) return 4;
    if (p >= 17) return 5;
    if (p >= 13) return 6;
    return 7;
}

void PinWheelGirlScene::ProcessShutterSpeedHandler(Event&) {
    girl->GetPinwheel()->ShowStill(PinwheelFrameFor(lumavoState->cameraSettings->ShutterSpeedIndex()));
}

// The explanations stop all movement. Other views bring back the wobble, but only the viewfinder
// restores the preview blur and restarts the pinwheel and the girl, so the photo's blur and still
// are left in place elsewhere.
void PinWheelGirlScene::ViewChangeHandler(Event&) {
    const QString& view = lumavoState->CurrentView();
    if (view == LumavoState::EXPLANATIONS_VIEW) {
        StopWobble();
        girl->GetPinwheel()->Animation()->Stop();
        girl->Stop();
        girl->Ponytail()->Stop();
        girl->Ponytail2()->Stop();
        return;
    }
    SetWobble();
    if (view == LumavoState::VIEWFINDER_VIEW) {
        PreviewBackgroundBlur();
        girl->GetPinwheel()->Reset();
        girl->Play();
        girl->Ponytail()->Play();
        girl->Ponytail2()->Play();
    }
}

void PinWheelGirlScene::SetWobble() {
    if (lumavoState->cameraSettings->TripodValue())
        StopWobble();
    else
        StartWobble();
}

// Halfway through the zoom f is 0.6165, so the scene is scaled by 1.6165 and the wobble by 0.6965:
// a longer lens shakes more. The added 0.08 keeps a slight wobble at the short end.
void PinWheelGirlScene::FocalLengthChangeHandler(Event&) {
    const double f = lumavoState->cameraSettings->FocalLengthPercent() * 1.233;
    wobbleIntensity = f + 0.08;
    content_mc->SetScale(f + 1);
    PreviewBackgroundBlur();
}

// At the farthest distance both scales are as at rest. At the nearest d is 2, and the girl is
// three times as large but the park only about 1.09 times, which gives the depth. Multiplying the
// stored scales keeps repeated changes from adding up.
void PinWheelGirlScene::DistanceChangeHandler(Event&) {
    const double d = (1 - lumavoState->cameraSettings->DistancePercent()) * 2;
    subject_mc->SetScale(subjectScale * (d + 1));
    background_mc->SetScale(backgroundScale * (d / 22.8 + 1));
    PreviewBackgroundBlur();
}

// Blur grows with zoom and nearness. The far, short end gives frame 1, both halfway give 7.05 and
// so 7, and the near, long end gives 13.1 and so 13, the last frame.
void PinWheelGirlScene::PreviewBackgroundBlur() {
    const CameraSettings& s = *lumavoState->cameraSettings;
    const double frame = s.FocalLengthPercent() * 3 + (1 - s.DistancePercent()) * 9.1 + 1;
    backgroundBlurs_mc->GotoAndStop(static_cast<int>(Round::Nearest(frame)));
}

// Does what SetWobble does and also plays tripodOn or tripodOff, which therefore stay out of view
// changes and the loading of settings.
void PinWheelGirlScene::TripodChangeHandler(Event&) {
    if (lumavoState->cameraSettings->TripodValue()) {
        StopWobble();
        tripodOn.Play(0.4);
    } else {
        StartWobble();
        tripodOff.Play(0.1);
    }
}

void PinWheelGirlScene::StartWobble() {
    wobbling = true;
    WobbleStep();
}

void PinWheelGirlScene::WobbleStep() {
    const double r1 = Random::Next();
    const double r2 = Random::Next();
    const double range = wobbleRangeDistance * 2;
    // A random 0.75 gives half of wobbleRangeDistance, times the intensity. Targets are measured
    // from the resting place and not from the current one, so the scene cannot drift away.
    const double targetX = wobbleDefaultX + (r1 * range - wobbleRangeDistance) * wobbleIntensity;
    const double targetY = wobbleDefaultY + (r2 * range - wobbleRangeDistance) * wobbleIntensity;
    // The end of each move starts the next, so the wobble goes on until the tween is killed.
    Tweener::To(content_mc, wobbleRangeTime,
                {.x = targetX, .y = targetY, .ease = Ease::SineInOut, .onComplete = [this] { WobbleStep(); }});
}

void PinWheelGirlScene::StopWobble() {
    wobbling = false;
    // Killing the tween breaks the chain, as the next step starts from its end. It comes before
    // the reset so that no running move pulls the scene off its resting place again.
    Tweener::KillTweensOf(content_mc);
    content_mc->SetPosition(wobbleDefaultX, wobbleDefaultY);
}
