/*
 * Starts the application headless on stages of many sizes and checks where the camera screen puts
 * its parts. Tests read positions and sizes back from the display objects, then compare them with
 * rules recomputed from the stage size and the strip's width, so the expected numbers follow from
 * the layout and not from stored pictures. Parametrized suites cover stage shapes, the strip's
 * button sizes and a layout made with a panel open; plain tests cover visibility and degenerate
 * stages. Where a layout has to happen again, the test changes the view or resizes, and advances
 * the clock before it measures.
 */
#include "app/Headless.h"
#include "support/LumavoApp.h"
#include "views/camera/LumavoView.h"
#include "views/camera/Viewfinder.h"
#include "views/controls/CompactControls.h"
#include "views/LumavoState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
// Rounds halves upward, unlike std::round, which takes them away from zero: -2.5 gives -2 here and
// -3 there. Expected positions go through this function because a coordinate may be negative.
double R(double v) { return std::floor(v + 0.5); }

struct LayoutCase {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    int width, height;
    // Which set of rules the stage falls under. The cases put 1600 by 1000 (1.6) in Wide, 1440 by
    // 960 (1.5) in Between and 1024 by 768 (1.33) in Narrow, so both limits belong to the outer
    // shapes.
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
    // The rules below use the width of the strip alone, which stays the same when a panel opens
    // beside it.
    const double cStrip = view->GetCompactControls()->StripWidth();
    const double Vx = vf->X(), Vy = vf->Y(), Vw = vf->Width(), Vh = vf->Height();
    const QRectF shutter = app.StageRect("shutterButtonWrapper_mc");
    const DisplayObject* shutterButton = app.Find("shutterButtonWrapper_mc");

    switch (c.shape) {
        // The height leads: on a stage 1000 high the viewfinder is 950 high and starts at 30. The
        // width follows from it, so it is only checked to be whole. The strip takes no part in the
        // centring. The shutter button's x is halfway between the stage's right edge and a point
        // at 98.5% of the viewfinder's width.
        case LayoutCase::Wide:
            EXPECT_NEAR(Vh, R(0.95 * H), 1e-9);
            EXPECT_NEAR(Vw, std::round(Vw), 1e-9);
            EXPECT_EQ(Vx, R(W / 2 - Vw / 2));
            EXPECT_DOUBLE_EQ(Vy, 0.03 * H);
            EXPECT_EQ(shutterButton->X(), R(W - (W - (Vx + 0.985 * Vw)) / 2));
            break;
        // The height still leads, but the viewfinder fills what is left under a top margin of 8%:
        // 960 gives R(883.2) = 883 below 76.8. It is centred in the room right of the strip, then
        // moved one pixel left.
        case LayoutCase::Between:
            EXPECT_NEAR(Vh, R(H - 0.08 * H), 1e-9);
            EXPECT_EQ(Vx, R((W - cStrip) / 2 - Vw / 2 + cStrip) - 1);
            EXPECT_DOUBLE_EQ(Vy, 0.08 * H);
            EXPECT_EQ(shutterButton->X(), R(W - 0.55 * shutterButton->Width()));
            break;
        // Here the width leads, at 95% of the room right of the strip, and the height follows from
        // it. The shutter button's x is left unchecked for this shape.
        case LayoutCase::Narrow:
            EXPECT_NEAR(Vw, R(0.95 * (W - cStrip)), 1e-9);
            EXPECT_NEAR(Vh, std::round(Vh), 1e-9);
            EXPECT_EQ(Vx, R((W - cStrip) / 2 - Vw / 2 + cStrip) - 1);
            EXPECT_DOUBLE_EQ(Vy, 0.08 * H);
            break;
    }
    // These two hold for all three shapes. The 0.55 leaves slightly more than half the button's
    // height between its y and the stage's bottom.
    EXPECT_NEAR(shutter.width(), R(1.4 * cStrip), 1e-9);
    EXPECT_EQ(shutterButton->Y(), R(H - 0.55 * shutterButton->Height()));

