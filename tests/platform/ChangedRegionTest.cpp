#include "platform/Fonts.h"
#include "platform/Stage.h"
#include "platform/Swatch.h"
#include "platform/TextField.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <utility>

// What the window repaints: the stage collects the old and the new place of whatever changed.
namespace {
constexpr unsigned RED = 0xff0000;

struct Scene {
    Stage stage{200, 100};
    Swatch* square = stage.AddChild(std::make_unique<Swatch>(RED, QRectF(0, 0, 10, 10)));
    Scene() {
        square->SetPosition(20, 20);
        stage.TakeChangedRegion();
    }
};

struct RegionCase {
    const char* name;
    std::function<void(Scene&)> change;
    // Stage pixels that must be in the region, and one that must not.
    std::vector<QPoint> inside;
    QPoint outside;
};

class ChangedRegion : public ::testing::TestWithParam<RegionCase> {};

TEST_P(ChangedRegion, HoldsTheOldAndTheNewPlaceAndNothingFar) {
    Scene scene;
    GetParam().change(scene);
    const QRegion region = scene.stage.TakeChangedRegion();
    for (const QPoint& p : GetParam().inside) EXPECT_TRUE(region.contains(p)) << p.x() << "," << p.y();
    EXPECT_FALSE(region.contains(GetParam().outside));
    EXPECT_TRUE(scene.stage.TakeChangedRegion().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedRegion, ::testing::Values(
    RegionCase{"Moved", [](Scene& s) { s.square->SetX(150); }, {{25, 25}, {155, 25}}, {90, 25}},
    RegionCase{"Hidden", [](Scene& s) { s.square->SetVisible(false); }, {{25, 25}}, {90, 25}},
    RegionCase{"Grown", [](Scene& s) { s.square->SetScale(3); }, {{25, 25}, {45, 45}}, {90, 25}},
    RegionCase{"Removed", [](Scene& s) { s.stage.RemoveChild(s.square); }, {{25, 25}}, {90, 25}},
    RegionCase{"Destroyed", [](Scene& s) { s.stage.RemoveChild(s.square).reset(); }, {{25, 25}}, {90, 25}},
    RegionCase{"Arrived", [](Scene& s) {
        s.stage.AddChild(std::make_unique<Swatch>(RED, QRectF(0, 0, 10, 10)))->SetPosition(100, 50); },
        {{105, 55}}, {25, 25}},
    RegionCase{"ClippedByAnAncestor", [](Scene& s) {
        s.stage.SetClipRect(QRectF(0, 0, 30, 30));
        s.stage.TakeChangedRegion();
        s.square->SetX(25); }, {{27, 27}}, {33, 25}},
    RegionCase{"SameValueIsNoChange", [](Scene& s) { s.square->SetPosition(20, 20); }, {}, {25, 25}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChangedRegionDrawing, RedrawingTheRegionLeavesEveryOtherPixelAlone) {
    Scene scene;
    QImage frame(200, 100, QImage::Format_ARGB32_Premultiplied);
    scene.stage.RenderTo(frame);
    frame.setPixel(190, 90, 0xff123456);  // a pixel no redraw may touch
    scene.square->SetX(150);
    scene.stage.RenderRegion(frame, scene.stage.TakeChangedRegion());
    EXPECT_EQ(frame.pixel(25, 25), 0xff000000u);
    EXPECT_EQ(frame.pixel(155, 25), 0xffff0000u);
    EXPECT_EQ(frame.pixel(190, 90), 0xff123456u);
}

TEST(ChangedRegionDrawing, ASnappingObjectDrawsAtWholePixelsAndAsksForNothingWithinOne) {
    Scene scene;
    scene.square->SetPixelSnapping(true);
    scene.square->SetX(20.3);
    scene.stage.TakeChangedRegion();
    scene.square->SetX(20.45);
    EXPECT_TRUE(scene.stage.TakeChangedRegion().isEmpty());
    QImage frame = scene.stage.Snapshot();
    // At 20, whole: no half-covered column on either side.
    EXPECT_EQ(frame.pixel(20, 25), 0xffff0000u);
    EXPECT_EQ(frame.pixel(29, 25), 0xffff0000u);
    EXPECT_EQ(frame.pixel(30, 25), 0xff000000u);

    scene.square->SetX(20.6);
    EXPECT_TRUE(scene.stage.TakeChangedRegion().contains(QPoint(30, 25)));
    frame = scene.stage.Snapshot();
    EXPECT_EQ(frame.pixel(20, 25), 0xff000000u);
    EXPECT_EQ(frame.pixel(30, 25), 0xffff0000u);
}

// A glyph that starts left of the drawn part lands about a pixel off where a whole drawing puts
// it, so a redrawn strip through a line of text must leave the text as the whole drawing shows it.
TEST(ChangedRegionDrawing, AStripThroughTextDrawsTheTextAsTheWholeStageDoes) {
    Stage stage(320, 60);
    auto* field = stage.AddChild(std::make_unique<TextField>());
    field->SetDefaultTextFormat({.font = Fonts::LOCALIZE, .size = 34, .color = 0xF4F1E8, .bold = true});
    field->SetFieldWidth(300);
    field->SetText(QString::fromUtf8("Підтримка Wy"));
    field->SetScale(1.104);
    field->SetPosition(6.144, 4.32);
    const QImage whole = stage.Snapshot();
    // Columns and rows, a pixel apart, so that each edge cuts every glyph somewhere.
    for (const auto& [strip, step] : {std::pair{QRect(0, 0, 6, 60), QPoint(1, 0)}, {QRect(0, 0, 320, 4), QPoint(0, 1)}}) {
        int changed = 0;
        for (QRect r = strip; r.intersects(whole.rect()); r.translate(step)) {
            QImage frame = whole.copy();
            stage.RenderRegion(frame, r);
            if (frame != whole) ++changed;
        }
        EXPECT_EQ(changed, 0) << "of the " << strip.width() << "x" << strip.height() << " strips";
    }
}
// Parts drawn wider than themselves, frame after frame: strips through the text at different
// heights, each narrower than the last, still draw as the whole stage and touch nothing beside.
TEST(ChangedRegionDrawing, NarrowingStripsThroughTextOneFrameAfterAnotherDrawAsTheWholeStage) {
    Stage stage(320, 60);
    auto* field = stage.AddChild(std::make_unique<TextField>());
    field->SetDefaultTextFormat({.font = Fonts::LOCALIZE, .size = 34, .color = 0xF4F1E8, .bold = true});
    field->SetFieldWidth(300);
    field->SetText(QString::fromUtf8("Підтримка Wy"));
    field->SetPosition(6.144, 4.32);
    const QImage whole = stage.Snapshot();
    QImage frame = whole.copy();
    for (int right = 316; right > 40; right -= 23) {
        const QRect strip(QPoint(right - 9, 3 + right % 17), QPoint(right, 52));
        frame.fill(Qt::white);
        stage.RenderRegion(frame, strip);
        EXPECT_EQ(frame.copy(strip), whole.copy(strip)) << "strip ending at " << right;
        QImage beside = frame.copy();
        for (int y = strip.top(); y <= strip.bottom(); ++y)
            for (int x = strip.left(); x <= strip.right(); ++x) beside.setPixel(x, y, 0xffffffffu);
        EXPECT_TRUE(std::all_of(beside.constBits(), beside.constBits() + beside.sizeInBytes(),
                                [](uchar b) { return b == 0xff; }))
            << "beside the strip ending at " << right;
    }
}
}  // namespace
