#include "views/controls/CompactControls.h"

#include "controllers/DeviceInfo.h"
#include "controllers/Round.h"
#include "models/Constants.h"
#include "models/LumavoState.h"
#include "platform/ArtFrames.h"
#include "platform/Clock.h"
#include "platform/Stage.h"

namespace {
constexpr const char* ART = "camera";
constexpr const char* BUTTON_NAMES[] = {"lightingButton_mc", "modeButton_mc", "apertureButton_mc",
                                        "shutterSpeedButton_mc", "isoButton_mc", "tripodButton_mc"};

std::unique_ptr<Clip> MakeButton(const QString& name) {
    auto button = std::make_unique<Clip>();
    button->SetName(name);
    auto* bg = button->AddChild(std::make_unique<ArtFrames>(
        ART, std::vector<ArtFrames::Frame>{{"stripButtonBg_default", "default"}, {"stripButtonBg_press", "press"}}));
    bg->SetName("buttonBg_mc");
    auto hit = std::make_unique<HitArea>(
        QRectF(0, 0, CompactControls::BUTTON_ART_WIDTH, CompactControls::BUTTON_ART_HEIGHT));
    hit->SetName("button_btn");
    button->AddChild(std::move(hit));
    return button;
}
}  // namespace

CompactControls::CompactControls(LumavoState* lumavoState) : lumavoState(lumavoState) {
    SetName("compactControls_mc");
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i] = AddChild(MakeButton(BUTTON_NAMES[i]));
    lumavoState->WhenOnStage([this](Stage& stage) {
        stage.AddEventListener(Stage::RESIZE, this, [this](Event&) { Layout(); });
        stage.AddEventListener(Stage::ORIENTATION_CHANGE, this, [this](Event&) { Layout(); });
        stage.AddEventListener(Stage::ACTIVATE, this, [this](Event&) {
            Clock::Current().DelayedCall(1, this, Clock::Key(&CompactControls::Layout), [this] { Layout(); });
        });
        Layout();
    });
}

void CompactControls::Layout() {
    const Stage* stage = lumavoState->GetStage();
    if (!stage) return;
    const double w = Constants::COMPACT_CONTROLS_WIDTH_INCHES * DeviceInfo::Dpi();
    const double stageHeight = stage->StageHeight();
    // Seven rows of 90 x 80 buttons must fit the stage's height; short stages size by height.
    if (w / (BUTTON_ART_WIDTH / BUTTON_ART_HEIGHT) * 7 < stageHeight) {
        for (Clip* b : buttons) {
            b->SetWidth(Round::Nearest(w));
            b->SetScaleY(b->ScaleX());
        }
    } else {
        for (Clip* b : buttons) {
            b->SetHeight(Round::Nearest(stageHeight / 7) + 1);
            b->SetScaleX(b->ScaleY());
        }
    }
    const double h = buttons[0]->Height();
    buttons[0]->SetY(h - 1);
    for (size_t i = 1; i < buttons.size(); ++i) buttons[i]->SetY(double(i + 1) * h);
    lumavoState->SetControlsScale(buttons[0]->ScaleX());
}
