#include "platform/Art.h"
#include "platform/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "platform/Swatch.h"
#include "support/PixelFixtures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A screen of the three kinds of kept picture: a raster of art, the resampled copy of a turned
// bitmap, and a group kept whole.
struct Screen {
    DisplayObject* root = nullptr;
    std::vector<const DisplayObject*> keepers;
};

Screen AddScreen(Stage& stage) {
    Screen screen;
    screen.root = stage.AddChild(std::make_unique<DisplayObject>());
    auto* art = screen.root->AddChild(std::make_unique<ArtShape>("fixture", "square"));
    art->SetScale(1.7);
    Bitmap* turned = screen.root->AddChild(BitmapOf(RandomImage(20, 14, 5)));
    turned->SetPosition(40, 12);
    turned->SetRotation(21);
    auto* group = screen.root->AddChild(std::make_unique<DisplayObject>());
    group->AddChild(std::make_unique<Swatch>(0x336699, QRectF(0, 0, 18, 12)))->SetPosition(2, 30);
    group->SetCacheAsBitmap(true);
    screen.keepers = {art, turned, group};
    return screen;
}

// Content whose picture, made before the frame that draws it, would be the whole of `area`
// (turned art is kept whole); the making only notes whether `other` still held its pictures
// the first time it ran.
class Arriving : public DisplayObject {
public:
    Arriving(QRectF area, const DisplayObject& other) : area(area), other(other) {}
    QRectF ContentBounds() const override { return area; }
    std::function<void()> PreparePixels(const QTransform&, const std::optional<QRect>&) const override {
        return [this] {
            int unknown = -1;
            otherHeldWhileMade.compare_exchange_strong(unknown, other.HoldsKeptPixels() ? 1 : 0);
        };
    }
    mutable std::atomic<int> otherHeldWhileMade{-1};

private:
    QRectF area;
    const DisplayObject& other;
};

const std::vector<bool> ALL = {true, true, true};
const std::vector<bool> NONE = {false, false, false};

class HiddenPixelsTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::Install(&clock); }
    void TearDown() override { Clock::Install(nullptr); }

    QImage Frame() {
        clock.Advance(1.0 / 60);
        stage.RenderTo(frame);
        return frame.copy();
    }
    std::vector<bool> Holding(const Screen& screen) const {
        std::vector<bool> holding;
        for (const DisplayObject* keeper : screen.keepers) holding.push_back(keeper->HoldsKeptPixels());
        return holding;
    }
    // Draws the screen at a scale of its own, then hides it until its pictures are let go.
    QImage DrawnThenLetGo(const Screen& screen) {
        screen.root->SetScale(0.8);
        const QImage drawn = Frame();
        screen.root->SetVisible(false);
        Frame();
        clock.Advance(2 * Stage::KEEP_HIDDEN_SECONDS);
        EXPECT_EQ(Holding(screen), NONE);
        return drawn;
    }
    // Nothing is left to make for the art where it is shown, and shown it looks as drawn before.
    void ExpectShownFromWhatWasMadeAhead(const Screen& screen, const QImage& drawn) {
        const DisplayObject& art = *screen.keepers[0];
        ASSERT_TRUE(art.HoldsKeptPixels());
        EXPECT_FALSE(art.PreparePixels(art.ConcatenatedMatrix(), QRect(0, 0, stage.StageWidth(), stage.StageHeight())));
        screen.root->SetVisible(true);
        EXPECT_LE(WorstDifference(Frame(), drawn), 1);
    }

    Clock clock;
    Stage stage{80, 50};
    QImage frame{80, 50, QImage::Format_ARGB32_Premultiplied};
};

