/*
 * Checks that ToMicros turns seconds into whole microseconds, rounding to the nearest and giving 0
 * for negative, NaN and infinite input.
 */
#include "platform/Micros.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
struct MicrosCase {
    const char* name;
    double seconds;
    std::int64_t micros;
};

// 0.0000016 seconds are 1.6 microseconds, which must give 2, while cutting off the fraction would
// give 1.
const MicrosCase CASES[] = {
    {"RoundsToTheNearestMicrosecond", 0.0000016, 2},
    {"AThirdLosesItsFraction", 1.0 / 3, 333333},
    {"AFrameAtThirty", 1.0 / 30, 33333},
    {"NegativeIsNone", -0.5, 0},
    {"NotANumberIsNone", std::numeric_limits<double>::quiet_NaN(), 0},
    {"InfinityIsNone", std::numeric_limits<double>::infinity(), 0},
};

class MicrosTest : public ::testing::TestWithParam<MicrosCase> {};
}  // namespace

TEST_P(MicrosTest, SecondsBecomeWholeMicroseconds) {
    EXPECT_EQ(ToMicros(GetParam().seconds), GetParam().micros);
}

INSTANTIATE_TEST_SUITE_P(Cases, MicrosTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });
