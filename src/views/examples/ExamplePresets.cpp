#include "views/examples/ExamplePresets.h"

std::vector<LoadableSettings> ExamplePresets::All() {
    // In the priority modes the camera works out the other value on loading, so the record's
    // value of that setting is only where the load starts.
    return {
        // A near portrait wide open: the background melts away.
        LoadableSettings(0.8, 0, 0.6, CameraSettings::APERTURE_PRIORITY, 2.8, 1000, 200, false),
        // A far, wide view stopped down: everything sharp.
        LoadableSettings(1, 1, 0, CameraSettings::APERTURE_PRIORITY, 11, 200, 100, false),
        // A slower shutter: the spinning pinwheel smears.
        LoadableSettings(0.7, 0.5, 0.75, CameraSettings::SHUTTER_PRIORITY, 5.6, 50, 100, false),
        // Dim light bought with high ISO: grain.
        LoadableSettings(0.35, 0.4, 0.1, CameraSettings::APERTURE_PRIORITY, 2.8, 160, 1600, false),
        // High ISO in full sun: grain for nothing.
        LoadableSettings(1, 0.1, 1, CameraSettings::APERTURE_PRIORITY, 18, 1250, 1600, false),
        // Too much light for the smallest aperture: overexposed.
        LoadableSettings(1, 1, 0.75, CameraSettings::SHUTTER_PRIORITY, 22, 100, 400, false),
        // A long exposure by hand at a long focal length: camera shake.
        LoadableSettings(0.2, 0.33, 1, CameraSettings::SHUTTER_PRIORITY, 2.8, 2.5, 100, false),
        // The same on a tripod: the garden stays sharp, the moving girl does not.
        LoadableSettings(0.63, 0.6, 0.33, CameraSettings::APERTURE_PRIORITY, 22, 2.5, 200, true),
        // Manual settings too fast for the light: underexposed.
        LoadableSettings(0.65, 1, 0.6, CameraSettings::MANUAL, 2.8, 400, 100, false),
    };
}

QString ExamplePresets::PicturePath(int number) { return QString(":/examples/preset-%1.png").arg(number); }
