#include "controllers/DeviceInfo.h"

#include "platform/ScreenDensity.h"

int DeviceInfo::Dpi() { return static_cast<int>(ScreenDensity::DotsPerInch()); }
