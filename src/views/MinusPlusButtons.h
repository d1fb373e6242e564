#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenDeclaration.h"

class MouseEvent;

// The pair of step buttons of a stepped control, `minusBtn_mc` and `plusBtn_mc`, each with a
// background `buttonBg_mc` ("default", "press") and the hit area `control_btn` whose click
// performs the step; the owner subscribes to those clicks. Both are centred on the row.
class MinusPlusButtons : public Clip {
public:
    static constexpr double DISABLED_ALPHA = 0.25;

    MinusPlusButtons(double minusCentreX, double plusCentreX);
    static Screen::Declaration Declaration(double minusCentreX, double plusCentreX);

    void SetMinusEnabled(bool enabled);
    void SetPlusEnabled(bool enabled);

private:
    void SetEnabled(const QString& buttonName, bool enabled);
    void PressHandler(MouseEvent& event);
    void ReleaseHandler(MouseEvent& event);
};
