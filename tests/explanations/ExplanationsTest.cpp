/*
 * Drives the tour through a running app with taps, keys, events and resizes, and checks which
 * page, circles, arrows and heading it shows and where they sit. The base fixture gets the app
 * past its start-up hint, and most tests then open the tour through the menu before they act. Time
 * moves only when a test advances it, so the checks can stand just before and just after a delay
 * runs out. The parameterized fixtures add stage shapes, densities or keys to the same base, and
 * expected places are mostly read from the controls themselves.
 */
#include "events/LVControlEvent.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "support/LumavoApp.h"
#include "views/camera/LumavoView.h"
#include "views/controls/CompactControls.h"
#include "views/explanations/Arrow.h"
#include "views/explanations/DrawnCircle.h"
#include "views/explanations/Explanations.h"
#include "views/explanations/ExplanationsContent.h"
#include "views/LumavoState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Opens the tour the way a user does: dismiss the start-up hint, open the menu, tap Explanations.
class TourTest : public ::testing::Test {
protected:
    // Leaves every test with the hint dismissed and the menu still shut; the default options serve
    // the tests that don't care about the stage.
    explicit TourTest(LumavoApp::Options options = {}) : app(options) {
        app.H().Advance(0.5);
        app.H().TapNamed("ok_btn");
        app.H().Advance(0.4);
    }
    // Taps where the button shows on the stage instead of calling it, so the tap has to find its
    // way to the button; the wait lets the menu open before an entry is tapped.
    void OpenMenu() {
        DisplayObject* button = app.Find("menuControlsBg_mc")->Find("button_btn");
        app.H().Tap(button->GetBounds(&app.H().GetStage()).center());
        app.H().Advance(0.33);
    }
    // The wait of 0.43 s is the shortest that the first test below proves sufficient: at 0.42 s
    // the tour is still hidden. A failed ASSERT ends only this helper, not the test that called
    // it.
    void OpenTour() {
        OpenMenu();
        app.H().TapNamed("explanations_btn");
        app.H().Advance(0.43);
        ASSERT_EQ(root.CurrentView(), LumavoState::EXPLANATIONS_VIEW);
    }
    DrawnCircle* Circle(const QString& name) { return tour.Find<DrawnCircle>(name); }
    // Goes through the tour's direct children in display order, so the expected lists must name
    // the circles in that order. A circle counts as soon as it is visible, even if its drawing
    // hasn't begun.
    std::vector<QString> ShownCircles() {
        std::vector<QString> shown;
        for (int i = 0; i < tour.NumChildren(); ++i)
            if (auto* c = dynamic_cast<DrawnCircle*>(tour.GetChildAt(i)); c && c->Visible()) shown.push_back(c->Name());
        return shown;
    }
    QString Heading() { return tour.Find<TextField>("heading_txt")->Text(); }
    // Sends the request straight to the root, with no control tapped, so a test can ask for any
    // page, even one that doesn't exist.
    void Explain(const char* name) { root.DispatchEvent(LVControlEvent(LVControlEvent::EXPLANATION, QString(name))); }
    void TapAdvance() { app.H().Tap(tour.Child("advance_btn")->GetBounds(&app.H().GetStage()).center()); }
    // The object's own origin on the stage, which need not be the middle of its bounds.
    QPointF StagePoint(const DisplayObject* object) { return object->LocalToGlobal({0, 0}); }

    // Must stay ahead of the two references: members are initialized in the order of declaration,
    // and both initializers use the app. They are bound before the constructor's body dismisses
    // the hint.
    LumavoApp app;
    LumavoState& root = app.Root();
    Explanations& tour = *app.Find<Explanations>("explanations_mc");
};
}  // namespace

