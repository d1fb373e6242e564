/*
 * Runs one set of tests over the aperture, shutter speed and ISO controls, which each pair a
 * slider with minus and plus buttons on a ladder of fixed positions. A case supplies the control,
 * its model event and functions to read or move the position, so the test bodies name no
 * particular setting. Model changes must reach the slider and buttons without being written back,
 * while taps and drags must write whole positions. Separate tests cover starting states, the
 * exposure calculator and label placement.
 */
#include "ControlHarness.h"

#include "controllers/StringManager.h"
#include "events/CameraSettingEvent.h"
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"
#include "platform/Slider.h"
#include "platform/TextField.h"
#include "strings/LVStrings.h"
#include "views/ApertureControl.h"
#include "views/IsoControl.h"
#include "views/MinusPlusButtons.h"
#include "views/ShutterSpeedControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {
struct SteppedCase {
    const char* name;
    ControlHarness::Factory make;
    EventType<CameraSettingEvent> modelEvent;
    // The number of rungs, so positions run from 0 to count - 1: the 7 of ISO makes 6 its last
    // position.
    int count;
    std::function<int(const CameraSettings&)> position;
    // Moves the setting as the exposure calculator would, without the control.
    std::function<void(CameraSettings&, int)> moveTo;
    // Names the label's string as a member, so one case can read it from the table of any language
    // a test sets.
    QString LVStrings::*labelKey;
};

// The moveTo functions turn a position into its value first, because the setters they call take
// values and not indexes. The counts are the expected ladder lengths that the slider's maximum is
// checked against.
const SteppedCase CASES[] = {
    {"Aperture", [](LumavoState* s) { return std::make_unique<ApertureControl>(s); }, CameraSettingEvent::APERTURE_CHANGE,
     19, [](const CameraSettings& m) { return m.ApertureIndex(); },
     [](CameraSettings& m, int p) { m.SetApertureValue(m.GetApertureValueFromIndex(p)); }, &LVStrings::APERTURE},
    {"ShutterSpeed", [](LumavoState* s) { return std::make_unique<ShutterSpeedControl>(s); },
     CameraSettingEvent::SHUTTER_SPEED_CHANGE, 35, [](const CameraSettings& m) { return m.ShutterSpeedIndex(); },
     [](CameraSettings& m, int p) { m.SetShutterSpeedValue(m.GetShutterSpeedValueFromIndex(p)); },
     &LVStrings::SHUTTER_SPEED},
    {"Iso", [](LumavoState* s) { return std::make_unique<IsoControl>(s); }, CameraSettingEvent::ISO_CHANGE, 7,
     [](const CameraSettings& m) { return m.IsoIndex(); },
     [](CameraSettings& m, int p) { m.SetIsoValue(m.GetIsoValueFromIndex(p)); }, &LVStrings::ISO},
};

void PrintTo(const SteppedCase& c, std::ostream* os) { *os << c.name; }

class SteppedControlTest : public ::testing::TestWithParam<SteppedCase> {
protected:
    SteppedControlTest() {
        // Manual: the calculator moves neither aperture nor shutter speed on its own.
        settings().Load(LoadableSettings(1, 0.5, 0.5, CameraSettings::MANUAL, 16, 125, 100));
        // Recording begins after the load, so events announced by the load itself are not counted.
        app.Record(settings(), GetParam().modelEvent);
        app.harness->Advance(1);
    }
    CameraSettings& settings() { return *app.root->cameraSettings; }
    int Position() { return GetParam().position(settings()); }
    int Last() const { return GetParam().count - 1; }
    Slider& slider() { return *app.control->Find<Slider>("slider"); }
    Clip& Button(const char* name) { return *app.control->Find<Clip>(name); }
    // Reads the state from the visibility of the inner button and checks that the opacity agrees,
    // so a button that looks disabled but still takes taps, or the reverse, fails here.
    bool Enabled(const char* name) {
        const bool shown = Button(name).Child("control_btn")->Visible();
        EXPECT_EQ(Button(name).Alpha(), shown ? 1 : MinusPlusButtons::DISABLED_ALPHA) << name;
        return shown;
    }
    // Converts a value to stage coordinates by its share of the track: with a maximum of 6, value
    // 3 is halfway along. It relies on the minimum being 0. Values above the maximum give points
    // past the track's end.
    QPointF SliderPoint(double value) {
        return slider().LocalToGlobal({value / slider().Maximum() * slider().TrackLength(), 0});
    }
    // The reverse of SliderPoint, taken from where the thumb is drawn. It can differ from the
    // slider's value during a drag, and the tests use that difference.
    double ThumbValue() {
        return slider().Thumb()->GetBounds(&slider()).center().x() / slider().TrackLength() * slider().Maximum();
    }

