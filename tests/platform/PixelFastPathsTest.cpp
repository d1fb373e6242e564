/*
 * Holds fast ways of drawing pixels to the output of plainer ones: AVX2 loops against portable
 * loops, blits guided by spans against blits without them, a partial blur against a full one, and
 * reused copies against earlier drawings. Images are compared for exact equality, and some tests
 * also require that the picture changed, so that code doing nothing cannot pass. Permission to use
 * AVX2 is shared by the whole process, so a test that withdraws it grants it again before going
 * on.
 */
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/BlitImage.h"
#include "platform/BoxBlur.h"
#include "platform/ColorTransformFilter.h"
#include "platform/ImageSpans.h"
#include "platform/PixelMemory.h"
#include "platform/PixelSimd.h"
#include "platform/ScreenBlend.h"
#include "support/PixelFixtures.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

// Returns the stored word without conversion, so the image must have 32 bits a pixel and the point
// must lie inside it.
QRgb At(const QImage& image, int x, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]; }

// Runs `apply` on a copy of `image` with the AVX2 loops and on another without them.
template <class Apply>
std::pair<QImage, QImage> BothLoops(const QImage& image, Apply apply) {
    // Two deep copies, so neither run sees the other's output and the caller's image stays as the
    // reference.
    QImage wide = image.copy(), portable = image.copy();
    apply(wide);
    PixelSimd::SetAvx2Allowed(false);
    apply(portable);
    // Sets true rather than the earlier setting, so callers must not rely on AVX2 staying off
    // across this call.
    PixelSimd::SetAvx2Allowed(true);
    return {wide, portable};
}

TEST(ScreenBlend, Avx2AndPortableLoopsGiveTheSameBytes) {
    // An AVX2 register holds eight pixels, and 37 is 4 * 8 + 5, so rows also reach the code for
    // leftovers. At (5, 2) the source ends at column 42 and row 15, inside the 45 by 17
    // destination.
    const QImage destination = RandomImage(45, 17, 3);
    const QImage source = RandomImage(37, 13, 4);
    for (const double opacity : {1.0, 0.6, 0.01}) {
        const auto [wide, portable] =
            BothLoops(destination, [&](QImage& image) { ScreenBlend(image, source, QPoint(5, 2), opacity); });
        EXPECT_EQ(wide, portable) << "opacity " << opacity;
        // Guards against both loops agreeing because neither drew anything, even at opacity 0.01.
        EXPECT_NE(wide, destination) << "opacity " << opacity;
    }
}

TEST(ColorTransformFilter, ChannelShiftsGiveTheTablesBytes) {
    const QImage image = RandomImage(43, 11, 5, 2);
    ColorTransform lift, drop, mixed, scaled;
    lift.redOffset = lift.greenOffset = lift.blueOffset = 51;
    drop.redOffset = drop.greenOffset = drop.blueOffset = -102;
    mixed.redOffset = 17;
    mixed.greenOffset = -34;
    // A multiplier makes this one more than a plain shift of the channels.
    scaled.redMultiplier = 0.5;
    scaled.blueOffset = 20;
    for (const ColorTransform& transform : {lift, drop, mixed, scaled}) {
        const auto [wide, portable] = BothLoops(image, [&](QImage& copy) { ApplyColorTransform(copy, transform); });
        EXPECT_EQ(wide, portable) << transform.redOffset << " " << transform.greenOffset;
    }
    // Shifts stop at the ends of the range.
    QImage opaque(9, 1, QImage::Format_ARGB32_Premultiplied);
    opaque.fill(qRgb(16, 32, 250));
    ApplyColorTransform(opaque, lift);
    // 16 + 51 = 67 and 32 + 51 = 83, while 250 + 51 = 301 stops at 255. With nine pixels in the
    // row, number 0 falls in a full group of eight and number 8 is the leftover.
    EXPECT_EQ(At(opaque, 0, 0), qRgb(67, 83, 255));
    EXPECT_EQ(At(opaque, 8, 0), qRgb(67, 83, 255));
}

