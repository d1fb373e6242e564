#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenDeclaration.h"

class Event;
class LumavoState;

// Dims the live scene under the Explanations tour and the Overview hint.
class SceneFadeCover : public Clip {
public:
    static constexpr double transitionTime = 0.5;
    static constexpr double fadedAlpha = 0.7;

    // `area` is the viewfinder window in the scene holder's units.
    SceneFadeCover(LumavoState* lumavoState, QRectF area);
    static Screen::Declaration Declaration(QRectF area);

private:
    void ViewChangeHandler(Event& event);

    LumavoState* lumavoState;
};
