/*
 * Holds BlitTurnedImage to the pixels QPainter gives for the same picture and transform. The usual
 * course is to make a random picture with a transparent border, draw it onto equal backgrounds in
 * two ways and compare the results. Where the blit does not apply it must return false with the
 * target untouched, so that the caller can let the painter draw. The AVX2 switch in PixelSimd is
 * static and outlives a test, so code that turns it off has to turn it on again.
 */
#include "platform/BlitTurnedImage.h"
#include "platform/DrawLimit.h"
#include "platform/ImageSpans.h"
#include "platform/PixelSimd.h"
#include "support/PixelFixtures.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <tuple>

namespace {

constexpr int BORDER = TURNED_BLIT_BORDER;

// Random premultiplied pixels, a third of them opaque, inside a transparent border: hard edges
// everywhere, so that any difference in where or how a sample is taken shows.
QImage BorderedRandomImage(int width, int height, unsigned seed) {
    // The standard fixes the sequence of mt19937, so a seed gives the same numbers on each run and
    // a failure can be repeated.
    std::mt19937 random(seed);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    for (int y = BORDER; y < height - BORDER; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = BORDER; x < width - BORDER; ++x) {
            const int alpha = random() % 3 == 0 ? 255 : int(random() % 256);
            // A premultiplied channel may not exceed its alpha: alpha 128 allows 0 to 128. The
            // added one makes that top value reachable and keeps the divisor from being zero when
            // alpha is 0.
            const auto channel = [&] { return int(random() % unsigned(alpha + 1)); };
            row[x] = qRgba(channel(), channel(), channel(), alpha);
        }
    }
    return image;
}

// The transparent variant also puts the resulting alpha to the test, which an opaque background
// would keep at 255.
QImage Background(bool opaque) {
    QImage image(64, 56, QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? qRgb(30, 60, 90) : 0);
    return image;
}

// Both hints are needed for the blit to accept the draw; the unsmoothed and aliased cases below
// check that it declines without them.
void Prepare(QPainter& painter, const QTransform& transform) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(transform);
}

// A placement on the 64 by 56 background: the angle is in degrees, and x and y say where the
// picture's top left corner lands, in target pixels.
struct TurnCase {
    const char* name;
    double angle, scale, x, y;
    bool opaqueBackground;
};
// gtest finds this by argument lookup and prints the case's name in failures instead of its raw
// bytes.
void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }

// Runs each placement twice; the bool of the pair says whether the AVX2 loops may be used.
class TurnedBlitCases : public ::testing::TestWithParam<std::tuple<TurnCase, bool>> {
protected:
    void SetUp() override { PixelSimd::SetAvx2Allowed(std::get<1>(GetParam())); }
    void TearDown() override { PixelSimd::SetAvx2Allowed(true); }
};

TEST_P(TurnedBlitCases, GivesThePaintersPixels) {
    const TurnCase& c = std::get<0>(GetParam());
    const QImage source = BorderedRandomImage(31, 27, 7);
    QTransform transform;
    // Qt applies the last call to a point first, so the picture is scaled, then turned, then
    // moved. Its corner (0, 0) therefore lands exactly on (x, y), whatever the angle and scale.
    transform.translate(c.x, c.y);
    transform.rotate(c.angle);
    transform.scale(c.scale, c.scale);
    QImage byPainter = Background(c.opaqueBackground), byBlit = byPainter;
    {
        QPainter painter(&byPainter);
        Prepare(painter, transform);
        painter.drawImage(QPointF(0, 0), source);
    }
    QPainter painter(&byBlit);
    Prepare(painter, transform);
    ASSERT_TRUE(BlitTurnedImage(painter, source));
    painter.end();
    // The two ways may round differently, so one step is tolerated; with such hard edges a
    // misplaced sample would differ by far more.
    EXPECT_LE(WorstDifference(byBlit, byPainter), 1);
}

