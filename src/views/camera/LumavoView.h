#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenDeclaration.h"

#include <array>

class CompactControls;
class DistanceFocalLengthHUD;
class Event;
class Explanations;
class LumavoState;
class MenuControlsBg;
class Swatch;
class Viewfinder;

// The camera screen: the viewfinder with the live scene behind it, the covers that hide the
// scene outside the viewfinder, and the controls around it, laid out for any stage shape.
class LumavoView : public Clip {
public:
    static constexpr double WIDE_ASPECT = 1.6;
    static constexpr double NARROW_ASPECT = 1.334;
    static constexpr unsigned COVER_COLOR = 0x2a2d33;

    explicit LumavoView(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

    void Layout();

    Viewfinder* GetViewfinder() const { return viewfinder; }
    Clip* ScenesWrapper() const { return scenesWrapper; }
    CompactControls* GetCompactControls() const { return compactControls; }

private:
    void ViewChangeHandler(Event& event);
    void MainMenuActionHandler(Event& event);
    void ReportPositions();
    void PlaceReadOuts(bool wide, double W, double H, double Vx, double Vy, double Vw);

    LumavoState* lumavoState;
    Clip* scenesWrapper = nullptr;
    std::array<Swatch*, 4> covers{};  // top, right, bottom, left
    Viewfinder* viewfinder = nullptr;
    Clip* gestureButton = nullptr;
    DistanceFocalLengthHUD* distanceZoomHUD = nullptr;
    Clip* shutterButton = nullptr;
    CompactControls* compactControls = nullptr;
    MenuControlsBg* menuButton = nullptr;
    DisplayObject* mainMenu = nullptr;
    Explanations* explanations = nullptr;
};
