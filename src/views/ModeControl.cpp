#include "views/ModeControl.h"

#include "controllers/StringManager.h"
#include "events/CameraSettingEvent.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "platform/ArtFrames.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"
#include "strings/LVStrings.h"
#include "views/FontRule.h"
#include "views/LumavoState.h"
#include "views/menu/FittedText.h"

#include <array>

namespace {
struct ModeButton {
    const char* clip;
    const char* mode;
    QString LVStrings::*labelKey;
    const char* art;
};

const std::array<ModeButton, 4> MODE_BUTTONS{{
    {"programMode_mc", CameraSettings::PROGRAM, &LVStrings::PROGRAM, "modeP"},
    {"apertureMode_mc", CameraSettings::APERTURE_PRIORITY, &LVStrings::APERTURE_PRIORITY, "modeAv"},
    {"shutterMode_mc", CameraSettings::SHUTTER_PRIORITY, &LVStrings::SHUTTER_PRIORITY, "modeTv"},
    {"manualMode_mc", CameraSettings::MANUAL, &LVStrings::MANUAL, "modeM"},
}};
}  // namespace

ModeControl::ModeControl(LumavoState* lumavoState) : ExpandedControlBase(lumavoState) {
    SetName("modeControl_mc");
    for (size_t i = 0; i < MODE_BUTTONS.size(); ++i) {
        const ModeButton& entry = MODE_BUTTONS[i];
        auto* button = AddChild(std::make_unique<Clip>());
        button->SetName(entry.clip);
        button->SetX(FIRST_BUTTON_X + double(i) * (BUTTON_WIDTH + BUTTON_GAP));
        const QString art = entry.art;
        auto* background = button->AddChild(std::make_unique<ArtFrames>(
            "controls", std::vector<ArtFrames::Frame>{{art + "_default", "default"}, {art + "_active", "active"}}));
        background->SetName("buttonBg_mc");
        auto* label = button->AddChild(std::make_unique<TextField>());
        label->SetName("label_txt");
        auto* hit = button->AddChild(std::make_unique<HitArea>(QRectF(0, 0, BUTTON_WIDTH, ROW_HEIGHT)));
        hit->SetName("button_btn");
        hit->AddEventListener(MouseEvent::CLICK, this, &ModeControl::ModeClickHandler);
    }
    lumavoState->AddEventListener(LVEvent::LANGUAGE_CHANGED, this, &ModeControl::LanguageChangedHandler);
    lumavoState->ReadySignal().Add([this] { OnInitReady(); });
}

void ModeControl::OnInitReady() {
    labelFormat = LabelFormat(MODE_LABEL_SIZE);
    lumavoState->cameraSettings->AddEventListener(CameraSettingEvent::SETTINGS_LOADED, this,
                                                  &ModeControl::SettingsLoadedHandler);
}

void ModeControl::SettingsLoadedHandler(Event&) { UpdateModeButtons(); }

void ModeControl::ModeClickHandler(MouseEvent& event) {
    const auto* button = static_cast<const DisplayObject*>(event.CurrentTarget())->Parent();
    for (const ModeButton& entry : MODE_BUTTONS)
        if (button->Name() == entry.clip) lumavoState->cameraSettings->SetModeValue(entry.mode);
    UpdateModeButtons();
    FadeQuickly();
}

void ModeControl::UpdateModeButtons() {
    for (const ModeButton& entry : MODE_BUTTONS)
        Child(entry.clip)->Child<Clip>("buttonBg_mc")->GotoAndStop("default");
    const QString& mode = lumavoState->cameraSettings->ModeValue();
    // A mode that no button names shows as Program.
    const ModeButton* active = &MODE_BUTTONS[0];
    for (const ModeButton& entry : MODE_BUTTONS)
        if (mode == entry.mode) active = &entry;
    Child(active->clip)->Child<Clip>("buttonBg_mc")->GotoAndStop("active");
}

void ModeControl::LanguageChangedHandler(Event&) {
    const StringManager& strings = *lumavoState->strings;
    labelFormat = FontRule::Body(labelFormat, strings.currentLanguageID());
    for (const ModeButton& entry : MODE_BUTTONS)
        Child(entry.clip)->Child<TextField>("label_txt")->SetDefaultTextFormat(labelFormat);
    constexpr double M = FittedText::MARGIN;
    const QRectF room(FRAME_LEFT + M, LETTERS_BOTTOM + M / 2, FRAME_RIGHT - FRAME_LEFT - 2 * M,
                      FRAME_BOTTOM - LETTERS_BOTTOM - M);
    for (const ModeButton& entry : MODE_BUTTONS)
        FittedText::Wrapped(Child(entry.clip)->Child<TextField>("label_txt"), strings.currentLanguage()->*entry.labelKey,
                            room, ROW_HEIGHT / 2 + LABEL_DROP);
}