    // The covers overlap the viewfinder's outer edge by 5 px.
    EXPECT_EQ(app.StageRect("viewfinderCoverTop_mc"), QRectF(0, 0, W, Vy + 5));
    const QRectF right = app.StageRect("viewfinderCoverRight_mc");
    EXPECT_NEAR(right.left(), Vx + Vw - 5, 1e-9);
    EXPECT_NEAR(right.right(), W, 1e-9);
    const QRectF bottom = app.StageRect("viewfinderCoverBottom_mc");
    EXPECT_NEAR(bottom.top(), Vy + Vh - 5, 1e-9);
    // The bottom cover reaches 5 px below the stage as well.
    EXPECT_NEAR(bottom.bottom(), H + 5, 1e-9);
    const QRectF left = app.StageRect("viewfinderCoverLeft_mc");
    EXPECT_NEAR(left.right(), Vx + 5, 1e-9);
    // The left cover is as wide as the right one, not as wide as the gap it lies in. With the
    // viewfinder centred on the stage it begins near x 0; centred right of the strip it begins
    // near cStrip - 2, so the strip has to hide the rest.
    EXPECT_NEAR(left.width(), W - (Vx + Vw) + 5, 1e-9);

    // The gesture area is the window's rectangle on the stage: the capture rectangle.
    const DisplayObject* window = vf->Window();
    // The window's place is in the viewfinder's own units, so it is scaled before the viewfinder's
    // position is added.
    const QRectF capture(Vx + window->X() * vf->ScaleX(), Vy + window->Y() * vf->ScaleY(),
                         window->Width() * vf->ScaleX(), window->Height() * vf->ScaleY());
    const QRectF gesture = app.StageRect("gestureButton_mc");
    EXPECT_NEAR(gesture.x(), capture.x(), 1e-9);
    EXPECT_NEAR(gesture.y(), capture.y(), 1e-9);
    EXPECT_NEAR(gesture.width(), capture.width(), 1e-9);
    EXPECT_NEAR(gesture.height(), capture.height(), 1e-9);

