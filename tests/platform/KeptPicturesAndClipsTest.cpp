#include "platform/Art.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/Fonts.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "platform/Swatch.h"
#include "platform/TextField.h"
#include "support/PixelFixtures.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

Bitmap* AddBitmap(DisplayObject& parent, const QImage& image) { return parent.AddChild(BitmapOf(image)); }

QImage Render(const DisplayObject& root, QSize size = {64, 48}) { return RenderOnBlue(root, size); }

// A group of a translucent picture over a flat colour, the second half-transparent.
DisplayObject* AddGroup(DisplayObject& root, bool kept) {
    auto* group = root.AddChild(std::make_unique<DisplayObject>());
    group->AddChild(std::make_unique<Swatch>(0x336699, QRectF(0, 0, 30, 20)))->SetPosition(4, 3);
    AddBitmap(*group, RandomImage(24, 18, 7))->SetPosition(10, 9);
    group->GetChildAt(1)->SetAlpha(0.6);
    group->SetPosition(5, 4);
    group->SetCacheAsBitmap(kept);
    return group;
}

TEST(CacheAsBitmap, KeptPictureLooksAsTheGroupDrawnDirectlyAndFollowsItsChanges) {
    DisplayObject keptRoot, plainRoot;
    DisplayObject* kept = AddGroup(keptRoot, true);
    DisplayObject* plain = AddGroup(plainRoot, false);
    // Drawn directly, then kept once it held still, then shown from what was kept.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_LE(WorstDifference(Render(keptRoot), Render(plainRoot)), 1) << "frame " << frame;
    // A change deep inside, and a move of the whole group by whole pixels.
    for (DisplayObject* group : {kept, plain}) group->GetChildAt(0)->SetX(12);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_LE(WorstDifference(Render(keptRoot), Render(plainRoot)), 1) << "changed, frame " << frame;
    for (DisplayObject* group : {kept, plain}) group->SetPosition(9, 2);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_LE(WorstDifference(Render(keptRoot), Render(plainRoot)), 1) << "moved, frame " << frame;
    // Faded, it is drawn as it is: its children fade one by one, also once the fade holds.
    for (DisplayObject* group : {kept, plain}) group->SetAlpha(0.5);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_LE(WorstDifference(Render(keptRoot), Render(plainRoot)), 1) << "faded, frame " << frame;
}

// One object's own content kept as a picture fades with what holds it, from that picture.
TEST(CacheAsBitmap, AKeptPictureOfOneObjectFadesAsItsDrawingWould) {
    for (const double alpha : {0.3, 0.75}) {
        DisplayObject keptRoot, plainRoot;
        for (DisplayObject* root : {&keptRoot, &plainRoot}) {
            Bitmap* picture = AddBitmap(*root, RandomImage(24, 18, 3));
            picture->SetPosition(7, 5);
            picture->SetCacheAsBitmap(root == &keptRoot);
            root->SetAlpha(alpha);
        }
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_LE(WorstDifference(Render(keptRoot), Render(plainRoot)), 1) << alpha << ", frame " << frame;
        EXPECT_TRUE(keptRoot.GetChildAt(0)->HoldsKeptPixels()) << alpha;
    }
}

// Faded on its first drawing, as a screen fading in shows it, one object's own content is kept
// from that drawing on, text as well as pictures: the painter's faded drawing is its slow one.
// Shown whole, it is drawn as it is until it holds still.
TEST(CacheAsBitmap, AnObjectArrivingFadedIsKeptAtOnceAndLooksAsItsDrawingWould) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<DisplayObject>()> make;
    };
    const Case cases[] = {
        {"text", [] {
             auto field = std::make_unique<TextField>();
             field->SetDefaultTextFormat({.font = Fonts::LOCALIZE, .size = 17, .color = 0xF4F1E8, .bold = true});
             field->SetFieldWidth(60);
             field->SetText("Wyg");
             return std::unique_ptr<DisplayObject>(std::move(field));
         }},
        {"picture", [] { return std::unique_ptr<DisplayObject>(BitmapOf(RandomImage(24, 18, 5))); }},
    };
    for (const Case& c : cases)
        for (const double alpha : {0.35, 1.0}) {
            DisplayObject keptRoot, plainRoot;
            for (DisplayObject* root : {&keptRoot, &plainRoot}) {
                DisplayObject* object = root->AddChild(c.make());
                object->SetScale(1.3);
                object->SetPosition(4.4, 6.7);
                object->SetCacheAsBitmap(root == &keptRoot);
                root->SetAlpha(alpha);
            }
            EXPECT_LE(WorstDifference(Render(keptRoot), Render(plainRoot)), 1) << c.name << " at " << alpha;
            EXPECT_EQ(keptRoot.GetChildAt(0)->HoldsKeptPixels(), alpha != 1) << c.name << " at " << alpha;
        }
}

