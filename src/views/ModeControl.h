#pragma once

#include "views/ExpandedControlBase.h"

// The expanded control with one button per exposure mode. A choice writes the mode, marks its
// button "active" and closes the panel through the quick fade-out.
class ModeControl : public ExpandedControlBase {
public:
    static constexpr double BUTTON_WIDTH = 174;
    static constexpr double BUTTON_GAP = 3;
    static constexpr double FIRST_BUTTON_X = 6;
    static constexpr double MODE_LABEL_SIZE = 16;
    // Label centres sit this far below the middle of the row, under the mode's letters.
    static constexpr double LABEL_DROP = 14;

    explicit ModeControl(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

private:
    void FitTexts() override;
    // Marks the current mode's button.
    void ShowSettings() override;
    void Choose(const char* mode);
};
