#pragma once

#include "platform/Clip.h"
#include "platform/TextFormat.h"
#include "views/screen/ScreenBuilder.h"

class Event;
class LumavoState;
class LVSlider;
class TextField;

// The panel that opens beside a button of the control strip. It fades in each time it is
// attached; any touch on it stops a fade and shows it fully; it fades out either at once or
// after a short wait, and announces "control fade complete" when a fade-out ends, so the owner
// can detach it. It announces on itself only: the owner subscribes to each panel.
class ExpandedControlBase : public Clip {
public:
    static constexpr double fadeInTime = 0.3;
    static constexpr double shortFade = 0.2;
    static constexpr double shortDelay = 0.2;
    // Every panel is drawn in one row of the strip's buttons, from its top-left corner.
    static constexpr double ROW_HEIGHT = 80;
    static constexpr double PANEL_WIDTH = 717;
    // The name of the setting sits at the left end of the row, in the body role.
    static constexpr double LABEL_X = 6;
    static constexpr double LABEL_WIDTH = 152;
    static constexpr double LABEL_SIZE = 20;
    static constexpr unsigned LABEL_COLOR = 0xF4F1E8;
    // A slider's track runs a little above the row's middle, so its thumb is centred in the row.
    static constexpr double SLIDER_Y = ROW_HEIGHT / 2 - 2;

    // Announces "reset control immediately" after shortDelay, which no touch or detach cancels,
    // and fades out from then on over shortFade.
    void FadeQuickly();
    void FadeImmediately();
    void ResetFadeTimer();

protected:
    // The declaration starts with Panel(); the control's texts follow the language, each change
    // of it fitted again by FitTexts().
    ExpandedControlBase(LumavoState* lumavoState, const Screen::Declaration& declaration);
    static Screen::Node Panel();
    // The row's label, `label_txt`, in the body role and centred in a box of one line.
    static Screen::Node RowLabel(QString LVStrings::*key);
    // The row's slider, its track from `x` along `length`.
    static Screen::Node RowSlider(double x, double length);
    static TextFormat LabelFormat(double size);
    // The label in its own box, unless a control fits its texts otherwise.
    virtual void FitTexts();
    // Shows the settings as each load leaves them.
    virtual void ShowSettings() {}

    LumavoState* lumavoState;
    TextField* label_txt = nullptr;
    LVSlider* slider = nullptr;
    BuiltScreen built;

private:
    void AddedToStageHandler(Event& event);
    void ResetControlImmediately();
    void FadeOutComplete();
};
