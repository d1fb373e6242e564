#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenBuilder.h"

#include <QString>

class Event;
class LVControlEvent;
class LumavoState;
class TextField;

// Two short animations in the middle of the screen that show how to change the distance (a
// finger sliding up and down) and the focal length (two fingertips spreading and closing). A
// hint shows when a read-out asks for it and fades soon after; touches pass through.
class GestureHints : public Clip {
public:
    static constexpr double SHOW_SECONDS = 1;
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr int ANIMATION_FRAMES = 45;

    explicit GestureHints(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

    Clip* DistanceGesture() const { return distanceGesture; }
    Clip* ZoomGesture() const { return zoomGesture; }

private:
    void Layout();
    void HideAll();
    void ShowHint(const QString& controlName);
    void HintHandler(LVControlEvent& event);
    void ViewChangeHandler(Event& event);

    LumavoState* lumavoState;
    Clip* distanceGesture = nullptr;
    Clip* zoomGesture = nullptr;
    TextField* wheel = nullptr;
    BuiltScreen built;
};
