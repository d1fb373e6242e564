/*
 * Checks the pixel code against results worked out by hand, against a slow reference blur and
 * against QPainter, from single filters up to bitmaps rendered in a display tree. Most tests build
 * a small premultiplied image, run one operation on it and compare raw pixel words, so rounding
 * counts. The AVX2 switch in PixelSimd is state shared by the whole process: fixtures set it
 * before a test and allow AVX2 again afterwards, and the tests that compare both loops switch it
 * off and on themselves. A test that left it off would quietly turn later comparisons into
 * portable against portable.
 */
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/BlitImage.h"
#include "platform/BlurFilter.h"
#include "platform/BoxBlur.h"
#include "platform/ColorMatrix.h"
#include "platform/ColorMatrixFilter.h"
#include "platform/ColorTransformFilter.h"
#include "platform/ImageFiles.h"
#include "platform/PixelSimd.h"
#include "platform/ScreenBlend.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// All four channels are 255, so blurring it gives the same number in each channel and one expected
// value describes the whole pixel.
constexpr QRgb WHITE = 0xFFFFFFFF;

// The fill stores the word as it is, without converting it, so the caller must pass a colour that
// is already premultiplied.
QImage Filled(int width, int height, QRgb premultiplied) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(premultiplied);
    return image;
}

// Reads the stored word directly, with no bounds check and no conversion, so the image must have
// 32-bit pixels and the position must lie inside it.
QRgb At(const QImage& image, int x, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]; }
// scanLine detaches a shared QImage before the write, so copies taken earlier keep their old
// pixels. The tests rely on this when they keep a copy to compare with.
void Put(QImage& image, int x, int y, QRgb premultiplied) {
    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = premultiplied;
}
QRgb Grey(int value) { return qRgb(value, value, value); }

// Valid premultiplied pixels, a third of them opaque, so every loop and shortcut gets work.
QImage RandomImage(int width, int height, unsigned seed) {
    // The fixed seed makes a failure repeatable, and different seeds give the tests different
    // pictures.
    std::mt19937 random(seed);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int alpha = random() % 3 == 0 ? 255 : int(random() % 256);
            // The remainder keeps each colour at or below alpha, which premultiplied pixels
            // require. Alpha 100 allows 0 to 100, and alpha 0 leaves only 0, so a fully
            // transparent pixel is the word 0.
            const auto channel = [&] { return int(random() % unsigned(alpha + 1)); };
            Put(image, x, y, qRgba(channel(), channel(), channel(), alpha));
        }
    }
    return image;
}

// Runs the test body once with the AVX2 loops (where the processor has them) and once without.
class PixelLoops : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { PixelSimd::SetAvx2Allowed(GetParam()); }
    // The switch outlives the test, so it is put back here even when an assertion has ended the
    // body early.
    void TearDown() override { PixelSimd::SetAvx2Allowed(true); }
};

std::string LoopName(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Avx2" : "Portable"; }

// Each case needs an image at least 8 pixels wide and tall so that the wide loops run too.
constexpr int W = 13, H = 11;

// The profile has an odd length and its middle entry belongs to the line itself. Five entries
// therefore describe offsets −2 to 2, and a single 255 means the blur changes nothing.
struct BlurCase {
    const char* name;
    double amount;
    std::vector<int> profile;  // the channels at offsets −n…n from the line
};
void PrintTo(const BlurCase& c, std::ostream* out) { *out << c.name; }

// Pairs each blur case with each loop setting, so one table of expected weights has to hold for
// both implementations.
class BoxBlurProfiles : public ::testing::TestWithParam<std::tuple<BlurCase, bool>> {
protected:
    void SetUp() override { PixelSimd::SetAvx2Allowed(std::get<1>(GetParam())); }
    void TearDown() override { PixelSimd::SetAvx2Allowed(true); }
};

TEST_P(BoxBlurProfiles, LineAlongYBlurredAlongXGivesTheBoxWeightsInEveryRow) {
    const BlurCase& c = std::get<0>(GetParam());
    QImage image = Filled(W, H, 0);
    // Column 6 is the middle of 13, with six pixels free on each side, so no profile in the table
    // reaches an edge and fading there cannot disturb the numbers.
    for (int y = 0; y < H; ++y) Put(image, 6, y, WHITE);
    BoxBlur(image, c.amount, 0);
    const int reach = int(c.profile.size()) / 2;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const int offset = x - 6;
            // Adding the reach turns an offset into an index: with five entries the reach is 2, so
            // offset −2 reads entry 0 and offset 2 reads entry 4. Pixels further out must stay
            // fully transparent.
            const int expected = std::abs(offset) <= reach ? c.profile[size_t(offset + reach)] : 0;
            ASSERT_EQ(At(image, x, y), qRgba(expected, expected, expected, expected)) << "x " << x << " y " << y;
        }
    }
}

// The same check turned by a quarter: row 5 is the middle of 11, and the vertical pass has to give
// the same weights as the horizontal one.
TEST_P(BoxBlurProfiles, LineAlongXBlurredAlongYGivesTheBoxWeightsInEveryColumn) {
    const BlurCase& c = std::get<0>(GetParam());
    QImage image = Filled(W, H, 0);
    for (int x = 0; x < W; ++x) Put(image, x, 5, WHITE);
    BoxBlur(image, 0, c.amount);
    const int reach = int(c.profile.size()) / 2;
    for (int y = 0; y < H; ++y) {
        const int offset = y - 5;
        const int expected = std::abs(offset) <= reach ? c.profile[size_t(offset + reach)] : 0;
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(At(image, x, y), qRgba(expected, expected, expected, expected)) << "x " << x << " y " << y;
    }
}

