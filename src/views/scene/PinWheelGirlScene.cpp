#include "views/scene/PinWheelGirlScene.h"

#include "controllers/PhotoProcessor.h"
#include "events/CameraSettingEvent.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "platform/Art.h"
#include "platform/Bitmap.h"
#include "views/LumavoState.h"
#include "views/scene/DerivedArt.h"
#include "views/scene/DerivedPictures.h"
#include "views/scene/Pinwheel.h"
#include "views/scene/SubjectFigure.h"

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
            {.kind = Kind::Clip, .name = "content_mc"},
            {.kind = Kind::Clip, .name = "background_mc", .parent = "content_mc"},
            {.kind = Kind::Clip, .name = "backgroundBlurs_mc", .parent = "content_mc/background_mc",
             .totalFrames = BLUR_FRAMES},
            {.kind = Kind::Art, .parent = blurs, .element = "background", .onFrames = {{1, 1}}},
        }};
        for (int frame = 2; frame <= BLUR_FRAMES; ++frame)
            d.nodes.push_back({.kind = Kind::Made, .parent = blurs, .onFrames = {{frame, frame}},
                               .make = [frame] { return DerivedArt::Show(DerivedPictures::BackgroundBlur(frame)); }});
        d.nodes.push_back({.kind = Kind::Clip, .name = "subject_mc", .parent = "content_mc"});
        d.nodes.push_back({.kind = Kind::Made, .name = "girl", .parent = "content_mc/subject_mc",
                           .make = [] { return std::make_unique<SubjectFigure>([](double) {}); }});
        d.nodes.push_back({.kind = Kind::Art, .name = "darkness_mc", .parent = "content_mc", .element = "darkness_mc"});
        return d;
    }();
    return declaration;
}

PinWheelGirlScene::PinWheelGirlScene(LumavoState* lumavoState)
    : SceneBase(lumavoState, Declaration()), girl(At<SubjectFigure>(u"content_mc/subject_mc/girl")) {
    subject_mc->SetScale(GIRL_SCALE);
    girl->ReportSpeedTo([this](double speed) { SetSubjectSpeed(speed); });
}

void PinWheelGirlScene::Init() {
    lumavoState->cameraSettings->AddEventListener(CameraSettingEvent::LIGHTING_CHANGE, this,
                                                  &PinWheelGirlScene::LightingChangeHandler);
    lumavoState->AddEventListener(LVEvent::VIEW_CHANGE, this, &PinWheelGirlScene::ViewChangeHandler);
    lumavoState->photoProcessor->AddEventListener(LVEvent::PROCESS_APERTURE, this,
                                                  &PinWheelGirlScene::ProcessApertureHandler);
    lumavoState->photoProcessor->AddEventListener(LVEvent::PROCESS_SHUTTER_SPEED, this,
                                                  &PinWheelGirlScene::ProcessShutterSpeedHandler);
    lumavoState->photoProcessor->AddEventListener(LVEvent::PREPARE_PHOTO, this,
                                                  &PinWheelGirlScene::PreparePhotoHandler);
    CameraSettingEvent none(CameraSettingEvent::LIGHTING_CHANGE);
    LightingChangeHandler(none);
}

void PinWheelGirlScene::SetSubjectSpeed(double speed) {
    // Before the photo processor exists the value is dropped.
    if (lumavoState->photoProcessor) lumavoState->photoProcessor->SetSubjectSpeed(speed);
}

void PinWheelGirlScene::LightingChangeHandler(Event&) {
    const double alpha = 0.5 - lumavoState->cameraSettings->LightingPercent() * 0.5;
    darkness_mc->SetAlpha(alpha);
    darkness_mc->SetVisible(alpha != 0);
}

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
    if (lumavoState->CurrentView() != LumavoState::VIEWFINDER_VIEW) return;
    const int frame = PhotoBackgroundFrame();
    if (frame >= 1 && frame <= backgroundBlurs_mc->NumChildren()) DerivedArt::Load(*backgroundBlurs_mc->GetChildAt(frame - 1));
    girl->GetPinwheel()->LoadStill(PinwheelFrameFor(lumavoState->cameraSettings->ShutterSpeedIndex()));
}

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

void PinWheelGirlScene::ViewChangeHandler(Event&) {
    const QString& view = lumavoState->CurrentView();
    if (view == LumavoState::VIEWFINDER_VIEW) {
        PreviewBackgroundBlur();
        girl->GetPinwheel()->Reset();
        girl->Play();
        girl->Ponytail()->Play();
        girl->Ponytail2()->Play();
    } else if (view == LumavoState::EXPLANATIONS_VIEW) {
        girl->GetPinwheel()->Animation()->Stop();
        girl->Stop();
        girl->Ponytail()->Stop();
        girl->Ponytail2()->Stop();
    }
}
