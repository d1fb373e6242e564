#include "harness/Stress.h"

#include <gtest/gtest.h>

// A short run of the random-input stress; `make stress EVENTS=N SEED=S` runs any length.
TEST(Stress, TwentyThousandRandomEventsKeepEveryInvariant) {
    for (std::uint64_t seed : {1, 2}) {
        const StressResult result = RunStress(seed, 10000);
        EXPECT_TRUE(result.failure.isEmpty()) << result.failure.toStdString();
    }
}
