/*
 * Checks the camera model on its own, without any screen: what it holds after a load, what it
 * announces on a write, and how values map to positions on the ladders of settings. A
 * ModelRecorder attached to the settings collects the announced event types in order, so tests
 * create it after the set-up they do not want recorded. Many cases load manual mode first, because
 * in that mode the exposure calculator leaves the written values alone.
 */
#include "events/CameraSettingEvent.h"
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"
#include "models/ModelRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TEST(CameraSettings, StartsWithoutPhotoResultsAndNotAsExample) {
    CameraSettings settings;
    EXPECT_FALSE(settings.cameraShake.has_value());
    EXPECT_FALSE(settings.subjectBlur.has_value());
    EXPECT_FALSE(settings.PhotoIsExamplePhoto());
}

TEST(CameraSettings, LoadCopiesEveryFieldAndAnnouncesOnlySettingsLoaded) {
    CameraSettings settings;
    ModelRecorder recorder(settings);
    // Manual, so the calculator writes nothing and only its measurement is heard besides the load.
    settings.Load(LoadableSettings(0.3, 0.2, 0.9, CameraSettings::MANUAL, 5.6, 60, 800, true));

    EXPECT_EQ(settings.LightingPercent(), 0.3);
    EXPECT_EQ(settings.DistancePercent(), 0.2);
    EXPECT_EQ(settings.FocalLengthPercent(), 0.9);
    EXPECT_EQ(settings.ModeValue(), CameraSettings::MANUAL);
    EXPECT_EQ(settings.ApertureValue(), 5.6);
    EXPECT_EQ(settings.ShutterSpeedValue(), 60);
    EXPECT_EQ(settings.IsoValue(), 800);
    EXPECT_TRUE(settings.TripodValue());
    // The list is exact and ordered: no single field announces itself during a load, and the
    // calculation is heard before the load is reported as done.
    EXPECT_EQ(recorder.types, (Types{"Exposure Calculation", "settings loaded"}));
}

TEST(CameraSettings, DefaultRecordIsTheStartUpSetUp) {
    const LoadableSettings defaults;
    EXPECT_EQ(defaults.lightingPercent, 1);
    EXPECT_EQ(defaults.distancePercent, 0.5);
    EXPECT_EQ(defaults.focalLengthPercent, 0.5);
    EXPECT_EQ(defaults.modeValue, CameraSettings::PROGRAM);
    EXPECT_EQ(defaults.apertureValue, 16);
    EXPECT_EQ(defaults.shutterSpeedValue, 125);
    EXPECT_EQ(defaults.isoValue, 100);
    EXPECT_FALSE(defaults.tripodValue);
}

struct WriteCase {
    const char* name;
    EventType<CameraSettingEvent> type;
    std::function<void(CameraSettings&)> write;
};

class SetterAnnouncements : public ::testing::TestWithParam<WriteCase> {};

TEST_P(SetterAnnouncements, AnnounceEveryWriteEvenWhenUnchanged) {
    const auto& c = GetParam();
    CameraSettings settings;
    // Loads the very values that the cases write, with ISO 100 and no tripod coming from the
    // defaults. Manual mode matters for the counts: a calculator that set the aperture or the
    // shutter speed itself would add announcements of its own.
    settings.Load(LoadableSettings(1, 0.5, 0.5, CameraSettings::MANUAL, 8, 400));
    ModelRecorder recorder(settings);
    c.write(settings);
    c.write(settings);
    // Two equal writes give two announcements, so listeners cannot take an event as proof that the
    // value has changed.
    EXPECT_EQ(recorder.Count(c.type.Text()), 2);
}

