#pragma once

#include <QSize>

#include <memory>

class DisplayObject;

// What the screens hand the photo pipeline: the camera screen it draws from, the container the
// photo goes into, and what it shows while the shutter is open and the photo develops.
class PhotoScreens {
public:
    // The camera screen's parts a photo is made from; any of them missing means no photo.
    struct CameraLayers {
        // Drawn whole, the layers below shown or hidden in turn.
        DisplayObject* screen = nullptr;
        // Its scale and place, and the window in it that the photo shows.
        DisplayObject* viewfinder = nullptr;
        DisplayObject* window = nullptr;
        DisplayObject* subject = nullptr;
        DisplayObject* background = nullptr;
        DisplayObject* darkness = nullptr;

        bool Complete() const { return viewfinder && window && subject && background && darkness; }
    };

    virtual ~PhotoScreens() = default;

    // Empty members while those screens do not exist.
    virtual CameraLayers Camera() const = 0;
    virtual DisplayObject* PhotoContainer() const = 0;
    // The curtain over everything while the shutter is open; the hourglass while it develops.
    virtual void ShowCurtain() = 0;
    virtual void HideCurtain() = 0;
    virtual void ShowDeveloping() = 0;
    virtual void HideDeveloping() = 0;
    // The grain laid over the photo, stretched to its size.
    virtual std::unique_ptr<DisplayObject> NewGrain() const = 0;
    // Makes now what the first photo's screens would otherwise make on first use, for a photo
    // of that size.
    virtual void Prepare(QSize /*photoSize*/) {}
    // The photo is done: show it.
    virtual void PhotoReady() = 0;
};