// An amount is the width of the box, and what exceeds an odd number of whole pixels is split
// between the two ends. For 3.5 the three inner pixels weigh 1 / 3.5, giving 255 / 3.5 = 72.9, or
// 73, and each end weighs 0.25 / 3.5, giving 18.2, or 18. For 2 the centre gets 127.5, rounded to
// 128, and each neighbour 63.75, rounded to 64.
INSTANTIATE_TEST_SUITE_P(
    Amounts, BoxBlurProfiles,
    ::testing::Combine(::testing::Values(BlurCase{"ThreeGivesThirds", 3, {85, 85, 85}},
                                         BlurCase{"FiveGivesFifths", 5, {51, 51, 51, 51, 51}},
                                         BlurCase{"TwoHalvesTheNeighbours", 2, {64, 128, 64}},
                                         BlurCase{"ThreeAndAHalfAddsQuarterWeights", 3.5, {18, 73, 73, 73, 18}},
                                         BlurCase{"OneLeavesTheLineAlone", 1, {255}},
                                         BlurCase{"ZeroLeavesTheLineAlone", 0, {255}}),
                       ::testing::Bool()),
    [](const auto& info) {
        // GoogleTest needs a unique name for each instance, so the loop is appended to the case
        // name, as in ThreeGivesThirdsAvx2.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Avx2" : "Portable");
    });

// Inside the line each pixel averages three white ones and stays white, while the other rows stay
// empty. Columns 0 and 12 are left out because the blur fades them.
TEST_P(PixelLoops, BoxBlurAlongXDoesNotSpreadAlongY) {
    QImage image = Filled(W, H, 0);
    for (int x = 0; x < W; ++x) Put(image, x, 5, WHITE);
    const QImage before = image;
    BoxBlur(image, 3, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 1; x < W - 1; ++x) ASSERT_EQ(At(image, x, y), At(before, x, y)) << "x " << x << " y " << y;
}

TEST_P(PixelLoops, BoxBlurFadesAtTheEdgesAsIfTransparentBeyond) {
    QImage image = Filled(W, H, 0);
    for (int y = 0; y < H; ++y) Put(image, 0, y, WHITE);
    // The divisor stays 3 at the edge although only two columns of the box lie inside. Column 0
    // gets 255 / 3 = 85; dividing by the two columns present would give about 128 instead.
    BoxBlur(image, 3, 0);
    EXPECT_EQ(At(image, 0, 4), qRgba(85, 85, 85, 85));
    EXPECT_EQ(At(image, 1, 4), qRgba(85, 85, 85, 85));
    EXPECT_EQ(At(image, 2, 4), 0u);
}

TEST_P(PixelLoops, BoxBlurWeighsPremultipliedChannelsAlike) {
    QImage image = Filled(W, H, 0);
    for (int y = 0; y < H; ++y) Put(image, 6, y, qRgba(128, 0, 0, 128));  // half-transparent red
    // Red and alpha both become 128 / 3 = 42.7, rounded to 43, so the blurred pixel keeps its hue
    // and stays validly premultiplied.
    BoxBlur(image, 3, 0);
    for (int x = 5; x <= 7; ++x) EXPECT_EQ(At(image, x, 3), qRgba(43, 0, 0, 43)) << "x " << x;
    EXPECT_EQ(At(image, 4, 3), 0u);
}

TEST_P(PixelLoops, BoxBlurAlongBothAxesSpreadsAPointOverTheBox) {
    QImage image = Filled(W, H, 0);
    Put(image, 6, 5, WHITE);
    BoxBlur(image, 3, 3);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const int expected = std::abs(x - 6) <= 1 && std::abs(y - 5) <= 1 ? 28 : 0;  // 85 / 3
            ASSERT_EQ(At(image, x, y), qRgba(expected, expected, expected, expected)) << "x " << x << " y " << y;
        }
    }
}

// The same box applied by direct summation in double precision, rounding after each axis.
QImage ReferenceBlur(const QImage& source, double blurX, double blurY) {
    // One pass along one axis. The box covers k whole pixels on each side of the centre plus a
    // fraction of the next one: for 7.3, k is 3 and the fraction 0.15, so the weights add up to 7
    // + 2 × 0.15 = 7.3 and dividing by the amount makes them sum to 1.
    const auto pass = [](const QImage& in, double amount, bool alongX) {
        // Up to 1 the box covers no more than the pixel itself. Going on would also make k
        // negative for amounts below 1, and would divide by zero for 0.
        if (amount <= 1) return in;
        const int k = int(std::floor((amount - 1) / 2));
        const double fraction = (amount - (2 * k + 1)) / 2;
        // The copy supplies size and format. The first write detaches it, so the sums below keep
        // reading unblurred pixels from the input.
        QImage out = in;
        for (int y = 0; y < in.height(); ++y) {
            for (int x = 0; x < in.width(); ++x) {
                double sums[4] = {};
                for (int d = -k - 1; d <= k + 1; ++d) {
                    const int sx = alongX ? x + d : x, sy = alongX ? y : y + d;
                    // Skipped neighbours count as transparent: their weight is lost rather than
                    // shared among the others, which makes the result fade at the edges.
                    if (sx < 0 || sy < 0 || sx >= in.width() || sy >= in.height()) continue;
                    const double weight = (std::abs(d) <= k ? 1.0 : fraction) / amount;
                    const QRgb p = At(in, sx, sy);
                    sums[0] += weight * qAlpha(p);
                    sums[1] += weight * qRed(p);
                    sums[2] += weight * qGreen(p);
                    sums[3] += weight * qBlue(p);
                }
                const auto round = [](double v) { return int(std::floor(v + 0.5)); };
                Put(out, x, y, qRgba(round(sums[1]), round(sums[2]), round(sums[3]), round(sums[0])));
            }
        }
        return out;
    };
    // Horizontal first, then vertical on the rounded result. The order is part of the reference,
    // since rounding between the passes can shift the final value.
    return pass(pass(source, blurX, true), blurY, false);
}

