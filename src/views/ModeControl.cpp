/*
 * Builds the row of exposure mode buttons from one table and marks the one that matches the model.
 * The table also drives the click listeners and the label fitting, so its clip names are the ones
 * looked up later. A tap runs Choose, which writes the mode, marks the button from the value read
 * back and starts the quick fade.
 */
#include "views/ModeControl.h"

#include "models/CameraSettings.h"
#include "platform/Art.h"
#include "platform/ArtFrames.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"
#include "strings/LVStrings.h"
#include "views/LumavoState.h"
#include "views/menu/FittedText.h"

#include <array>

namespace {
// One entry of the table: `labelKey` selects a member of LVStrings, and `art` is the prefix to
// which Declaration adds "_default" or "_active".
struct ModeButton {
    const char* clip;
    const char* mode;
    QString LVStrings::*labelKey;
    const char* art;
};

// Program has to stay first, because ShowSettings falls back to entry 0.
const std::array<ModeButton, 4> MODE_BUTTONS{{
    {"programMode_mc", CameraSettings::PROGRAM, &LVStrings::PROGRAM, "modeP"},
    {"apertureMode_mc", CameraSettings::APERTURE_PRIORITY, &LVStrings::APERTURE_PRIORITY, "modeAv"},
    {"shutterMode_mc", CameraSettings::SHUTTER_PRIORITY, &LVStrings::SHUTTER_PRIORITY, "modeTv"},
    {"manualMode_mc", CameraSettings::MANUAL, &LVStrings::MANUAL, "modeM"},
}};
}  // namespace

// Four buttons side by side, each its background, its label under the mode's letters and a tap
// area over the whole button.
const Screen::Declaration& ModeControl::Declaration() {
    using Screen::Kind;
    static const Screen::Declaration declaration = [] {
        Screen::Declaration d{"modeControl_mc", "controls", {Panel()}};
        for (size_t i = 0; i < MODE_BUTTONS.size(); ++i) {
            const ModeButton& entry = MODE_BUTTONS[i];
            const QString art = entry.art;
            // Each step is 174 + 3 = 177 units, which puts the four buttons at x 6, 183, 360 and
            // 537.
            d.nodes.push_back({.kind = Kind::Clip, .name = entry.clip,
                               .at = QPointF(FIRST_BUTTON_X + double(i) * (BUTTON_WIDTH + BUTTON_GAP), 0)});
            d.nodes.push_back({.kind = Kind::Frames, .name = "buttonBg_mc", .parent = entry.clip,
                               .frames = {{art + "_default", "default"}, {art + "_active", "active"}}});
            d.nodes.push_back({.kind = Kind::Text, .name = "label_txt", .parent = entry.clip,
                               .format = LabelFormat(MODE_LABEL_SIZE), .text = entry.labelKey});
            d.nodes.push_back({.kind = Kind::Hit, .name = "button_btn", .parent = entry.clip,
                               .area = QRectF(0, 0, BUTTON_WIDTH, ROW_HEIGHT)});
        }
        return d;
    }();
    return declaration;
}

ModeControl::ModeControl(LumavoState* lumavoState) : ExpandedControlBase(lumavoState, Declaration()) {
    // The listener may keep a reference to `entry`, since the table lives as long as the program.
    for (const ModeButton& entry : MODE_BUTTONS)
        At(QString(entry.clip) + "/button_btn")
            ->AddEventListener(MouseEvent::CLICK, this, [this, &entry](Event&) { Choose(entry.mode); });
}

void ModeControl::Choose(const char* mode) {
    lumavoState->cameraSettings->SetModeValue(mode);
    // Marks after the write, because ShowSettings reads the mode from the model.
    ShowSettings();
    FadeQuickly();
}

void ModeControl::ShowSettings() {
    // Clearing all four first leaves one button active, whichever was marked before.
    for (const ModeButton& entry : MODE_BUTTONS)
        Child(entry.clip)->Child<Clip>("buttonBg_mc")->GotoAndStop("default");
    const QString& mode = lumavoState->cameraSettings->ModeValue();
    // A mode that no button names shows as Program.
    const ModeButton* active = &MODE_BUTTONS[0];
    for (const ModeButton& entry : MODE_BUTTONS)
        if (mode == entry.mode) active = &entry;
    Child(active->clip)->Child<Clip>("buttonBg_mc")->GotoAndStop("active");
}

void ModeControl::FitTexts() {
    constexpr double M = FittedText::MARGIN;
    // The room is narrowed by the full margin at the sides and by half of it above and below.
    const QRectF room = Art::ElementBounds("controls", "modeLabelRoom").adjusted(M, M / 2, -M, -M / 2);
    for (const ModeButton& entry : MODE_BUTTONS) {
        auto* label = At<TextField>(QString(entry.clip) + "/label_txt");
        FittedText::Wrapped(label, label->Text(), room, ROW_HEIGHT / 2 + LABEL_DROP);
    }
}
