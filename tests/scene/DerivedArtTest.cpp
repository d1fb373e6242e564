#include "platform/Art.h"
#include "platform/ArtDerivation.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Clip.h"
#include "platform/Clock.h"
#include "platform/PixelFile.h"
#include "platform/Stage.h"
#include "views/scene/DerivedArt.h"
#include "views/scene/DerivedPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
QImage FromResource(const DerivedPictures::Picture& picture) {
    return PixelFile::LoadResource(DerivedArt::ResourcePath(picture.name));
}

bool AnyOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) return true;
    return false;
}
}  // namespace

// The build's list of files and the scene's list of pictures are kept apart; a picture left out
// or made from changed art would show as nothing.
TEST(DerivedArtTest, EveryPictureIsInTheResourceAtTheSizeTheArtGivesIt) {
    for (const DerivedPictures::Picture& picture : DerivedPictures::All()) {
        SCOPED_TRACE(qPrintable(picture.name));
        const QImage image = FromResource(picture);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), ArtDerivation::Size(picture.recipe));
        EXPECT_TRUE(AnyOpaque(image));
    }
}

// The cheapest of each kind: a faint blur, a sharp still and a short sweep.
TEST(DerivedArtTest, TheBuildsPicturesAreWhatTheArtMakes) {
    for (const DerivedPictures::Picture& picture :
         {DerivedPictures::BackgroundBlur(2), DerivedPictures::PinwheelStill(0), DerivedPictures::PinwheelStill(1)}) {
        SCOPED_TRACE(qPrintable(picture.name));
        QSvgRenderer* renderer = Art::Renderer(picture.recipe.file);
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(FromResource(picture), ArtDerivation::Make(picture.recipe, *renderer));
    }
}

class DerivedArtShownTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::Install(&clock); }
    void TearDown() override { Clock::Install(nullptr); }

    QImage Frame() {
        clock.Advance(1.0 / 30);
        stage.RenderTo(frame);
        return frame.copy();
    }

    Clock clock;
    Stage stage{160, 120};
    QImage frame{160, 120, QImage::Format_ARGB32_Premultiplied};
};

// The pictures are loaded only where they are drawn, and let go like any kept picture: the
// twelve backgrounds would otherwise hold over 80 MB.
TEST_F(DerivedArtShownTest, APictureLoadsWhenDrawnAndGoesOnceHiddenAWhile) {
    const DerivedPictures::Picture still = DerivedPictures::PinwheelStill(5);
    auto* holder = stage.AddChild(std::make_unique<DisplayObject>());
    holder->SetPosition(80, 60);
    Bitmap* bitmap = holder->AddChild(DerivedArt::Show(still));
    EXPECT_EQ(bitmap->ContentBounds().size().toSize(), ArtDerivation::Size(still.recipe));
    EXPECT_FALSE(bitmap->HoldsKeptPixels());

    const QImage first = Frame();
    ASSERT_TRUE(bitmap->HoldsKeptPixels());
    EXPECT_EQ(bitmap->GetBitmapData()->Image(), FromResource(still));

    holder->SetVisible(false);
    Frame();
    clock.Advance(Stage::KEEP_HIDDEN_SECONDS + 1);
    EXPECT_FALSE(bitmap->HoldsKeptPixels());
    EXPECT_TRUE(bitmap->GetBitmapData()->Image().isNull());

    holder->SetVisible(true);
    EXPECT_EQ(Frame(), first);
    EXPECT_TRUE(bitmap->HoldsKeptPixels());
}

// A drag through the distances shows every background in turn, well within the time hidden
// pictures are kept: only the last few drawn may stay.
TEST_F(DerivedArtShownTest, OfOneElementOnlyTheLastFewDrawnStayLoaded) {
    auto* stills = stage.AddChild(std::make_unique<Clip>(DerivedPictures::PINWHEEL_STILLS));
    stills->SetPosition(80, 60);
    std::vector<Bitmap*> frames;
    for (int i = 0; i < DerivedPictures::PINWHEEL_STILLS; ++i) {
        frames.push_back(stills->AddChild(DerivedArt::Show(DerivedPictures::PinwheelStill(i))));
        stills->PlaceOnFrames(frames.back(), i + 1, i + 1);
    }
    std::vector<QImage> first;
    for (int frame = 1; frame <= DerivedPictures::PINWHEEL_STILLS; ++frame) {
        stills->GotoAndStop(frame);
        first.push_back(Frame());
    }
    const auto held = std::count_if(frames.begin(), frames.end(), [](Bitmap* b) { return b->HoldsKeptPixels(); });
    EXPECT_LE(held, 3);
    EXPECT_TRUE(frames[DerivedPictures::PINWHEEL_STILLS - 1]->HoldsKeptPixels()) << "the one shown";
    EXPECT_TRUE(frames[DerivedPictures::PINWHEEL_STILLS - 2]->HoldsKeptPixels()) << "the one before it";
    EXPECT_FALSE(frames[0]->HoldsKeptPixels());

    stills->GotoAndStop(1);
    EXPECT_EQ(Frame(), first[0]);
}

// Shown scaled, a picture is drawn from a copy resampled to the window's size, several times
// the picture's own memory: one hidden for a flip back keeps its pixels, but not that copy.
TEST_F(DerivedArtShownTest, AHiddenPictureKeepsItsPixelsButNotItsResampledCopy) {
    auto* stills = stage.AddChild(std::make_unique<Clip>(2));
    stills->SetPosition(80, 60);
    stills->SetScale(0.61);
    std::vector<Bitmap*> frames;
    for (int i = 0; i < 2; ++i) {
        frames.push_back(stills->AddChild(DerivedArt::Show(DerivedPictures::PinwheelStill(i))));
        stills->PlaceOnFrames(frames.back(), i + 1, i + 1);
    }
    std::vector<QImage> first;
    for (int frame = 1; frame <= 2; ++frame) {
        stills->GotoAndStop(frame);
        // A copy is made from the second drawing at one scale on.
        for (int i = 0; i < 3; ++i) first.push_back(Frame());
        QPoint at;
        ASSERT_FALSE(frames[frame - 1]->ShownPixels(frames[frame - 1]->ConcatenatedMatrix(), &at).isNull())
            << "the one shown draws from its copy";
    }
    const Bitmap& hidden = *frames[0];
    ASSERT_FALSE(hidden.GetBitmapData()->Image().isNull()) << "kept for a flip back";
    EXPECT_EQ(hidden.KeptPixelBytes(), 0);
    QPoint at;
    EXPECT_TRUE(hidden.ShownPixels(hidden.ConcatenatedMatrix(), &at).isNull()) << "nor is the copy kept elsewhere";

    stills->GotoAndStop(1);
    EXPECT_EQ(Frame(), first[2]);
}