INSTANTIATE_TEST_SUITE_P(
    CameraSettings, SetterAnnouncements,
    ::testing::Values(
        WriteCase{"Lighting", CameraSettingEvent::LIGHTING_CHANGE, [](CameraSettings& s) { s.SetLightingPercent(1); }},
        WriteCase{"Distance", CameraSettingEvent::DISTANCE_CHANGE, [](CameraSettings& s) { s.SetDistancePercent(0.5); }},
        WriteCase{"FocalLength", CameraSettingEvent::FOCAL_LENGTH_CHANGE,
                  [](CameraSettings& s) { s.SetFocalLengthPercent(0.5); }},
        WriteCase{"Aperture", CameraSettingEvent::APERTURE_CHANGE, [](CameraSettings& s) { s.SetApertureValue(8); }},
        WriteCase{"ShutterSpeed", CameraSettingEvent::SHUTTER_SPEED_CHANGE,
                  [](CameraSettings& s) { s.SetShutterSpeedValue(400); }},
        WriteCase{"Iso", CameraSettingEvent::ISO_CHANGE, [](CameraSettings& s) { s.SetIsoValue(100); }},
        WriteCase{"Tripod", CameraSettingEvent::TRIPOD_CHANGE, [](CameraSettings& s) { s.SetTripodValue(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The mode differs from the other setters: writing the current one is ignored altogether, and no
// exposure calculation is heard either.
TEST(CameraSettings, WritingTheCurrentModeAnnouncesNothing) {
    CameraSettings settings;
    settings.Load(LoadableSettings());
    ModelRecorder recorder(settings);
    settings.SetModeValue(CameraSettings::PROGRAM);
    EXPECT_EQ(recorder.types, Types{});
}

TEST(CameraSettings, IsoWriteCutsTheFractionInsteadOfRounding) {
    CameraSettings settings;
    settings.Load(LoadableSettings());
    settings.SetIsoValue(199.9);
    // Rounding would give 200, which is on the ladder at index 1. Cutting gives 199, which is on
    // no step, so the index is -1.
    EXPECT_EQ(settings.IsoValue(), 199);
    EXPECT_EQ(settings.IsoIndex(), -1);
}

struct FocalCase {
    double percent;
    int millimetres;
};

class FocalLengthValues : public ::testing::TestWithParam<FocalCase> {};

TEST_P(FocalLengthValues, RoundToNearestWithHalvesUp) {
    CameraSettings settings;
    settings.Load(LoadableSettings(1, 0.5, GetParam().percent));
    EXPECT_EQ(settings.FocalLengthValue(), GetParam().millimetres);
}

// The values fit a straight line from 18 to 55, that is 18 + 37 * percent. A half gives 36.5 and
// becomes 37, 0.6 gives 40.2 and becomes 40, and 0.1 gives 21.7 and becomes 22.
INSTANTIATE_TEST_SUITE_P(CameraSettings, FocalLengthValues,
                         ::testing::Values(FocalCase{0.5, 37}, FocalCase{0, 18}, FocalCase{1, 55},
                                           FocalCase{0.6, 40}, FocalCase{0.75, 46}, FocalCase{0.33, 30},
                                           FocalCase{0.1, 22}));

TEST(CameraSettings, LaddersHaveTheirLengthsAndAscend) {
    CameraSettings settings;
    EXPECT_EQ(settings.ApertureCount(), 19);
    EXPECT_EQ(settings.ShutterSpeedCount(), 35);
    EXPECT_EQ(settings.IsoCount(), 7);
    EXPECT_EQ(static_cast<int>(settings.ApertureValues().size()), settings.ApertureCount());
    EXPECT_EQ(static_cast<int>(settings.ShutterSpeedValues().size()), settings.ShutterSpeedCount());
    // Strictly ascending also means free of duplicates, which the lookups from value to index
    // depend on: with a repeated value the way back could lead to another index.
    for (int i = 1; i < settings.ApertureCount(); ++i)
        EXPECT_LT(settings.GetApertureValueFromIndex(i - 1), settings.GetApertureValueFromIndex(i)) << i;
    for (int i = 1; i < settings.ShutterSpeedCount(); ++i)
        EXPECT_LT(settings.GetShutterSpeedValueFromIndex(i - 1), settings.GetShutterSpeedValueFromIndex(i)) << i;
    // Each ISO step doubles the one before, from 100 at index 0 to 100 << 6 = 6400 at index 6.
    for (int i = 0; i < settings.IsoCount(); ++i) EXPECT_EQ(settings.GetIsoValueFromIndex(i), 100 << i) << i;
    // No 2500 or 3200: the top step doubles.
    EXPECT_EQ(settings.GetShutterSpeedValueFromIndex(33), 2000);
    EXPECT_EQ(settings.GetShutterSpeedValueFromIndex(34), 4000);
}

TEST(CameraSettings, IndexLookupsRoundTripAndMissWithMinusOne) {
    CameraSettings settings;
    for (int i = 0; i < settings.ApertureCount(); ++i)
        EXPECT_EQ(settings.GetApertureIndexFromValue(settings.GetApertureValueFromIndex(i)), i);
    for (int i = 0; i < settings.ShutterSpeedCount(); ++i)
        EXPECT_EQ(settings.GetShutterSpeedIndexFromValue(settings.GetShutterSpeedValueFromIndex(i)), i);
    for (int i = 0; i < settings.IsoCount(); ++i)
        EXPECT_EQ(settings.GetIsoIndexFromValue(settings.GetIsoValueFromIndex(i)), i);
    // A value between two steps is a miss and does not snap to its neighbour: 3200 lies between
    // 2000 and 4000 and still yields -1.
    EXPECT_EQ(settings.GetApertureIndexFromValue(2.9), -1);
    EXPECT_EQ(settings.GetShutterSpeedIndexFromValue(3200), -1);
    EXPECT_EQ(settings.GetIsoIndexFromValue(300), -1);
}

TEST(CameraSettings, CurrentIndexIsMinusOneOffTheLadder) {
    CameraSettings settings;
    settings.Load(LoadableSettings(1, 0.5, 0.5, CameraSettings::MANUAL, 8, 4000, 6400));
    EXPECT_EQ(settings.ApertureIndex(), 9);
    EXPECT_EQ(settings.ShutterSpeedIndex(), 34);
    EXPECT_EQ(settings.IsoIndex(), 6);
    // The setter accepts a value that is on no step, so the current index can be -1 and has to be
    // tested before it is used to address a ladder.
    settings.SetApertureValue(2.9);
    EXPECT_EQ(settings.ApertureIndex(), -1);
}

TEST(CameraSettings, ExampleFlagIsSilent) {
    CameraSettings settings;
    ModelRecorder recorder(settings);
    // The flag is stored without any event, so whoever depends on it has to read it rather than
    // wait for an announcement.
    settings.SetPhotoIsExamplePhoto(true);
    EXPECT_TRUE(settings.PhotoIsExamplePhoto());
    EXPECT_EQ(recorder.types, Types{});
}

}  // namespace
