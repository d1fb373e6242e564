#pragma once

#include "platform/Clip.h"
#include "platform/Sound.h"
#include "views/screen/ScreenBuilder.h"

class Event;
class LumavoState;

// The live scene behind the viewfinder: previews zoom, distance and the background blur they
// give, and trembles like a hand-held camera until it stands on a tripod. Its content must hold
// content_mc with subject_mc, background_mc (with the 13-frame backgroundBlurs_mc, one child a
// frame) and darkness_mc.
class SceneBase : public Clip {
public:
    static constexpr int wobbleRangeDistance = 9;
    static constexpr double wobbleRangeTime = 0.5;

    SceneBase(LumavoState* lumavoState, const Screen::Declaration& declaration);
    ~SceneBase() override;

    double WobbleIntensity() const { return wobbleIntensity; }
    bool Wobbling() const { return wobbling; }

protected:
    // Called at set-up and on every "settings loaded".
    virtual void Init() = 0;
    void PreviewBackgroundBlur();

    LumavoState* lumavoState;
    BuiltScreen built;
    Clip* content_mc;
    Clip* subject_mc;
    Clip* background_mc;
    Clip* backgroundBlurs_mc;
    DisplayObject* darkness_mc;

private:
    void SetUp();
    void SettingsLoadedHandler(Event& event);
    void TripodChangeHandler(Event& event);
    void ViewChangeHandler(Event& event);
    void FocalLengthChangeHandler(Event& event);
    void DistanceChangeHandler(Event& event);
    void SetWobble();
    void StartWobble();
    void StopWobble();
    void WobbleStep();

    double subjectScale = 1;
    double backgroundScale = 1;
    int wobbleDefaultX = 0;
    int wobbleDefaultY = 0;
    double wobbleIntensity = 1;
    bool wobbling = false;
    Sound tripodOn{":/sounds/TripodOn.wav"};
    Sound tripodOff{":/sounds/TripodOff.wav"};
};
