#pragma once

#include "platform/Clip.h"

#include <array>

class CompactControls;
class DistanceFocalLengthControl;
class DistanceFocalLengthHUD;
class Event;
class Explanations;
class LumavoState;
class MainMenu;
class MenuControlsBg;
class ShutterButton;
class Swatch;
class Viewfinder;
namespace Screen {
struct Declaration;
}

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
    DistanceFocalLengthControl* gestureButton = nullptr;
    DistanceFocalLengthHUD* distanceZoomHUD = nullptr;
    ShutterButton* shutterButton = nullptr;
    CompactControls* compactControls = nullptr;
    MenuControlsBg* menuButton = nullptr;
    MainMenu* mainMenu = nullptr;
    Explanations* explanations = nullptr;
};
