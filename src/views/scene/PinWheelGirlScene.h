#pragma once

#include "platform/Clip.h"
#include "platform/Sound.h"
#include "views/screen/ScreenDeclaration.h"

class Event;
class LumavoState;
class SubjectFigure;

// The one scene, the live picture behind the viewfinder: a girl holding a spinning pinwheel in a
// park. It previews zoom, distance and the background blur they give, trembles like a hand-held
// camera until it stands on a tripod, dims with the lighting, reports how fast the girl moves,
// and freezes or blurs the pinwheel for the shutter speed of a photo.
class PinWheelGirlScene : public Clip {
public:
    static constexpr int wobbleRangeDistance = 9;
    static constexpr double wobbleRangeTime = 0.5;

    explicit PinWheelGirlScene(LumavoState* lumavoState);

    static const Screen::Declaration& Declaration();

    double WobbleIntensity() const { return wobbleIntensity; }
    bool Wobbling() const { return wobbling; }
    SubjectFigure* Girl() const { return girl; }
    void SetSubjectSpeed(double speed);
    // The background blur for the aperture, and the pinwheel for the shutter speed, of a photo.
    void ProcessApertureHandler(Event& event);
    void ProcessShutterSpeedHandler(Event& event);
    // The still frame that shows the pinwheel at a shutter position.
    static int PinwheelFrameFor(int shutterPosition);

private:
    void SetUp();
    void SettingsLoadedHandler(Event& event);
    void TripodChangeHandler(Event& event);
    void ViewChangeHandler(Event& event);
    void FocalLengthChangeHandler(Event& event);
    void DistanceChangeHandler(Event& event);
    void LightingChangeHandler(Event& event);
    void PreparePhotoHandler(Event& event);
    void PreviewBackgroundBlur();
    // The frame of backgroundBlurs_mc a photo shows while the camera screen previews.
    int PhotoBackgroundFrame() const;
    void SetWobble();
    void StartWobble();
    void StopWobble();
    void WobbleStep();

    LumavoState* lumavoState;
    Clip* content_mc = nullptr;
    Clip* subject_mc = nullptr;
    Clip* background_mc = nullptr;
    Clip* backgroundBlurs_mc = nullptr;
    DisplayObject* darkness_mc = nullptr;
    SubjectFigure* girl = nullptr;

    double subjectScale = 1;
    double backgroundScale = 1;
    int wobbleDefaultX = 0;
    int wobbleDefaultY = 0;
    double wobbleIntensity = 1;
    bool wobbling = false;
    Sound tripodOn{":/sounds/TripodOn.wav"};
    Sound tripodOff{":/sounds/TripodOff.wav"};
};
