/*
 * Checks how FeedbackComposer turns the results of a photo into an ordered list of string-table
 * keys, a face and a flag for texts that close by themselves. One group composes a single photo
 * with scripted random numbers, which pins down the branch taken and the number of draws. A second
 * group keeps one composer over several photos and follows the counters that change later texts.
 * The rest covers how a random number picks a phrase, the odds with the platform's seeded source,
 * and the English text that comes from joining fragments.
 */
#include "controllers/StringManager.h"
#include "models/CameraSettings.h"
#include "platform/Random.h"
#include "strings/LVStrings.h"
#include "views/photo/FeedbackComposer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {
using Keys = std::vector<std::string>;
using Inputs = FeedbackComposer::Inputs;

constexpr const char* P = CameraSettings::PROGRAM;
constexpr const char* AV = CameraSettings::APERTURE_PRIORITY;
constexpr const char* TV = CameraSettings::SHUTTER_PRIORITY;
constexpr const char* M = CameraSettings::MANUAL;

// Camera shake as the photo pipeline computes it for a hand-held camera.
double Shake(int focalLength, double shutterSpeed) { return std::min(10.0, focalLength / shutterSpeed * 0.8); }

// Hands out the given numbers in turn and counts how many were asked for.
struct ScriptedRandom {
    // Consumed from the front. The test hands this object over through std::ref, because a copy
    // kept inside the composer would leave the count seen by the test at 0.
    std::vector<double> values;
    size_t drawn = 0;
    // A request past the end still raises the count and yields 0.0, so an extra draw shows up as a
    // wrong count instead of reading outside the vector. With two values, a third request leaves
    // drawn at 3.
    double operator()() { return drawn < values.size() ? values[drawn++] : (++drawn, 0.0); }
};

// Converting to std::string lets the results be compared with the literal lists of the cases, and
// lets gtest print both lists readably when they differ.
Keys Names(const std::vector<QString>& keys) {
    Keys names;
    for (const QString& key : keys) names.push_back(key.toStdString());
    return names;
}

// A linear search through the string table. It catches a key that composer and test spell alike
// but that has no text behind it.
bool IsTableKey(const std::string& key) {
    const auto& all = LVStrings::Keys();
    return std::any_of(all.begin(), all.end(), [&](const LVStrings::Key& k) { return key == k.first; });
}

// Starts from the default inputs in aperture priority and lets the case change only what it is
// about. The cases rely on those defaults describing a faultless photo: Good(AV) below sets
// nothing but the mode and is praised without a tip. Changing a default in Inputs can therefore
// move many cases to another branch.
Inputs With(std::function<void(Inputs&)> change) {
    Inputs in;
    in.mode = AV;
    change(in);
    return in;
}

// One photo with its scripted random numbers and everything the composer must report for it. The
// name becomes part of the gtest name, so it has to be unique and made of letters, digits or
// underscores.
struct BranchCase {
    const char* name;
    Inputs in;
    // Handed out in order: for a good photo the first number picks the phrase, and the second, if
    // asked for, decides about the frozen pinwheel.
    std::vector<double> random;
    Keys keys;
    const char* face;
    // True when the text is a lone praise. As soon as a tip or a further remark follows, as with
    // ADDL_GOOD_3 or EXTRA_1, it is false.
    bool oneLiner;
    // The exact number of draws matters because the random source is shared: one needless draw
    // would shift the numbers that later choices receive.
    size_t draws;
};

class ComposerBranches : public ::testing::TestWithParam<BranchCase> {};
}  // namespace

// A first photo, fresh counters: the branch, its fragments in order, the face, whether the text
// closes by itself, and how many random numbers it took.
TEST_P(ComposerBranches, ComposeTheFragmentsInOrder) {
    const BranchCase& c = GetParam();
    ScriptedRandom random{c.random};
    // std::ref keeps the composer drawing from the local object, whose count is read after
    // Compose().
    FeedbackComposer composer(std::ref(random));
    const auto feedback = composer.Compose(c.in);
    EXPECT_EQ(Names(feedback.keys), c.keys);
    EXPECT_EQ(feedback.face, c.face);
    // OneLiner() belongs to the photo composed last, so it is asked only after Compose().
    EXPECT_EQ(composer.OneLiner(), c.oneLiner);
    EXPECT_EQ(random.drawn, c.draws);
    for (const auto& key : Names(feedback.keys)) EXPECT_TRUE(IsTableKey(key)) << key;
}

