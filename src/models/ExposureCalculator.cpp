/*
 * Keeps the exposure value in step with CameraSettings by listening to its events. They lead to
 * Calculate, which turns the settings into distances from a reference exposure, writes those the
 * mode automates, and dispatches the result from this object. Because these writes go through
 * setters that announce, the subscriptions must match the mode before anything is calculated.
 */
#include "models/ExposureCalculator.h"

#include "events/CameraSettingEvent.h"
#include "models/CameraSettings.h"
#include "models/Round.h"

#include <algorithm>
#include <cmath>

// Runs inside the CameraSettings constructor, before the settings fields are initialised, since
// exposureCalculator is declared ahead of them. Only the ladders and listener registration may be
// used here, not the mode or any current value.
ExposureCalculator::ExposureCalculator(CameraSettings& cameraSettings)
    : cameraSettings(cameraSettings),
      isoReferenceIndex(cameraSettings.GetIsoIndexFromValue(ISO_REFERENCE)),
      apertureReferenceIndex(cameraSettings.GetApertureIndexFromValue(APERTURE_REFERENCE)),
      shutterSpeedReferenceIndex(cameraSettings.GetShutterSpeedIndexFromValue(SHUTTER_SPEED_REFERENCE)),
      modeMemory{{CameraSettings::PROGRAM, {}},
                 {CameraSettings::APERTURE_PRIORITY, {}},
                 {CameraSettings::SHUTTER_PRIORITY, {}},
                 {CameraSettings::MANUAL, {}}} {
    // Aperture and shutter-speed subscriptions follow the mode; see SetSubscriptions.
    cameraSettings.AddEventListener(CameraSettingEvent::SETTINGS_LOADED, this, &ExposureCalculator::LoadHandler);
    cameraSettings.AddEventListener(CameraSettingEvent::LIGHTING_CHANGE, this,
                                    &ExposureCalculator::CalculationHandler);
    cameraSettings.AddEventListener(CameraSettingEvent::ISO_CHANGE, this, &ExposureCalculator::CalculationHandler);
    cameraSettings.AddEventListener(CameraSettingEvent::MODE_CHANGE, this, &ExposureCalculator::ModeHandler);
}

// The flag is cleared after HandleMode, which reads it, so it covers a single load.
void ExposureCalculator::LoadHandler(CameraSettingEvent&) {
    HandleMode();
    cameraSettings.SetPhotoIsExamplePhoto(false);
}

void ExposureCalculator::ModeHandler(CameraSettingEvent&) { HandleMode(); }

void ExposureCalculator::CalculationHandler(CameraSettingEvent&) { Calculate(); }

void ExposureCalculator::HandleMode() {
    // On a load the settings are already replaced, so the mode being left keeps the loaded pair.
    if (auto left = modeMemory.find(previousMode); left != modeMemory.end())
        left->second = {cameraSettings.ApertureValue(), cameraSettings.ShutterSpeedValue()};
    previousMode = cameraSettings.ModeValue();

    SetSubscriptions(previousMode);

    // A preset brings its own pair; the memory would overwrite it.
    if (auto entered = modeMemory.find(previousMode); entered != modeMemory.end()) {
        const RememberedPair pair = entered->second;
        // A restored value lasts only where the mode leaves it to the user: Manual keeps both,
        // Aperture Priority keeps the aperture, and in Program the Calculate below replaces both.
        if (pair.aperture > 0 && pair.shutterSpeed > 0 && !cameraSettings.PhotoIsExamplePhoto()) {
            cameraSettings.SetApertureValue(pair.aperture);
            cameraSettings.SetShutterSpeedValue(pair.shutterSpeed);
        }
    }
    Calculate();
}

// Listen only to the settings the user chooses in this mode, never to the ones written here.
void ExposureCalculator::SetSubscriptions(const QString& mode) {
    // The setters announce even an equal value, so listening to a setting that Calculate writes
    // would make it call itself without end.
    const bool aperture = mode == CameraSettings::APERTURE_PRIORITY || mode == CameraSettings::MANUAL;
    const bool shutterSpeed = mode == CameraSettings::SHUTTER_PRIORITY || mode == CameraSettings::MANUAL;
    if (aperture)
        cameraSettings.AddEventListener(CameraSettingEvent::APERTURE_CHANGE, this,
                                        &ExposureCalculator::CalculationHandler);
    else
        cameraSettings.RemoveEventListener(CameraSettingEvent::APERTURE_CHANGE, this,
                                           &ExposureCalculator::CalculationHandler);
    if (shutterSpeed)
        cameraSettings.AddEventListener(CameraSettingEvent::SHUTTER_SPEED_CHANGE, this,
                                        &ExposureCalculator::CalculationHandler);
    else
        cameraSettings.RemoveEventListener(CameraSettingEvent::SHUTTER_SPEED_CHANGE, this,
                                           &ExposureCalculator::CalculationHandler);
}