TEST_P(PixelLoops, BoxBlurMatchesDirectSummationOnARandomImage) {
    // 37 x 29 leaves partial blocks and strips for the wide loops.
    const QImage source = RandomImage(37, 29, 7);
    // The pairs cover both axes at once, a single axis with the other left at 1, fractional
    // widths, and boxes far wider than the picture, where the window hangs over both edges at the
    // same time.
    for (const auto& [blurX, blurY] : std::vector<std::pair<double, double>>{
             {2, 3}, {7.3, 4.6}, {1, 12}, {16.8, 1}, {60, 60}, {600, 300}}) {
        QImage image = source;
        BoxBlur(image, blurX, blurY);
        const QImage expected = ReferenceBlur(source, blurX, blurY);
        int worst = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb a = At(image, x, y), b = At(expected, x, y);
                // Keeps the largest difference over all pixels and channels, so a failure reports
                // how far off the blur is.
                worst = std::max({worst, std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        }
        // The fixed-point weights may tip a value lying next to a half.
        EXPECT_LE(worst, 1) << "blur " << blurX << " x " << blurY;
    }
}

// Covers each parameterised test of the fixture, including the colour matrix one further down,
// because GoogleTest expands them only when the program starts.
INSTANTIATE_TEST_SUITE_P(Loops, PixelLoops, ::testing::Bool(), LoopName);

TEST(BoxBlur, Avx2AndPortableLoopsGiveTheSameBytes) {
    // A width of 67 is no multiple of 8, so the pixels left over after the wide blocks are
    // compared as well.
    const QImage source = RandomImage(67, 45, 11);
    for (const auto& [blurX, blurY] :
         std::vector<std::pair<double, double>>{{3, 3}, {2.5, 9.75}, {60, 0}, {0, 33.3}, {200, 200}}) {
        QImage wide = source, portable = source;
        BoxBlur(wide, blurX, blurY);
        // The first blur ran with AVX2 allowed; only the second is forced onto the portable loops.
        // The switch is restored before the check so that the next round starts wide again.
        PixelSimd::SetAvx2Allowed(false);
        BoxBlur(portable, blurX, blurY);
        PixelSimd::SetAvx2Allowed(true);
        EXPECT_EQ(wide, portable) << "blur " << blurX << " x " << blurY;
    }
}

// The spread is (amount − 1) / 2 rounded up, so that a partly weighted pixel gets a whole one of
// room: 3.5 gives 1.25 and hence 2, 60 gives 29.5 and hence 30, and amounts up to 1 need none. The
// margins run left, top, right, bottom.
TEST(BlurFilter, SpreadIsTheReachOfTheBoxOnEachSide) {
    struct Case { double blurX, blurY; QMarginsF spread; };
    for (const Case& c : {Case{3, 2, {1, 1, 1, 1}}, Case{60, 0, {30, 0, 30, 0}}, Case{3.5, 1, {2, 0, 2, 0}},
                          Case{16.8, 5, {8, 2, 8, 2}}}) {
        EXPECT_EQ(BlurFilter(c.blurX, c.blurY).Spread(), c.spread) << c.blurX << " x " << c.blurY;
    }
}

struct TransformCase {
    const char* name;
    QRgb pixel;  // premultiplied
    ColorTransform transform;
    QRgb expected;
};
void PrintTo(const TransformCase& c, std::ostream* out) { *out << c.name; }

// Takes the four multipliers first and then the four offsets, each in the order red, green, blue,
// alpha. Offsets are on the 0 to 255 scale, so 1, 1, 1, 1, 0, 0, 0, 0 changes nothing.
ColorTransform Channels(double rm, double gm, double bm, double am, double ro, double go, double bo, double ao) {
    ColorTransform t;
    t.redMultiplier = rm, t.greenMultiplier = gm, t.blueMultiplier = bm, t.alphaMultiplier = am;
    t.redOffset = ro, t.greenOffset = go, t.blueOffset = bo, t.alphaOffset = ao;
    return t;
}

class ColorTransformCases : public ::testing::TestWithParam<TransformCase> {};

TEST_P(ColorTransformCases, GivesTheExactPixel) {
    const TransformCase& c = GetParam();
    QImage image = Filled(3, 2, c.pixel);
    ColorTransformFilter(c.transform).Apply(image);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) ASSERT_EQ(At(image, x, y), c.expected) << std::hex << At(image, x, y);
}

