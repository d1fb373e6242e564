#include "platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

std::vector<double> Draw(std::uint64_t seed, int count) {
    Random::Seed(seed);
    std::vector<double> values(count);
    for (double& value : values) value = Random::Next();
    return values;
}

TEST(Random, SameSeedGivesTheSameSequenceAndAnotherSeedAnother) {
    EXPECT_EQ(Draw(7, 100), Draw(7, 100));
    EXPECT_NE(Draw(7, 100), Draw(8, 100));
}

// The standard fixes the 10000th output of the 64-bit Mersenne Twister from its default seed,
// so this holds on every machine and library.
TEST(Random, SequenceIsTheStandardEngineOnEveryMachine) {
    const std::vector<double> values = Draw(5489, 10000);
    EXPECT_EQ(values.back(), static_cast<double>(9981545732273789042ULL >> 11) * 0x1.0p-53);
}

TEST(Random, ValuesFillZeroToOneEvenlyAndNeverReachOne) {
    Random::Seed(2024);
    std::array<int, 10> buckets{};
    const int draws = 200000;
    for (int i = 0; i < draws; ++i) {
        const double value = Random::Next();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        ++buckets[static_cast<int>(value * 10)];
    }
    for (int count : buckets) EXPECT_NEAR(count, draws / 10, draws / 100);
}

}  // namespace
