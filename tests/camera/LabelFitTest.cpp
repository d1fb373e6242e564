#include "controllers/StringManager.h"
#include "models/CameraSettings.h"
#include "platform/TextField.h"
#include "support/LumavoApp.h"
#include "views/controls/CompactControls.h"
#include "views/ExpandedControlBase.h"
#include "views/LumavoState.h"
#include "views/menu/FittedText.h"

#include <gtest/gtest.h>

#include <string>

// Every label of the camera screen, its controls and the menu, laid out in every language, stays
// inside the frame drawn around it with room to spare. Frames are the art's, in the units of the
// clip that draws it; a label's extent is that of its laid-out lines.
namespace {
const char* const LANGUAGES[] = {"da", "de", "en", "es", "fr", "id", "it", "pl", "pt", "ro", "sv", "ru", "uk", "ko"};
constexpr double M = FittedText::MARGIN;

// The lines of `label` in the units of `owner`, one of its ancestors.
QRectF InOwner(const TextField& label, const DisplayObject& owner) {
    QRectF rect = label.TextBounds();
    for (const DisplayObject* o = &label; o != &owner; o = o->Parent()) rect = o->Matrix().mapRect(rect);
    return rect;
}

std::string Show(const QRectF& r) {
    return QString("(%1, %2) to (%3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom()).toStdString();
}

// `room` is where the lines may lie: the frame's inside less the margin. `path` leads from
// `owner` down to the label, names joined by '/'.
void ExpectInside(const DisplayObject& owner, const QString& path, const QRectF& room, const std::string& what) {
    const DisplayObject* found = &owner;
    for (const QString& name : path.split('/')) found = found ? found->Find(name) : nullptr;
    const auto* label = dynamic_cast<const TextField*>(found);
    ASSERT_NE(label, nullptr) << what;
    ASSERT_FALSE(label->Text().isEmpty()) << what;
    const QRectF lines = InOwner(*label, owner);
    constexpr double e = 1e-6;
    EXPECT_TRUE(lines.left() >= room.left() - e && lines.right() <= room.right() + e && lines.top() >= room.top() - e &&
                lines.bottom() <= room.bottom() + e)
        << what << " \"" << label->Text().toStdString() << "\" lies at " << Show(lines) << ", outside "
        << Show(room);
}

// A line's box reaches past its letters by the font's ascent and descent already, so it keeps
// half the margin from the frame's top and bottom.
QRectF Less(const QRectF& frame) { return frame.adjusted(M, M / 2, -M, -M / 2); }

class LabelFit : public ::testing::TestWithParam<const char*> {
protected:
    LumavoApp app{{.language = GetParam()}};
    CameraSettings& settings = *app.Root().cameraSettings;
    CompactControls& strip = *app.Find<CompactControls>("compactControls_mc");
};
}  // namespace

TEST_P(LabelFit, ModeNamesStayInsideTheirButtonsBelowTheLetters) {
    const DisplayObject& control = *strip.ExpandedControl(CompactControls::MODE);
    // Inside the button's border (its inner edge at 5 and 169 across, 74 down), below the letters.
    const QRectF room = Less(QRectF(5, 28, 164, 74 - 28));
    for (const char* button : {"programMode_mc", "apertureMode_mc", "shutterMode_mc", "manualMode_mc"})
        ExpectInside(*control.Find(button), "label_txt", room, button);
}

TEST_P(LabelFit, SettingNamesStayLeftOfTheirControls) {
    struct Panel {
        CompactControls::Button button;
        double right;  // where the minus button or the slider's knob at its lowest begins
    };
    for (const Panel& p : {Panel{CompactControls::LIGHTING, 203.5 - 20}, Panel{CompactControls::APERTURE, 196 - 27},
                           Panel{CompactControls::SHUTTER_SPEED, 196 - 27}, Panel{CompactControls::ISO, 196 - 27}}) {
        // Right of the panel's yellow edge, inside its border.
        ExpectInside(*strip.ExpandedControl(p.button), "label_txt", Less(QRectF(3.75, 1.5, p.right - 3.75, 76)),
                     strip.ExpandedControl(p.button)->Name().toStdString());
    }
}

TEST_P(LabelFit, StripValuesStayOnTheirTilesAtEveryValue) {
    const auto buttons = strip.Buttons();
    // Inside the ring that a pressed button shows within its tile.
    const QRectF tile = Less(QRectF(8, 8, 74, 64));
    const auto check = [&](CompactControls::Button b) {
        ExpectInside(*buttons[b], "text_txt", tile, buttons[b]->Name().toStdString());
    };
    for (int i = 0; i < settings.ApertureCount(); ++i) {
        settings.SetApertureValue(settings.GetApertureValueFromIndex(i));
        check(CompactControls::APERTURE);
    }
    for (int i = 0; i < settings.ShutterSpeedCount(); ++i) {
        settings.SetShutterSpeedValue(settings.GetShutterSpeedValueFromIndex(i));
        check(CompactControls::SHUTTER_SPEED);
    }
    for (int i = 0; i < settings.IsoCount(); ++i) {
        settings.SetIsoValue(settings.GetIsoValueFromIndex(i));
        check(CompactControls::ISO);
    }
}

TEST_P(LabelFit, ReadOutsStayOnTheirPanels) {
    // Right of the icon's well, inside the panel's border.
    const QRectF panel = Less(QRectF(52, 1.75, 199.25 - 52, 56.5));
    for (double percent = 0; percent <= 1; percent += 0.05) {
        settings.SetFocalLengthPercent(percent);
        ExpectInside(*app.Find("zoomHUD_mc"), "text_txt", panel, "focal length");
    }
    ExpectInside(*app.Find("distanceHUD_mc"), "text_txt", panel, "distance");
}

TEST_P(LabelFit, MenuItemsStayOnTheirCardsAndRows) {
    const DisplayObject& menu = *app.Find("mainMenu_mc");
    // Item backgrounds at x 12, 326 wide; cards hold a picture up to x 118 of the card and every
    // item a chevron from x 297.
    const struct {
        const char* label;
        double y, height;
        bool card;
    } items[] = {{"examplesLabel_txt", 96, 124, true},
                 {"explanationsLabel_txt", 230, 124, true},
                 {"overviewLabel_txt", 366, 56, false},
                 {"aboutLabel_txt", 428, 56, false},
                 {"settingsLabel_txt", 490, 56, false}};
    for (const auto& item : items) {
        const double left = 12 + (item.card ? 118 : 0);
        ExpectInside(menu, item.label, Less(QRectF(left, item.y, 12 + 297 - left, item.height)), item.label);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelFit, ::testing::ValuesIn(LANGUAGES),
                         [](const auto& info) { return std::string(info.param); });

TEST(ViewfinderValueFit, EveryValueStaysInItsBox) {
    LumavoApp app;
    CameraSettings& settings = *app.Root().cameraSettings;
    settings.SetModeValue(CameraSettings::MANUAL);
    const DisplayObject& hud = *app.Find("viewfinderHUD_mc");
    // Inside each box's border, right of the letters "F" and "ISO" in front of two of them.
    const QRectF shutterSpeed = Less(QRectF(225, 815, 383 - 225, 62));
    const QRectF aperture = Less(QRectF(437, 815, 547 - 437, 62));
    const QRectF iso = Less(QRectF(920, 815, 1055 - 920, 62));
    for (int i = 0; i < settings.ApertureCount(); ++i) {
        settings.SetApertureValue(settings.GetApertureValueFromIndex(i));
        ExpectInside(hud, "apertureText_mc/text_txt", aperture, "aperture");
    }
    for (int i = 0; i < settings.ShutterSpeedCount(); ++i) {
        settings.SetShutterSpeedValue(settings.GetShutterSpeedValueFromIndex(i));
        ExpectInside(hud, "shutterSpeedText_mc/text_txt", shutterSpeed, "shutter speed");
    }
    for (int i = 0; i < settings.IsoCount(); ++i) {
        settings.SetIsoValue(settings.GetIsoValueFromIndex(i));
        ExpectInside(hud, "isoText_mc/text_txt", iso, "iso");
    }
}
