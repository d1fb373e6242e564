/*
 * Assembles the slider from track and thumb art at fixed sizes, leaving only the track length to
 * the caller.
 */
#include "views/LVSlider.h"

#include "platform/Art.h"

LVSlider::LVSlider(double trackLength)
    : Slider(std::make_unique<ArtShape>("controls", "sliderTrack"), std::make_unique<ArtShape>("controls", "sliderThumb")) {
    SetName("slider");
    SetTrackSize(trackLength, TRACK_THICKNESS);
    SetTrackY(0);
    SetThumbSize(THUMB_SIZE, THUMB_SIZE);
    SetThumbY(THUMB_Y);
}
