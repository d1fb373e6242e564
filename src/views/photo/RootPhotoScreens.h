#pragma once

#include "controllers/PhotoScreens.h"

#include <memory>

class Event;
class LumavoState;
class ProcessingPhotoWait;
class ShutterCurtain;

// The photo pipeline's screens on the display root: the camera screen found by its instance
// names, the photo view's container, the shutter curtain and the hourglass put topmost on the
// root. It starts an exposure when the root shows the shutter curtain view and lets the photo go
// when the viewfinder shows again.
class RootPhotoScreens : public PhotoScreens {
public:
    explicit RootPhotoScreens(LumavoState& root);
    ~RootPhotoScreens() override;
    RootPhotoScreens(const RootPhotoScreens&) = delete;
    RootPhotoScreens& operator=(const RootPhotoScreens&) = delete;

    CameraLayers Camera() const override;
    DisplayObject* PhotoContainer() const override;
    void ShowCurtain() override;
    void HideCurtain() override;
    void ShowDeveloping() override;
    void HideDeveloping() override;
    std::unique_ptr<DisplayObject> NewGrain() const override;
    void Prepare(QSize photoSize) override;
    void PhotoReady() override;

private:
    void ViewChangeHandler(Event& event);

    LumavoState& root;
    // Both are parked here while they are off the stage.
    std::unique_ptr<ShutterCurtain> parkedCurtain;
    std::unique_ptr<ProcessingPhotoWait> parkedWait;
    ShutterCurtain* curtain = nullptr;
    ProcessingPhotoWait* wait = nullptr;
};
