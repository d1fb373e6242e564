#include "app/Headless.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "support/LumavoApp.h"
#include "support/PixelFixtures.h"
#include "views/LumavoState.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {
constexpr double FRAME_SECONDS = 1.0 / 30;
constexpr double SETTLE_SECONDS = 3;

// Frames as the window draws them, for `seconds`; the last one whole.
QImage Frames(Harness& harness, double seconds) {
    for (double t = 0; t < seconds; t += FRAME_SECONDS) {
        harness.Advance(FRAME_SECONDS);
        harness.Screenshot();
    }
    return harness.Screenshot();
}

// Whether anything in the tree still holds pictures kept to draw it fast.
bool HoldsKept(const DisplayObject& object) {
    if (object.HoldsKeptPixels()) return true;
    for (int i = 0; i < object.NumChildren(); ++i)
        if (HoldsKept(*object.GetChildAt(i))) return true;
    return false;
}

struct Screen {
    const char* view;
    const char* name;
};

// The still screens, each met once with its pictures fresh and once made again after they went.
class ReturningScreensTest : public ::testing::TestWithParam<Screen> {};

TEST_P(ReturningScreensTest, LooksAsItDidWhenItsPicturesWereFirstMade) {
    LumavoApp app;
    Harness& harness = app.H();
    GoToViewfinder(harness);
    Frames(harness, SETTLE_SECONDS);
    auto visit = [&] {
        OpenFromMenu(harness, GetParam().view);
        const QImage shown = Frames(harness, SETTLE_SECONDS);
        EXPECT_EQ(app.Root().CurrentView(), GetParam().view);
        harness.Key(KeyboardEvent::BACK);
        Frames(harness, SETTLE_SECONDS);
        return shown;
    };
    const auto* screen = app.Find(GetParam().name);
    ASSERT_NE(screen, nullptr);
    const QImage first = visit();
    ASSERT_FALSE(screen->Visible());
    EXPECT_TRUE(HoldsKept(*screen)) << "a quick look elsewhere keeps them";
    Frames(harness, Stage::KEEP_HIDDEN_SECONDS);
    EXPECT_FALSE(HoldsKept(*screen)) << "the screen left keeps its pictures";
    EXPECT_LE(WorstDifference(visit(), first), 1);
}

INSTANTIATE_TEST_SUITE_P(StillScreens, ReturningScreensTest,
                         ::testing::Values(Screen{LumavoState::ABOUT_VIEW, "aboutView_mc"},
                                           Screen{LumavoState::EXAMPLES_VIEW, "examplesView_mc"},
                                           Screen{LumavoState::LANGUAGES_VIEW, "languagesView_mc"}));
}  // namespace