TEST_F(TourTest, OpensAfterTheMenuHasClosedWithTheIntroPageAndItsArrows) {
    OpenMenu();
    app.H().TapNamed("explanations_btn");
    app.H().Advance(0.42);
    EXPECT_FALSE(tour.Visible());
    // The last hundredth completes the 0.43 s. The tour is then visible but still fully
    // transparent, and the next 0.2 s fade it in.
    app.H().Advance(0.01);
    EXPECT_TRUE(tour.Visible());
    EXPECT_EQ(tour.CurrentExample(), Explanations::INTRO);
    EXPECT_EQ(Heading(), "Explanations");
    EXPECT_TRUE(ShownCircles().empty());
    EXPECT_EQ(tour.Alpha(), 0);
    app.H().Advance(0.2);
    EXPECT_EQ(tour.Alpha(), 1);

    // 1280 x 800 is exactly 1.6 wide: the wide set, drawn one arrow after another.
    EXPECT_TRUE(tour.Child("explanationArrows_mc")->Visible());
    EXPECT_FALSE(tour.Child("explanationArrows4x3_mc")->Visible());
    auto* arrows = tour.Child("explanationArrows_mc");
    auto* controls = arrows->Child<Clip>("controlsArrow_mc");
    auto* distance = arrows->Child<Clip>("distanceZoomArrow_mc");
    EXPECT_GT(controls->CurrentFrame(), 1);  // 0.2 s in
    // The arrows take turns: this one still waits on its first frame at 0.2 s and has begun by 0.6
    // s.
    EXPECT_EQ(distance->CurrentFrame(), 1);
    app.H().Advance(0.4);
    EXPECT_GT(distance->CurrentFrame(), 1);
    app.H().Advance(1);
    EXPECT_EQ(controls->CurrentFrame(), 7);
    // Reaching the last frame isn't enough; the clip must also stop there, or the arrow would be
    // drawn over again.
    EXPECT_FALSE(controls->IsPlaying());
}

TEST(TourArrows, EveryStageNarrowerThanOnePointSixTakesTheFourByThreeSet) {
    // 1279 by 800 is 1.59875, one pixel of width short of the limit, so a rounded ratio would fail
    // here.
    for (const QSize size : {QSize(1279, 800), QSize(1024, 768), QSize(768, 1024)}) {
        LumavoApp app({.width = size.width(), .height = size.height()});
        app.H().Advance(0.5);
        app.H().TapNamed("ok_btn");
        app.H().Advance(0.4);
        app.Root().SetQueuedView(LumavoState::EXPLANATIONS_VIEW);
        // No time is advanced after this, so the set must already be chosen when the view is
        // entered.
        app.Root().SetCurrentMenuState(LumavoState::MENU_CLOSED);
        auto* tour = app.Find<Explanations>("explanations_mc");
        EXPECT_TRUE(tour->Child("explanationArrows4x3_mc")->Visible()) << size.width();
        EXPECT_FALSE(tour->Child("explanationArrows_mc")->Visible());
    }
}

// Follows one tap through its delays: the strip's circle plays at once, the read-out's circle
// starts at 0.2 s and the heading arrives at 0.3 s. Until then the heading is empty, so no text of
// the intro page lingers beside the new circles.
TEST_F(TourTest, TappingAControlDrawsItsCirclesAndShowsItsLessonLater) {
    OpenTour();
    auto* strip = app.Find<CompactControls>("compactControls_mc");
    auto* aperture = strip->Buttons()[CompactControls::APERTURE]->Child("button_btn");
    app.H().Tap(aperture->GetBounds(&app.H().GetStage()).center());
    EXPECT_EQ(tour.CurrentExample(), Explanations::APERTURE);
    EXPECT_EQ(ShownCircles(), (std::vector<QString>{"apertureControlCircle_mc", "apertureHudCircle_mc"}));
    EXPECT_TRUE(Circle("apertureControlCircle_mc")->IsPlaying());
    EXPECT_EQ(Circle("apertureHudCircle_mc")->CurrentFrame(), 1);  // shown, not yet drawing
    EXPECT_FALSE(tour.Child("explanationArrows_mc")->Visible());
    EXPECT_EQ(Heading(), "");
    app.H().Advance(0.19);
    EXPECT_EQ(Circle("apertureHudCircle_mc")->CurrentFrame(), 1);
    app.H().Advance(0.01);
    EXPECT_EQ(Circle("apertureHudCircle_mc")->CurrentLabel(), DrawnCircle::DRAW);
    EXPECT_EQ(Heading(), "");
    app.H().Advance(0.1);
    EXPECT_EQ(Heading(), "Aperture");
    app.H().Advance(1);
    EXPECT_EQ(Circle("apertureControlCircle_mc")->CurrentFrame(), DrawnCircle::LAST_FRAME);
    EXPECT_EQ(Circle("apertureHudCircle_mc")->CurrentFrame(), DrawnCircle::LAST_FRAME);
}