TEST(BlitImage, SpansSkipAndCopyStretchesAsTheBlendWould) {
    if (!PixelSimd::UseAvx2()) GTEST_SKIP() << "the painter draws everything on this processor";
    // Clear, opaque and translucent stretches, long and short, in every row.
    QImage source(120, 7, QImage::Format_ARGB32_Premultiplied);
    source.fill(0);
    const QImage opaque = RandomImage(120, 7, 8, 1000000);
    const QImage translucent = RandomImage(120, 7, 9);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 120; ++x) {
            // A long stretch at columns 40 to 79, and a single pixel that moves one column right
            // with each row, so the rows do not share one layout.
            const bool isOpaque = (x >= 40 && x < 80) || x == 5 + y;
            const bool isTranslucent = x >= 95 || x == 20;
            if (isOpaque) source.setPixel(x, y, At(opaque, x, y));
            else if (isTranslucent) reinterpret_cast<QRgb*>(source.scanLine(y))[x] = At(translucent, x, y);
        }
    const ImageSpans spans(source);
    const QImage background = RandomImage(100, 12, 10);
    // The places cut the source at different edges of the 100 by 12 background. At -50 the visible
    // part begins in the middle of the opaque stretch, at (60, 8) just four rows fit, and at -119
    // a single column is left.
    for (const QPoint at : {QPoint(0, 0), QPoint(-30, 3), QPoint(-50, -2), QPoint(60, 8), QPoint(-119, 0)}) {
        QImage plain = background.copy(), withSpans = background.copy();
        QPainter painter(&plain);
        painter.translate(at);
        ASSERT_TRUE(BlitImage(painter, source));
        // The painter must let go of the first image before it can begin on the second.
        painter.end();
        painter.begin(&withSpans);
        painter.translate(at);
        ASSERT_TRUE(BlitImage(painter, source, &spans));
        painter.end();
        EXPECT_EQ(withSpans, plain) << at.x() << "," << at.y();
    }
}

// A row as clear, opaque and translucent stretches: the length of each, then its kind.
struct RowShape {
    std::vector<std::pair<int, ImageSpans::Kind>> stretches;
    // In order from left to right. Long clear stretches have no entry, so starts and lengths need
    // not cover the row.
    std::vector<ImageSpans::Span> expected;
};

TEST(ImageSpans, ShortStretchesFoldIntoMixedAndTallImagesKeepEveryRow) {
    using K = ImageSpans::Kind;
    // In the third shape 10 + 5 + 12 = 27 columns become one span, and the clear 60 after them are
    // long enough to be dropped. Rows take the shapes in turn, by row number modulo their count.
    const RowShape shapes[] = {
        // Long stretches stay as they are; the clear one is left out.
        {{{40, K::CLEAR}, {50, K::OPAQUE}, {40, K::MIXED}}, {{40, 50, K::OPAQUE}, {90, 40, K::MIXED}}},
        // A short clear gap inside opaque art is blended, not skipped.
        {{{40, K::OPAQUE}, {3, K::CLEAR}, {40, K::OPAQUE}}, {{0, 40, K::OPAQUE}, {40, 3, K::MIXED}, {43, 40, K::OPAQUE}}},
        // Short stretches of any kind in a row join one mixed span.
        {{{10, K::OPAQUE}, {5, K::CLEAR}, {12, K::MIXED}, {60, K::CLEAR}}, {{0, 27, K::MIXED}}},
        {{{130, K::CLEAR}}, {}},
    };
    // Alpha decides the kind. The mixed colour has alpha 0x80 and smaller channels, as a
    // premultiplied pixel requires.
    const auto pixel = [](K kind) -> QRgb { return kind == K::CLEAR ? 0 : kind == K::OPAQUE ? 0xFF336699u : 0x80102030u; };
    // Tall enough for the rows to be shared out over threads.
    constexpr int ROWS = 4000;
    QImage image(130, ROWS, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < ROWS; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        int x = 0;
        for (const auto& [length, kind] : shapes[y % std::size(shapes)].stretches)
            for (int i = 0; i < length; ++i) row[x++] = pixel(kind);
        // A shape may be narrower than the image, such as the second with 40 + 3 + 40 = 83
        // columns. A new QImage is not initialised, so the rest has to be cleared.
        std::fill(row + x, row + 130, 0u);
    }
    const ImageSpans spans(image);
    for (int y = 0; y < ROWS; ++y) {
        const std::vector<ImageSpans::Span> got(spans.RowBegin(y), spans.RowEnd(y));
        const auto& expected = shapes[y % std::size(shapes)].expected;
        // Stops the test on a mismatch, since the loop below indexes both lists by the size of
        // one.
        ASSERT_EQ(got.size(), expected.size()) << "row " << y;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].start, expected[i].start) << "row " << y;
            EXPECT_EQ(got[i].length, expected[i].length) << "row " << y;
            EXPECT_EQ(got[i].kind, expected[i].kind) << "row " << y;
        }
    }
    // An opaque format is one opaque span a row.
    const ImageSpans opaque(QImage(64, 3, QImage::Format_RGB32));
    // That image's pixels were not set, so the kind has to follow from the format alone.
    for (int y = 0; y < 3; ++y) {
        ASSERT_EQ(opaque.RowEnd(y) - opaque.RowBegin(y), 1);
        EXPECT_EQ(opaque.RowBegin(y)->kind, K::OPAQUE);
        EXPECT_EQ(opaque.RowBegin(y)->length, 64);
    }
}

