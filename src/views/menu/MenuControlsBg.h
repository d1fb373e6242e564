#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenDeclaration.h"

#include <memory>

class ArtFrames;
class ArtShape;
class Event;
class HitArea;
class LumavoState;

// The menu button at the top of the strip with the dark rail behind the strip, which widens into
// the open menu's background. It moves the menu from closed to opening and from open to closing,
// and reports the end of each move as the next state. The rail is a clip of its own, so that the
// screen can keep it under the strip and move the button over the dimming cover.
class MenuControlsBg : public Clip {
public:
    static constexpr const char* ART = "menu";
    static constexpr double MOVE_TIME = 0.33;
    static constexpr double OPEN_WIDTH = 350;
    static constexpr double CLOSED_WIDTH = 90;
    static constexpr double SHADOW_OVERLAP = 10;
    static constexpr double DISABLED_ALPHA = 0.2;

    explicit MenuControlsBg(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();
    static const Screen::Declaration& RailDeclaration();

    bool ButtonDisabled() const { return disabled; }
    // The rail with its shadow, `controlsRail_mc`, for the screen to place; this clip keeps
    // driving it. Null once taken.
    std::unique_ptr<Clip> TakeRail() { return std::move(ownRail); }

private:
    void ButtonHandler(Event& event);
    void MainMenuActionHandler(Event& event);
    void ViewChangeHandler(Event& event);
    void Move(double width, double iconX, const char* iconRun, double buttonX, void (MenuControlsBg::*done)());
    void OpeningDone();
    void ClosingDone();
    void TakeOffButton();
    void PutBackButton();

    LumavoState* lumavoState;
    std::unique_ptr<Clip> ownRail;
    Clip* rail = nullptr;
    ArtShape* controlsBg = nullptr;
    ArtShape* shadow = nullptr;
    Clip* menuButton = nullptr;
    ArtShape* buttonBg = nullptr;
    ArtFrames* icon = nullptr;
    HitArea* button = nullptr;
    double iconClosedX = 0;
    double iconOpenX = 0;
    double buttonClosedX = 0;
    double buttonOpenX = 0;
    bool disabled = false;
};
