/*
 * Checks the panel of four mode buttons against the camera settings. A loaded mode lights its
 * button without writing to the model; a tap writes the mode, moves the highlight and then closes
 * the panel with a fade. The fixture logs the mode change, the reset and the end of the fade with
 * the harness time of each, so a test compares order and timing as one list. Label texts, fonts
 * and placement are checked in several languages.
 */
#include "ControlHarness.h"

#include "controllers/StringManager.h"
#include "events/CameraSettingEvent.h"
#include "events/LVControlEvent.h"
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"
#include "platform/TextField.h"
#include "strings/LVStrings.h"
#include "views/ModeControl.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {
const char* const BUTTONS[] = {"programMode_mc", "apertureMode_mc", "shutterMode_mc", "manualMode_mc"};

class ModeControlTest : public ::testing::Test {
protected:
    ModeControlTest() {
        app.Record(settings(), CameraSettingEvent::MODE_CHANGE);
        app.Record(*app.control, LVControlEvent::RESET_CONTROL_IMMEDIATELY);
        app.Record(*app.control, LVControlEvent::CONTROL_FADEOUT_COMPLETE);
        // Moves the clock to 1 before the test body, so logged times read as 1 plus a delay: 1.2
        // is 0.2 seconds after a tap made at once.
        app.harness->Advance(1);
    }
    CameraSettings& settings() { return *app.root->cameraSettings; }
    // The buttons showing "active".
    std::vector<QString> Active() {
        // Filled in the order of BUTTONS. Two lit buttons would give a list of two names, so
        // comparing with a single name also proves that the others are off.
        std::vector<QString> active;
        for (const char* name : BUTTONS) {
            const QString frame = app.control->Find(name)->Child<Clip>("buttonBg_mc")->CurrentLabel();
            EXPECT_TRUE(frame == "active" || frame == "default") << name;
            if (frame == "active") active.push_back(name);
        }
        return active;
    }
    void Choose(const char* button) { app.harness->TapNamed(button); }

    ControlHarness app{[](LumavoState* s) { return std::make_unique<ModeControl>(s); }};
};

struct LoadCase {
    const char* name;
    const char* mode;
    const char* activeButton;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class ModeControlLoads : public ModeControlTest, public ::testing::WithParamInterface<LoadCase> {};
}  // namespace

TEST_P(ModeControlLoads, ShowsTheLoadedModeActiveWithoutWritingIt) {
    // For the unknown mode Sports the Program button lights up, yet the model must keep Sports,
    // because showing a mode does not write it.
    settings().Load(LoadableSettings(0.5, 0.5, 0.5, GetParam().mode, 8, 60, 400));
    EXPECT_EQ(Active(), std::vector<QString>{GetParam().activeButton});
    EXPECT_EQ(settings().ModeValue(), GetParam().mode);
    EXPECT_TRUE(app.log.empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeControlLoads,
                         ::testing::Values(LoadCase{"Program", CameraSettings::PROGRAM, "programMode_mc"},
                                           LoadCase{"AperturePriority", CameraSettings::APERTURE_PRIORITY, "apertureMode_mc"},
                                           LoadCase{"ShutterPriority", CameraSettings::SHUTTER_PRIORITY, "shutterMode_mc"},
                                           LoadCase{"Manual", CameraSettings::MANUAL, "manualMode_mc"},
                                           LoadCase{"UnknownShowsProgram", "Sports", "programMode_mc"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModeControlTest, AChoiceWritesTheModeAndClosesThePanelQuickly) {
    Choose("shutterMode_mc");
    EXPECT_EQ(settings().ModeValue(), CameraSettings::SHUTTER_PRIORITY);
    EXPECT_EQ(Active(), std::vector<QString>{"shutterMode_mc"});
    // At 1.2 the panel is still fully opaque; the fade takes another 0.2 seconds and ends at 1.4.
    app.harness->Advance(0.2);
    EXPECT_EQ(app.control->Alpha(), 1) << "the tap's own release must not cancel the fade-out";
    app.harness->Advance(1);
    EXPECT_EQ(app.log, (std::vector<QString>{"mode change at 1", "reset control immediately at 1.2",
                                             "control fade complete at 1.4"}));
}

TEST_F(ModeControlTest, ChoosingTheModeInForceAnnouncesNoChangeButStillCloses) {
    // Program is already in force, so the expected log has no mode change, while the closing
    // entries keep the same times as after a real change.
    Choose("programMode_mc");
    EXPECT_EQ(Active(), std::vector<QString>{"programMode_mc"});
    app.harness->Advance(1);
    EXPECT_EQ(app.log, (std::vector<QString>{"reset control immediately at 1.2", "control fade complete at 1.4"}));
}

TEST_F(ModeControlTest, EveryButtonChoosesItsOwnMode) {
    const char* modes[] = {CameraSettings::PROGRAM, CameraSettings::APERTURE_PRIORITY, CameraSettings::SHUTTER_PRIORITY,
                           CameraSettings::MANUAL};
    // Begins with Manual because Program is already in force; in this order every tap changes the
    // mode.
    for (int i : {3, 1, 2, 0}) {
        Choose(BUTTONS[i]);
        EXPECT_EQ(settings().ModeValue(), modes[i]);
        EXPECT_EQ(Active(), std::vector<QString>{BUTTONS[i]});
        // A choice starts closing the panel, so the timer is reset before the next button is
        // tapped.
        app.control->ResetFadeTimer();
    }
}

TEST_F(ModeControlTest, LabelsTakeTheirTextsAndAreCentredUnderTheLetters) {
    // Pointers to members in the order of BUTTONS, so index i pairs a button with its string in
    // whichever language table is loaded.
    const QString LVStrings::*keys[] = {&LVStrings::PROGRAM, &LVStrings::APERTURE_PRIORITY, &LVStrings::SHUTTER_PRIORITY,
                                        &LVStrings::MANUAL};
    int mostLines = 0;
    for (const char* code : {"en", "pt", "ko"}) {
        SCOPED_TRACE(code);
        app.root->strings->SetLanguage(code);
        const auto table = StringManager::TableFor(code);
        for (int i = 0; i < 4; ++i) {
            auto& label = *app.control->Find(BUTTONS[i])->Child<TextField>("label_txt");
            EXPECT_EQ(label.Text(), table.get()->*keys[i]);
            EXPECT_EQ(label.DefaultTextFormat().font, QString(QString(code) == "en" ? Fonts::BODY : Fonts::LOCALIZE));
            EXPECT_DOUBLE_EQ(label.X() + label.Width() / 2, ModeControl::BUTTON_WIDTH / 2);
            // A name of one line has the room to sit 14 below the middle; two lines are drawn up.
            if (label.NumLines() == 1) {
                // With the middle at 40, a one-line label must be centred at 54.
                EXPECT_DOUBLE_EQ(label.Y() + label.Height() / 2, 40 + 14);
            }
            if (QString(code) == "ko") {
                EXPECT_EQ(label.TextWidth(), ControlHarness::WidthIn(label, Fonts::LOCALIZE)) << "font before text";
            }
            // Kept across the languages: the final check needs at least one label that wraps and
            // none that takes three lines.
            mostLines = std::max(mostLines, label.NumLines());
        }
    }
    EXPECT_EQ(mostLines, 2) << "a long mode name wraps onto a second line";
}
