#include "platform/Art.h"
#include "platform/ArtFrames.h"
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "support/PixelFixtures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

TEST(ArtShapeTest, ElementsKeepTheirPlaceInTheDocumentIncludingParentTransforms) {
    const ArtShape square("fixture", "square");
    EXPECT_EQ(square.ContentBounds(), QRectF(60, 10, 20, 20));
    const ArtShape whole("fixture");
    EXPECT_EQ(whole.ContentBounds(), QRectF(0, 0, 100, 50));
    EXPECT_FALSE(Art::HasElement("fixture", "absent"));
    EXPECT_EQ(Art::Renderer("no-such-file"), nullptr);
}

TEST(ArtShapeTest, RendersSharplyAtEveryScale) {
    Stage stage(300, 150);
    auto* backdrop = stage.AddChild(std::make_unique<ArtShape>("fixture", "backdrop"));
    auto* square = stage.AddChild(std::make_unique<ArtShape>("fixture", "square"));
    QImage frame = stage.Snapshot();
    EXPECT_EQ(frame.pixelColor(70, 20), QColor(Qt::red));
    EXPECT_EQ(frame.pixelColor(5, 5), QColor(Qt::blue));
    backdrop->SetScale(3);
    square->SetScale(3);
    frame = stage.Snapshot();
    // Scaled 3x the square covers 180..240 x 30..90; its edges stay crisp, not smeared.
    EXPECT_EQ(frame.pixelColor(181, 31), QColor(Qt::red));
    EXPECT_EQ(frame.pixelColor(238, 88), QColor(Qt::red));
    EXPECT_EQ(frame.pixelColor(178, 31), QColor(Qt::blue));
}

TEST(ArtFramesTest, EachFrameShowsItsOwnElement) {
    ArtFrames frames("fixture", {{"backdrop", "default"}, {"square", "press"}});
    EXPECT_EQ(frames.TotalFrames(), 2);
    EXPECT_EQ(frames.GetBounds(&frames), QRectF(0, 0, 100, 50));
    frames.GotoAndStop("press");
    EXPECT_EQ(frames.GetBounds(&frames), QRectF(60, 10, 20, 20));
    EXPECT_EQ(frames.CurrentLabel(), "press");
}

// An opening that scales art frame by frame draws the raster it has, scaled, rather than making
// one for every frame; each drawing of one moment looks the same, so a part redrawn matches the
// whole, and once the scale holds the art is as sharp as if drawn at that scale from the start.
TEST(ArtShapeTest, WhileItsScaleChangesArtDrawsItsRasterScaledAndSharpensOnceTheScaleHolds) {
    Clock clock;
    Clock::Install(&clock);
    const QRect view(0, 0, 160, 90);
    Stage stage(view.width(), view.height());
    auto* square = stage.AddChild(std::make_unique<ArtShape>("fixture", "square"));
    QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
    stage.RenderTo(frame);
    for (const double scale : {1.1, 1.2, 1.3}) {
        square->SetScale(scale);
        clock.Advance(1.0 / 60);
        EXPECT_FALSE(square->PreparePixels(square->ConcatenatedMatrix(), view)) << "a raster made at " << scale;
        stage.RenderTo(frame);
        const QImage once = frame.copy();
        stage.RenderTo(frame);
        EXPECT_EQ(WorstDifference(frame, once), 0) << "drawn twice at " << scale;
    }
    clock.Advance(1);
    stage.RenderTo(frame);
    Stage fresh(view.width(), view.height());
    fresh.AddChild(std::make_unique<ArtShape>("fixture", "square"))->SetScale(1.3);
    EXPECT_LE(WorstDifference(frame, fresh.Snapshot()), 1);
    Clock::Install(nullptr);
}