// A smooth picture, as photos are: resampled two ways, noise would differ everywhere.
QImage Gradient(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(40 + 8 * x, 200 - 6 * y, 90 + 3 * (x + y)));
    return image;
}

// A flat colour beside a picture, apart so that fading them one by one or together is the same,
// with the drawings of the colour counted.
struct CountedSwatch : Swatch {
    using Swatch::Swatch;
    mutable int drawn = 0;
    void DrawContent(QPainter& painter) const override {
        ++drawn;
        Swatch::DrawContent(painter);
    }
};

DisplayObject* AddPoppingGroup(DisplayObject& root, bool whole, CountedSwatch** swatch = nullptr) {
    auto* group = root.AddChild(std::make_unique<DisplayObject>());
    auto* flat = group->AddChild(std::make_unique<CountedSwatch>(0x336699, QRectF(-28, -10, 24, 20)));
    AddBitmap(*group, Gradient(24, 18))->SetPosition(3, -9);
    group->SetPosition(31.3, 23.6);
    group->SetDrawnWholeWhileTweened(whole);
    if (swatch) *swatch = flat;
    return group;
}

// Scaled or faded, the group is drawn from one picture of it at scale 1, made once, and looks as
// its parts drawn one by one would, but for the resampling; at rest it is drawn as it is.
TEST(DrawnWholeWhileTweened, APoppingGroupIsDrawnFromOnePictureAndLooksAsItsPartsDrawnDirectly) {
    struct Pose {
        double scale, alpha;
    };
    const Pose opening[] = {{0.8, 0.2}, {0.9, 0.6}, {1.08, 1}, {1.02, 1}, {1, 0.5}};
    constexpr int RESAMPLED = 8;
    DisplayObject wholeRoot, plainRoot;
    CountedSwatch* swatch = nullptr;
    DisplayObject* whole = AddPoppingGroup(wholeRoot, true, &swatch);
    DisplayObject* plain = AddPoppingGroup(plainRoot, false);
    for (const Pose& pose : opening) {
        for (DisplayObject* group : {whole, plain}) {
            group->SetScale(pose.scale);
            group->SetAlpha(pose.alpha);
        }
        const QImage drawn = Render(wholeRoot), direct = Render(plainRoot);
        // Edges resample differently; inside the parts and away from them it is the same, but for
        // the rounding of a picture resampled by itself (a scaled picture at full opacity is
        // moved to whole pixels).
        QRegion edges;
        for (int i = 0; i < whole->NumChildren(); ++i) {
            const QRect part = whole->GetChildAt(i)->GetBounds(&wholeRoot).toAlignedRect();
            const QRect inside = part.adjusted(2, 2, -2, -2);
            EXPECT_LE(WorstDifference(drawn.copy(inside), direct.copy(inside)), RESAMPLED)
                << "part " << i << " at " << pose.scale << ", " << pose.alpha;
            edges += QRegion(part.adjusted(-2, -2, 2, 2)) - inside;
        }
        const QRegion apart = QRegion(drawn.rect()) - edges;
        for (const QRect& r : apart)
            EXPECT_LE(WorstDifference(drawn.copy(r), direct.copy(r)), RESAMPLED) << pose.scale << ", " << pose.alpha;
        EXPECT_TRUE(whole->HoldsKeptPixels()) << pose.scale << ", " << pose.alpha;
    }
    EXPECT_EQ(swatch->drawn, 1);
    for (DisplayObject* group : {whole, plain}) group->SetAlpha(1);
    EXPECT_EQ(WorstDifference(Render(wholeRoot), Render(plainRoot)), 0);
    EXPECT_FALSE(whole->HoldsKeptPixels());
}

// An opening starts unseen and small: what the group holds is made ahead at scale 1, where its
// picture draws it, and as large as for the group shown at rest.
TEST(DrawnWholeWhileTweened, PreparingAheadMakesTheArtOfAnUnseenGroupAtScaleOne) {
    // The art prepared in a group that pops up, and in one shown at rest, for comparison.
    qsizetype prepared[2] = {};
    for (const bool popping : {true, false}) {
        DisplayObject root;
        auto* group = root.AddChild(std::make_unique<DisplayObject>());
        const auto* art = group->AddChild(std::make_unique<ArtShape>("fixture", "square"));
        group->SetPosition(20, 15);
        if (popping) {
            group->SetScale(0.8);
            group->SetAlpha(0);
        }
        group->SetDrawnWholeWhileTweened(popping);
        Renderer::PrepareHidden(root, {64, 48});
        prepared[popping] = art->KeptPixelBytes();
    }
    EXPECT_GT(prepared[false], 0);
    EXPECT_EQ(prepared[true], prepared[false]);
}

