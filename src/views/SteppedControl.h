#pragma once

#include "views/ExpandedControlBase.h"

#include <QString>

class CameraSettingEvent;
class CameraSettings;
class KeyboardEvent;
class MinusPlusButtons;
class SliderEvent;

// An expanded control that moves one camera setting along its value ladder, with a slider and
// a minus and a plus button. It follows the model whoever changes it, also while detached, and
// writes only whole ladder positions. While it is open in the viewfinder, Left and Minus step it
// down and Right and Plus up, as its buttons would.
class SteppedControl : public ExpandedControlBase {
public:
    static constexpr double MINUS_X = 196;
    static constexpr double PLUS_X = 679;
    static constexpr double SLIDER_X = 271.5;
    static constexpr double SLIDER_LENGTH = 332;

protected:
    // How one control reaches its setting in the model.
    struct Ladder {
        EventType<CameraSettingEvent> modelEvent;
        int (CameraSettings::*count)() const;
        int (CameraSettings::*position)() const;
        void (*write)(CameraSettings& settings, int position);
    };

    SteppedControl(LumavoState* lumavoState, const Screen::Declaration& declaration, const Ladder& ladder);
    // A control's children: its label showing `labelKey`, the step buttons and the slider.
    static Screen::Declaration Steps(const QString& name, QString LVStrings::*labelKey);

private:
    void OnInitReady();
    void AttachedHandler(Event& event);
    void DetachedHandler(Event& event);
    void KeyHandler(KeyboardEvent& event);
    void StepDown();
    void StepUp();
    void SliderChangeHandler(SliderEvent& event);
    // After a load, or a change of the setting by anyone: this control, the calculator, a mode switch.
    void ShowSettings() override;
    int Position() const;

    Ladder ladder;
    int lastPosition = 0;
    MinusPlusButtons* minusPlusButtons_mc;
};