// Many values sit exactly on a threshold. Shake(25, 4) is 25 / 4 × 0.8 = 5 and brings no coffee
// fragment, while Shake(55, 4) comes to 11, is cut to 10 and does. Shake(55, 40) is 1.1, which
// still counts as no shake. For the phrases, 0.5 × 11 = 5.5 rounds up to 6, and counting from 1
// that is RANDOM_GOOD_PHRASE_7. An empty list of random numbers goes with branches that must not
// draw at all.
INSTANTIATE_TEST_SUITE_P(
    FirstPhoto, ComposerBranches,
    ::testing::Values(
        // Several problems.
        BranchCase{"ThirdOfAStopWithShakeIsSeveralProblems",
                   With([](Inputs& i) { i.exposureValue = 1.0 / 3; i.cameraShake = 2; }), {0.0},
                   {"RANDOM_BAD_PHRASE_1", "EXPOSURE_BLUR"}, "sad", false, 1},
        BranchCase{"WrongExposureWithSubjectBlurInManual",
                   With([](Inputs& i) { i.mode = M; i.exposureValue = -1; i.subjectBlur = 3; }), {0.999},
                   {"RANDOM_BAD_PHRASE_5", "EXPOSURE_BLUR_MANUAL"}, "sad", false, 1},
        // Camera shake.
        BranchCase{"ShakeIsTestedBeforeSubjectBlur",
                   With([](Inputs& i) { i.cameraShake = 3; i.subjectBlur = 2; }), {},
                   {"CAMERASHAKE_2", "CAMERASHAKE_SHUTTER_PRIORITY_1", "CAMERASHAKE_ISO_1", "CAMERASHAKE_LIGHTING_3"},
                   "sad", false, 0},
        BranchCase{"ShakeOfExactlyFiveAt25mmQuarterSecondIsNoCoffee",
                   With([](Inputs& i) { i.focalLength = 25; i.shutterSpeed = 4; i.cameraShake = Shake(25, 4); i.subjectBlur = 12; }), {},
                   {"CAMERASHAKE_2", "CAMERASHAKE_SHUTTER_PRIORITY_1", "CAMERASHAKE_ISO_1", "CAMERASHAKE_LIGHTING_3"},
                   "sad", false, 0},
        BranchCase{"StrongShakeInShutterPriorityAtTopIsoInLowLight",
                   With([](Inputs& i) { i.mode = TV; i.focalLength = 55; i.shutterSpeed = 4; i.cameraShake = Shake(55, 4); i.iso = 6400; i.lighting = 0.39; }), {},
                   {"CAMERASHAKE_1", "CAMERASHAKE_SHUTTER_PRIORITY_2", "CAMERASHAKE_ISO_2", "CAMERASHAKE_LIGHTING_1",
                    "CAMERASHAKE_MM", "CAMERASHAKE_COFFEE"},
                   "sad", false, 0},
        BranchCase{"BeginningShakeAtFortyPercentLightPast35mm",
                   With([](Inputs& i) { i.focalLength = 36; i.cameraShake = 1.2; i.lighting = 0.4; }), {},
                   {"CAMERASHAKE_3", "CAMERASHAKE_SHUTTER_PRIORITY_1", "CAMERASHAKE_ISO_1", "CAMERASHAKE_LIGHTING_2",
                    "CAMERASHAKE_MM"},
                   "sad", false, 0},
        BranchCase{"ShakeOfExactly2Point8IsBeginning",
                   With([](Inputs& i) { i.cameraShake = 2.8; i.lighting = 0.7; }), {},
                   {"CAMERASHAKE_3", "CAMERASHAKE_SHUTTER_PRIORITY_1", "CAMERASHAKE_ISO_1", "CAMERASHAKE_LIGHTING_3"},
                   "sad", false, 0},
        // Subject blur.
        BranchCase{"BadSubjectBlurInShutterPriority",
                   With([](Inputs& i) { i.mode = TV; i.subjectBlur = 6; i.iso = 3200; i.lighting = 0.69; }), {},
                   {"SUBJECT_BLUR_1", "SUBJECT_BLUR_SHUTTER_PRIORITY_2", "SUBJECT_BLUR_ISO_1", "SUBJECT_BLUR_LIGHTING_2"},
                   "sad", false, 0},
        BranchCase{"SubjectBlurOfFiveIsSlightAndNoShakeUpTo1Point1",
                   With([](Inputs& i) { i.subjectBlur = 5; i.cameraShake = Shake(55, 40); i.iso = 6400; i.lighting = 0.2; }), {},
                   {"SUBJECT_BLUR_2", "SUBJECT_BLUR_SHUTTER_PRIORITY_1", "SUBJECT_BLUR_ISO_2", "SUBJECT_BLUR_LIGHTING_1"},
                   "sad", false, 0},
        // Exposure.
        BranchCase{"SevenThirdsOverIsHuge", With([](Inputs& i) { i.exposureValue = 7.0 / 3; }), {},
                   {"OVER_EXPOSURE_1", "OVER_EXPOSURE_4", "OVER_EXPOSURE_MANUAL_2"}, "sad", false, 0},
        BranchCase{"TwoStopsOverIsSeriousNotHuge", With([](Inputs& i) { i.exposureValue = 2; }), {},
                   {"OVER_EXPOSURE_2", "OVER_EXPOSURE_MANUAL_2"}, "sad", false, 0},
        BranchCase{"OneStopOverInManualIsSlight", With([](Inputs& i) { i.mode = M; i.exposureValue = 1; }), {},
                   {"OVER_EXPOSURE_3", "OVER_EXPOSURE_MANUAL_1"}, "meh", false, 0},
        BranchCase{"SevenThirdsUnderInManualIsHuge", With([](Inputs& i) { i.mode = M; i.exposureValue = -7.0 / 3; }), {},
                   {"UNDER_EXPOSURE_1", "UNDER_EXPOSURE_4", "UNDER_EXPOSURE_MANUAL_1"}, "sad", false, 0},
        BranchCase{"TwoStopsUnderIsSerious", With([](Inputs& i) { i.exposureValue = -2; }), {},
                   {"UNDER_EXPOSURE_2", "UNDER_EXPOSURE_MANUAL_2"}, "sad", false, 0},
        BranchCase{"AThirdUnderIsSlight", With([](Inputs& i) { i.exposureValue = -1.0 / 3; }), {},
                   {"UNDER_EXPOSURE_3", "UNDER_EXPOSURE_MANUAL_2"}, "meh", false, 0},
        BranchCase{"WrongExposureGetsNoTip",
                   With([](Inputs& i) { i.exposureValue = 1; i.distance = 0.95; i.focalLength = 18; }), {},
                   {"OVER_EXPOSURE_3", "OVER_EXPOSURE_MANUAL_2"}, "meh", false, 0},
        // High ISO.
        BranchCase{"HighIsoInLowLight", With([](Inputs& i) { i.iso = 1600; i.lighting = 0.39; }), {}, {"ISO_2"}, "meh", false, 0},
        BranchCase{"HighIsoInDaylight", With([](Inputs& i) { i.iso = 6400; i.lighting = 0.4; }), {}, {"ISO_1"}, "meh", false, 0},
        // Good photos.
        BranchCase{"Iso800AndShakeOfExactly1Point1AreGood",
                   With([](Inputs& i) { i.iso = 800; i.focalLength = 55; i.shutterSpeed = 40; i.cameraShake = Shake(55, 40); }), {0.0},
                   {"RANDOM_GOOD_PHRASE_1"}, "happy", true, 1},
        BranchCase{"At1Over500NoChanceIsDrawnForTheFrozenPinwheel",
                   With([](Inputs& i) { i.shutterSpeed = 500; }), {0.999, 0.99}, {"RANDOM_GOOD_PHRASE_12"}, "happy", true, 1},
        BranchCase{"At1Over640ALuckyDrawPraisesTheFrozenPinwheel",
                   With([](Inputs& i) { i.shutterSpeed = 640; }), {0.5, 0.71},
                   {"RANDOM_GOOD_PHRASE_7", "ADDL_GOOD_3"}, "happy", false, 2},
        BranchCase{"ADrawOfExactlyPoint7IsNotLucky",
                   With([](Inputs& i) { i.shutterSpeed = 640; }), {0.0, 0.7}, {"RANDOM_GOOD_PHRASE_1"}, "happy", true, 2},
        // The tip table, on a first good photo.
        BranchCase{"FarAndWideTip", With([](Inputs& i) { i.distance = 0.95; i.focalLength = 18; }), {0.0},
                   {"RANDOM_GOOD_PHRASE_1", "EXTRA_1"}, "happy", false, 1},
        BranchCase{"NearAndWideInLowLightTip", With([](Inputs& i) { i.distance = 0.05; i.focalLength = 19; i.lighting = 0.4; }), {0.0},
                   {"RANDOM_GOOD_PHRASE_1", "EXTRA_2", "EXTRA_3"}, "happy", false, 1},
        BranchCase{"NearAndWideInDaylightTip", With([](Inputs& i) { i.distance = 0.05; i.focalLength = 19; i.lighting = 0.41; }), {0.0},
                   {"RANDOM_GOOD_PHRASE_1", "EXTRA_2"}, "happy", false, 1},
        BranchCase{"FarTeleWideOpenTip", With([](Inputs& i) { i.distance = 0.95; i.focalLength = 54; i.aperture = 3.2; }), {0.0},
                   {"RANDOM_GOOD_PHRASE_1", "EXTRA_4"}, "happy", false, 1},
        BranchCase{"FarTeleStoppedDownTip", With([](Inputs& i) { i.distance = 0.95; i.focalLength = 55; i.aperture = 11; }), {0.0},
                   {"RANDOM_GOOD_PHRASE_1", "EXTRA_5"}, "happy", false, 1},
        BranchCase{"FarTeleInBetweenHasNoTip", With([](Inputs& i) { i.distance = 0.95; i.focalLength = 55; i.aperture = 10; }), {0.0},
                   {"RANDOM_GOOD_PHRASE_1"}, "happy", true, 1},
        BranchCase{"NearTeleWideOpenTip", With([](Inputs& i) { i.distance = 0.05; i.focalLength = 55; i.aperture = 2.8; }), {0.0},
                   {"RANDOM_GOOD_PHRASE_1", "EXTRA_6"}, "happy", false, 1},
        BranchCase{"NearTeleFromF3Point5Tip", With([](Inputs& i) { i.distance = 0.05; i.focalLength = 55; i.aperture = 3.5; }), {0.0},
                   {"RANDOM_GOOD_PHRASE_1", "EXTRA_7"}, "happy", false, 1},
        BranchCase{"DistanceOfExactlyPoint9IsNotFar", With([](Inputs& i) { i.distance = 0.9; i.focalLength = 18; }), {0.0},
                   {"RANDOM_GOOD_PHRASE_1"}, "happy", true, 1},
        BranchCase{"TwentyMillimetresIsNotWide", With([](Inputs& i) { i.distance = 0.05; i.focalLength = 20; }), {0.0},
                   {"RANDOM_GOOD_PHRASE_1"}, "happy", true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// One photo of a row and the state expected right after it. The counters are totals at that
// moment, not changes since the step before.
struct Step {
    Inputs in;
    Keys keys;
    bool oneLiner;
    // okNum counts good photos in a row and falls to 0 on a bad one. badNum rises with a
    // several-problems photo, stays through a single problem and is cleared by a good photo.
    // programModeCount counts program-mode photos in a row, good or bad, and is 0 after a photo in
    // another mode.
    int okNum, badNum, programModeCount;
};

// The steps run in order on one composer, so inserting or removing a step changes the counters
// expected in the steps after it.
struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
};

class ComposerSequences : public ::testing::TestWithParam<SequenceCase> {};

Inputs Good(const char* mode) { return With([mode](Inputs& i) { i.mode = mode; }); }
// One stop over and nothing else wrong: a single problem, which ends a good streak without raising
// badNum.
Inputs Over(const char* mode) { return With([mode](Inputs& i) { i.mode = mode; i.exposureValue = 1; }); }
// Wrong exposure together with shake above 1.1 makes the several-problems branch, the one that
// raises badNum.
Inputs Multi() { return With([](Inputs& i) { i.exposureValue = 1; i.cameraShake = 2; }); }
// Shake alone, between 1.1 and 2.8, gives the mildest shake text. It stands between two Multi()
// photos to show that a single problem does not clear badNum.
Inputs Shaky() { return With([](Inputs& i) { i.cameraShake = 2; }); }
// Far and at 18 mm, a good photo that qualifies for EXTRA_1. Sequences use it to see whether a tip
// is added to or withheld from the other remarks.
Inputs GoodFarWide(const char* mode) {
    return With([mode](Inputs& i) { i.mode = mode; i.distance = 0.95; i.focalLength = 18; });
}
}  // namespace

// Photos in a row; every random number is 0, so the first phrase of a family is chosen.
TEST_P(ComposerSequences, CountersCarryFromPhotoToPhoto) {
    // A single composer for the whole row, since the counters live in it. A new one per step would
    // make each photo a first photo.
    FeedbackComposer composer([] { return 0.0; });
    int n = 0;
    for (const Step& step : GetParam().steps) {
        // Adds the position in the row to a failure message; the expectations are the same lines
        // for every step.
        SCOPED_TRACE("photo " + std::to_string(++n));
        EXPECT_EQ(Names(composer.Compose(step.in).keys), step.keys);
        EXPECT_EQ(composer.OneLiner(), step.oneLiner);
        EXPECT_EQ(composer.OkNum(), step.okNum);
        EXPECT_EQ(composer.BadNum(), step.badNum);
        EXPECT_EQ(composer.ProgramModeCount(), step.programModeCount);
    }
}

// In the first sequence the program count goes 1, 2, 3, and the third photo gets ADDL_GOOD_1
// although okNum is only 1; it also takes its praise from the AGAIN family. The mode hint leaves
// room for a tip, whereas ADDL_GOOD_2, given from the third good photo in a row, replaces it:
// GoodFarWide(AV) as third photo gets no EXTRA_1. In the last sequence the change to TV sets the
// program count to 0, so the next program photo counts as 1 while okNum goes on to 4.
INSTANTIATE_TEST_SUITE_P(
    Photos, ComposerSequences,
    ::testing::Values(
        SequenceCase{"ThirdProgramPhotoHintsAtOtherModesEvenAsFirstGoodOne",
                     {{Over(P), {"OVER_EXPOSURE_3", "OVER_EXPOSURE_MANUAL_2"}, false, 0, 0, 1},
                      {Over(P), {"OVER_EXPOSURE_3", "OVER_EXPOSURE_MANUAL_2"}, false, 0, 0, 2},
                      {Good(P), {"RANDOM_GOOD_AGAIN_1", "ADDL_GOOD_1"}, false, 1, 0, 3}}},
        SequenceCase{"RepeatedSeveralProblemsPointToTheHelp",
                     {{Multi(), {"RANDOM_BAD_PHRASE_1", "EXPOSURE_BLUR"}, false, 0, 1, 0},
                      {Shaky(), {"CAMERASHAKE_3", "CAMERASHAKE_SHUTTER_PRIORITY_1", "CAMERASHAKE_ISO_1", "CAMERASHAKE_LIGHTING_3"},
                       false, 0, 1, 0},
                      {Multi(), {"RANDOM_BAD_PHRASE_1", "EXPOSURE_BLUR", "EXPOSURE_BLUR_MULTIPLE"}, false, 0, 2, 0}}},
        SequenceCase{"AGoodPhotoForgetsEarlierProblems",
                     {{Multi(), {"RANDOM_BAD_PHRASE_1", "EXPOSURE_BLUR"}, false, 0, 1, 0},
                      {Good(AV), {"RANDOM_GOOD_PHRASE_1"}, true, 1, 0, 0},
                      {Multi(), {"RANDOM_BAD_PHRASE_1", "EXPOSURE_BLUR"}, false, 0, 1, 0}}},
        SequenceCase{"GoodStreakPraisesAgainThenPointsToTheExamplesWithoutTip",
                     {{Good(AV), {"RANDOM_GOOD_PHRASE_1"}, true, 1, 0, 0},
                      {Good(M), {"RANDOM_GOOD_AGAIN_1"}, true, 2, 0, 0},
                      {GoodFarWide(AV), {"RANDOM_GOOD_AGAIN_1", "ADDL_GOOD_2"}, false, 3, 0, 0}}},
        SequenceCase{"SecondGoodPhotoStillGetsATip",
                     {{Good(AV), {"RANDOM_GOOD_PHRASE_1"}, true, 1, 0, 0},
                      {GoodFarWide(AV), {"RANDOM_GOOD_AGAIN_1", "EXTRA_1"}, false, 2, 0, 0}}},
        SequenceCase{"ModeHintTakesATipToo",
                     {{Good(P), {"RANDOM_GOOD_PHRASE_1"}, true, 1, 0, 1},
                      {Over(P), {"OVER_EXPOSURE_3", "OVER_EXPOSURE_MANUAL_2"}, false, 0, 0, 2},
                      {GoodFarWide(P), {"RANDOM_GOOD_AGAIN_1", "ADDL_GOOD_1", "EXTRA_1"}, false, 1, 0, 3}}},
        SequenceCase{"AnotherModeRestartsTheProgramCount",
                     {{Good(P), {"RANDOM_GOOD_PHRASE_1"}, true, 1, 0, 1},
                      {Good(P), {"RANDOM_GOOD_AGAIN_1"}, true, 2, 0, 2},
                      {Good(TV), {"RANDOM_GOOD_AGAIN_1", "ADDL_GOOD_2"}, false, 3, 0, 0},
                      {Good(P), {"RANDOM_GOOD_AGAIN_1", "ADDL_GOOD_2"}, false, 4, 0, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// A raw random number and the opening phrase it must select.
struct PickCase {
    double r;
    const char* opener;
};
}  // namespace

// r × (n − 1) rounded, halves up: exact halves pick the higher phrase.
TEST(ComposerRandomChoice, RoundsTheScaledNumberHalvesUp) {
    // Five phrases make the factor 4. 0.1249 × 4 = 0.4996 rounds to 0, phrase 1, while 0.125 × 4 =
    // 0.5 rounds to 1, phrase 2. At the top, 0.875 × 4 = 3.5 gives 4, phrase 5, and numbers just
    // below 1 stay there, so the index cannot run past the family.
    for (const PickCase& c : {PickCase{0.0, "RANDOM_BAD_PHRASE_1"}, PickCase{0.1249, "RANDOM_BAD_PHRASE_1"},
                              PickCase{0.125, "RANDOM_BAD_PHRASE_2"}, PickCase{0.375, "RANDOM_BAD_PHRASE_3"},
                              PickCase{0.8749, "RANDOM_BAD_PHRASE_4"}, PickCase{0.875, "RANDOM_BAD_PHRASE_5"},
                              PickCase{0.9999999, "RANDOM_BAD_PHRASE_5"}}) {
        // A fresh composer per number keeps the several-problems counter at its start, and the
        // constant source gives the draw the value under test.
        FeedbackComposer composer([r = c.r] { return r; });
        EXPECT_EQ(Names(composer.Compose(Multi()).keys).front(), c.opener) << c.r;
    }
}

// The platform source drives the choice: the same seed gives the same phrases, and over many
// photos the end phrases come half as often as the others.
TEST(ComposerRandomChoice, SeededPlatformRandomGivesTheDocumentedOdds) {
    // Reads the next two numbers, then seeds again so that the composer receives the same two. Any
    // other use of Random between the second seeding and Compose() would break the match.
    Random::Seed(2024);
    const double first = Random::Next();
    const double second = Random::Next();
    Random::Seed(2024);
    // Built without a source of its own, the composer draws from the platform's Random.
    FeedbackComposer seeded;
    const auto fast = With([](Inputs& i) { i.shutterSpeed = 1000; });
    // The expected key is calculated the way the composer chooses: twelve good phrases give the
    // factor 11, floor(x + 0.5) rounds halves up, and + 1 turns the index into the number in the
    // key.
    Keys expected{"RANDOM_GOOD_PHRASE_" + std::to_string(int(std::floor(first * 11 + 0.5)) + 1)};
    // The comparison is strict, as in the case where a draw of exactly 0.7 is not lucky.
    if (second > 0.7) expected.push_back("ADDL_GOOD_3");
    EXPECT_EQ(Names(seeded.Compose(fast).keys), expected);

    constexpr int photos = 8000;
    std::map<std::string, int> openers;
    int froze = 0;
    // New composers for every photo keep each one a first photo. With a shared composer the good
    // photos would move on to the AGAIN phrases and the hints of a streak.
    for (int i = 0; i < photos; ++i) {
        FeedbackComposer composer;
        ++openers[Names(composer.Compose(Multi()).keys).front()];
        FeedbackComposer fresh;
        const Keys good = Names(fresh.Compose(fast).keys);
        // Adds 0 or 1, as the remark appears at most once in a text.
        froze += std::count(good.begin(), good.end(), "ADDL_GOOD_3");
    }
    // Rounding gives the end phrases half a step each: phrase 1 takes numbers from 0 to 0.125, an
    // eighth, and phrase 3 those from 0.375 to 0.625, a quarter. The pinwheel remark needs a draw
    // above 0.7, hence 0.3. The tolerances are about four standard deviations for 8000 photos; for
    // an eighth that deviation is near 0.0037.
    EXPECT_NEAR(openers["RANDOM_BAD_PHRASE_1"] / double(photos), 1.0 / 8, 0.015);
    EXPECT_NEAR(openers["RANDOM_BAD_PHRASE_3"] / double(photos), 1.0 / 4, 0.02);
    EXPECT_NEAR(openers["RANDOM_BAD_PHRASE_5"] / double(photos), 1.0 / 8, 0.015);
    EXPECT_NEAR(froze / double(photos), 0.3, 0.02);
}

namespace {
// A list of keys and the exact English they must read as, including the space at the end.
struct ChainCase {
    const char* name;
    Keys keys;
    const char* english;
};
class EnglishChains : public ::testing::TestWithParam<ChainCase> {};
}  // namespace

// Fragments are joined with nothing between them; the remedy sentence is split over three.
TEST_P(EnglishChains, ReadAsRunningText) {
    // The table is asked for by language, so the result does not depend on a language chosen
    // elsewhere in the application.
    const auto table = StringManager::TableFor("en");
    std::vector<QString> keys;
    for (const auto& key : GetParam().keys) keys.push_back(QString::fromStdString(key));
    EXPECT_EQ(FeedbackComposer::Text(*table, keys).toStdString(), GetParam().english);
}

// Each text ends with a space because fragments carry their own spacing; without it the next
// fragment would stick to the full stop. The second chain leaves out its opening SUBJECT_BLUR
// fragment and so begins in the middle of a sentence. Its ISO_2 fragment belongs to the top ISO,
// and accordingly the advice to raise the ISO is absent there but present in the first chain.
INSTANTIATE_TEST_SUITE_P(
    Feedback, EnglishChains,
    ::testing::Values(
        ChainCase{"CameraShakeRemedy",
                  {"CAMERASHAKE_3", "CAMERASHAKE_SHUTTER_PRIORITY_1", "CAMERASHAKE_ISO_1", "CAMERASHAKE_LIGHTING_2"},
                  "This photo is starting to show camera shake. To keep it sharp, switch to Shutter Priority mode and "
                  "set a faster shutter speed; you may need a higher ISO as well. With this light, that's doable. "},
        ChainCase{"SubjectBlurRemedyAlreadyInShutterPriority",
                  {"SUBJECT_BLUR_SHUTTER_PRIORITY_2", "SUBJECT_BLUR_ISO_2", "SUBJECT_BLUR_LIGHTING_3"},
                  "stay in Shutter Priority mode and use a faster shutter speed. With plenty of light like this, "
                  "that's easy. "},
        ChainCase{"PraiseForAFrozenPinwheel", {"RANDOM_GOOD_PHRASE_1", "ADDL_GOOD_3"},
                  "Great shot! And you froze the spinning pinwheel, too! "}),
    [](const auto& info) { return std::string(info.param.name); });