TEST_F(HiddenPixelsTest, AScreenHiddenAWhileLetsItsPicturesGoEvenWithNoFrameDrawn) {
    const Screen screen = AddScreen(stage);
    // Turned bitmaps and kept groups keep their picture from their second drawing on.
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_EQ(Holding(screen), ALL);
    screen.root->SetVisible(false);
    Frame();
    clock.Advance(Stage::KEEP_HIDDEN_SECONDS / 2);
    EXPECT_EQ(Holding(screen), ALL) << "a quick look elsewhere keeps them";
    // A still screen draws nothing: the stage's own call lets them go.
    clock.Advance(Stage::KEEP_HIDDEN_SECONDS);
    EXPECT_EQ(Holding(screen), NONE);
    EXPECT_EQ(clock.Waiting(), 0u) << "nothing left to let go, nothing left waiting";
}

TEST_F(HiddenPixelsTest, AShownScreenKeepsItsPicturesHoweverLongNothingInItIsDrawn) {
    const Screen screen = AddScreen(stage);
    auto* blinking = stage.AddChild(std::make_unique<Swatch>(0xffffff, QRectF(70, 40, 4, 4)));
    for (int i = 0; i < 3; ++i) Frame();
    // Only the corner changes from frame to frame, so the screen is never drawn again.
    QImage part(80, 50, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < 40; ++i) {
        blinking->SetVisible(i % 2 == 0);
        clock.Advance(1);
        stage.RenderRegion(part, stage.TakeChangedRegion());
    }
    EXPECT_EQ(Holding(screen), ALL);
}

TEST_F(HiddenPixelsTest, AScreenShownAgainLooksAsItDidBeforeItsPicturesWent) {
    const Screen screen = AddScreen(stage);
    for (int i = 0; i < 3; ++i) Frame();
    const QImage before = Frame();
    screen.root->SetVisible(false);
    Frame();
    clock.Advance(2 * Stage::KEEP_HIDDEN_SECONDS);
    ASSERT_EQ(Holding(screen), NONE);
    screen.root->SetVisible(true);
    // Drawn directly first, then from pictures made again.
    for (int i = 0; i < 3; ++i) EXPECT_LE(WorstDifference(Frame(), before), 1) << "frame " << i;
    EXPECT_EQ(Holding(screen), ALL);
}

// A hidden screen's art made ahead where the screen stands: shown, the screen draws from that
// raster and looks as it does when its art is made on the way.
TEST_F(HiddenPixelsTest, AHiddenScreenPreparedAheadDrawsFromItsRasterAsItWouldWithout) {
    const Screen screen = AddScreen(stage);
    const QImage drawn = DrawnThenLetGo(screen);
    Renderer::PrepareHidden(*screen.root, QSize(stage.StageWidth(), stage.StageHeight()));
    ExpectShownFromWhatWasMadeAhead(screen, drawn);
}

// Made on another thread while the screen is hidden: shown, the screen draws from those rasters
// and looks as it does when its art is made on the way.
TEST_F(HiddenPixelsTest, AScreenPreparedAheadOnAnotherThreadShowsAsItWouldWithout) {
    const Screen screen = AddScreen(stage);
    const QImage drawn = DrawnThenLetGo(screen);
    stage.PrepareAhead(*screen.root);
    DisplayObject* other = stage.AddChild(std::make_unique<DisplayObject>());
    other->SetVisible(false);
    // One at a time: this waits for the screen's.
    stage.PrepareAhead(*other);
    ExpectShownFromWhatWasMadeAhead(screen, drawn);
}

// A screen prepared ahead that is not shown after all gives its pictures back like any other.
TEST_F(HiddenPixelsTest, PicturesMadeAheadForAScreenNeverShownAreLetGo) {
    const Screen screen = AddScreen(stage);
    screen.root->SetVisible(false);
    stage.PrepareAhead(*screen.root);
    for (int i = 0; i < 3; ++i) {
        Frame();
        clock.Advance(Stage::KEEP_HIDDEN_SECONDS);
    }
    stage.PrepareAhead(*stage.AddChild(std::make_unique<DisplayObject>()));
    Frame();
    clock.Advance(2 * Stage::KEEP_HIDDEN_SECONDS);
    EXPECT_EQ(Holding(screen), NONE);
}

