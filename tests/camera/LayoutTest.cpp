#include "models/LumavoState.h"
#include "support/LumavoApp.h"
#include "views/camera/LumavoView.h"
#include "views/camera/Viewfinder.h"
#include "views/controls/CompactControls.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
double R(double v) { return std::floor(v + 0.5); }

struct LayoutCase {
    const char* name;
    int width, height;
    enum Shape { Wide, Between, Narrow } shape;
};

class CameraLayout : public ::testing::TestWithParam<LayoutCase> {};
}  // namespace

// Checks the viewfinder, covers, shutter button, gesture area and scene holder against the
// layout rules for each stage shape.
TEST_P(CameraLayout, FitsTheViewfinderAndEverythingAroundIt) {
    const LayoutCase& c = GetParam();
    LumavoApp app({.width = c.width, .height = c.height});
    const double W = c.width, H = c.height;
    auto* view = app.Find<LumavoView>("lumavo_mc");
    ASSERT_NE(view, nullptr);
    const Viewfinder* vf = view->GetViewfinder();
    const double cStrip = view->GetCompactControls()->Width();
    const double Vx = vf->X(), Vy = vf->Y(), Vw = vf->Width(), Vh = vf->Height();
    const QRectF shutter = app.StageRect("shutterButtonWrapper_mc");
    const DisplayObject* shutterButton = app.Find("shutterButtonWrapper_mc");

    switch (c.shape) {
        case LayoutCase::Wide:
            EXPECT_NEAR(Vh, R(0.95 * H), 1e-9);
            EXPECT_NEAR(Vw, std::round(Vw), 1e-9);
            EXPECT_EQ(Vx, R(W / 2 - Vw / 2));
            EXPECT_DOUBLE_EQ(Vy, 0.03 * H);
            EXPECT_EQ(shutterButton->X(), R(W - (W - (Vx + 0.985 * Vw)) / 2));
            break;
        case LayoutCase::Between:
            EXPECT_NEAR(Vh, R(H - 0.08 * H), 1e-9);
            EXPECT_EQ(Vx, R((W - cStrip) / 2 - Vw / 2 + cStrip) - 1);
            EXPECT_DOUBLE_EQ(Vy, 0.08 * H);
            EXPECT_EQ(shutterButton->X(), R(W - 0.55 * shutterButton->Width()));
            break;
        case LayoutCase::Narrow:
            EXPECT_NEAR(Vw, R(0.95 * (W - cStrip)), 1e-9);
            EXPECT_NEAR(Vh, std::round(Vh), 1e-9);
            EXPECT_EQ(Vx, R((W - cStrip) / 2 - Vw / 2 + cStrip) - 1);
            EXPECT_DOUBLE_EQ(Vy, 0.08 * H);
            break;
    }
    EXPECT_NEAR(shutter.width(), R(1.4 * cStrip), 1e-9);
    EXPECT_EQ(shutterButton->Y(), R(H - 0.55 * shutterButton->Height()));

    // The covers overlap the viewfinder's outer edge by 5 px.
    EXPECT_EQ(app.StageRect("viewfinderCoverTop_mc"), QRectF(0, 0, W, Vy + 5));
    const QRectF right = app.StageRect("viewfinderCoverRight_mc");
    EXPECT_NEAR(right.left(), Vx + Vw - 5, 1e-9);
    EXPECT_NEAR(right.right(), W, 1e-9);
    const QRectF bottom = app.StageRect("viewfinderCoverBottom_mc");
    EXPECT_NEAR(bottom.top(), Vy + Vh - 5, 1e-9);
    EXPECT_NEAR(bottom.bottom(), H + 5, 1e-9);
    const QRectF left = app.StageRect("viewfinderCoverLeft_mc");
    EXPECT_NEAR(left.right(), Vx + 5, 1e-9);
    EXPECT_NEAR(left.width(), W - (Vx + Vw) + 5, 1e-9);

    // The gesture area is the window's rectangle on the stage: the capture rectangle.
    const DisplayObject* window = vf->Window();
    const QRectF capture(Vx + window->X() * vf->ScaleX(), Vy + window->Y() * vf->ScaleY(),
                         window->Width() * vf->ScaleX(), window->Height() * vf->ScaleY());
    const QRectF gesture = app.StageRect("gestureButton_mc");
    EXPECT_NEAR(gesture.x(), capture.x(), 1e-9);
    EXPECT_NEAR(gesture.y(), capture.y(), 1e-9);
    EXPECT_NEAR(gesture.width(), capture.width(), 1e-9);
    EXPECT_NEAR(gesture.height(), capture.height(), 1e-9);

    const DisplayObject* wrapper = view->ScenesWrapper();
    EXPECT_DOUBLE_EQ(wrapper->X(), Vx + Vw / 2);
    EXPECT_DOUBLE_EQ(wrapper->Y(), Vy + Vh / 2.15);
    EXPECT_EQ(wrapper->ScaleX(), vf->ScaleX());
    EXPECT_EQ(wrapper->ScaleY(), vf->ScaleY());
}

