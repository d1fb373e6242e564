#pragma once

#include "platform/ArtDerivation.h"

#include <QString>

#include <vector>

// The pictures the build computes from the scene's art, each compiled into the resource as
// ":/derived/<name>.pixels": the park blurred for background frames 2 to 13 (frame 1 is the
// sharp art) and the pinwheel's rotor swept for stills 2 (sharp) to 7 (a disc).
namespace DerivedPictures {
struct Picture {
    QString name;
    ArtDerivation::Recipe recipe;
};

constexpr int BACKGROUND_FRAMES = 13;
// Blurred frames need fewer pixels than the sharp art, which stays vector.
constexpr double BACKGROUND_PIXELS_PER_UNIT = 1.0;
constexpr int PINWHEEL_STILLS = 6;
// How far the rotor turns while the shutter is open, for each still.
constexpr double STILL_SWEEPS[PINWHEEL_STILLS] = {0, 10, 24, 42, 66, 90};
// Stills are rasterised finer than the pinwheel is ever shown, so they stay crisp when zoomed.
constexpr double STILL_PIXELS_PER_UNIT = 1.5;

// Blur of background frame n in scene units: nothing at 1, strongest at 13.
inline double BackgroundBlurUnits(int frame) { return 2.4 * (frame - 1); }

inline Picture BackgroundBlur(int frame) {
    return {QStringLiteral("background-blur-%1").arg(frame),
            {"scene", "background", ArtDerivation::Kind::Blurred, BACKGROUND_PIXELS_PER_UNIT,
             BackgroundBlurUnits(frame)}};
}

// `still` from 0 (frame 2) to PINWHEEL_STILLS - 1.
inline Picture PinwheelStill(int still) {
    return {QStringLiteral("pinwheel-still-%1").arg(still + 2),
            {"pinwheel", "pinwheelRotor", ArtDerivation::Kind::Swept, STILL_PIXELS_PER_UNIT, STILL_SWEEPS[still]}};
}

inline std::vector<Picture> All() {
    std::vector<Picture> all;
    for (int frame = 2; frame <= BACKGROUND_FRAMES; ++frame) all.push_back(BackgroundBlur(frame));
    for (int still = 0; still < PINWHEEL_STILLS; ++still) all.push_back(PinwheelStill(still));
    return all;
}
}  // namespace DerivedPictures
