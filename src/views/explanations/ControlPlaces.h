#pragma once

#include <QRectF>

#include <array>
#include <vector>

class DisplayObject;

// Where the camera screen's controls stand now, in the space of `space`, found by the names of
// the screen's art: what the overlays on it point at and must leave in sight and within reach.
struct ControlPlaces {
    enum Group { STRIP, VIEWFINDER_READ_OUT, SHUTTER_BUTTON, DISTANCE_AND_ZOOM, GROUP_COUNT };
    static constexpr int CONTROL_COUNT = 13;

    // Each group as one rectangle, in the order of Group.
    std::array<QRectF, GROUP_COUNT> groups{};
    // Each control on its own: the six strip buttons, the four read-outs in the viewfinder, the
    // shutter button, the distance and the focal-length read-outs.
    std::array<QRectF, CONTROL_COUNT> controls{};
    // The group of each control.
    std::array<Group, CONTROL_COUNT> groupOf{};
    // Every control outside `group`.
    std::vector<QRectF> Besides(Group group) const;

    // Empty places when `cameraScreen` is not the camera screen.
    static ControlPlaces Of(const DisplayObject* cameraScreen, const DisplayObject* space);
};
