/*
 * Checks which density ScreenDensity reports once an override is set or cleared. The parameterised
 * cases set one value each and compare the reported density with the expected one, while the last
 * test compares it with the primary screen. Both fixtures share a TearDown that clears the
 * override, because it is held statically and would outlive the test that set it.
 */
#include "platform/ScreenDensity.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <limits>

namespace {

class ScreenDensityOverride : public ::testing::Test {
protected:
    void TearDown() override { ScreenDensity::ClearOverride(); }
};

struct DensityCase {
    const char* name;
    double set;
    double expect;
};

class ScreenDensityValues : public ScreenDensityOverride, public ::testing::WithParamInterface<DensityCase> {};

TEST_P(ScreenDensityValues, OverrideIsUsedWhenSaneAndFallsBackOtherwise) {
    ScreenDensity::SetOverride(GetParam().set);
    EXPECT_EQ(ScreenDensity::DotsPerInch(), GetParam().expect);
}

// MAX_DPI is still accepted and MAX_DPI + 1 is not, so the upper limit is inclusive; zero,
// negatives, NaN and infinity fall back.
INSTANTIATE_TEST_SUITE_P(Kinds, ScreenDensityValues, ::testing::Values(
    DensityCase{"Phone", 160, 160},
    DensityCase{"Fractional", 326.5, 326.5},
    DensityCase{"Highest", ScreenDensity::MAX_DPI, ScreenDensity::MAX_DPI},
    DensityCase{"TooHigh", ScreenDensity::MAX_DPI + 1, ScreenDensity::FALLBACK_DPI},
    DensityCase{"Zero", 0, ScreenDensity::FALLBACK_DPI},
    DensityCase{"Negative", -160, ScreenDensity::FALLBACK_DPI},
    DensityCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), ScreenDensity::FALLBACK_DPI},
    DensityCase{"Infinite", std::numeric_limits<double>::infinity(), ScreenDensity::FALLBACK_DPI}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenDensityOverride, ClearingTheOverrideReturnsToTheScreen) {
    ScreenDensity::SetOverride(240);
    ScreenDensity::ClearOverride();
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(ScreenDensity::DotsPerInch(), QGuiApplication::primaryScreen()->physicalDotsPerInch());
}

}  // namespace