void ExposureCalculator::UpdateDeltas() {
    // Full light is 0 and no light is -13 stops; 0.5 gives -6.5 before rounding. Light and ISO
    // deltas count stops, the aperture and shutter deltas count thirds, and a positive one of
    // those means less light.
    lightingDelta = Round::Third(cameraSettings.LightingPercent() * 13 - 13);
    isoDelta = cameraSettings.IsoIndex() - isoReferenceIndex;
    apertureDelta = cameraSettings.ApertureIndex() - apertureReferenceIndex;
    shutterSpeedDelta = cameraSettings.ShutterSpeedIndex() - shutterSpeedReferenceIndex;
}

// Keeps positions valid for the checked lookups: 0 to 18 here, 0 to 34 for the shutter speed.
int ExposureCalculator::ClampAperturePosition(int position) const {
    return std::clamp(position, 0, cameraSettings.ApertureCount() - 1);
}

int ExposureCalculator::ClampShutterSpeedPosition(int position) const {
    return std::clamp(position, 0, cameraSettings.ShutterSpeedCount() - 1);
}

void ExposureCalculator::Calculate() {
    UpdateDeltas();
    // Every correction is a whole number of thirds: lightingDelta is already one.
    const QString& mode = cameraSettings.ModeValue();
    if (mode == CameraSettings::PROGRAM) {
        const int c = static_cast<int>(Round::Third(3 * isoDelta + 3 * lightingDelta));
        // An odd correction gives its extra third to the shutter when positive, to the aperture
        // when negative.
        const int aperture = apertureReferenceIndex + static_cast<int>(std::floor(c / 2.0));
        // The two halves always add up to c. ISO 200 in full light gives c = 3: the aperture moves
        // one step to 9, the shutter speed two steps to 640.
        const int shutterSpeed = shutterSpeedReferenceIndex + static_cast<int>(std::ceil(c / 2.0));
        // With no light at ISO 400, c is -33 and the targets are positions -8 and 10. The aperture
        // stops at 0, and its missing 8 steps take the shutter speed down to position 2, which is
        // 1.6.
        const int clampedAperture = ClampAperturePosition(aperture);
        const int clampedShutterSpeed = ClampShutterSpeedPosition(shutterSpeed);
        // What one setting cannot take, the other tries to.
        const int finalAperture = ClampAperturePosition(clampedAperture + (shutterSpeed - clampedShutterSpeed));
        // When both ladders run out a remainder stays: full light at ISO 6400 ends at 22 and 4000,
        // a third of a stop too bright.
        const int finalShutterSpeed = ClampShutterSpeedPosition(clampedShutterSpeed + (aperture - clampedAperture));
        cameraSettings.SetApertureValue(cameraSettings.GetApertureValueFromIndex(finalAperture));
        cameraSettings.SetShutterSpeedValue(cameraSettings.GetShutterSpeedValueFromIndex(finalShutterSpeed));
    } else if (mode == CameraSettings::APERTURE_PRIORITY) {
        // An aperture of 16 lies 6 thirds past the reference, so in full light at ISO 100 c is -6
        // and the shutter speed drops from 400 to 100.
        const int c = static_cast<int>(Round::Third(3 * isoDelta + 3 * lightingDelta - apertureDelta));
        cameraSettings.SetShutterSpeedValue(
            cameraSettings.GetShutterSpeedValueFromIndex(ClampShutterSpeedPosition(shutterSpeedReferenceIndex + c)));
    } else if (mode == CameraSettings::SHUTTER_PRIORITY) {
        const int c = static_cast<int>(Round::Third(3 * isoDelta + 3 * lightingDelta - shutterSpeedDelta));
        cameraSettings.SetApertureValue(
            cameraSettings.GetApertureValueFromIndex(ClampAperturePosition(apertureReferenceIndex + c)));
    }
    // The setters above have moved the positions, so the deltas must be taken again before ev is
    // worked out.
    UpdateDeltas();
    // A target cut off at a ladder end leaves its remainder here.
    ev = Round::Third(lightingDelta - apertureDelta / 3 - shutterSpeedDelta / 3 + isoDelta);
    // Sent after every calculation, even when ev is unchanged and in Manual, where nothing was
    // written.
    DispatchEvent(CameraSettingEvent(CameraSettingEvent::EXPOSURE_CALCULATION));
}
