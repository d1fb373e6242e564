/*
 * Checks three small helpers: a blinker that toggles clips on one common phase, the rule that
 * picks a font for a language code, and a frame-rate readout. The blinker is taken from a live
 * LumavoState, because the harness clock drives it and the root's current view decides whether
 * clips may be hidden.
 */
#include "_dev/Stats.h"
#include "harness/Harness.h"
#include "platform/TextField.h"
#include "views/Blinker.h"
#include "views/FontRule.h"
#include "views/LumavoState.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
class BlinkerTest : public ::testing::Test {
protected:
    Harness harness{[] { return std::make_unique<LumavoState>(); }};
    LumavoState* root = static_cast<LumavoState*>(harness.Root());
    Blinker& blinker = *root->blinker;
    DisplayObject a, b;
};
}  // namespace

TEST_F(BlinkerTest, ClipsShareOnePhaseAndJoinOnlyOnce) {
    blinker.MakeBlink(&a);
    harness.Advance(0.3);
    EXPECT_FALSE(a.Visible());
    blinker.MakeBlink(&b);
    // b joins in the hidden phase, and twice; the single StopBlink below must still be enough to
    // take it out.
    blinker.MakeBlink(&b);
    harness.Advance(0.3);
    EXPECT_TRUE(a.Visible());
    EXPECT_TRUE(b.Visible());
    harness.Advance(0.3);
    EXPECT_FALSE(a.Visible());
    EXPECT_FALSE(b.Visible());
    blinker.StopBlink(&b);
    EXPECT_TRUE(b.Visible());
    EXPECT_FALSE(blinker.IsBlinking(&b));
    EXPECT_TRUE(blinker.Blinking());
    blinker.StopBlink(&a);
    EXPECT_FALSE(blinker.Blinking());
    harness.Advance(1);
    EXPECT_TRUE(a.Visible());
}

// The phase runs on unseen during the tour: three toggles leave it hidden, the fourth shows a, the
// fifth hides it. Had it paused, the fourth would have hidden a.
TEST_F(BlinkerTest, EverythingStaysVisibleDuringTheTourAndResumesInPhase) {
    blinker.MakeBlink(&a);
    root->SetCurrentView(LumavoState::EXPLANATIONS_VIEW);
    for (int i = 0; i < 3; ++i) {
        harness.Advance(0.3);
        EXPECT_TRUE(a.Visible());
    }
    root->SetCurrentView(LumavoState::VIEWFINDER_VIEW);
    harness.Advance(0.3);  // the fourth toggle: the phase is back to visible
    EXPECT_TRUE(a.Visible());
    harness.Advance(0.3);
    EXPECT_FALSE(a.Visible());
}

TEST_F(BlinkerTest, StoppingAClipThatNeverBlinkedLeavesItAlone) {
    a.SetVisible(false);
    blinker.StopBlink(&a);
    EXPECT_FALSE(a.Visible());
}

TEST(FontRuleTest, DefaultFacesOnlyForEnglishSpanishAndFrench) {
    for (const char* code : {"en", "es", "fr"}) {
        EXPECT_EQ(FontRule::HeaderFont(code), Fonts::HEADER);
        EXPECT_EQ(FontRule::BodyFont(code), Fonts::BODY);
    }
    // An unknown or empty code gets the LOCALIZE face, although its texts are English.
    for (const char* code : {"de", "ko", "uk", "xx", ""}) {
        EXPECT_EQ(FontRule::HeaderFont(code), Fonts::LOCALIZE);
        EXPECT_EQ(FontRule::BodyFont(code), Fonts::LOCALIZE);
    }
}

TEST(StatsTest, ShowsZeroFpsDuringTheFirstSecondThenTheRate) {
    Harness::Options options;
    options.dpi = 160;
    Harness harness(options, [] { return std::make_unique<Stats>(); });
    auto* stats = static_cast<Stats*>(harness.Root());
    auto* text = stats->Child<TextField>("dev_txt");
    for (int i = 0; i < 20; ++i) {
        harness.Advance(1.0 / 40);
        harness.Screenshot();
    }
    // 20 frames of 1/40 s make 0.5 s, so no full second has been counted yet; the 40 below bring
    // the total to 1.5 s.
    EXPECT_EQ(text->Text(), "160 dpi, 0 fps");
    for (int i = 0; i < 40; ++i) {
        harness.Advance(1.0 / 40);
        harness.Screenshot();
    }
    EXPECT_EQ(stats->Fps(), 40);
    EXPECT_EQ(stats->X(), 640);
}