TEST_F(TourTest, AdvanceRunsTheCycleFromIntroThroughDistanceBackToLighting) {
    OpenTour();
    std::vector<QString> pages;
    // Ten taps reach the ten lessons, and the eleventh shows that the cycle returns to lighting
    // and not to the intro page.
    for (int i = 0; i < 11; ++i) {
        TapAdvance();
        // Read before the clock moves: the page changes with the tap itself, and only its text
        // comes later. The wait below lets that text arrive before the next tap.
        pages.push_back(tour.CurrentExample());
        app.H().Advance(0.3);
    }
    EXPECT_EQ(pages, (std::vector<QString>{"lighting", "mode", "aperture", "shutter speed", "iso", "tripod", "light meter",
                                           "shutter button", "focal length", "distance", "lighting"}));
    EXPECT_EQ(ShownCircles(), (std::vector<QString>{"lightControlCircle_mc"}));
    EXPECT_EQ(Heading(), "Lighting");
}

TEST_F(TourTest, AnUnknownNameShowsNothingAndStopsTheAdvanceUntilAKnownControl) {
    OpenTour();
    Explain("nothing like it");
    app.H().Advance(0.5);
    EXPECT_TRUE(ShownCircles().empty());
    EXPECT_EQ(Heading(), "");
    TapAdvance();
    // The unknown name is kept as the current page, and having no place in the cycle it has no
    // successor, so the tap changes nothing.
    EXPECT_EQ(tour.CurrentExample(), "nothing like it");
    // A known page takes up the cycle again from its own place, so the next tap leads from tripod
    // to light meter.
    Explain(Explanations::TRIPOD);
    TapAdvance();
    EXPECT_EQ(tour.CurrentExample(), Explanations::LIGHT_METER);
}

// A second request doesn't cancel the text still due from the first. ISO is asked for at 0 s and
// the mode at 0.1 s, so the headings change at 0.3 s and 0.4 s, while the circles belong to the
// later request alone.
TEST_F(TourTest, QuickRequestsShowEachTextInTurnAndTheLastWins) {
    OpenTour();
    Explain(Explanations::ISO);
    app.H().Advance(0.1);
    Explain(Explanations::MODE);
    app.H().Advance(0.2);
    EXPECT_EQ(Heading(), "ISO");
    app.H().Advance(0.1);
    EXPECT_EQ(Heading(), "Exposure Modes");
    EXPECT_EQ(ShownCircles(), (std::vector<QString>{"modeControlCircle_mc"}));
}

namespace {
// The base is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class TourKeys : public TourTest, public ::testing::WithParamInterface<int> {};
}  // namespace

TEST_P(TourKeys, AnyKeyClosesTheTourAndALaterMenuDoesNotBringItBack) {
    OpenTour();
    app.H().Key(GetParam());
    EXPECT_EQ(root.CurrentView(), LumavoState::VIEWFINDER_VIEW);
    // The queued view has to be reset too, because closing the menu switches to whatever is
    // queued.
    EXPECT_EQ(root.QueuedView(), LumavoState::VIEWFINDER_VIEW);
    // The view changes with the key itself, but the tour gets 0.2 s before it must be out of
    // sight.
    app.H().Advance(0.2);
    EXPECT_FALSE(tour.Visible());
    EXPECT_EQ(root.CurrentView(), LumavoState::VIEWFINDER_VIEW);  // the key that closed it took no photo
    // Back in the viewfinder, Space is the shutter's key.
    if (GetParam() != KeyboardEvent::SPACE) app.H().Key(GetParam());  // no longer listening
    // Opens and closes the menu without picking an entry. Were the tour still queued, this closing
    // would bring it back.
    OpenMenu();
    app.H().TapNamed("blackMenuCover_mc");
    app.H().Advance(0.5);
    EXPECT_EQ(root.CurrentView(), LumavoState::VIEWFINDER_VIEW);
    EXPECT_FALSE(tour.Visible());
}

