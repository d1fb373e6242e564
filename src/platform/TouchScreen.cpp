/*
 * Answers from the override if one is set, otherwise by searching Qt's current list of input
 * devices.
 */
#include "platform/TouchScreen.h"

#include <QInputDevice>

#include <algorithm>
#include <optional>

namespace {
std::optional<bool>& Override() {
    static std::optional<bool> present;
    return present;
}
}  // namespace

bool TouchScreen::Present() {
    // Tests whether an override is set, not its value, so a forced false also counts.
    if (Override()) return *Override();
    const auto devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(),
                       [](const QInputDevice* device) { return device->type() == QInputDevice::DeviceType::TouchScreen; });
}

void TouchScreen::SetOverride(bool present) { Override() = present; }

void TouchScreen::ClearOverride() { Override().reset(); }
