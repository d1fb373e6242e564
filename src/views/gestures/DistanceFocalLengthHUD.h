#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenBuilder.h"

#include <QString>

class AmountMeter;
class Event;
class LumavoState;
class TextField;

// The distance and focal-length read-outs: a panel each with a meter, lit while its setting
// changes and dimmed together a while after the last change. A tap asks for the gesture hint in
// the viewfinder view and for the lesson during the Explanations tour.
class DistanceFocalLengthHUD : public Clip {
public:
    static constexpr const char* ART = "hud";
    static constexpr double inactiveAlpha = 0.66;
    static constexpr double longDelay = 3;
    static constexpr double longFade = 1;
    static constexpr double TEXT_SIZE = 21;
    static constexpr unsigned TEXT_COLOR = 0xEEF2E6;

    explicit DistanceFocalLengthHUD(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

    Clip* DistancePanel() const { return distanceHUD; }
    Clip* ZoomPanel() const { return zoomHUD; }
    AmountMeter* DistanceMeter() const { return distanceMeter; }
    AmountMeter* FocalLengthMeter() const { return focalLengthMeter; }

private:
    void Start();
    void SettingsLoadedHandler(Event& event);
    void DistanceChangeHandler(Event& event);
    void FocalLengthChangeHandler(Event& event);
    void ViewChangeHandler(Event& event);
    void PressHandler(const QString& controlName);
    // A lit panel shows fully with its meter in colour; the other rests.
    void Light(bool distance, bool focalLength);
    void RestartFadeTimer();
    void SetText(TextField* text, const QString& value) const;

    LumavoState* lumavoState;
    Clip* distanceHUD = nullptr;
    Clip* zoomHUD = nullptr;
    AmountMeter* distanceMeter = nullptr;
    AmountMeter* focalLengthMeter = nullptr;
    TextField* distanceText = nullptr;
    TextField* zoomText = nullptr;
    BuiltScreen built;
    double textRoom;  // the widest a text may be drawn before it shrinks
};
