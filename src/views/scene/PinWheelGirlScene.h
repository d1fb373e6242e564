#pragma once

#include "views/scene/SceneBase.h"

class Event;
class SubjectFigure;

// The one scene: a girl holding a spinning pinwheel in a park. Dims with the lighting, reports
// how fast the girl moves, and freezes or blurs the pinwheel for the shutter speed of a photo.
class PinWheelGirlScene : public SceneBase {
public:
    explicit PinWheelGirlScene(LumavoState* lumavoState);

    static const Screen::Declaration& Declaration();

    SubjectFigure* Girl() const { return girl; }
    void SetSubjectSpeed(double speed);
    // The background blur for the aperture, and the pinwheel for the shutter speed, of a photo.
    void ProcessApertureHandler(Event& event);
    void ProcessShutterSpeedHandler(Event& event);
    // The still frame that shows the pinwheel at a shutter position.
    static int PinwheelFrameFor(int shutterPosition);

protected:
    void Init() override;

private:
    // The frame of backgroundBlurs_mc a photo shows while the camera screen previews.
    int PhotoBackgroundFrame() const;
    void PreparePhotoHandler(Event& event);
    void LightingChangeHandler(Event& event);
    void ViewChangeHandler(Event& event);

    SubjectFigure* girl;
};
