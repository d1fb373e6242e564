#pragma once

// The density of the screen in dots per inch. The screen's own figure is used unless an
// override is set (the host's --dpi, tests); a missing screen or an absurd figure gives
// FALLBACK_DPI.
class ScreenDensity {
public:
    static constexpr double FALLBACK_DPI = 96;
    static constexpr double MAX_DPI = 2000;

    static double DotsPerInch();
    static void SetOverride(double dotsPerInch);
    static void ClearOverride();
};