TEST(BlitImage, SpansOfOtherPixelsAreIgnored) {
    if (!PixelSimd::UseAvx2()) GTEST_SKIP() << "the painter draws everything on this processor";
    QImage source(40, 2, QImage::Format_ARGB32_Premultiplied);
    source.fill(0);
    // Taken while the source is clear, these spans would have the blit skip both rows. The fill
    // below makes them out of date, so a target equal to the source shows that they were not
    // followed.
    const ImageSpans spansOfClear(source);
    source.fill(qRgb(1, 2, 3));
    QImage target(40, 2, QImage::Format_ARGB32_Premultiplied);
    target.fill(0);
    QPainter painter(&target);
    ASSERT_TRUE(BlitImage(painter, source, &spansOfClear));
    painter.end();
    EXPECT_EQ(target, source);
}

TEST(BoxBlur, AlongXOnlyTheShownBandsGiveTheBytesOfBlurringEverything) {
    // A patch on a clear layer, and the same with a faint mark at the left of every row, so that
    // no band is left out and none is narrowed; beyond the marks' reach the two must agree.
    constexpr int REACH = 12;
    QImage sparse(160, 40, QImage::Format_ARGB32_Premultiplied);
    sparse.fill(0);
    {
        QPainter painter(&sparse);
        // Covers columns 70 to 99 and rows 13 to 21, which leaves clear bands above and below and
        // clear columns at both sides.
        painter.drawImage(QPoint(70, 13), RandomImage(30, 9, 19));
    }
    QImage marked = sparse.copy();
    for (int y = 0; y < marked.height(); ++y) reinterpret_cast<QRgb*>(marked.scanLine(y))[0] = 0x01010101u;
    for (const bool wide : {true, false}) {
        PixelSimd::SetAvx2Allowed(wide);
        QImage a = sparse.copy(), b = marked.copy();
        BoxBlur(a, 2 * REACH - 1.5, 0);
        BoxBlur(b, 2 * REACH - 1.5, 0);
        // The marks sit in column 0 and can spread as far as column 12, so the comparison starts
        // at 13 and takes the remaining 160 - 13 = 147 columns.
        EXPECT_EQ(a.copy(REACH + 1, 0, 160 - REACH - 1, 40), b.copy(REACH + 1, 0, 160 - REACH - 1, 40)) << wide;
        EXPECT_NE(a, sparse);
    }
    PixelSimd::SetAvx2Allowed(true);
}

TEST(PixelMemory, LargeImagesComeClearedSmallOnesAreOrdinary) {
    // Starts as true so that the small image passes only if the call writes false.
    bool cleared = true;
    const QImage small = NewPixelImage(10, 10, &cleared);
    EXPECT_FALSE(cleared);
    EXPECT_EQ(small.size(), QSize(10, 10));
    QImage large = NewPixelImage(1300, 900, &cleared);
    ASSERT_EQ(large.size(), QSize(1300, 900));
    EXPECT_EQ(large.format(), QImage::Format_ARGB32_Premultiplied);
    // A large image need not come cleared; its pixels are checked only when the call reports that
    // they are.
    if (cleared) {
        QImage clear(1300, 900, QImage::Format_ARGB32_Premultiplied);
        clear.fill(0);
        EXPECT_EQ(large, clear);
    }
    {
        QPainter painter(&large);
        // Fills the last corner, so the memory has to reach the final pixel of the final row.
        painter.fillRect(QRect(1290, 890, 10, 10), Qt::red);
    }
    EXPECT_EQ(At(large, 1299, 899), 0xFFFF0000u);
    EXPECT_TRUE(NewPixelImage(0, 5).isNull());
}

