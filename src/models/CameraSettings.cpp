/*
 * Holds the camera's current settings and the fixed ladders they step through, and announces
 * changes as events. The ExposureCalculator owned here reacts by reading the getters and, in the
 * automatic modes, writes aperture or shutter speed back through these same setters. Values are
 * not checked on the way in, so an aperture, shutter speed or ISO must be an entry of its ladder
 * to be found by index.
 */
#include "models/CameraSettings.h"

#include "events/CameraSettingEvent.h"
#include "models/ExposureCalculator.h"
#include "models/LoadableSettings.h"
#include "models/Round.h"

#include <algorithm>
#include <cstddef>

namespace {

// The calculator does arithmetic on positions, so order and spacing matter: 8 is at position 9 and
// 11 at position 12, three thirds or one stop apart.
const std::vector<double> APERTURE_VALUES{2.8, 3.2, 3.5, 4,  4.5, 5,  5.6, 6.3, 7.1, 8,
                                          9,   10,  11,  13, 14,  16, 18,  20,  22};

// The last step jumps from 2000 to 4000 but still counts as one third.
const std::vector<double> SHUTTER_SPEED_VALUES{
    1,   1.25, 1.6, 2,   2.5, 3.3, 4,   5,   6,    8,    10,   13,   15,   20,   25,  30,  40, 50,
    60,  80,   100, 125, 160, 200, 250, 320, 400,  500,  640,  800,  1000, 1250, 1600, 2000, 4000};

// Each entry doubles the one before, a whole stop, so the calculator multiplies ISO steps by three
// to get thirds.
const std::vector<int> ISO_VALUES{100, 200, 400, 800, 1600, 3200, 6400};

template <class T>
int IndexOf(const std::vector<T>& ladder, T value) {
    auto it = std::find(ladder.begin(), ladder.end(), value);
    return it == ladder.end() ? -1 : static_cast<int>(it - ladder.begin());
}

}  // namespace

// The calculator subscribes here, before anyone else can, so it handles every change first.
CameraSettings::CameraSettings() : exposureCalculator(std::make_unique<ExposureCalculator>(*this)) {}

// Defined here, where ExposureCalculator is a complete type, because the unique_ptr needs that to
// delete it and the header only declares the class.
CameraSettings::~CameraSettings() = default;

// Writes the fields directly, so no listener is told of a half-loaded set. To keep the mode memory
// from replacing the loaded pair, set photoIsExamplePhoto before calling: the calculator reads it
// while handling the event, then clears it.
void CameraSettings::Load(const LoadableSettings& settings) {
    lightingPercent = settings.lightingPercent;
    distancePercent = settings.distancePercent;
    focalLengthPercent = settings.focalLengthPercent;
    modeValue = settings.modeValue;
    apertureValue = settings.apertureValue;
    shutterSpeedValue = settings.shutterSpeedValue;
    isoValue = settings.isoValue;
    tripodValue = settings.tripodValue;
    Announce(CameraSettingEvent::SETTINGS_LOADED);
}

void CameraSettings::SetLightingPercent(double value) {
    lightingPercent = value;
    Announce(CameraSettingEvent::LIGHTING_CHANGE);
}

void CameraSettings::SetDistancePercent(double value) {
    distancePercent = value;
    Announce(CameraSettingEvent::DISTANCE_CHANGE);
}

void CameraSettings::SetFocalLengthPercent(double value) {
    focalLengthPercent = value;
    Announce(CameraSettingEvent::FOCAL_LENGTH_CHANGE);
}

void CameraSettings::SetModeValue(const QString& value) {
    if (value == modeValue) return;
    // Stored before the announcement, because the calculator reads the new mode from here while
    // its previousMode still holds the old one.
    modeValue = value;
    Announce(CameraSettingEvent::MODE_CHANGE);
}

void CameraSettings::SetApertureValue(double value) {
    apertureValue = value;
    Announce(CameraSettingEvent::APERTURE_CHANGE);
}

void CameraSettings::SetShutterSpeedValue(double value) {
    shutterSpeedValue = value;
    Announce(CameraSettingEvent::SHUTTER_SPEED_CHANGE);
}

void CameraSettings::SetIsoValue(double value) {
    isoValue = static_cast<int>(value);
    Announce(CameraSettingEvent::ISO_CHANGE);
}

void CameraSettings::SetTripodValue(bool value) {
    tripodValue = value;
    Announce(CameraSettingEvent::TRIPOD_CHANGE);
}

// The percent is a fraction of the 37 mm range: 0.2 gives 37 * 0.2 + 18 = 25.4 before rounding.
int CameraSettings::FocalLengthValue() const {
    return static_cast<int>(
        Round::Nearest((focalLengthMax - focalLengthMin) * focalLengthPercent + focalLengthMin));
}

const std::vector<double>& CameraSettings::ApertureValues() const { return APERTURE_VALUES; }
const std::vector<double>& CameraSettings::ShutterSpeedValues() const { return SHUTTER_SPEED_VALUES; }
int CameraSettings::ApertureCount() const { return static_cast<int>(APERTURE_VALUES.size()); }
int CameraSettings::ShutterSpeedCount() const { return static_cast<int>(SHUTTER_SPEED_VALUES.size()); }
int CameraSettings::IsoCount() const { return static_cast<int>(ISO_VALUES.size()); }

int CameraSettings::ApertureIndex() const { return GetApertureIndexFromValue(apertureValue); }
int CameraSettings::ShutterSpeedIndex() const { return GetShutterSpeedIndexFromValue(shutterSpeedValue); }
int CameraSettings::IsoIndex() const { return GetIsoIndexFromValue(isoValue); }

int CameraSettings::GetApertureIndexFromValue(double value) const { return IndexOf(APERTURE_VALUES, value); }
int CameraSettings::GetShutterSpeedIndexFromValue(double value) const {
    return IndexOf(SHUTTER_SPEED_VALUES, value);
}
int CameraSettings::GetIsoIndexFromValue(int value) const { return IndexOf(ISO_VALUES, value); }

// Checked: a position off the ladder is a caller's bug and must not read past the list.
double CameraSettings::GetApertureValueFromIndex(int index) const {
    // A negative index becomes a huge size_t, so at() throws std::out_of_range for it just as for
    // one past the end.
    return APERTURE_VALUES.at(static_cast<std::size_t>(index));
}
double CameraSettings::GetShutterSpeedValueFromIndex(int index) const {
    return SHUTTER_SPEED_VALUES.at(static_cast<std::size_t>(index));
}
int CameraSettings::GetIsoValueFromIndex(int index) const { return ISO_VALUES.at(static_cast<std::size_t>(index)); }

void CameraSettings::Announce(const EventType<CameraSettingEvent>& type) { DispatchEvent(CameraSettingEvent(type)); }