INSTANTIATE_TEST_SUITE_P(Shapes, CameraLayout,
                         ::testing::Values(LayoutCase{"ExactlySixteenTenthsIsWide", 1600, 1000, LayoutCase::Wide},
                                           LayoutCase{"FullHdIsWide", 1920, 1080, LayoutCase::Wide},
                                           LayoutCase{"ThreeByTwoIsBetween", 1440, 960, LayoutCase::Between},
                                           LayoutCase{"ExactlyFourThirdsIsNarrow", 1024, 768, LayoutCase::Narrow},
                                           LayoutCase{"PortraitIsNarrow", 768, 1024, LayoutCase::Narrow}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CompactStripSize, ButtonsFollowTheDensityOrTheStageHeight) {
    {
        LumavoApp app({.width = 1376, .height = 860, .dpi = 160});
        const auto& buttons = app.Find<CompactControls>("compactControls_mc")->Buttons();
        EXPECT_DOUBLE_EQ(buttons[0]->Width(), 100);
        EXPECT_DOUBLE_EQ(buttons[0]->ScaleY(), buttons[0]->ScaleX());
        EXPECT_EQ(app.Root().ControlsScale(), buttons[0]->ScaleX());
        const double h = buttons[0]->Height();
        EXPECT_DOUBLE_EQ(buttons[0]->Y(), h - 1);
        EXPECT_DOUBLE_EQ(buttons[5]->Y(), 6 * h);
    }
    {
        LumavoApp app({.width = 1000, .height = 600, .dpi = 160});
        const auto& buttons = app.Find<CompactControls>("compactControls_mc")->Buttons();
        EXPECT_DOUBLE_EQ(buttons[3]->Height(), 87);
        EXPECT_DOUBLE_EQ(buttons[3]->ScaleX(), buttons[3]->ScaleY());
    }
}

TEST(CameraScreen, HiddenOutsideItsViewsAndBareDuringTheExposure) {
    LumavoApp app;
    auto* view = app.Find<LumavoView>("lumavo_mc");
    EXPECT_TRUE(view->Visible());
    app.Root().SetCurrentView(LumavoState::SHUTTER_CURTAIN_VIEW);
    EXPECT_FALSE(view->Visible());
    EXPECT_FALSE(view->GetViewfinder()->Visible());
    EXPECT_FALSE(app.Find("shutterButtonWrapper_mc")->Visible());
    app.Root().SetCurrentView(LumavoState::OVERVIEW_VIEW);
    EXPECT_TRUE(view->Visible());
    EXPECT_TRUE(view->GetViewfinder()->Visible());
}

TEST(CameraScreen, FirstLaunchLaysOutTheHiddenScreenAllTheSame) {
    LumavoApp app({.language = ""});
    auto* view = app.Find<LumavoView>("lumavo_mc");
    EXPECT_FALSE(view->Visible());
    EXPECT_GT(view->GetViewfinder()->Width(), 0);
}

TEST(CameraScreen, SurvivesTinyAndAbsurdStages) {
    LumavoApp app;
    for (auto [w, h] : {std::pair{0, 0}, {1, 1}, {5, 4000}, {16384, 3}, {1280, 800}}) {
        app.H().Resize(w, h);
        app.H().Advance(0.5);
        app.H().Screenshot();
    }
    EXPECT_GT(app.Find<LumavoView>("lumavo_mc")->GetViewfinder()->Width(), 0);
}