// Seven placements with two loop settings give 14 tests. Past a half turn the picture lies up and
// to the left of its corner, which is why NearlyUpsideDown starts at (49.9, 44.6): it then covers
// about 16 to 54 across and 11 to 45 down, inside the background.
INSTANTIATE_TEST_SUITE_P(
    Placements, TurnedBlitCases,
    ::testing::Combine(
        ::testing::Values(TurnCase{"SwayingClockwise", 2.6, 1, 17.3, 12.7, false},
                          TurnCase{"SwayingAnticlockwise", -1.7, 1, 16.6, 14.2, true},
                          TurnCase{"TurnedAndEnlarged", 17, 1.3, 24.45, 3.1, false},
                          TurnCase{"SteeplyTurned", 81.4, 1, 46.8, 10.3, true},
                          TurnCase{"NearlyUpsideDown", 187.2, 1.1, 49.9, 44.6, false},
                          TurnCase{"OverTheLeftAndTopEdges", 8, 1.2, -11.4, -8.2, true},
                          TurnCase{"OverTheRightAndBottomEdges", -12, 1, 43.6, 36.1, false}),
        ::testing::Bool()),
    [](const auto& info) {
        // gtest wants unique names of letters and digits, hence names such as SteeplyTurnedAvx2
        // without separators.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Avx2" : "Portable");
    });

TEST(TurnedBlit, Avx2AndPortableLoopsGiveTheSameBytes) {
    const QImage source = BorderedRandomImage(143, 97, 11);
    // The angles reach into all four quadrants, so source rows and columns are walked in both
    // directions.
    for (const double angle : {3.0, -4.5, 40.0, 135.0, 226.0, 301.0}) {
        QTransform transform;
        transform.translate(130.25, 120.6);
        transform.rotate(angle);
        // Turns the picture about a point near its middle: (71, 48) lands on (130.25, 120.6) at
        // each angle. The corners are at most about 87 pixels from there, so the picture stays
        // within the 260 by 240 target.
        transform.translate(-71, -48);
        QImage wide(260, 240, QImage::Format_ARGB32_Premultiplied), portable;
        wide.fill(qRgb(200, 40, 10));
        portable = wide.copy();
        {
            QPainter painter(&wide);
            Prepare(painter, transform);
            ASSERT_TRUE(BlitTurnedImage(painter, source));
        }
        PixelSimd::SetAvx2Allowed(false);
        {
            QPainter painter(&portable);
            Prepare(painter, transform);
            ASSERT_TRUE(BlitTurnedImage(painter, source));
        }
        // Has to happen before the next angle, or both images would come from the portable loop
        // and the comparison would prove nothing.
        PixelSimd::SetAvx2Allowed(true);
        EXPECT_EQ(wide, portable) << "angle " << angle;
    }
}

TEST(TurnedBlit, SkippingTransparentStretchesChangesNoPixel) {
    // Two patches far apart in a wide, otherwise empty picture.
    QImage source(160, 48, QImage::Format_ARGB32_Premultiplied);
    source.fill(0);
    const QImage patch = BorderedRandomImage(36, 36, 5);
    {
        QPainter painter(&source);
        // The patches take columns 2 to 37 and 118 to 153, which leaves at least 80 empty columns
        // between them to be skipped. Their different heights make some rows hold art from one
        // patch alone.
        painter.drawImage(QPoint(2, 6), patch);
        painter.drawImage(QPoint(118, 4), patch);
    }
    // Built after the patches are painted, because the spans have to describe the picture that is
    // drawn with them.
    const ImageSpans spans(source);
    for (const double angle : {1.5, -6.0, 30.0, 178.0}) {
        QTransform transform;
        transform.translate(100.4, 60.8);
        transform.rotate(angle);
        transform.translate(-80, -24);
        QImage all(200, 130, QImage::Format_ARGB32_Premultiplied);
        all.fill(qRgb(10, 90, 10));
        QImage skipping = all.copy();
        QPainter painter(&all);
        Prepare(painter, transform);
        ASSERT_TRUE(BlitTurnedImage(painter, source));
        painter.end();
        // Beginning on another image resets the painter's state, so the hints and the transform
        // have to be set again.
        painter.begin(&skipping);
        Prepare(painter, transform);
        ASSERT_TRUE(BlitTurnedImage(painter, source, &spans));
        painter.end();
        EXPECT_EQ(skipping, all) << "angle " << angle;
    }
}