INSTANTIATE_TEST_SUITE_P(BackLetterAndSpace, TourKeys, ::testing::Values(KeyboardEvent::BACK, 'A', ' '));

// The button takes the same way out as a key: the view switches at once and the tour is gone 0.2 s
// later.
TEST_F(TourTest, TheCloseButtonClosesItToo) {
    OpenTour();
    app.H().TapNamed("closeX_btn");
    EXPECT_EQ(root.CurrentView(), LumavoState::VIEWFINDER_VIEW);
    app.H().Advance(0.2);
    EXPECT_FALSE(tour.Visible());
}

namespace {
struct ShapeCase {
    const char* name;
    int width, height;
};
class TourPositions : public TourTest, public ::testing::WithParamInterface<ShapeCase> {
protected:
    // Passes on only the size, so the density stays at the options' default for each shape.
    TourPositions() : TourTest({.width = GetParam().width, .height = GetParam().height}) {}

    // Each circle against the stage point of the control it belongs to. On entering, the strip's
    // slide back ends in the same step as the menu's closing, a hair after the layout read it.
    void ExpectCirclesOnTheControls(const char* when) {
        auto* strip = app.Find<CompactControls>("compactControls_mc");
        const auto buttons = strip->Buttons();
        // Pairs each circle with the child of the strip's button whose origin it must share. The
        // child differs with the button: an icon for some, the text for others.
        const struct {
            const char* circle;
            CompactControls::Button button;
            const char* marker;
        } strips[] = {
            {"lightControlCircle_mc", CompactControls::LIGHTING, "lightingIcons_mc"},
            {"modeControlCircle_mc", CompactControls::MODE, "modeIcons_mc"},
            {"apertureControlCircle_mc", CompactControls::APERTURE, "text_mc"},
            {"shutterSpeedControlCircle_mc", CompactControls::SHUTTER_SPEED, "text_mc"},
            {"isoControlCircle_mc", CompactControls::ISO, "text_mc"},
            {"tripodControlCircle_mc", CompactControls::TRIPOD, "tripodIcon_mc"},
        };
        for (const auto& s : strips) {
            // Circles are placed in the tour's coordinates and compared directly with stage
            // points, so the two systems have to coincide.
            const QPointF at = StagePoint(buttons[s.button]->Child(s.marker));
            // Looser than the 1e-6 used for the other controls, to allow for the small remainder
            // of the strip's slide at the moment of opening.
            EXPECT_NEAR(Circle(s.circle)->X(), at.x(), 1e-3) << when << " " << s.circle;
            EXPECT_NEAR(Circle(s.circle)->Y(), at.y(), 1e-3) << when << " " << s.circle;
            // The circle takes over its button's scale, so that it still fits when the strip is
            // drawn larger or smaller.
            EXPECT_NEAR(Circle(s.circle)->ScaleX(), buttons[s.button]->ScaleX(), 1e-9) << s.circle;
        }
        const DisplayObject* group = app.Find("distanceZoomHUD_mc");
        const DisplayObject* viewfinder = app.Find("viewfinderComplete_mc");
        const DisplayObject* hud = viewfinder->Child("viewfinderHUD_mc");
        // Both read-outs of the group have a child called hud_btn, so each is reached through its
        // own parent; a search by that name alone couldn't tell them apart.
        const struct {
            const char* circle;
            const DisplayObject* control;
        } others[] = {
            {"distanceCircle_mc", group->Child("distanceHUD_mc")->Child("hud_btn")},
            {"zoomCircle_mc", group->Child("zoomHUD_mc")->Child("hud_btn")},
            {"shutterSpeedHudCircle_mc", hud->Child("shutterSpeedHud_btn")},
            {"apertureHudCircle_mc", hud->Child("apertureHud_btn")},
            {"lightMeterCircle_mc", hud->Child("lightMeterHud_btn")},
            {"isoHudCircle_mc", hud->Child("isoHud_btn")},
            {"shutterButtonCircle_mc", app.Find("shutterButtonWrapper_mc")},
        };
        for (const auto& o : others) {
            const QPointF at = StagePoint(o.control);
            EXPECT_NEAR(Circle(o.circle)->X(), at.x(), 1e-6) << when << " " << o.circle;
            EXPECT_NEAR(Circle(o.circle)->Y(), at.y(), 1e-6) << when << " " << o.circle;
        }
    }
};
}  // namespace