    const DisplayObject* wrapper = view->ScenesWrapper();
    // The scenes hang from a point a little above the viewfinder's middle: for a height of 950 it
    // is 441.9 down, not 475. Sharing the viewfinder's scale keeps scene and frame in step when
    // the stage changes.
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

namespace {
// Exactly one of the two expected sizes is above zero, and that one selects the check. At 160 dpi
// a button is 0.625 * 160 = 100 px wide; on a stage 480 high the row is floor(480 / 7) = 68 px
// instead.
struct StripCase {
    const char* name;
    int width, height;
    double dpi;
    double buttonWidth;   // when seven rows of buttons 0.625 inch wide fit the height, else 0
    double buttonHeight;  // the rows' height on a shorter stage, else 0
};

class CompactStripSize : public ::testing::TestWithParam<StripCase> {};
}  // namespace

// The menu button's row and the six buttons' rows lie inside the stage, one under the other.
TEST_P(CompactStripSize, SevenRowsFitTheStage) {
    const StripCase& c = GetParam();
    LumavoApp app({.width = c.width, .height = c.height, .dpi = c.dpi});
    const auto buttons = app.Find<CompactControls>("compactControls_mc")->Buttons();
    const double h = buttons[0]->Height();
    if (c.buttonWidth > 0) {
        EXPECT_DOUBLE_EQ(buttons[0]->Width(), c.buttonWidth);
    } else {
        EXPECT_DOUBLE_EQ(h, c.buttonHeight);
    }
    // The scale the root reports for controls must be the one the buttons really have, or parts
    // sized from it would not match the strip.
    EXPECT_EQ(app.Root().ControlsScale(), buttons[0]->ScaleX());
    const QRectF menuButton = app.Find("menuControlsBg_mc")->Find("buttonBg_mc")->GetBounds(&app.H().GetStage());
    EXPECT_NEAR(menuButton.height(), h, 1e-9);
    double above = menuButton.bottom() - 1;  // the lighting row overlaps the menu's by a pixel
    // Each row must begin no higher than the end of the one before and end within the stage, so no
    // button covers another or is cut off at the bottom.
    for (int i = 0; i < CompactControls::BUTTON_COUNT; ++i) {
        const QRectF row = buttons[i]->GetBounds(&app.H().GetStage());
        EXPECT_DOUBLE_EQ(buttons[i]->ScaleX(), buttons[i]->ScaleY()) << i;
        EXPECT_NEAR(row.height(), h, 1e-9) << i;
        EXPECT_GE(row.top(), above - 1e-9) << i;
        EXPECT_LE(row.bottom(), c.height + 1e-9) << i;
        above = row.bottom();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, CompactStripSize,
    ::testing::Values(StripCase{"Tablet", 1376, 860, 160, 100, 0}, StripCase{"Desktop96Dpi", 1280, 800, 96, 60, 0},
                      StripCase{"Portrait", 800, 1280, 160, 100, 0},
                      // 622 px of rows do not fit 600: each row takes a whole seventh.
                      StripCase{"Short", 1000, 600, 160, 0, 85}, StripCase{"WideAndShort", 1280, 480, 160, 0, 68},
                      StripCase{"DenseFullHd", 1920, 1080, 320, 0, 154},
                      // 0.625 inch is 112.6 px, whose rows would fit, but the 113 px it rounds to do not.
                      StripCase{"RoundedWidthTooTall", 1280, 701, 180.16, 0, 100}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
class LayoutWithOpenPanel : public ::testing::TestWithParam<QSize> {};
}  // namespace

// A layout while a panel hangs open beside the strip, as when a view change comes with one open,
// places everything as it does from the strip alone.
TEST_P(LayoutWithOpenPanel, TakesTheStripsWidthWithoutThePanel) {
    const QSize size = GetParam();
    LumavoApp app({.width = size.width(), .height = size.height()});
    GoToViewfinder(app.H());
    app.H().Advance(1);
    // Measures the same objects in the same order each time, so the two lists can be compared by
    // index.
    const auto places = [&] {
        std::vector<QRectF> rects;
        for (const char* name : {"viewfinderComplete_mc", "shutterButtonWrapper_mc", "distanceZoomHUD_mc",
                                 "viewfinderCoverLeft_mc", "gestureButton_mc"})
            rects.push_back(app.StageRect(name));
        return rects;
    };
    const std::vector<QRectF> alone = places();
    auto& strip = *app.Find<CompactControls>("compactControls_mc");
    const double stripWidth = strip.Width();
    app.H().Tap(strip.Buttons()[CompactControls::ISO]->Child("button_btn")->GetBounds(&app.H().GetStage()).center());
    ASSERT_EQ(strip.CurrentExpandedControl(), "iso");
    // Shows that the open panel really widens the strip's bounds. Without that, a layout wrongly
    // using Width() would pass unnoticed.
    ASSERT_GT(strip.Width(), 2 * stripWidth);
    EXPECT_DOUBLE_EQ(strip.StripWidth(), stripWidth);

    // Setting the view again brings on the layout under test. The panel must still be open
    // afterwards, or the comparison would be between two closed strips.
    app.Root().SetCurrentView(LumavoState::VIEWFINDER_VIEW);
    app.H().Advance(1);
    ASSERT_EQ(strip.CurrentExpandedControl(), "iso");
    const std::vector<QRectF> withPanel = places();
    for (size_t i = 0; i < alone.size(); ++i) {
        EXPECT_NEAR(withPanel[i].x(), alone[i].x(), 1e-9) << i;
        EXPECT_NEAR(withPanel[i].y(), alone[i].y(), 1e-9) << i;
        EXPECT_NEAR(withPanel[i].width(), alone[i].width(), 1e-9) << i;
        EXPECT_NEAR(withPanel[i].height(), alone[i].height(), 1e-9) << i;
    }
}

// Wide, narrow, and a tall stage on which the read-outs are clamped to the room right of the strip.
INSTANTIATE_TEST_SUITE_P(Shapes, LayoutWithOpenPanel,
                         ::testing::Values(QSize(1280, 800), QSize(1024, 768), QSize(800, 1280)),
                         [](const auto& info) {
                             return QString("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString();
                         });

// The exposure hides the viewfinder and shutter button themselves as well as the view, and a later
// view has to bring back both the view and its viewfinder.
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

// The viewfinder's width is read while the view is invisible, so sizing must not wait for the
// screen to be shown.
TEST(CameraScreen, FirstLaunchLaysOutTheHiddenScreenAllTheSame) {
    LumavoApp app({.language = ""});
    auto* view = app.Find<LumavoView>("lumavo_mc");
    EXPECT_FALSE(view->Visible());
    EXPECT_GT(view->GetViewfinder()->Width(), 0);
}

// One application goes through all the sizes, so a zero or NaN scale left behind by a degenerate
// stage would carry over to the next. Ending at 1280 by 800 exposes that: the width must be above
// zero again, and a NaN fails this comparison too. The screenshot makes each size go through
// drawing as well as layout.
TEST(CameraScreen, SurvivesTinyAndAbsurdStages) {
    LumavoApp app;
    for (auto [w, h] : {std::pair{0, 0}, {1, 1}, {5, 4000}, {16384, 3}, {1280, 800}}) {
        app.H().Resize(w, h);
        app.H().Advance(0.5);
        app.H().Screenshot();
    }
    EXPECT_GT(app.Find<LumavoView>("lumavo_mc")->GetViewfinder()->Width(), 0);
}
