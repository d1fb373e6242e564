/*
 * Passes the platform's screen density, cut to a whole number, and touch support on.
 */
#include "controllers/DeviceInfo.h"

#include "platform/ScreenDensity.h"
#include "platform/TouchScreen.h"

int DeviceInfo::Dpi() { return static_cast<int>(ScreenDensity::DotsPerInch()); }

bool DeviceInfo::HasTouchScreen() { return TouchScreen::Present(); }
