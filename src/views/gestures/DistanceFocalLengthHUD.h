#pragma once

#include "platform/Clip.h"
#include "platform/TextFormat.h"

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
    static constexpr double inactiveAlpha = 0.66;
    static constexpr double longDelay = 3;
    static constexpr double longFade = 1;
    // Panel geometry in the read-out art's units.
    static constexpr double PANEL_WIDTH = 200;
    static constexpr double PANEL_HEIGHT = 60;
    static constexpr double TEXT_X = 60;
    static constexpr double TEXT_MIDDLE_Y = 20;
    static constexpr double TEXT_ROOM = 130;
    static constexpr double TEXT_SIZE = 21;
    static constexpr unsigned TEXT_COLOR = 0xEEF2E6;
    static constexpr double METER_X = 60;
    static constexpr double METER_Y = 38;

    explicit DistanceFocalLengthHUD(LumavoState* lumavoState);

    Clip* DistancePanel() const { return distanceHUD; }
    Clip* ZoomPanel() const { return zoomHUD; }
    AmountMeter* DistanceMeter() const { return distanceMeter; }
    AmountMeter* FocalLengthMeter() const { return focalLengthMeter; }

private:
    struct Panel {
        Clip* clip;
        AmountMeter* meter;
        TextField* text;
    };
    static Panel MakePanel(Clip& hud, const QString& name, const char* art, const QString& meterName,
                           const QString& textName);

    void Start();
    void SettingsLoadedHandler(Event& event);
    void DistanceChangeHandler(Event& event);
    void FocalLengthChangeHandler(Event& event);
    void ViewChangeHandler(Event& event);
    void LanguageChangedHandler(Event& event);
    void PressHandler(const QString& controlName);
    void ActivateDistance();
    void ActivateFocalLength();
    void ActivateAll();
    void DeactivateAll();
    void RestartFadeTimer();
    static void SetText(TextField* text, const QString& value);

    LumavoState* lumavoState;
    Clip* distanceHUD = nullptr;
    Clip* zoomHUD = nullptr;
    AmountMeter* distanceMeter = nullptr;
    AmountMeter* focalLengthMeter = nullptr;
    TextField* distanceText = nullptr;
    TextField* zoomText = nullptr;
    TextFormat textFormat;
};
