/*
 * Exercises the harness that other tests can drive the platform with: tapping objects by name,
 * saving the stage as an image, and starting each instance with a fresh clock and empty records. A
 * small board with one button serves as the root where something must be tapped and seen.
 */
#include "harness/Harness.h"
#include "platform/InputEvents.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
// A red square button at (100, 100) that counts its clicks.
class Board : public DisplayObject {
public:
    Board() {
        auto button = std::make_unique<HitArea>(QRectF(0, 0, 50, 50));
        button->SetName("square_btn");
        button->SetPosition(100, 100);
        button->AddEventListener(MouseEvent::CLICK, this, [this](Event&) { ++clicks; });
        AddChild(std::move(button));
    }
    // Must match the button's square, 100 to 150 both ways, because the board paints the red
    // itself.
    QRectF ContentBounds() const override { return {100, 100, 50, 50}; }
    int clicks = 0;

protected:
    void DrawContent(QPainter& painter) const override { painter.fillRect(ContentBounds(), Qt::red); }
};
}  // namespace

TEST(HarnessTest, TapsNamedObjectsAndSavesWhatTheStageShows) {
    Harness::Options options;
    options.width = 320;
    options.height = 200;
    Harness harness(options, [] { return std::make_unique<Board>(); });
    // The cast holds because the factory above builds a Board.
    auto* board = static_cast<Board*>(harness.Root());
    EXPECT_TRUE(harness.TapNamed("square_btn"));
    EXPECT_FALSE(harness.TapNamed("missing_btn"));
    EXPECT_EQ(board->clicks, 1);

    QTemporaryDir dir;
    // The temporary directory starts empty, so saving has to create the "shots" folder too.
    const QString path = dir.filePath("shots/board.png");
    ASSERT_TRUE(harness.SavePng(path));
    const QImage shot(path);
    EXPECT_EQ(shot.size(), QSize(320, 200));
    EXPECT_EQ(shot.pixelColor(125, 125), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(Qt::black));
}

TEST(HarnessTest, EachHarnessHasItsOwnClockAndRecorders) {
    for (int run = 0; run < 2; ++run) {
        Harness harness(nullptr);
        EXPECT_EQ(harness.GetClock().Now(), 0);
        harness.Advance(1.5);
        EXPECT_EQ(Clock::Current().Now(), 1.5);
        EXPECT_TRUE(harness.Sounds().empty());
        EXPECT_TRUE(harness.OpenedUrls().empty());
        // A static call, yet the live harness records it; the second pass again expects exactly
        // one entry.
        Browser::Open("https://lumavo.example/");
        EXPECT_EQ(harness.OpenedUrls(), std::vector<QString>{"https://lumavo.example/"});
    }
}