TEST(DisplayObject, OpaqueCoverOverTheWholeTargetIsAllThatShows) {
    DisplayObject root;
    root.AddChild(BitmapOf(RandomImage(30, 20, 12)));
    const QImage cover = RandomImage(34, 24, 13, 1000000);
    // At (-2, -3) the 34 by 24 cover spans columns -2 to 31 and rows -3 to 20, past all four edges
    // of the target. What shows therefore begins at its own pixel (2, 3).
    root.AddChild(BitmapOf(cover))->SetPosition(-2, -3);
    EXPECT_EQ(RenderOnBlue(root, {30, 20}), cover.copy(2, 3, 30, 20));
}

TEST(DisplayObject, CoverWithAGapLetsWhatIsBeneathShow) {
    // One translucent pixel, or a cover that stops short of an edge, hides nothing.
    QImage holed = RandomImage(30, 20, 14, 1000000);
    reinterpret_cast<QRgb*>(holed.scanLine(7))[11] = qRgba(0, 40, 0, 128);
    // The first cover fits exactly but has the translucent pixel; the second is moved one column
    // right and leaves column 0 open.
    for (const auto& [cover, at] : {std::pair{holed, QPointF(0, 0)},
                                    std::pair{RandomImage(30, 20, 15, 1000000), QPointF(1, 0)}}) {
        DisplayObject root, expected;
        const QImage beneath = RandomImage(30, 20, 16);
        root.AddChild(BitmapOf(beneath));
        root.AddChild(BitmapOf(cover))->SetPosition(at.x(), at.y());
        QImage drawn = RenderOnBlue(root, {30, 20});
        QImage painted(30, 20, QImage::Format_ARGB32_Premultiplied);
        painted.fill(qRgb(0, 0, 255));
        // Builds the expected picture with plain painter calls, bottom to top, so it does not
        // depend on how the display tree decides what to leave out.
        QPainter painter(&painted);
        painter.drawImage(QPoint(0, 0), beneath);
        painter.drawImage(at, cover);
        painter.end();
        EXPECT_EQ(drawn, painted) << at.x();
    }
}

TEST(DisplayObject, ScreenedPictureGoesStraightOnAsItsLayerWouldHaveIt) {
    // The second drawing keeps a resampled copy and screens it from a layer; the third screens
    // the kept copy straight onto the target.
    DisplayObject root;
    root.AddChild(BitmapOf(RandomImage(40, 30, 20, 1000000)));
    auto* grain = root.AddChild(std::make_unique<DisplayObject>());
    grain->SetBlend(BlendMode::Screen);
    grain->SetAlpha(0.45);
    grain->AddChild(BitmapOf(RandomImage(16, 12, 21)));
    // The fractional scale and position call for resampling: 16 by 12 becomes 35.2 by 26.4, and
    // the negative y cuts off the top.
    grain->SetScale(2.2);
    grain->SetPosition(3.6, -2.4);
    // The result is dropped; this call matters for what it leaves behind for the next two.
    RenderOnBlue(root, {40, 30});
    const QImage fromLayer = RenderOnBlue(root, {40, 30});
    EXPECT_EQ(RenderOnBlue(root, {40, 30}), fromLayer);
}

TEST(Bitmap, ANewBitmapOfTheSameStretchedPixelsDrawsAsTheLastOne) {
    auto data = std::make_shared<BitmapData>(24, 16, true, 0);
    data->Image() = RandomImage(24, 16, 17);
    // Adds a new Bitmap with the same stretch and place each time, so differences in the output
    // can come only from the pixels.
    const auto stretched = [&](DisplayObject& root) {
        auto* bitmap = root.AddChild(std::make_unique<Bitmap>(data));
        bitmap->SetScale(1.75);
        bitmap->SetPosition(2.25, 1.5);
    };
    // Separate trees that share nothing but the BitmapData, so second cannot draw on state held in
    // first's Bitmap.
    DisplayObject first, second, third;
    stretched(first);
    RenderOnBlue(first, {48, 32});
    const QImage kept = RenderOnBlue(first, {48, 32});
    stretched(second);
    EXPECT_EQ(RenderOnBlue(second, {48, 32}), kept);
    // New pixels in the same buffer are shown, not the copy of the old ones.
    data->Image() = RandomImage(24, 16, 18);
    // The BitmapData object is still the same one, so a kept copy recognised by that object alone
    // would show the old picture.
    stretched(third);
    EXPECT_NE(RenderOnBlue(third, {48, 32}), kept);
}

}  // namespace
