/*
 * Drives a CameraSettings model through loads, mode changes and single setters, and checks the
 * aperture and shutter speed its calculator writes back and the exposure value it measures. The
 * tables of cases mostly compare final numbers, while tests with a ModelRecorder compare the order
 * or number of announcements, so a recorder is created after any set-up it must not hear. Exposure
 * is counted in thirds of a stop, one for each ladder position. Many expected numbers start from
 * f/8 at 1/400, the pair Program picks at lighting 1 and ISO 100.
 */
#include "events/CameraSettingEvent.h"
#include "models/CameraSettings.h"
#include "models/ExposureCalculator.h"
#include "models/LoadableSettings.h"
#include "models/ModelRecorder.h"
#include "models/Round.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct ExposureCase {
    const char* name;
    const char* mode;
    double lighting;
    int iso;
    double aperture, shutter;
    // The exposure value is in stops: negative when the picture stays too dark, positive when it
    // stays too bright. Steps are counted by ladder position, so going from 2000 to 4000 is one
    // third like the others.
    double expectAperture, expectShutter, expectEv;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ExposureCase; without it a failing case is printed as raw bytes.
void PrintTo(const ExposureCase& c, std::ostream* os) { *os << c.name; }

class ExposureExamples : public ::testing::TestWithParam<ExposureCase> {};

TEST_P(ExposureExamples, ChoosesThePairAndExposureValue) {
    const auto& c = GetParam();
    CameraSettings settings;
    settings.Load(LoadableSettings(c.lighting, 0.5, 0.5, c.mode, c.aperture, c.shutter, c.iso, false));
    EXPECT_EQ(settings.ApertureValue(), c.expectAperture);
    EXPECT_EQ(settings.ShutterSpeedValue(), c.expectShutter);
    EXPECT_NEAR(settings.exposureCalculator->ExposureValue(), c.expectEv, 1e-9);
}

