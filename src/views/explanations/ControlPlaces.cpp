/*
 * Looks up the camera screen's controls by child name and records their bounds in the caller's
 * space, both one by one and united per group. Of fills the arrays in a single pass and Besides
 * filters them by group afterwards, so controls and groupOf must stay in step. A screen without
 * one of the main parts gives empty rectangles throughout.
 */
#include "views/explanations/ControlPlaces.h"

#include "platform/DisplayObject.h"
#include "views/controls/CompactControls.h"

namespace {
const char* const READ_OUT_BUTTONS[] = {"shutterSpeedHud_btn", "apertureHud_btn", "lightMeterHud_btn", "isoHud_btn"};
const char* const DISTANCE_AND_ZOOM_PANELS[] = {"distanceHUD_mc", "zoomHUD_mc"};
}  // namespace

ControlPlaces ControlPlaces::Of(const DisplayObject* cameraScreen, const DisplayObject* space) {
    ControlPlaces places;
    if (!cameraScreen) return places;
    const auto* strip = cameraScreen->Child<CompactControls>("compactControls_mc");
    const DisplayObject* viewfinder = cameraScreen->Child("viewfinderComplete_mc");
    const DisplayObject* readOut = viewfinder ? viewfinder->Child("viewfinderHUD_mc") : nullptr;
    const DisplayObject* shutterButton = cameraScreen->Child("shutterButtonWrapper_mc");
    const DisplayObject* distanceAndZoom = cameraScreen->Child("distanceZoomHUD_mc");
    if (!strip || !readOut || !shutterButton || !distanceAndZoom) return places;
    const auto in = [space](const DisplayObject* object) { return object ? object->GetBounds(space) : QRectF(); };
    // The six strip buttons take slots 0 to 5, the read-outs 6 to 9, the shutter button 10 and the
    // panels 11 and 12; a seventh button would overrun the arrays.
    int next = 0;
    const auto add = [&](Group group, QRectF place) {
        places.groupOf[next] = group;
        places.controls[next++] = place;
        // Uniting with a null rectangle changes nothing, so a missing control leaves its slot
        // empty without pulling the group toward the origin.
        places.groups[group] |= place;
    };
    // A button's face and its tap area, without an expanded control that may hang from it.
    for (const Clip* button : strip->Buttons())
        add(STRIP, in(button->Child("buttonBg_mc")) | in(button->Child("button_btn")));
    for (const char* name : READ_OUT_BUTTONS) add(VIEWFINDER_READ_OUT, in(readOut->Child(name)));
    add(SHUTTER_BUTTON, in(shutterButton));
    for (const char* name : DISTANCE_AND_ZOOM_PANELS) add(DISTANCE_AND_ZOOM, in(distanceAndZoom->Child(name)));
    return places;
}

std::vector<QRectF> ControlPlaces::Besides(Group group) const {
    std::vector<QRectF> others;
    for (int c = 0; c < CONTROL_COUNT; ++c)
        if (groupOf[c] != group) others.push_back(controls[c]);
    return others;
}
