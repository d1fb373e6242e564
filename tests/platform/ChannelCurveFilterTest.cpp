/*
 * Holds ChannelCurveFilter to the result of two separate steps, a colour matrix and then a colour
 * transform. Both routes start from copies of one random image and must end in equal pixels,
 * whether or not the filter reports that it folded the steps.
 */
#include "platform/ChannelCurveFilter.h"
#include "platform/ColorMatrixFilter.h"
#include "platform/ColorTransformFilter.h"
#include "support/PixelFixtures.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The colour multipliers keep their defaults, so only the offsets and, if given, the alpha
// multiplier differ from a plain ColorTransform.
ColorTransform Lift(double red, double green, double blue, double alphaMultiplier = 1) {
    ColorTransform t;
    t.redOffset = red;
    t.greenOffset = green;
    t.blueOffset = blue;
    t.alphaMultiplier = alphaMultiplier;
    return t;
}

struct CurveCase {
    const char* name;
    ColorMatrix matrix;
    ColorTransform transform;
    bool folded;
};

class ChannelCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(ChannelCurves, GiveTheBytesOfTheMatrixAndThenTheTransform) {
    const CurveCase& c = GetParam();
    // Large enough to be shared out over threads, and a third of its pixels translucent.
    const QImage source = RandomImage(517, 203, 11);
    // QImage shares its data between plain copies; copy() gives each route pixels of its own.
    QImage inTurn = source.copy(), together = source.copy();
    ColorMatrixFilter(c.matrix).Apply(inTurn);
    ApplyColorTransform(inTurn, c.transform);
    const ChannelCurveFilter filter(c.matrix, c.transform);
    filter.Apply(together);
    EXPECT_EQ(c.folded, filter.Folded());
    // Zero leaves no allowance for rounding between the two routes.
    EXPECT_EQ(0, WorstDifference(inTurn, together));
}

// The first four cases keep each channel apart and leave alpha alone, so they fold. A saturation
// of -50 makes a channel depend on the others, and a multiplier of 0.5 changes alpha; those two
// must give the right pixels unfolded.
INSTANTIATE_TEST_SUITE_P(
    ChannelCurveFilter, ChannelCurves,
    ::testing::Values(
        CurveCase{"IsoLookAndLift", ColorMatrix().AdjustColor(-16, 16, 0, 0), Lift(51, 51, 51), true},
        CurveCase{"IsoLookAndDrop", ColorMatrix().AdjustColor(-24, 24, 0, 0), Lift(-77, -77, -77), true},
        CurveCase{"LiftAlone", ColorMatrix(), Lift(30, -10, 5), true},
        CurveCase{"LookAlone", ColorMatrix().AdjustColor(-8, 8, 0, 0), ColorTransform(), true},
        CurveCase{"ChannelsMixedBySaturation", ColorMatrix().AdjustColor(0, 10, -50, 0), Lift(20, 20, 20), false},
        CurveCase{"AlphaScaled", ColorMatrix().AdjustColor(-8, 8, 0, 0), Lift(10, 10, 10, 0.5), false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