constexpr QRgb SAMPLE = qRgb(200, 100, 50);

// The transform works on the unpremultiplied colour, and the result is clamped and then
// premultiplied again. TintKeepsAlpha shows the last step: 0x33 is 51, and 51 × 128 / 255 = 25.6,
// stored as 26. In the transparent cases the offset does raise red to 255, but alpha 0 multiplies
// it away unless alpha is raised too.
INSTANTIATE_TEST_SUITE_P(
    Examples, ColorTransformCases,
    ::testing::Values(
        TransformCase{"RedMultiplierHalvesRed", SAMPLE, Channels(0.5, 1, 1, 1, 0, 0, 0, 0), qRgb(100, 100, 50)},
        TransformCase{"OffsetAdds", SAMPLE, Channels(1, 1, 1, 1, 0, 100, 0, 0), qRgb(200, 200, 50)},
        TransformCase{"OffsetClampsAtWhite", SAMPLE, Channels(1, 1, 1, 1, 0, 0, 250, 0), qRgb(200, 100, 255)},
        TransformCase{"NegativeOffsetClampsAtBlack", SAMPLE, Channels(1, 1, 1, 1, -255, 0, 0, 0), qRgb(0, 100, 50)},
        TransformCase{"ExposureOffsetLiftsEveryChannel", qRgb(10, 100, 240), Channels(1, 1, 1, 1, 51, 51, 51, 0),
                      qRgb(61, 151, 255)},
        // Alpha 127.5 rounds up to 128, and the colour is premultiplied by it.
        TransformCase{"AlphaMultiplierPremultipliesTheColour", SAMPLE, Channels(1, 1, 1, 0.5, 0, 0, 0, 0),
                      qRgba(100, 50, 25, 128)},
        // Red 50 at alpha 100 is 127.5, rounded to 128, doubled and clamped to 255.
        TransformCase{"TranslucentPixelScalesItsOwnColour", qRgba(50, 0, 0, 100), Channels(2, 1, 1, 1, 0, 0, 0, 0),
                      qRgba(100, 0, 0, 100)},
        TransformCase{"TintPaintsOpaquePixelsInTheColour", SAMPLE, ColorTransform::Tint(0x336699),
                      qRgb(0x33, 0x66, 0x99)},
        TransformCase{"TintKeepsAlpha", qRgba(128, 0, 0, 128), ColorTransform::Tint(0x336699), qRgba(26, 51, 77, 128)},
        TransformCase{"HalfTintMixes", qRgb(0, 0, 255), ColorTransform::Tint(0xFF0000, 0.5), qRgb(128, 0, 128)},
        TransformCase{"TransparentPixelsStayTransparentUnderColourOffsets", 0, Channels(1, 1, 1, 1, 255, 0, 0, 0), 0},
        TransformCase{"AlphaOffsetShowsTransparentPixelsInTheOffsetColour", 0, Channels(1, 1, 1, 1, 255, 0, 0, 255),
                      qRgb(255, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColorMatrix, ZeroAdjustmentsAreTheIdentity) {
    EXPECT_TRUE(ColorMatrix().IsIdentity());
    EXPECT_TRUE(ColorMatrix().AdjustColor(0, 0, 0, 0).IsIdentity());
    EXPECT_FALSE(ColorMatrix().AdjustContrast(1).IsIdentity());
}

TEST(ColorMatrix, ConcatAppliesTheNextMatrixAfterThisOne) {
    // Brightening by an offset and then halving is not halving and then brightening.
    ColorMatrix offsetThenHalve = ColorMatrix().AdjustBrightness(100).Concat(ColorMatrix().AdjustBrightness(-50));
    // Element 0 is red's multiplier and element 4 its offset. Brightness 100 gives multiplier 0
    // and offset 255, and halving afterwards scales that offset to 127.5.
    EXPECT_DOUBLE_EQ(offsetThenHalve.Values()[0], 0);
    EXPECT_DOUBLE_EQ(offsetThenHalve.Values()[4], 127.5);
    ColorMatrix halveThenOffset = ColorMatrix().AdjustBrightness(-50).Concat(ColorMatrix().AdjustBrightness(100));
    // In this order the halved colour is multiplied by 0 and the full offset is added last, so it
    // stays 255.
    EXPECT_DOUBLE_EQ(halveThenOffset.Values()[4], 255);
}

struct MatrixCase {
    const char* name;
    ColorMatrix matrix;
    QRgb pixel;  // premultiplied
    QRgb expected;
};
void PrintTo(const MatrixCase& c, std::ostream* out) { *out << c.name; }

class ColorMatrixCases : public ::testing::TestWithParam<std::tuple<MatrixCase, bool>> {
protected:
    void SetUp() override { PixelSimd::SetAvx2Allowed(std::get<1>(GetParam())); }
    void TearDown() override { PixelSimd::SetAvx2Allowed(true); }
};

TEST_P(ColorMatrixCases, GivesThePixel) {
    const MatrixCase& c = std::get<0>(GetParam());
    // A width of 13 gives the wide loop one block of eight and leaves five pixels over, and both
    // parts must give the same colour.
    QImage image = Filled(W, 2, c.pixel);
    ColorMatrixFilter(c.matrix).Apply(image);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < W; ++x) ASSERT_EQ(At(image, x, y), c.expected) << std::hex << At(image, x, y);
}

ColorMatrix Adjusted(double brightness, double contrast, double saturation, double hue) {
    return ColorMatrix().AdjustColor(brightness, contrast, saturation, hue);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, ColorMatrixCases,
    ::testing::Combine(
        ::testing::Values(
            // Rec. 709 luma: 0.213 red, 0.715 green, 0.072 blue.
            MatrixCase{"DesaturatedRed", Adjusted(0, 0, -100, 0), qRgb(255, 0, 0), Grey(54)},
            MatrixCase{"DesaturatedGreen", Adjusted(0, 0, -100, 0), qRgb(0, 255, 0), Grey(182)},
            MatrixCase{"DesaturatedBlue", Adjusted(0, 0, -100, 0), qRgb(0, 0, 255), Grey(18)},
            MatrixCase{"DesaturatedMix", Adjusted(0, 0, -100, 0), qRgb(200, 100, 50), Grey(118)},
            MatrixCase{"DesaturatedTranslucentRed", Adjusted(0, 0, -100, 0), qRgba(128, 0, 0, 128),
                       qRgba(27, 27, 27, 128)},
            MatrixCase{"SaturationKeepsGrey", Adjusted(0, 0, 100, 0), Grey(77), Grey(77)},
            MatrixCase{"DarkestBrightnessIsBlack", Adjusted(-100, 0, 0, 0), qRgb(200, 100, 50), qRgb(0, 0, 0)},
            MatrixCase{"BrightestBrightnessIsWhite", Adjusted(100, 0, 0, 0), qRgb(200, 100, 50), qRgb(255, 255, 255)},
            MatrixCase{"DarkeningScalesTowardBlack", Adjusted(-50, 0, 0, 0), qRgb(200, 100, 50), qRgb(100, 50, 25)},
            MatrixCase{"BrighteningMovesTowardWhite", Adjusted(50, 0, 0, 0), qRgb(255, 55, 5), qRgb(255, 155, 130)},
            MatrixCase{"FlattestContrastIsMidGrey", Adjusted(0, -100, 0, 0), qRgb(255, 0, 90), Grey(128)},
            MatrixCase{"SteepestContrastThresholdsBelowMidGrey", Adjusted(0, 100, 0, 0), Grey(127), Grey(0)},
            MatrixCase{"SteepestContrastThresholdsAboveMidGrey", Adjusted(0, 100, 0, 0), Grey(128), Grey(255)},
            // ISO 6400: the brightness scales by 0.76, then the slope is tan(55.8 degrees) = 1.4706.
            MatrixCase{"IsoLookDarkensMidGrey", Adjusted(-24, 24, 0, 0), Grey(128), Grey(83)},
            MatrixCase{"IsoLookKeepsWhiteBright", Adjusted(-24, 24, 0, 0), Grey(255), Grey(225)},
            MatrixCase{"HalfTurnOfHueMakesRedCyan", Adjusted(0, 0, 0, 100), qRgb(255, 0, 0), qRgb(0, 109, 109)},
            MatrixCase{"HueKeepsGrey", Adjusted(0, 0, 0, 37), Grey(200), Grey(200)}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Avx2" : "Portable");
    });

TEST_P(PixelLoops, ColorMatrixKeepsTranslucentPixelsThroughTheUnpremultiplyRoundTrip) {
    // Identity on the colour, but the alpha row is not the plain one, so no pixel takes a shortcut.
    ColorMatrix::Elements values = ColorMatrix().Values();
    // This is the offset of the alpha row. It is too small to move any alpha to the next whole
    // number, so the picture must come back unchanged.
    values[19] = 0.001;
    const QImage source = RandomImage(W, H, 3);
    QImage image = source;
    ColorMatrixFilter(ColorMatrix(values)).Apply(image);
    EXPECT_EQ(image, source);
}

TEST(ColorMatrixFilter, Avx2AndPortableLoopsGiveTheSameBytes) {
    ColorMatrix::Elements alphaMixing = ColorMatrix().Values();
    // Red now feeds alpha, alpha is scaled down, and alpha is taken away from red through element
    // 3. Opaque pixels can turn translucent and red can fall below 0, so clamping and
    // premultiplying are compared too.
    alphaMixing[15] = 0.2;
    alphaMixing[18] = 0.7;
    alphaMixing[3] = -0.4;
    const QImage source = RandomImage(67, 9, 5);
    for (const ColorMatrix& matrix : {Adjusted(-24, 24, 0, 0), Adjusted(30, -60, 70, -45), ColorMatrix(alphaMixing)}) {
        QImage wide = source, portable = source;
        ColorMatrixFilter(matrix).Apply(wide);
        PixelSimd::SetAvx2Allowed(false);
        ColorMatrixFilter(matrix).Apply(portable);
        PixelSimd::SetAvx2Allowed(true);
        EXPECT_EQ(wide, portable);
    }
}

struct ScreenCase {
    const char* name;
    QRgb destination, source, expected;  // premultiplied
};
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class ScreenBlendCases : public ::testing::TestWithParam<ScreenCase> {};

// Each channel, alpha included, becomes s + d − s × d / 255 on premultiplied values. For
// OpaqueSourceOverTranslucent the colour is 128 + 64 − 32.1 = 159.9, or 160, and alpha is 255 +
// 128 − 128 = 255.
TEST_P(ScreenBlendCases, GivesSourcePlusDestinationMinusTheirProduct) {
    const ScreenCase& c = GetParam();
    QImage destination = Filled(W, 3, c.destination);
    ScreenBlend(destination, Filled(W, 3, c.source));
    EXPECT_EQ(At(destination, 0, 0), c.expected) << std::hex << At(destination, 0, 0);
    // The last pixel of the last row lies beyond the final whole block of eight, so the leftover
    // pixels are checked along with the first block.
    EXPECT_EQ(At(destination, W - 1, 2), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ScreenBlendCases,
    ::testing::Values(ScreenCase{"MidGreysLighten", Grey(128), Grey(128), Grey(192)},  // 256 − 64
                      ScreenCase{"BlackChangesNothing", qRgb(10, 100, 200), qRgb(0, 0, 0), qRgb(10, 100, 200)},
                      ScreenCase{"WhiteGivesWhite", qRgb(10, 100, 200), WHITE, WHITE},
                      ScreenCase{"TranslucentSourceOverOpaque", qRgb(0, 0, 100), qRgba(64, 0, 0, 128),
                                 qRgb(64, 0, 100)},
                      ScreenCase{"OpaqueSourceOverTranslucent", qRgba(64, 64, 64, 128), Grey(128), Grey(160)},
                      ScreenCase{"OntoTransparentGivesTheSource", 0, qRgba(64, 32, 0, 128), qRgba(64, 32, 0, 128)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenBlend, TouchesOnlyThePixelsUnderThePlacedSource) {
    QImage destination = Filled(4, 4, Grey(128));
    // The source's top left corner lands on column 1, row 2, so it covers columns 1 and 2 of the
    // two bottom rows. The columns on either side show whether a row is written too far.
    ScreenBlend(destination, Filled(2, 2, Grey(128)), {1, 2});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(At(destination, x, y), (x == 1 || x == 2) && y >= 2 ? Grey(192) : Grey(128)) << x << "," << y;
}

// The bitmap is returned as a unique_ptr so that it can be handed straight to AddChild. Unless
// transparent is set, the alpha of the colour is ignored.
std::unique_ptr<Bitmap> SolidBitmap(int width, int height, QRgb color, bool transparent = false) {
    return std::make_unique<Bitmap>(std::make_shared<BitmapData>(width, height, transparent, color));
}

TEST(BitmapData, SizesBelowOneGiveAnEmptyBufferThatIgnoresEverything) {
    DisplayObject source;
    source.AddChild(SolidBitmap(2, 2, WHITE));
    // One bad dimension empties both: 5 by 0 must report width 0, not 5. The calls that follow
    // must be harmless without any pixels to work on.
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{0, 5}, {5, 0}, {-3, 4}, {-1, -1}}) {
        BitmapData data(width, height, true, WHITE);
        data.Fill(0xFF00FF00);
        data.Draw(source, {}, true);
        data.ApplyFilter(BlurFilter(5, 5));
        EXPECT_EQ(data.Width(), 0);
        EXPECT_EQ(data.Height(), 0);
        EXPECT_TRUE(data.Image().isNull());
    }
}

TEST(BitmapData, OpaqueBufferIgnoresTheFillAlphaAndTransparentOnePremultipliesIt) {
    EXPECT_EQ(At(BitmapData(3, 2, false, 0x00112233).Image(), 2, 1), 0xFF112233u);
    // Red 255 at alpha 0x80 is stored as 255 × 128 / 255 = 128, hence 0x80 in both bytes.
    EXPECT_EQ(At(BitmapData(3, 2, true, 0x80FF0000).Image(), 2, 1), 0x80800000u);
    BitmapData data(3, 2, true, 0);
    data.Fill(0xFF336699);
    EXPECT_EQ(At(data.Image(), 0, 0), 0xFF336699u);
}

TEST(BitmapData, DrawMapsTheSourcesOwnCoordinatesAndShowsOnlyWhatIsVisible) {
    DisplayObject parent;
    // The tree takes ownership, and the returned pointers serve to change the objects afterwards,
    // so parent has to outlive their use.
    auto* source = parent.AddChild(std::make_unique<DisplayObject>());
    source->SetPosition(50, 40);  // where the source stands must not matter
    source->SetScale(3);
    auto* red = source->AddChild(SolidBitmap(2, 2, 0xFFFF0000));
    red->SetPosition(1, 1);
    auto* blue = source->AddChild(SolidBitmap(2, 2, 0xFF0000FF));
    blue->SetPosition(4, 1);
    blue->SetVisible(false);

    // Each call draws into a new buffer, so the second picture shows nothing left over from the
    // first. Red stands at column 1 and blue at column 4 in the source's own coordinates, and the
    // shift by −1 puts them at columns 0 and 3.
    const auto draw = [&] {
        BitmapData data(8, 4, true, 0);
        data.Draw(*source, QTransform::fromTranslate(-1, 0), true);
        std::string picture;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 8; ++x) {
                const QRgb p = At(data.Image(), x, y);
                // Any other colour becomes a question mark, so a blended edge or a wrong scale
                // shows up in the printed picture.
                picture += p == 0 ? '.' : p == 0xFFFF0000 ? 'r' : p == 0xFF0000FF ? 'b' : '?';
            }
            picture += '\n';
        }
        return picture;
    };
    EXPECT_EQ(draw(), "........\n"
                      "rr......\n"
                      "rr......\n"
                      "........\n");
    blue->SetVisible(true);
    EXPECT_EQ(draw(), "........\n"
                      "rr.bb...\n"
                      "rr.bb...\n"
                      "........\n");
}

TEST(BitmapData, FilteringAnOpaqueBufferKeepsItOpaque) {
    BitmapData data(12, 12, false, WHITE);
    data.ApplyFilter(BlurFilter(5, 5));
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) ASSERT_EQ(qAlpha(At(data.Image(), x, y)), 255) << x << "," << y;
    // The blur faded the corner toward the black beneath.
    EXPECT_LT(qRed(At(data.Image(), 0, 0)), 255);
    // This pixel is at least five away from the outermost pixels, while a blur of 5 reaches only
    // two, so it must still be pure white.
    EXPECT_EQ(At(data.Image(), 6, 6), WHITE);
}

TEST(BitmapData, DisposeReleasesThePixels) {
    BitmapData data(4, 4, true, WHITE);
    data.Dispose();
    EXPECT_EQ(data.Width(), 0);
    EXPECT_TRUE(data.Image().isNull());
    DisplayObject source;
    // Drawing and filling after Dispose must be accepted, and must not bring the buffer back.
    data.Draw(source, {}, false);
    data.Fill(WHITE);
    EXPECT_TRUE(data.Image().isNull());
}

QImage Rendered(const DisplayObject& root, int width, int height, QRgb background) {
    QImage frame = Filled(width, height, background);
    QPainter painter(&frame);
    root.Render(painter, QTransform(), 1.0);
    // The painter has to finish before the frame is handed out, since a QImage must not be moved
    // or copied while it is being painted on.
    painter.end();
    return frame;
}

TEST(Bitmap, BoundsAreTheBuffersAndFollowIt) {
    Bitmap bitmap(std::make_shared<BitmapData>(10, 6, true, 0));
    EXPECT_EQ(bitmap.ContentBounds(), QRectF(0, 0, 10, 6));
    bitmap.SetScale(2);
    EXPECT_DOUBLE_EQ(bitmap.Width(), 20);
    // A bitmap without a buffer is allowed and measures nothing, whatever its scale.
    bitmap.SetBitmapData(nullptr);
    EXPECT_DOUBLE_EQ(bitmap.Width(), 0);
}

TEST(Bitmap, DrawsOpaqueAndTranslucentBuffersAtItsPosition) {
    DisplayObject root;
    auto* opaque = root.AddChild(SolidBitmap(2, 1, qRgb(10, 20, 30)));
    opaque->SetPosition(1, 0);
    auto* translucent = root.AddChild(SolidBitmap(2, 1, 0x80FF0000, true));
    translucent->SetPosition(4, 1);
    const QImage frame = Rendered(root, 8, 2, qRgb(0, 0, 255));
    EXPECT_EQ(At(frame, 0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(At(frame, 1, 0), qRgb(10, 20, 30));
    EXPECT_EQ(At(frame, 2, 0), qRgb(10, 20, 30));
    EXPECT_EQ(At(frame, 3, 0), qRgb(0, 0, 255));
    // Half red over blue: 128 red, and blue keeps 127 of 255.
    EXPECT_EQ(At(frame, 4, 1), qRgb(128, 0, 127));
    EXPECT_EQ(At(frame, 5, 1), qRgb(128, 0, 127));
    EXPECT_EQ(At(frame, 6, 1), qRgb(0, 0, 255));
}

TEST(Bitmap, SmoothingBlendsNeighboursWhenScaled) {
    const auto levels = [](bool smoothing) {
        DisplayObject root;
        auto data = std::make_shared<BitmapData>(2, 1, false, 0xFF000000);
        // Writes straight into the shared buffer, making the left pixel black and the right one
        // white.
        Put(data->Image(), 1, 0, WHITE);
        auto* bitmap = root.AddChild(std::make_unique<Bitmap>(data));
        bitmap->SetSmoothing(smoothing);
        bitmap->SetScaleX(8);
        const QImage frame = Rendered(root, 16, 1, 0xFF000000);
        std::vector<int> reds;
        for (int x = 0; x < 16; ++x) reds.push_back(qRed(At(frame, x, 0)));
        return reds;
    };
    const std::vector<int> sharp = levels(false);
    // Scaled by 8, each source pixel covers eight columns, so without smoothing the step falls
    // exactly between columns 7 and 8.
    for (int x = 0; x < 16; ++x) EXPECT_EQ(sharp[size_t(x)], x < 8 ? 0 : 255) << x;
    const std::vector<int> smooth = levels(true);
    EXPECT_GT(smooth[7], 0);
    EXPECT_LT(smooth[7], 255);
    EXPECT_LT(smooth[7], smooth[8]);
}

TEST(BlitImage, BlendsExactlyAsThePainterDoes) {
    if (!PixelSimd::UseAvx2()) GTEST_SKIP() << "the painter draws everything on this processor";
    const QImage source = RandomImage(37, 13, 21);
    const QImage background = RandomImage(50, 20, 22);
    // Besides a plain hit, the source hangs over the top left corner, over the bottom right
    // corner, and at column 60 misses the 50 pixel wide target entirely. The last must still count
    // as handled and change nothing.
    for (const QPoint at : {QPoint(0, 0), QPoint(5, 3), QPoint(-5, -3), QPoint(30, 12), QPoint(60, 0)}) {
        QImage byPainter = background, byBlit = background;
        {
            QPainter painter(&byPainter);
            painter.drawImage(at, source);
        }
        QPainter painter(&byBlit);
        // The position is taken from the painter's translation, as BlitImage has no parameter for
        // it.
        painter.translate(at);
        EXPECT_TRUE(BlitImage(painter, source));
        painter.end();
        EXPECT_EQ(byBlit, byPainter) << at.x() << "," << at.y();
    }
}

TEST(BlitImage, LeavesEveryOtherPainterStateToThePainter) {
    const QImage source = Filled(4, 4, qRgba(64, 0, 0, 128));
    struct Case { const char* name; void (*prepare)(QPainter&); };
    for (const Case& c : {Case{"opacity", [](QPainter& p) { p.setOpacity(0.5); }},
                          Case{"clip", [](QPainter& p) { p.setClipRect(0, 0, 2, 2); }},
                          Case{"scale", [](QPainter& p) { p.scale(2, 2); }},
                          Case{"half pixel", [](QPainter& p) { p.translate(0.5, 0); }},
                          Case{"screen",
                               [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Screen); }}}) {
        QImage target = Filled(8, 8, 0);
        QPainter painter(&target);
        c.prepare(painter);
        // False means the caller still has to draw the picture. The target must therefore be
        // untouched, or the source would be blended twice.
        EXPECT_FALSE(BlitImage(painter, source)) << c.name;
        painter.end();
        EXPECT_EQ(target, Filled(8, 8, 0)) << c.name;
    }
    // The target's format matters too: an RGB32 image is refused even with the painter in its
    // default state.
    QImage opaqueTarget(8, 8, QImage::Format_RGB32);
    opaqueTarget.fill(0);
    QPainter painter(&opaqueTarget);
    EXPECT_FALSE(BlitImage(painter, source));
}

TEST(Bitmap, ScaledBufferDrawsAlikeEveryFrameAndShowsNewPixels) {
    DisplayObject root;
    auto data = std::make_shared<BitmapData>(20, 10, true, 0);
    data->Image() = RandomImage(20, 10, 31);
    auto* bitmap = root.AddChild(std::make_unique<Bitmap>(data));
    bitmap->SetPosition(3.25, 2.5);
    bitmap->SetScale(1.5);
    const QImage first = Rendered(root, 40, 24, qRgb(0, 0, 255));
    const QImage second = Rendered(root, 40, 24, qRgb(0, 0, 255));
    const QImage third = Rendered(root, 40, 24, qRgb(0, 0, 255));
    // Frames from the second on must be identical, while the first may differ from them by one
    // level per channel, as checked below.
    EXPECT_EQ(second, third);
    int worst = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 40; ++x) {
            const QRgb a = At(first, x, y), b = At(second, x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    EXPECT_LE(worst, 1);

    // The bitmap has already been drawn three times, so this shows that a change to the buffer
    // reaches the next frame. At scale 1.5 the picture spans columns 3.25 to 33.25 and rows 2.5 to
    // 17.5, so the pixel checked is well inside.
    data->Fill(0xFFFF0000);
    EXPECT_EQ(At(Rendered(root, 40, 24, qRgb(0, 0, 255)), 18, 10), qRgb(255, 0, 0));
    bitmap->SetX(13.25);  // moved by whole pixels
    // Column 8 was covered before the move and must now show the background, since the picture
    // starts at 13.25. Only the whole part of the position changed.
    EXPECT_EQ(At(Rendered(root, 40, 24, qRgb(0, 0, 255)), 8, 10), qRgb(0, 0, 255));
    EXPECT_EQ(At(Rendered(root, 40, 24, qRgb(0, 0, 255)), 28, 10), qRgb(255, 0, 0));
}

TEST(DecodeImages, EachPathGetsItsOwnPictureAndAnUnreadableOneNone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<QString> paths;
    std::vector<QImage> written;
    for (unsigned i = 0; i < 6; ++i) {
        // Opaque, so that the file keeps every byte the premultiplied picture has.
        QImage opaque = RandomImage(30 + int(i), 20, i);
        for (int y = 0; y < opaque.height(); ++y)
            for (int x = 0; x < opaque.width(); ++x) Put(opaque, x, y, opaque.pixel(x, y) | 0xFF000000u);
        written.push_back(opaque);
        paths.push_back(dir.filePath(QString("%1.png").arg(i)));
        ASSERT_TRUE(written.back().save(paths.back()));
    }
    // The unreadable path goes in the middle, and a null image goes to the same place in the
    // expected list. The pictures after it must still land at their own index.
    paths.insert(paths.begin() + 2, dir.filePath("missing.png"));
    written.insert(written.begin() + 2, QImage());
    const std::vector<QImage> decoded = DecodeImages(paths);
    ASSERT_EQ(decoded.size(), paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        if (written[i].isNull()) {
            EXPECT_TRUE(decoded[i].isNull()) << i;
            continue;
        }
        EXPECT_EQ(decoded[i].format(), QImage::Format_ARGB32_Premultiplied) << i;
        EXPECT_EQ(decoded[i], written[i].convertToFormat(QImage::Format_ARGB32_Premultiplied)) << i;
    }
}

}  // namespace