// Half light opens the aperture nine positions from 8 to 2.8, where that ladder ends, and slows
// the shutter ten from 400 to 40: 19 thirds. In darkness both ladders together can give 9 + 26 =
// 35 thirds, and the four still lacking are the -4/3. ISO 6400 needs 18 thirds; closing to 22
// takes nine and 4000 takes eight, so +1/3 is left. At ISO 200 the three thirds split into one for
// the aperture (9) and two for the shutter (640).
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ExposureExamples,
    ::testing::Values(
        ExposureCase{"DefaultsReplaceTheRecordsPair", "Program", 1, 100, 16, 125, 8, 400, 0},
        ExposureCase{"HalfLightCarriesApertureExcessToShutter", "Program", 0.5, 100, 16, 125, 2.8, 40, 0},
        ExposureCase{"DarknessClampsBothEnds", "Program", 0, 100, 16, 125, 2.8, 1, -4.0 / 3},
        ExposureCase{"HighIsoClampsBothEnds", "Program", 1, 6400, 16, 125, 22, 4000, 1.0 / 3},
        // Odd corrections away from the ladder ends, where clamping cannot hide a wrong split.
        ExposureCase{"OddBrighteningGivesExtraThirdToShutter", "Program", 1, 200, 16, 125, 9, 640, 0},
        ExposureCase{"OddDarkeningGivesExtraThirdToAperture", "Program", 0.97, 100, 16, 125, 7.1, 400, 0},
        ExposureCase{"AperturePriorityRunsOutOfFastShutter", "Aperture Priority", 1, 100, 2.8, 125, 2.8, 4000,
                     1.0 / 3},
        ExposureCase{"AperturePriorityRoundsLightingThirds", "Aperture Priority", 0.8, 200, 2.8, 125, 2.8, 1000, 0},
        ExposureCase{"ShutterPriorityFindsAperture", "Shutter Priority", 0.7, 100, 16, 50, 5.6, 50, 0},
        ExposureCase{"ShutterPriorityRunsOutOfWideAperture", "Shutter Priority", 0.5, 100, 16, 400, 2.8, 400,
                     -10.0 / 3},
        ExposureCase{"ManualOnlyMeasures", "Manual", 0.65, 100, 2.8, 400, 2.8, 400, -5.0 / 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExposureCalculator, MeasuresZeroBeforeTheFirstLoad) {
    CameraSettings settings;
    EXPECT_EQ(settings.exposureCalculator->ExposureValue(), 0);
}

TEST(Round, HalvesGoTowardPlusInfinity) {
    EXPECT_EQ(Round::Nearest(-19.5), -19);
    EXPECT_EQ(Round::Nearest(-0.5), 0);
    EXPECT_EQ(Round::Nearest(2.5), 3);
    EXPECT_EQ(Round::Nearest(-7.8), -8);
    // This is the largest double below 0.5. Adding 0.5 to it rounds to 1.0, so a bare floor(x +
    // 0.5) would return 1.
    EXPECT_EQ(Round::Nearest(0.49999999999999994), 0);
    // Third rounds in units of a third: -6.5 is -19.5 thirds, which goes up to -19, and -2.6 is
    // -7.8 thirds, which goes to -8.
    EXPECT_DOUBLE_EQ(Round::Third(-6.5), -19.0 / 3);
    EXPECT_DOUBLE_EQ(Round::Third(-2.6), -8.0 / 3);
}

// The calculator hears every change before other listeners, so a view handling "settings loaded"
// or "lighting change" already finds the recalculated pair.
TEST(ExposureCalculator, DefaultLoadWritesThePairBeforeOthersHearTheLoad) {
    CameraSettings settings;
    ModelRecorder recorder(settings);
    settings.Load(LoadableSettings());
    // A load is announced once as a whole, not setting by setting. The calculator reacts while the
    // load is still being dispatched, so its three events reach the recorder first.
    EXPECT_EQ(recorder.types,
              (Types{"aperture change", "shutter speed change", "Exposure Calculation", "settings loaded"}));
    EXPECT_FALSE(settings.PhotoIsExamplePhoto());
}

// Program listens to neither half of the pair, so its own writes start no nested calculation. Each
// setter gives exactly four entries: the two halves, one calculation, and the change that set it
// off.
TEST(ExposureCalculator, ProgramRewritesBothOnEveryLightingAndIsoChange) {
    CameraSettings settings;
    settings.Load(LoadableSettings());
    ModelRecorder recorder(settings);
    settings.SetLightingPercent(1);
    settings.SetIsoValue(100);
    EXPECT_EQ(recorder.types, (Types{"aperture change", "shutter speed change", "Exposure Calculation",
                                     "lighting change", "aperture change", "shutter speed change",
                                     "Exposure Calculation", "iso change"}));
}

TEST(ExposureCalculator, RestoreInAperturePriorityNestsACalculation) {
    CameraSettings settings;
    settings.Load(LoadableSettings());
    settings.SetModeValue(CameraSettings::APERTURE_PRIORITY);
    settings.SetApertureValue(4);
    settings.SetModeValue(CameraSettings::PROGRAM);
    // The calculator is in Program here and does not listen to the aperture. It takes up that
    // subscription during the switch below, behind the recorder, which is why the restored
    // aperture is recorded before the calculation it causes and not after it.
    ModelRecorder recorder(settings);
    settings.SetModeValue(CameraSettings::APERTURE_PRIORITY);
    // Restored aperture, its nested calculation, restored shutter speed, the final calculation;
    // the mode change itself reaches later listeners last.
    EXPECT_EQ(recorder.types,
              (Types{"aperture change", "shutter speed change", "Exposure Calculation", "shutter speed change",
                     "shutter speed change", "Exposure Calculation", "mode change"}));
    EXPECT_EQ(settings.ApertureValue(), 4);
    // f/4 lets in six thirds more than f/8, so the shutter moves six positions from 400 to 1600.
    EXPECT_EQ(settings.ShutterSpeedValue(), 1600);
}

// A first visit to Manual finds nothing to restore, so the loaded pair stays and is just measured
// again.
TEST(ExposureCalculator, ModeChangeWithoutMemoryOnlyCalculates) {
    CameraSettings settings;
    settings.Load(LoadableSettings());
    ModelRecorder recorder(settings);
    settings.SetModeValue(CameraSettings::MANUAL);
    EXPECT_EQ(recorder.types, (Types{"Exposure Calculation", "mode change"}));
}

class IgnoredSettings : public ::testing::TestWithParam<const char*> {};

TEST_P(IgnoredSettings, DistanceFocalLengthAndTripodNeverCalculate) {
    CameraSettings settings;
    settings.Load(LoadableSettings(1, 0.5, 0.5, GetParam(), 8, 400));
    ModelRecorder recorder(settings);
    settings.SetDistancePercent(0.2);
    settings.SetFocalLengthPercent(0.9);
    settings.SetTripodValue(true);
    EXPECT_EQ(recorder.types, (Types{"distance change", "focal length change", "tripod change"}));
}

INSTANTIATE_TEST_SUITE_P(ExposureCalculator, IgnoredSettings,
                         ::testing::Values("Program", "Aperture Priority", "Shutter Priority", "Manual"),
                         [](const auto& info) {
                             // GoogleTest accepts no spaces in a parameterised test name, so
                             // "Aperture Priority" turns into AperturePriority.
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

enum class Written { Aperture, ShutterSpeed };

struct SubscriptionCase {
    const char* name;
    const char* from;  // the mode loaded first, so the switch must add or drop subscriptions
    const char* mode;
    Written written;
    int expectCalculations;
};

class ModeSubscriptions : public ::testing::TestWithParam<SubscriptionCase> {};

TEST_P(ModeSubscriptions, RecalculateOnlyOnWhatTheUserChooses) {
    const auto& c = GetParam();
    CameraSettings settings;
    // Loads 8 at 400, so the values written below, 11 and 60, both differ from it and an overwrite
    // would show.
    settings.Load(LoadableSettings(1, 0.5, 0.5, c.from, 8, 400));
    settings.SetModeValue(c.mode);
    ModelRecorder recorder(settings);
    if (c.written == Written::Aperture)
        settings.SetApertureValue(11);
    else
        settings.SetShutterSpeedValue(60);
    EXPECT_EQ(recorder.Count("Exposure Calculation"), c.expectCalculations);
    // Not recalculated, so nothing overwrote the hand-written value either.
    if (c.expectCalculations == 0) {
        const double kept = c.written == Written::Aperture ? settings.ApertureValue() : settings.ShutterSpeedValue();
        EXPECT_EQ(kept, c.written == Written::Aperture ? 11 : 60);
    }
}

// In each row the starting mode has the opposite subscription to the half being written, as Manual
// hears both and Program neither. A switch that failed to add or drop a listener would give the
// wrong count.
INSTANTIATE_TEST_SUITE_P(
    ExposureCalculator, ModeSubscriptions,
    ::testing::Values(
        SubscriptionCase{"ProgramDropsAperture", "Manual", "Program", Written::Aperture, 0},
        SubscriptionCase{"ProgramDropsShutterSpeed", "Manual", "Program", Written::ShutterSpeed, 0},
        SubscriptionCase{"AperturePriorityHearsAperture", "Program", "Aperture Priority", Written::Aperture, 1},
        SubscriptionCase{"AperturePriorityDropsShutterSpeed", "Manual", "Aperture Priority", Written::ShutterSpeed,
                         0},
        SubscriptionCase{"ShutterPriorityDropsAperture", "Manual", "Shutter Priority", Written::Aperture, 0},
        SubscriptionCase{"ShutterPriorityHearsShutterSpeed", "Program", "Shutter Priority", Written::ShutterSpeed,
                         1},
        SubscriptionCase{"ManualHearsAperture", "Program", "Manual", Written::Aperture, 1},
        SubscriptionCase{"ManualHearsShutterSpeed", "Program", "Manual", Written::ShutterSpeed, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExposureCalculator, EachModeGetsItsOwnPairBack) {
    CameraSettings settings;
    settings.Load(LoadableSettings());
    settings.SetModeValue(CameraSettings::APERTURE_PRIORITY);
    settings.SetApertureValue(4);
    settings.SetModeValue(CameraSettings::MANUAL);
    settings.SetApertureValue(11);
    settings.SetShutterSpeedValue(60);
    // A lighting change while away shows that the shutter speed is recalculated, not restored.
    settings.SetLightingPercent(0.5);

    settings.SetModeValue(CameraSettings::APERTURE_PRIORITY);
    EXPECT_EQ(settings.ApertureValue(), 4);
    // The light fell by 19 thirds, so the shutter goes 19 positions down from the 1600 that first
    // went with f/4.
    EXPECT_EQ(settings.ShutterSpeedValue(), 20);
    EXPECT_NEAR(settings.exposureCalculator->ExposureValue(), 0, 1e-9);

    settings.SetModeValue(CameraSettings::MANUAL);
    EXPECT_EQ(settings.ApertureValue(), 11);
    EXPECT_EQ(settings.ShutterSpeedValue(), 60);
    // The remembered pair stays and the error is measured: 19 thirds less light and 3 lost through
    // f/11, against 8 gained at 1/60, leave -14 thirds.
    EXPECT_NEAR(settings.exposureCalculator->ExposureValue(), -14.0 / 3, 1e-9);
}

TEST(ExposureCalculator, ShutterPriorityGetsItsShutterSpeedBack) {
    CameraSettings settings;
    settings.Load(LoadableSettings());
    settings.SetModeValue(CameraSettings::SHUTTER_PRIORITY);
    settings.SetShutterSpeedValue(50);
    settings.SetModeValue(CameraSettings::PROGRAM);
    settings.SetModeValue(CameraSettings::SHUTTER_PRIORITY);
    EXPECT_EQ(settings.ShutterSpeedValue(), 50);
    EXPECT_EQ(settings.ApertureValue(), 22);
}

// Preset marks the coming load as an example photo, whose own pair must win over what the mode
// remembers; Plain leaves the mark off.
enum class LoadKind { Preset, Plain };

struct PresetCase {
    const char* name;
    const char* mode;
    // What the user chose on an earlier visit to the mode (0: left alone), before moving to `away`.
    double visitAperture, visitShutter;
    const char* away;
    LoadKind kind;
    double presetAperture, presetShutter;
    double expectAperture, expectShutter;
};

void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }

class PresetLoads : public ::testing::TestWithParam<PresetCase> {};

TEST_P(PresetLoads, KeepThePresetsPairInsteadOfTheModesMemory) {
    const auto& c = GetParam();
    CameraSettings settings;
    settings.Load(LoadableSettings());
    settings.SetModeValue(c.mode);
    if (c.visitAperture > 0) settings.SetApertureValue(c.visitAperture);
    if (c.visitShutter > 0) settings.SetShutterSpeedValue(c.visitShutter);
    settings.SetModeValue(c.away);

    // The mark has to be set before Load, which acts on it and then clears it, as the last
    // expectation checks.
    settings.SetPhotoIsExamplePhoto(c.kind == LoadKind::Preset);
    settings.Load(LoadableSettings(1, 0.5, 0.5, c.mode, c.presetAperture, c.presetShutter));
    EXPECT_EQ(settings.ApertureValue(), c.expectAperture);
    EXPECT_EQ(settings.ShutterSpeedValue(), c.expectShutter);
    EXPECT_FALSE(settings.PhotoIsExamplePhoto());
}

// A preset f/11 is three positions narrower than f/8, so the shutter slows from 400 to 200 and the
// preset's 125 is dropped. The plain load of the same record brings back the visited f/4 and with
// it 1600. A preset shutter of 1000 is four positions faster than 400, so the aperture opens from
// 8 to 5.
INSTANTIATE_TEST_SUITE_P(
    ExposureCalculator, PresetLoads,
    ::testing::Values(
        PresetCase{"AperturePriorityKeepsAperture", "Aperture Priority", 4, 0, "Manual", LoadKind::Preset, 11, 125,
                   11, 200},
        PresetCase{"PlainLoadRestoresRememberedAperture", "Aperture Priority", 4, 0, "Manual", LoadKind::Plain, 11,
                   125, 4, 1600},
        PresetCase{"ShutterPriorityKeepsShutterSpeed", "Shutter Priority", 0, 50, "Manual", LoadKind::Preset, 16,
                   1000, 5, 1000},
        PresetCase{"ManualKeepsBoth", "Manual", 4, 60, "Program", LoadKind::Preset, 16, 125, 16, 125},
        PresetCase{"ProgramRecalculatesBoth", "Program", 0, 0, "Manual", LoadKind::Preset, 16, 125, 8, 400}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