TEST(TurnedBlit, LeavesEveryOtherCaseToThePainter) {
    const QImage source = BorderedRandomImage(31, 27, 3);
    QTransform turned;
    turned.translate(30, 20);
    turned.rotate(5);
    struct Case {
        const char* name;
        QImage image;
        // A plain function pointer is enough, since lambdas that capture nothing convert to it.
        void (*prepare)(QPainter&, const QTransform&);
    };
    QImage touchingItsEdge = source.copy();
    // An opaque pixel in the leftmost column breaks the transparent border that the blit relies
    // on.
    touchingItsEdge.setPixel(0, 13, 0xFF112233);
    const auto plain = [](QPainter& p, const QTransform& t) { Prepare(p, t); };
    // Each case departs from a plain turned draw in one respect. Some mark a limit of degree: 93.4
    // degrees is declined though 81.4 is drawn above, and a ninefold enlargement is declined
    // though 1.3 is drawn.
    for (const Case& c : {
             Case{"art up to its edge", touchingItsEdge, plain},
             Case{"opacity", source, [](QPainter& p, const QTransform& t) { Prepare(p, t); p.setOpacity(0.5); }},
             Case{"clip", source, [](QPainter& p, const QTransform& t) { Prepare(p, t); p.setClipRect(0, 0, 40, 40); }},
             Case{"screen", source,
                  [](QPainter& p, const QTransform& t) {
                      Prepare(p, t);
                      p.setCompositionMode(QPainter::CompositionMode_Screen);
                  }},
             Case{"unsmoothed", source,
                  [](QPainter& p, const QTransform& t) {
                      Prepare(p, t);
                      p.setRenderHint(QPainter::SmoothPixmapTransform, false);
                  }},
             Case{"aliased", source,
                  [](QPainter& p, const QTransform& t) {
                      Prepare(p, t);
                      p.setRenderHint(QPainter::Antialiasing, false);
                  }},
             Case{"only scaled", source, [](QPainter& p, const QTransform&) { Prepare(p, QTransform::fromScale(1.5, 1.5)); }},
             Case{"sheared", source, [](QPainter& p, const QTransform& t) { Prepare(p, QTransform(1, 0.2, 0, 1, 0, 0) * t); }},
             Case{"near a quarter turn", source,
                  [](QPainter& p, const QTransform&) { Prepare(p, QTransform().translate(40, 5).rotate(93.4)); }},
             Case{"greatly enlarged", source,
                  [](QPainter& p, const QTransform& t) { Prepare(p, QTransform::fromScale(9, 9) * t); }},
         }) {
        QImage target = Background(false);
        QPainter painter(&target);
        c.prepare(painter, turned);
        EXPECT_FALSE(BlitTurnedImage(painter, c.image)) << c.name;
        painter.end();
        // Anything already drawn before declining would be blended a second time when the painter
        // takes over.
        EXPECT_EQ(target, Background(false)) << c.name;
    }
}

TEST(TurnedBlit, SpansDoNotHideArtThatReachesTheBorder) {
    // A lone pixel in the border: its row's stretch reaches the edge, so the row is read.
    QImage touching = BorderedRandomImage(31, 27, 3);
    touching.setPixel(2, 13, 0xFF112233);
    const ImageSpans spans(touching);
    QImage target = Background(false);
    QPainter painter(&target);
    Prepare(painter, QTransform().translate(30, 20).rotate(5));
    // The answer is the same as without spans: they may save reading pixels but must not let art
    // in the border go unnoticed.
    EXPECT_FALSE(BlitTurnedImage(painter, touching, &spans));
}

TEST(TurnedBlit, WithinADrawLimitOnlyWhatItLeavesWhole) {
    const QImage source = BorderedRandomImage(31, 27, 5);
    QTransform turned;
    turned.translate(30, 14);
    turned.rotate(6);
    // Turned by 6 degrees from (30, 14), the picture covers about 27 to 61 across and 14 to 44
    // down. The first limit ends at 62 and leaves it whole; the second ends at 44 and cuts it, so
    // the blit must decline.
    for (const QRectF limit : {QRectF(4, 2, 58, 50), QRectF(4, 2, 40, 50)}) {
        const bool whole = limit.width() > 45;
        QImage byPainter = Background(true), byBlit = byPainter;
        {
            QPainter painter(&byPainter);
            // Set before the turn, because a clip rectangle is read in the coordinates in force at
            // that moment and would otherwise be turned too.
            painter.setClipRect(limit);
            Prepare(painter, turned);
            painter.drawImage(QPointF(0, 0), source);
        }
        {
            QPainter painter(&byBlit);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            // Opened with an identity transform before the turn, so the limit is in target pixels
            // like the clip above. Being declared after the painter, the scope closes before the
            // painter is destroyed.
            const DrawLimitScope scope(painter, limit, QTransform());
            painter.setTransform(turned);
            EXPECT_EQ(BlitTurnedImage(painter, source), whole) << limit.width();
            // The fallback a caller needs: the painter draws the cut picture, and the comparison
            // below shows that it too keeps within the limit.
            if (!whole) painter.drawImage(QPointF(0, 0), source);
        }
        EXPECT_LE(WorstDifference(byBlit, byPainter), 1) << limit.width();
    }
}

}  // namespace
