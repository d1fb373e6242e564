/*
 * Checks the drawn art against the names and sizes that the control code relies on, without
 * starting the application.
 */
#include "platform/Art.h"
#include "views/ExpandedControlBase.h"

#include <gtest/gtest.h>

// The failing id is printed, since one loop covers many elements.
TEST(ControlArt, EveryElementTheControlsDrawExists) {
    for (const char* id : {"panel", "sliderTrack", "sliderThumb", "minusButton_default", "minusButton_press",
                           "plusButton_default", "plusButton_press", "modeP_default", "modeP_active", "modeAv_default",
                           "modeAv_active", "modeTv_default", "modeTv_active", "modeM_default", "modeM_active"})
        EXPECT_TRUE(Art::HasElement("controls", id)) << id;
    for (const char* id : {"lightingSunny", "lightingPartlySunny", "lightingCloudy",
                           "lightingIndoorBright", "lightingIndoorDim"})
        EXPECT_TRUE(Art::HasElement("camera", id)) << id;
}

// The panel must start at the art's origin and match the control's constants, or a row's hit area
// and picture would drift apart.
TEST(ControlArt, PanelFillsOneRowOfTheStrip) {
    const QRectF panel = Art::ElementBounds("controls", "panel");
    EXPECT_NEAR(panel.left(), 0, 0.01);
    EXPECT_NEAR(panel.top(), 0, 0.01);
    EXPECT_NEAR(panel.width(), ExpandedControlBase::PANEL_WIDTH, 0.01);
    EXPECT_NEAR(panel.height(), ExpandedControlBase::ROW_HEIGHT, 0.01);
}

