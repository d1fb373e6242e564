/*
 * Starts a whole app at each of thirteen stage sizes and densities and checks where the arrows'
 * tips come to rest. The fixture's helpers measure the controls on the running stage, so no
 * expected coordinates are written down and a change of layout moves the targets along with it.
 * Both tests advance the clock until the drawing has ended, then hand each arrow and its target's
 * rectangle to one shared check of the tip's distance and of the drawing's fit on the stage.
 */
#include "platform/Stage.h"
#include "support/LumavoApp.h"
#include "views/controls/CompactControls.h"
#include "views/explanations/Arrow.h"
#include "views/LumavoState.h"

#include <gtest/gtest.h>

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// Every arrow of the tour's intro page and of the Overview ends at what it points at, whatever
// the density sets the strip and the shutter button to and whatever the stage's shape.
namespace {
struct AimCase {
    const char* name;
    int width, height;
    double dpi;
};

// How far `p` lies outside `r`; negative, the depth inside it.
double SignedDistance(QPointF p, const QRectF& r) {
    // Zero while p lies between the left and right edges, else the gap to the nearer one: for a
    // rectangle from 0 to 100, x = 110 gives max(-110, 0, 10) = 10.
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    if (dx > 0 || dy > 0) return std::hypot(dx, dy);
    // Inside, the nearest edge counts: in a 100 by 50 rectangle at the origin, the point (30, 20)
    // is 20 below the top, so the result is -20.
    return -std::min({p.x() - r.left(), r.right() - p.x(), p.y() - r.top(), r.bottom() - p.y()});
}

class ArrowAim : public ::testing::TestWithParam<AimCase> {
protected:
    ArrowAim() : app({.width = GetParam().width, .height = GetParam().height, .dpi = GetParam().dpi}) {}

    Stage& StageOf() { return app.H().GetStage(); }
    QRectF OnStage(const DisplayObject* object) { return object->GetBounds(&StageOf()); }
    QRectF Strip() {
        // Starts null, and uniting with a null QRectF yields the other operand, so the stage's
        // origin is not pulled into the result.
        QRectF united;
        for (const Clip* button : app.Find<CompactControls>("compactControls_mc")->Buttons())
            united |= OnStage(button->Child("buttonBg_mc"));
        return united;
    }
    QRectF ShutterButton() { return OnStage(app.Find("shutterButtonWrapper_mc")); }
    QRectF ViewfinderReadOut() {
        QRectF united;
        for (const char* name : {"shutterSpeedHud_btn", "apertureHud_btn", "lightMeterHud_btn", "isoHud_btn"})
            united |= OnStage(app.Find(name));
        return united;
    }
    QRectF DistanceAndZoom() { return OnStage(app.Find("distanceHUD_mc")) | OnStage(app.Find("zoomHUD_mc")); }

    // The tip stops a hair short of the target, or just inside the corner of its bounds when the
    // target is round; the whole drawing stays on the stage.
    void ExpectPointsAt(const Arrow* arrow, const QRectF& target, const char* what) {
        // A failed ASSERT leaves only this helper; the calling test still goes on to its other
        // arrows.
        ASSERT_NE(arrow, nullptr) << what;
        // The tip is judged on the finished drawing, so the caller must have advanced the clock
        // far enough.
        EXPECT_EQ(arrow->CurrentFrame(), Arrow::LAST_FRAME) << what;
        const double distance = SignedDistance(arrow->Tip(&StageOf()), target);
        EXPECT_LE(distance, 20) << what << " stops short";
        // The depth allowed grows with the target's shorter side: a target of 200 by 100 lets the
        // tip go in by 15.
        EXPECT_GE(distance, -0.15 * std::min(target.width(), target.height())) << what << " runs into it";
        // Hidden pictures are left out, and the others are mapped to the stage through their full
        // matrix before they are united.
        QRectF drawn;
        for (int i = 0; i < arrow->NumChildren(); ++i)
            if (const DisplayObject* picture = arrow->GetChildAt(i); picture->Visible())
                drawn |= picture->ConcatenatedMatrix().mapRect(picture->ContentBounds());
        const QRectF stage(0, 0, StageOf().StageWidth(), StageOf().StageHeight());
        EXPECT_TRUE(stage.adjusted(-1, -1, 1, 1).contains(drawn)) << what << " leaves the stage: " << drawn.left() << "," << drawn.top() << " " << drawn.right() << "," << drawn.bottom();
    }

    LumavoApp app;
};
}  // namespace

TEST_P(ArrowAim, OverviewArrowsEndAtTheStripAndTheShutterButton) {
    app.H().Advance(1.5);
    ASSERT_EQ(app.Root().CurrentView(), LumavoState::OVERVIEW_VIEW);
    const DisplayObject* overview = app.Find("overview_mc");
    ExpectPointsAt(overview->Find<Arrow>("controlsArrow_mc"), Strip(), "controls");
    ExpectPointsAt(overview->Find<Arrow>("shutterButtonArrow_mc"), ShutterButton(), "shutter button");
}

TEST_P(ArrowAim, TourArrowsEndAtTheFourGroupsOfControls) {
    app.H().Advance(0.5);
    app.H().TapNamed("ok_btn");
    app.H().Advance(0.4);
    // The view is queued first, since the closing of the menu is what switches to it.
    app.Root().SetQueuedView(LumavoState::EXPLANATIONS_VIEW);
    app.Root().SetCurrentMenuState(LumavoState::MENU_CLOSED);
    app.H().Advance(1.5);
    const DisplayObject* tour = app.Find("explanations_mc");
    // Worked out here apart from the tour's own choice: 1280 by 800 is exactly 1.6 and takes the
    // wide set, 1024 by 768 is about 1.33 and takes the other.
    const bool wide = double(GetParam().width) / GetParam().height >= 1.6;
    const DisplayObject* set = tour->Child(wide ? "explanationArrows_mc" : "explanationArrows4x3_mc");
    ASSERT_TRUE(set->Visible());
    ExpectPointsAt(set->Child<Arrow>("controlsArrow_mc"), Strip(), "controls");
    ExpectPointsAt(set->Child<Arrow>("viewfinderHUDArrow_mc"), ViewfinderReadOut(), "viewfinder read-out");
    ExpectPointsAt(set->Child<Arrow>("shutterButtonArrow_mc"), ShutterButton(), "shutter button");
    ExpectPointsAt(set->Child<Arrow>("distanceZoomArrow_mc"), DistanceAndZoom(), "distance and zoom");
}

INSTANTIATE_TEST_SUITE_P(
    DensitiesAndShapes, ArrowAim,
    ::testing::Values(AimCase{"Landscape96", 1280, 800, 96}, AimCase{"Landscape160", 1280, 800, 160},
                      AimCase{"Landscape320", 1280, 800, 320}, AimCase{"Wide96", 1920, 1080, 96},
                      AimCase{"Wide320", 1920, 1080, 320}, AimCase{"FourByThree160", 1024, 768, 160},
                      AimCase{"Portrait96", 800, 1280, 96}, AimCase{"Portrait160", 800, 1280, 160},
                      AimCase{"Portrait320", 800, 1280, 320}, AimCase{"TallPhone320", 1080, 1920, 320},
                      AimCase{"Tablet96", 768, 1024, 96}, AimCase{"Square160", 1000, 1000, 160},
                      AimCase{"Short160", 1280, 480, 160}),
    [](const auto& info) { return std::string(info.param.name); });
