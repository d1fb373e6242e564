#include "platform/ScreenDensity.h"

#include <QGuiApplication>
#include <QScreen>

#include <optional>

namespace {

std::optional<double>& Override() {
    static std::optional<double> dotsPerInch;
    return dotsPerInch;
}

// NaN fails both comparisons, so it is not sane either.
bool Sane(double dotsPerInch) { return dotsPerInch > 0 && dotsPerInch <= ScreenDensity::MAX_DPI; }

}  // namespace

double ScreenDensity::DotsPerInch() {
    double dotsPerInch = FALLBACK_DPI;
    if (Override()) {
        dotsPerInch = *Override();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Qt counts the screen's logical pixels; the stage measures in device pixels.
        dotsPerInch = screen->physicalDotsPerInch() * screen->devicePixelRatio();
    }
    return Sane(dotsPerInch) ? dotsPerInch : FALLBACK_DPI;
}

void ScreenDensity::SetOverride(double dotsPerInch) { Override() = dotsPerInch; }

void ScreenDensity::ClearOverride() { Override().reset(); }