// A round of screens, each left for the next well within KEEP_HIDDEN_SECONDS: the pictures kept
// for all of them together stay within the stage's limit, the screens left longest ago letting
// theirs go first.
TEST_F(HiddenPixelsTest, AQuickRoundOfScreensKeepsNoMoreThanTheLimitTheLatestLeftKeepingTheirs) {
    constexpr int SCREENS = 5;
    std::vector<DisplayObject*> screens;
    for (int i = 0; i < SCREENS; ++i) {
        auto* screen = stage.AddChild(std::make_unique<DisplayObject>());
        // Each kept whole, far past the stage's edges: a third of the limit.
        screen->AddChild(std::make_unique<Swatch>(0x102030 * (i + 1), QRectF(0, 0, 2000, 1000)));
        screen->SetCacheAsBitmap(true);
        screen->SetVisible(false);
        screens.push_back(screen);
    }
    for (DisplayObject* screen : screens) {
        for (DisplayObject* other : screens) other->SetVisible(other == screen);
        for (int i = 0; i < 3; ++i) Frame();
        ASSERT_TRUE(screen->HoldsKeptPixels());
    }
    const auto limit = double(stage.KeptPixelLimit());
    const auto fitting = int(limit / double(screens.back()->KeptPixelBytes()));
    ASSERT_LT(fitting, SCREENS) << "the round must go past the limit";
    double kept = 0;
    for (int i = 0; i < SCREENS; ++i) {
        kept += double(screens[i]->KeptPixelBytes());
        EXPECT_EQ(screens[i]->HoldsKeptPixels(), i >= SCREENS - fitting) << "screen " << i;
    }
    EXPECT_LE(kept, limit);
    EXPECT_LT(clock.Now(), Stage::KEEP_HIDDEN_SECONDS);
}

// A screen arrives, drawn by a frame or made ahead behind a fade, while one left a moment ago
// still keeps its pictures: when both would pass the limit, the hidden one lets go before the
// new pictures are made, not after, so the two are never held at once.
TEST_F(HiddenPixelsTest, PicturesAboutToBeMadeMakeRoomFirstWhenTheyWouldPassTheLimit) {
    struct Case {
        const char* name;
        bool ahead;
        // The arriving picture's side, as a share of what the limit leaves beside the hidden one.
        double share;
        bool hiddenKeeps;
    };
    for (const Case& c : {Case{"drawn, past the limit", false, 1.5, false}, Case{"drawn, within it", false, 0.5, true},
                          Case{"ahead, past the limit", true, 1.5, false}, Case{"ahead, within it", true, 0.5, true}}) {
        SCOPED_TRACE(c.name);
        Stage caseStage{80, 50};
        auto* left = caseStage.AddChild(std::make_unique<DisplayObject>());
        left->AddChild(std::make_unique<Swatch>(0x336699, QRectF(0, 0, 2000, 1000)));
        left->SetCacheAsBitmap(true);
        QImage part(80, 50, QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < 3; ++i) {
            clock.Advance(1.0 / 60);
            caseStage.RenderTo(part);
        }
        left->SetVisible(false);
        caseStage.RenderTo(part);
        ASSERT_TRUE(left->HoldsKeptPixels());
        const double room = double(caseStage.KeptPixelLimit() - left->KeptPixelBytes()) / 4;
        const double side = std::sqrt(room * c.share);
        auto* screen = caseStage.AddChild(std::make_unique<DisplayObject>());
        screen->SetVisible(false);
        auto* arriving = screen->AddChild(std::make_unique<Arriving>(QRectF(0, 0, side, side), *left));
        arriving->SetRotation(90);
        if (c.ahead) {
            caseStage.PrepareAhead(*screen);
            EXPECT_EQ(left->HoldsKeptPixels(), c.hiddenKeeps) << "as the making begins";
        }
        screen->SetVisible(true);
        clock.Advance(1.0 / 60);
        caseStage.RenderTo(part);
        EXPECT_EQ(arriving->otherHeldWhileMade.load(), c.hiddenKeeps ? 1 : 0);
        EXPECT_EQ(left->HoldsKeptPixels(), c.hiddenKeeps);
    }
}

}  // namespace
