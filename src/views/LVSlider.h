#pragma once

#include "platform/Slider.h"

// The slider of the expanded controls: a finger-sized thumb across a slim track. Its origin is
// the track's left end on the track's centre line.
class LVSlider : public Slider {
public:
    static constexpr double THUMB_SIZE = 75;
    static constexpr double THUMB_Y = 2;
    static constexpr double TRACK_THICKNESS = 14;

    explicit LVSlider(double trackLength);
};
