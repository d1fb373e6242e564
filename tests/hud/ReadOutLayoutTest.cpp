#include "HudFixture.h"

#include "platform/Tween.h"
#include "views/camera/LumavoView.h"
#include "views/camera/Viewfinder.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct ShapeCase {
    const char* name;
    int width, height;
    bool wide;
};

class ReadOutLayout : public HudTest, public ::testing::WithParamInterface<ShapeCase> {
protected:
    ReadOutLayout() : HudTest({.width = GetParam().width, .height = GetParam().height}) {}

    DisplayObject& group = *app.Find("distanceZoomHUD_mc");
    DisplayObject& distance = *app.Find("distanceHUD_mc");
    DisplayObject& zoom = *app.Find("zoomHUD_mc");
    const Viewfinder& vf = *app.Find<LumavoView>("lumavo_mc")->GetViewfinder();
    const double W = GetParam().width, H = GetParam().height;
    // The gap right of the viewfinder (wide) and the resting left edge (the others).
    double Gap() const { return W - (vf.X() + 0.982 * vf.Width()); }
    double RestingX() const { return vf.X() + vf.Width() - group.Width() - 20; }
};
}  // namespace

TEST_P(ReadOutLayout, SizesThePairAndMovesItByView) {
    EXPECT_EQ(group.ScaleY(), group.ScaleX());
    if (GetParam().wide) {
        EXPECT_EQ(zoom.X(), 0);
        EXPECT_EQ(zoom.Y(), 70);
        EXPECT_NEAR(group.Width(), 0.8 * Gap(), 1e-9);
        EXPECT_NEAR(group.X(), W - 0.9 * Gap(), 1e-9);
        EXPECT_NEAR(group.Y(), 0.03 * H, 1e-9);

        root.SetCurrentView(LumavoState::EXPLANATIONS_VIEW);
        app.H().Advance(0.3);
        EXPECT_NEAR(group.Y(), 0.18 * H, 1e-9);
        // Back in the viewfinder it waits 0.3 s before it moves up.
        root.SetCurrentView(LumavoState::VIEWFINDER_VIEW);
        app.H().Advance(0.29);
        EXPECT_NEAR(group.Y(), 0.18 * H, 1e-9);
        app.H().Advance(0.31);
        EXPECT_NEAR(group.Y(), 0.03 * H, 1e-9);
    } else {
        EXPECT_NEAR(zoom.X(), distance.X() + distance.Width() + 30, 1e-9);
        EXPECT_EQ(zoom.Y(), 0);
        EXPECT_NEAR(group.Height(), vf.Y(), 1e-9);
        EXPECT_NEAR(group.Y(), 0.22 * vf.Y(), 1e-9);
        EXPECT_NEAR(group.X(), RestingX(), 1e-9);

        root.SetCurrentView(LumavoState::EXPLANATIONS_VIEW);
        app.H().Advance(0.3);
        EXPECT_NEAR(group.X(), RestingX() - 0.04 * W, 1e-9);
        root.SetCurrentView(LumavoState::VIEWFINDER_VIEW);
        app.H().Advance(0.15);
        EXPECT_GT(group.X(), RestingX() - 0.04 * W);
        app.H().Advance(0.15);
        EXPECT_NEAR(group.X(), RestingX(), 1e-9);
    }
}

// In the Overview the pair keeps its place along the move; size and the other edge follow.
TEST_P(ReadOutLayout, OutsideTheMovingViewsOnlyTheSizeAndTheFixedEdgeFollowAResize) {
    root.SetCurrentView(LumavoState::OVERVIEW_VIEW);
    const double x = group.X(), y = group.Y();
    const int newHeight = GetParam().height + 60;
    app.H().Resize(GetParam().width, newHeight);
    app.H().Advance(1);
    if (GetParam().wide) {
        EXPECT_EQ(group.Y(), y);
        EXPECT_NEAR(group.X(), W - 0.9 * Gap(), 1e-9);
        EXPECT_NEAR(group.Width(), 0.8 * Gap(), 1e-9);
    } else {
        EXPECT_EQ(group.X(), x);
        EXPECT_NEAR(group.Y(), 0.22 * vf.Y(), 1e-9);
        EXPECT_NEAR(group.Height(), vf.Y(), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReadOutLayout,
                         ::testing::Values(ShapeCase{"Wide", 1920, 1080, true},
                                           ShapeCase{"ThreeByTwo", 1440, 960, false},
                                           ShapeCase{"Portrait", 768, 1024, false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
class TallReadOutLayout : public HudTest {
protected:
    TallReadOutLayout() : HudTest({.width = 800, .height = 1280, .dpi = 160}) {}
};
}  // namespace

// Sized by the height above the viewfinder the pair would rest under the strip on so tall a
// stage; it takes the room between the strip and the viewfinder's right edge instead.
TEST_F(TallReadOutLayout, RestsRightOfTheStrip) {
    DisplayObject& group = *app.Find("distanceZoomHUD_mc");
    const Viewfinder& vf = *app.Find<LumavoView>("lumavo_mc")->GetViewfinder();
    const double strip = app.Find("compactControls_mc")->Width();
    EXPECT_NEAR(group.X(), strip, 1e-9);
    EXPECT_NEAR(group.X() + group.Width(), vf.X() + vf.Width() - 20, 1e-9);
    EXPECT_LT(group.Height(), vf.Y());
    EXPECT_EQ(group.ScaleX(), group.ScaleY());
}

namespace {
class ReadOutTourCycle : public HudTest {
protected:
    // Knocks the viewfinder out of place: only a layout puts it back.
    void Disturb() { view.GetViewfinder()->SetX(-1000); }
    bool LaidOut() const { return view.GetViewfinder()->X() != -1000; }

    LumavoView& view = *app.Find<LumavoView>("lumavo_mc");
};
}  // namespace

TEST_F(ReadOutTourCycle, DuringTheTourEachMoveEndsInAFreshLayoutAndClosingTheTourEndsTheCycle) {
    root.SetCurrentView(LumavoState::EXPLANATIONS_VIEW);
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        app.H().Advance(0.1);
        Disturb();
        app.H().Advance(0.2);
        EXPECT_TRUE(LaidOut());
    }
    root.SetCurrentView(LumavoState::VIEWFINDER_VIEW);
    Disturb();
    app.H().Advance(2);
    EXPECT_FALSE(LaidOut());
}

TEST_F(ReadOutTourCycle, AReplacedTourMoveRunsNoLayout) {
    root.SetCurrentView(LumavoState::EXPLANATIONS_VIEW);
    app.H().Advance(0.1);
    root.SetCurrentView(LumavoState::VIEWFINDER_VIEW);
    Disturb();
    app.H().Advance(2);
    EXPECT_FALSE(LaidOut());
    EXPECT_FALSE(Tweener::IsTweening(app.Find("distanceZoomHUD_mc")));
}