    ControlHarness app{GetParam().make};
};
}  // namespace

TEST_P(SteppedControlTest, SliderSpansTheLadderFromTheModel) {
    EXPECT_EQ(slider().Minimum(), 0);
    EXPECT_EQ(slider().Maximum(), Last());
}

TEST_P(SteppedControlTest, ButtonsAndThumbFollowEveryModelChangeWithoutEchoing) {
    // Neighbouring entries differ for every ladder length used here, so each move is a real change
    // that announces one event. With 19 rungs the sequence is 18, 0, 9, 18, 1, 0.
    const int positions[] = {Last(), 0, Last() / 2, Last(), 1, 0};
    int writes = 0;
    for (int p : positions) {
        SCOPED_TRACE(p);
        GetParam().moveTo(settings(), p);
        ++writes;
        EXPECT_EQ(slider().Value(), p);
        EXPECT_NEAR(ThumbValue(), p, 1e-9);
        // Minus goes off only at the bottom and plus only at the top; position 1 shows that minus
        // comes back one rung above the end.
        EXPECT_EQ(Enabled("minusBtn_mc"), p > 0);
        EXPECT_EQ(Enabled("plusBtn_mc"), p < Last());
        EXPECT_EQ(Button("minusBtn_mc").Child<Clip>("buttonBg_mc")->CurrentLabel(), "default");
    }
    // A control that wrote the position back and caused another event would push the count above
    // the number of moves.
    EXPECT_EQ(app.Count(GetParam().modelEvent), writes);
}

TEST_P(SteppedControlTest, MinusAndPlusStepOneRungAndStopAtTheEnds) {
    GetParam().moveTo(settings(), 1);
    // The move to the starting position is announced too, so the log is cleared to count taps
    // alone.
    app.log.clear();
    app.Tap("minusBtn_mc");
    EXPECT_EQ(Position(), 0);
    app.Tap("minusBtn_mc");
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(app.Count(GetParam().modelEvent), 1) << "a disabled minus writes nothing";
    app.Tap("plusBtn_mc");
    app.Tap("plusBtn_mc");
    EXPECT_EQ(Position(), 2);
    // One rung below the top, so the first tap reaches the end and the second meets a disabled
    // button.
    GetParam().moveTo(settings(), Last() - 1);
    app.log.clear();
    app.Tap("plusBtn_mc");
    app.Tap("plusBtn_mc");
    EXPECT_EQ(Position(), Last());
    EXPECT_EQ(app.Count(GetParam().modelEvent), 1) << "a disabled plus writes nothing";
    EXPECT_FALSE(Enabled("plusBtn_mc"));
}

TEST_P(SteppedControlTest, ButtonShowsPressUntilReleasedAnywhere) {
    GetParam().moveTo(settings(), 1);
    Clip& background = *Button("plusBtn_mc").Child<Clip>("buttonBg_mc");
    app.Press(app.Centre("plusBtn_mc"));
    EXPECT_EQ(background.CurrentLabel(), "press");
    // The button must drop its pressed look although the finger is no longer over it when it
    // lifts.
    app.Release(ControlHarness::Outside());
    EXPECT_EQ(background.CurrentLabel(), "default");
    EXPECT_EQ(Position(), 1) << "a release outside is no click";
}

TEST_P(SteppedControlTest, DraggingTheThumbWritesWholePositionsAndFeelsContinuous) {
    GetParam().moveTo(settings(), 0);
    app.log.clear();
    app.Press(SliderPoint(0));
    // 3.7 must give position 3: the fraction is cut off, where rounding would give 4.
    app.Move(SliderPoint(3.7));
    EXPECT_EQ(Position(), 3);
    EXPECT_NEAR(ThumbValue(), 3.7, 1e-6) << "the thumb stays under the finger";
    // Five positions past the end, which must be limited to the last one.
    app.Move(SliderPoint(Last() + 5));
    EXPECT_EQ(Position(), Last());
    app.Move(SliderPoint(2.2));
    // The finger lifts where it last moved, so the value stays 2 and the thumb slides back from
    // 2.2 to 2.
    app.Release(SliderPoint(2.2));
    EXPECT_EQ(Position(), 2);
    EXPECT_NEAR(ThumbValue(), 2, 1e-9) << "released, the thumb settles on the position";
    // The press on the resting thumb and the release write nothing, which leaves the moves to 3,
    // to the end and to 2.
    EXPECT_EQ(app.Count(GetParam().modelEvent), 3) << "one write per move, no echo";
    EXPECT_TRUE(Enabled("minusBtn_mc"));
    EXPECT_TRUE(Enabled("plusBtn_mc"));
}