// Checks the same places at three moments, 0 s, 0.3 s and 1.25 s after opening, so a circle left
// behind by a control that is still moving shows up, as does one that drifts later.
TEST_P(TourPositions, CirclesSitOnTheControlsAlsoRightAfterTheTourOpens) {
    OpenTour();
    ExpectCirclesOnTheControls("on entering");
    app.H().Advance(0.3);  // the read-outs' move to their tour place has ended and laid out again
    ExpectCirclesOnTheControls("at rest");
    app.H().Advance(0.95);
    ExpectCirclesOnTheControls("a while later");
}

INSTANTIATE_TEST_SUITE_P(AllThreeLayouts, TourPositions,
                         ::testing::Values(ShapeCase{"Wide", 1920, 1080}, ShapeCase{"Between", 1440, 960},
                                           ShapeCase{"Narrow", 1024, 768}, ShapeCase{"Portrait", 768, 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TourTest, PanelIsCentredBesideTheNominalStripAndTheAdvanceAreaAroundIt) {
    // Resized before the tour opens, so this part tests the layout made on entering; the resize
    // further down tests the one made while the tour is showing.
    app.H().Resize(1024, 768);
    OpenTour();
    const QRectF panel = app.StageRect("explanationsContent_mc");
    // Comes to 100, the width kept free for the strip. The panel is 614.4 wide and centred in the
    // remaining 924, so its left edge is 462 - 307.2 + 100 = 254.8 and its middle is at 562.
    const double k = 0.625 * 160;
    EXPECT_NEAR(panel.width(), 0.6 * 1024, 1e-6);
    EXPECT_NEAR(panel.left(), (1024 - k) / 2 - panel.width() / 2 + k, 1e-6);
    EXPECT_NEAR(panel.center().y(), 768 / 2.0, 1e-6);
    // The advance area has 0.6 of the stage in both directions, here 614.4 by 460.8, whatever the
    // panel's own height is.
    const QRectF advance = app.StageRect("advance_btn");
    EXPECT_NEAR(advance.width(), 0.6 * 1024, 1e-6);
    EXPECT_NEAR(advance.height(), 0.6 * 768, 1e-6);
    EXPECT_NEAR(advance.center().x(), panel.center().x(), 1e-6);
    const QRectF close = app.StageRect("closeXBtn_mc");
    EXPECT_NEAR(close.right(), 1024, 1e-6);
    EXPECT_NEAR(close.width(), 0.06 * 1024, 1e-6);

    // A resize while a control page shows brings the arrows for the new shape back.
    Explain(Explanations::TRIPOD);
    app.H().Resize(1920, 1080);
    EXPECT_TRUE(tour.Child("explanationArrows_mc")->Visible());
    // Half of 1920: in this shape the panel is centred on the whole stage, with no shift for the
    // strip.
    EXPECT_NEAR(app.StageRect("explanationsContent_mc").center().x(), 960, 1e-6);
}

// The heading and the lesson start at the marks the panel's art has for them: on one left edge,
// clear of the card's rounded corners, the lesson under the heading and the card round both.
TEST_F(TourTest, ThePanelsTextsStartOnTheCardWhereItsArtMarksThem) {
    OpenTour();
    Explain(Explanations::APERTURE);
    // Longer than the 0.3 s a lesson's text takes to arrive, so the fields are measured with the
    // lesson in them.
    app.H().Advance(0.5);
    const DisplayObject* panel = tour.Child("explanationsContent_mc");
    // All three rectangles are taken in the panel's own coordinates, so they compare directly with
    // the art's measures whatever the panel's scale on the stage.
    const QRectF card = panel->GetBounds(panel);
    const QRectF heading = panel->Child("heading_txt")->GetBounds(panel);
    const QRectF lesson = panel->Child("body_txt")->GetBounds(panel);
    constexpr double CORNER = 30;  // the card's corner radius in the art
    EXPECT_DOUBLE_EQ(heading.left(), lesson.left());
    EXPECT_GE(heading.left(), card.left() + CORNER);
    EXPECT_GE(heading.top(), card.top() + CORNER);
    EXPECT_LE(heading.bottom(), lesson.top());
    EXPECT_LE(lesson.right(), card.right() - CORNER);
    EXPECT_LE(lesson.bottom(), card.bottom() - CORNER);
}

// The tour hears the resize before its panel does, so it must place the panel itself before it
// puts the advance area and the arrows round it; else both stay round the panel's old place.
TEST_F(TourTest, AfterATurnToPortraitTheWholePanelAdvancesAndTheArrowsShowRoundIt) {
    OpenTour();
    // Turns the stage while the intro page is still up, so the arrows have to change from the wide
    // set to the 4:3 one: 800 by 1280 is 0.625.
    app.H().Resize(800, 1280);
    const QRectF panel = app.StageRect("explanationsContent_mc");
    const QRectF advance = app.StageRect("advance_btn");
    EXPECT_NEAR(advance.center().x(), panel.center().x(), 1e-6);
    // Sharing a middle isn't enough, since a smaller area would leave the panel's edges dead to
    // taps.
    EXPECT_TRUE(advance.contains(panel)) << "panel " << panel.left() << "," << panel.top();
    const DisplayObject* arrows = tour.Child("explanationArrows4x3_mc");
    EXPECT_NEAR(arrows->X(), panel.center().x(), 1e-6);
    EXPECT_NEAR(arrows->Y(), panel.center().y(), 1e-6);
    // The set for the new shape was drawing all along, out of sight.
    app.H().Advance(1.5);
    EXPECT_TRUE(arrows->Visible());
    for (const char* name :
         {"controlsArrow_mc", "viewfinderHUDArrow_mc", "shutterButtonArrow_mc", "distanceZoomArrow_mc"})
        EXPECT_EQ(arrows->Child<Clip>(name)->CurrentFrame(), Arrow::LAST_FRAME) << name;
    // Two units inside the left corners, where an area left at the old place or cut too small
    // would miss the tap. Each tap must change the page, so the second starts from the page the
    // first one brought.
    for (const QPointF corner : {panel.topLeft() + QPointF(2, 2), panel.bottomLeft() + QPointF(2, -2)}) {
        const QString page = tour.CurrentExample();
        app.H().Tap(corner);
        EXPECT_NE(tour.CurrentExample(), page) << "a tap at " << corner.x() << "," << corner.y() << " did nothing";
    }
}

namespace {
struct ReachCase {
    const char* name;
    int width, height;
    double dpi;
};
class TourReach : public TourTest, public ::testing::WithParamInterface<ReachCase> {
protected:
    TourReach() : TourTest({.width = GetParam().width, .height = GetParam().height, .dpi = GetParam().dpi}) {}
};
}  // namespace

// Every control, tapped at the middle of where it shows, brings its own lesson, and the panel
// leaves it in sight: the advance area over the read-outs once took those taps on tall stages.
TEST_P(TourReach, EveryControlTappedInTheTourShowsItsLesson) {
    OpenTour();
    app.H().Advance(0.3);  // the read-outs have moved to their place for the tour
    auto* strip = app.Find<CompactControls>("compactControls_mc");
    const auto buttons = strip->Buttons();
    const DisplayObject* group = app.Find("distanceZoomHUD_mc");
    // Some lessons have two ways in: aperture, shutter speed and ISO are each listed once for the
    // strip and once for the read-out, and both controls must lead to the same page.
    const struct {
        const DisplayObject* control;
        const char* page;
        const char* heading;
    } controls[] = {
        {buttons[CompactControls::LIGHTING]->Child("button_btn"), Explanations::LIGHTING, "Lighting"},
        {buttons[CompactControls::MODE]->Child("button_btn"), Explanations::MODE, "Exposure Modes"},
        {buttons[CompactControls::APERTURE]->Child("button_btn"), Explanations::APERTURE, "Aperture"},
        {buttons[CompactControls::SHUTTER_SPEED]->Child("button_btn"), Explanations::SHUTTER_SPEED, "Shutter Speed"},
        {buttons[CompactControls::ISO]->Child("button_btn"), Explanations::ISO, "ISO"},
        {buttons[CompactControls::TRIPOD]->Child("button_btn"), Explanations::TRIPOD, "Tripod"},
        {app.Find("shutterSpeedHud_btn"), Explanations::SHUTTER_SPEED, "Shutter Speed"},
        {app.Find("apertureHud_btn"), Explanations::APERTURE, "Aperture"},
        {app.Find("lightMeterHud_btn"), Explanations::LIGHT_METER, "Light Meter"},
        {app.Find("isoHud_btn"), Explanations::ISO, "ISO"},
        {app.Find("shutterButtonWrapper_mc"), Explanations::SHUTTER_BUTTON, "Shutter Button"},
        {group->Child("distanceHUD_mc")->Child("hud_btn"), Explanations::DISTANCE, "Distance"},
        {group->Child("zoomHUD_mc")->Child("hud_btn"), Explanations::FOCAL_LENGTH, "Focal Length"},
    };
    for (const auto& c : controls) {
        // Without this, a tap that does nothing could pass on the page left by the previous
        // control, as two rows can share one lesson.
        Explain(Explanations::INTRO);  // a page the control's own lesson is not
        // Measured afresh for each control, just before the tap, so the point is where the control
        // shows at that moment.
        const QPointF middle = c.control->GetBounds(&app.H().GetStage()).center();
        EXPECT_FALSE(app.StageRect("explanationsContent_mc").contains(middle)) << c.page << " under the panel";
        app.H().Tap(middle);
        EXPECT_EQ(tour.CurrentExample(), c.page) << "tapped " << middle.x() << "," << middle.y();
        // Enough for the text's 0.3 s. The intro page's text, requested just before, falls due
        // first and is replaced by the lesson's.
        app.H().Advance(0.35);
        EXPECT_EQ(Heading(), c.heading) << c.page;
    }
}

// The ratios run from about 0.56 for the tall phone to about 2.67 for the short stage, and 768 by
// 1024 comes at two densities because the size of the controls depends on density as well as
// shape.
INSTANTIATE_TEST_SUITE_P(
    StageShapes, TourReach,
    ::testing::Values(ReachCase{"Landscape", 1280, 800, 160}, ReachCase{"Wide", 1920, 1080, 96},
                      ReachCase{"FourByThree", 1024, 768, 160}, ReachCase{"PortraitTablet", 768, 1024, 160},
                      ReachCase{"PortraitTabletLowDensity", 768, 1024, 96}, ReachCase{"Portrait", 800, 1280, 160},
                      ReachCase{"TallPhone", 1080, 1920, 320}, ReachCase{"Square", 1000, 1000, 160},
                      ReachCase{"Short", 1280, 480, 160}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
class TourShutterCircle : public TourTest, public ::testing::WithParamInterface<double> {
protected:
    // Only the density varies; width and height keep the options' defaults.
    TourShutterCircle() : TourTest({.dpi = GetParam()}) {}
};
}  // namespace

// Above 160 dpi the button shows its finer drawing; the circle round it must not shrink inside it.
TEST_P(TourShutterCircle, GoesRoundTheShutterButtonAtEveryDensity) {
    OpenTour();
    Explain(Explanations::SHUTTER_BUTTON);
    // Gives the circle time to finish, so its full outline is measured and not a half-drawn one.
    app.H().Advance(1);
    const QRectF circle = app.StageRect("shutterButtonCircle_mc");
    const QRectF button = app.StageRect("shutterButtonWrapper_mc");
    EXPECT_GE(circle.width(), button.width());
    // The height may fall short by 5 percent: a button 100 high needs a circle of at least 95. The
    // width gets no such allowance.
    EXPECT_GE(circle.height(), 0.95 * button.height());
    EXPECT_TRUE(circle.contains(button.center()));
}

// 160 and 161 stand on either side of the switch to the finer drawing. The density is cut to an
// int for the test's name, as gtest names allow no decimal point: 161.0 becomes 161dpi.
INSTANTIATE_TEST_SUITE_P(Densities, TourShutterCircle, ::testing::Values(96.0, 160.0, 161.0, 320.0),
                         [](const auto& info) { return std::to_string(int(info.param)) + "dpi"; });