// A frame drawn in parts sees a changing group once per part; it is still changing, and is
// drawn as it is in every part rather than kept by the second, then kept once it holds still.
TEST(CacheAsBitmap, AGroupChangingEveryFrameIsNotKeptByTheSecondPartOfAFrame) {
    Stage stage(120, 60);
    auto* group = stage.AddChild(std::make_unique<DisplayObject>());
    auto* swatch = group->AddChild(std::make_unique<CountedSwatch>(0x336699, QRectF(0, 0, 100, 40)));
    group->SetCacheAsBitmap(true);
    QImage frame(120, 60, QImage::Format_ARGB32_Premultiplied);
    stage.RenderTo(frame);
    const QRegion parts = QRegion(0, 0, 50, 60) + QRegion(60, 0, 60, 60);
    for (int f = 1; f <= 3; ++f) {
        swatch->SetX(f);
        stage.TakeChangedRegion();
        stage.RenderRegion(frame, parts);
        EXPECT_FALSE(group->HoldsKeptPixels()) << "frame " << f;
    }
    stage.RenderRegion(frame, parts);
    EXPECT_TRUE(group->HoldsKeptPixels());
}

// A text kept as a picture is made before the frame, on the pixel threads, when the drawing would
// make it: on arriving and once it holds still, not while it changes, nor where a clip would
// leave the picture unused. Made so, it looks as drawn.
TEST(CacheAsBitmap, ATextIsKeptBeforeTheFrameThatWouldMakeItAndLooksAsDrawn) {
    struct Case {
        const char* name;
        bool clipped;
        std::vector<bool> keptAfter;  // a frame per entry; the text changes before all but the first
        bool changing;
    };
    const Case cases[] = {
        {"arriving, then still", false, {true, true}, false},
        {"changing every frame", false, {true, false, false}, true},
        {"in a clip", true, {false, false}, false},
    };
    for (const Case& c : cases) {
        Stage kept(160, 50), plain(160, 50);
        TextField* fields[2] = {};
        for (Stage* stage : {&kept, &plain}) {
            DisplayObject* holder = stage->AddChild(std::make_unique<DisplayObject>());
            if (c.clipped) holder->SetClipRect(QRectF(0, 0, 150, 45));
            auto* field = holder->AddChild(std::make_unique<TextField>());
            field->SetDefaultTextFormat({.font = Fonts::LOCALIZE, .size = 21, .color = 0xF4F1E8});
            field->SetFieldWidth(150);
            field->SetText("Wyg 1");
            field->SetPosition(3.4, 5.6);
            field->SetCacheAsBitmap(stage == &kept);
            fields[stage == &plain] = field;
        }
        for (size_t f = 0; f < c.keptAfter.size(); ++f) {
            if (c.changing && f > 0)
                for (TextField* field : fields) field->SetText(QString("Wyg %1").arg(f + 1));
            const QImage shown = kept.Snapshot();
            EXPECT_EQ(fields[0]->HoldsKeptPixels(), c.keptAfter[f]) << c.name << ", frame " << f;
            EXPECT_LE(WorstDifference(shown, plain.Snapshot()), 1) << c.name << ", frame " << f;
        }
    }
}