TEST_P(SteppedControlTest, LabelTakesTheFontOfTheLanguageBeforeItsText) {
    auto& label = *app.control->Find<TextField>("label_txt");
    app.root->strings->SetLanguage("es");
    EXPECT_EQ(label.Text(), StringManager::TableFor("es").get()->*GetParam().labelKey);
    EXPECT_EQ(label.DefaultTextFormat().font, QString(Fonts::BODY));
    app.root->strings->SetLanguage("ko");
    EXPECT_EQ(label.Text(), StringManager::TableFor("ko").get()->*GetParam().labelKey);
    EXPECT_EQ(label.DefaultTextFormat().font, QString(Fonts::LOCALIZE));
    // The two fonts must first measure differently, or the width could not show which one laid out
    // the text. ISO is left out of this comparison.
    if (GetParam().labelKey != &LVStrings::ISO) {
        ASSERT_NE(ControlHarness::WidthIn(label, Fonts::BODY), ControlHarness::WidthIn(label, Fonts::LOCALIZE));
        EXPECT_EQ(label.TextWidth(), ControlHarness::WidthIn(label, Fonts::LOCALIZE));
    }
}

INSTANTIATE_TEST_SUITE_P(Ladders, SteppedControlTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SteppedControlDefaults, IsoStartsAtTheBottomWithMinusDisabled) {
    ControlHarness app{[](LumavoState* s) { return std::make_unique<IsoControl>(s); }};
    auto& minus = *app.control->Find<Clip>("minusBtn_mc");
    EXPECT_FALSE(minus.Child("control_btn")->Visible());
    EXPECT_EQ(minus.Alpha(), MinusPlusButtons::DISABLED_ALPHA);
    EXPECT_TRUE(app.control->Find<Clip>("plusBtn_mc")->Child("control_btn")->Visible());
    EXPECT_EQ(app.control->Find<Slider>("slider")->Value(), 0);
}

TEST(SteppedControlDefaults, TheCalculatorMovesTheShutterSpeedThumbAndNothingIsWrittenBack) {
    ControlHarness app{[](LumavoState* s) { return std::make_unique<ShutterSpeedControl>(s); }};
    CameraSettings& settings = *app.root->cameraSettings;
    // In aperture priority the calculator owns the shutter speed, so a change of light has to move
    // it without any touch on the control.
    settings.Load(LoadableSettings(1, 0.5, 0.5, CameraSettings::APERTURE_PRIORITY, 8, 125, 100));
    app.Record(settings, CameraSettingEvent::SHUTTER_SPEED_CHANGE);
    const int before = settings.ShutterSpeedIndex();
    settings.SetLightingPercent(0.25);
    const int after = settings.ShutterSpeedIndex();
    // Guards the checks below: if the light did not change the speed, a slider that ignored the
    // model would pass unnoticed.
    ASSERT_NE(before, after);
    EXPECT_EQ(app.control->Find<Slider>("slider")->Value(), after);
    // The single event is the calculator's own; a write-back from the control would add a second.
    EXPECT_EQ(app.Count(CameraSettingEvent::SHUTTER_SPEED_CHANGE), 1);
}

TEST(SteppedControlLabels, ShutterSpeedLabelIsRecentredForItsLines) {
    ControlHarness app{[](LumavoState* s) { return std::make_unique<ShutterSpeedControl>(s); }};
    auto& label = *app.control->Find<TextField>("label_txt");
    int lines[2];
    int i = 0;
    for (const char* code : {"en", "pl"}) {
        SCOPED_TRACE(code);
        app.root->strings->SetLanguage(code);
        EXPECT_EQ(label.FieldWidth(), ShutterSpeedControl::LABEL_FIT_WIDTH);
        // Places the label's middle at 40 whatever its height, so a second line grows it equally
        // upwards and downwards.
        EXPECT_DOUBLE_EQ(label.Y(), 40 - label.Height() / 2);
        lines[i++] = label.NumLines();
    }
    EXPECT_EQ(lines[0], 1);
    EXPECT_EQ(lines[1], 2) << "the Polish name wraps";
}

TEST(SteppedControlLabels, ApertureAndIsoLabelsKeepTheirBox) {
    // The lambdas have different types, so each is wrapped in a Factory to let the list hold both.
    for (const ControlHarness::Factory& make :
         {ControlHarness::Factory([](LumavoState* s) { return std::make_unique<ApertureControl>(s); }),
          ControlHarness::Factory([](LumavoState* s) { return std::make_unique<IsoControl>(s); })}) {
        ControlHarness app{make};
        auto& label = *app.control->Find<TextField>("label_txt");
        // Taken before the language changes, so equality afterwards shows that the new text
        // neither moved nor resized the field.
        const QRectF box = label.GetBounds();
        app.root->strings->SetLanguage("ru");
        EXPECT_EQ(label.GetBounds(), box);
    }
}
