#pragma once

// Sizes shared by the control layouts.
struct Constants {
    // The width of one button of the compact control strip.
    static constexpr double COMPACT_CONTROLS_WIDTH_INCHES = 0.625;
};