QImage Opaque(QImage image) {
    return image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What is inside `clip` taken from `inside`, the rest from `outside`.
QImage Masked(const QImage& inside, const QImage& outside, const QRect& clip) {
    QImage result = outside.copy();
    QPainter(&result).drawImage(clip.topLeft(), inside.copy(clip));
    return result;
}

TEST(ClipRect, DrawsExactlyWhatItLeavesOfTheUnclippedDrawing) {
    const QImage beneath = Opaque(RandomImage(64, 48, 30));
    const QImage picture = RandomImage(20, 16, 31);
    struct Case {
        QPointF at;
        double degrees;
    };
    // Whole-pixel copies across the edge, and turned pictures inside it and across it.
    for (const Case c : {Case{{-6, 20}, 0}, Case{{30, 30}, 0}, Case{{20, 12}, 17}, Case{{40, 6}, -25}}) {
        DisplayObject root;
        AddBitmap(root, beneath);
        auto* group = root.AddChild(std::make_unique<DisplayObject>());
        group->SetPosition(3, 2);
        group->AddChild(std::make_unique<Swatch>(0x228844, QRectF(0, 0, 80, 30)))->SetPosition(-8, -7);
        Bitmap* turned = AddBitmap(*group, picture);
        turned->SetPosition(c.at.x(), c.at.y());
        turned->SetRotation(c.degrees);
        // The second drawing of a turned picture comes from its resampled copy, as do those after.
        Render(root);
        const QImage unclipped = Render(root);
        group->SetVisible(false);
        const QImage without = Render(root);
        group->SetVisible(true);
        group->SetClipRect(QRectF(2, 3, 48, 36));
        EXPECT_EQ(Render(root), Masked(unclipped, without, QRect(5, 5, 48, 36))) << c.at.x() << "," << c.at.y();
    }
}

TEST(ClipRect, NestedClipsMeetAndATurnedClipIsLeftToThePainter) {
    const QImage beneath = Opaque(RandomImage(64, 48, 40));
    DisplayObject root;
    AddBitmap(root, beneath);
    auto* outer = root.AddChild(std::make_unique<DisplayObject>());
    outer->SetClipRect(QRectF(10, 10, 30, 30));
    auto* inner = outer->AddChild(std::make_unique<DisplayObject>());
    inner->SetClipRect(QRectF(20, 0, 40, 25));
    inner->AddChild(std::make_unique<Swatch>(0xFFFFFF, QRectF(0, 0, 64, 48)));
    QImage expected = beneath.copy();
    QPainter(&expected).fillRect(QRect(20, 10, 20, 15), Qt::white);
    EXPECT_EQ(Render(root), expected);

    inner->SetClipRect({});
    outer->SetRotation(90);
    outer->SetX(50);
    expected = beneath.copy();
    QPainter(&expected).fillRect(QRect(10, 10, 30, 30), Qt::white);
    EXPECT_LE(WorstDifference(Render(root), expected), 0);
}

// Art and a stretched picture, both far larger than the clip that shows them.
struct LargeScene {
    explicit LargeScene(bool clipped) {
        group = root.AddChild(std::make_unique<DisplayObject>());
        auto* park = group->AddChild(std::make_unique<ArtShape>("scene", "background"));
        park->SetScale(0.4);
        Bitmap* picture = AddBitmap(*group, RandomImage(160, 120, 50));
        picture->SetScale(1.7);
        picture->SetPosition(-60.3, -40.6);
        if (clipped) group->SetClipRect(QRectF(-40, -30, 120, 90));
    }
    DisplayObject root;
    DisplayObject* group;
};

TEST(ClipRect, LargeArtAndPicturesKeptOnlyWhereTheyShowLookTheSameAsWhole) {
    LargeScene clipped(true), whole(false);
    const QSize size(200, 150);
    // Moves within the room kept around what shows, and beyond it.
    for (const QPointF at : {QPointF(90, 70), QPointF(93, 68), QPointF(10, 150), QPointF(190, 20)}) {
        clipped.group->SetPosition(at.x(), at.y());
        whole.group->SetPosition(at.x(), at.y());
        QImage shown, all;
        for (int frame = 0; frame < 3; ++frame) {
            shown = Render(clipped.root, size);
            all = Render(whole.root, size);
        }
        const QRect clip = QRect(int(at.x()) - 40, int(at.y()) - 30, 120, 90) & QRect(QPoint(0, 0), size);
        whole.group->SetVisible(false);
        // The vectors rasterised in a smaller piece round a gradient's step here and there
        // the other way.
        EXPECT_LE(WorstDifference(shown, Masked(all, Render(whole.root, size), clip)), 1) << at.x() << "," << at.y();
        whole.group->SetVisible(true);
    }
}

// A drawing into a buffer (a photo) is made once: a scaled picture drawn there twice keeps no
// resampled copy of its own, and uses the one the frames keep, with the pixels drawn without it.
TEST(ResampledCopy, ADrawingIntoABufferKeepsNoCopyButUsesTheOneTheFramesKeep) {
    DisplayObject root;
    Bitmap* picture = AddBitmap(root, RandomImage(40, 30, 11, 1000000));
    picture->SetScale(1.37);
    picture->SetPosition(3, 2);
    const auto drawn = [&] {
        BitmapData buffer(64, 48, false, 0xFF000000);
        buffer.Draw(root, root.Matrix(), true);
        return buffer.Image();
    };
    const QImage first = drawn();
    EXPECT_EQ(drawn(), first);
    EXPECT_FALSE(picture->HoldsKeptPixels());
    for (int frame = 0; frame < 2; ++frame) Render(root);
    ASSERT_TRUE(picture->HoldsKeptPixels());
    EXPECT_LE(WorstDifference(drawn(), first), 1);
}

}  // namespace
