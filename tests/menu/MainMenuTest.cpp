/*
 * Exercises the main menu through taps, keys and clock steps on a running app. The fixture brings
 * the app to the viewfinder with the menu closed, then records each announced menu state and view
 * in two vectors that the tests compare whole. Two durations shape the numbers: the menu takes
 * 0.33 s to slide either way, and an item waits 0.1 s after the touch before it acts. Checks are
 * placed just before and just after these limits. The last tests cover scaling, label fonts and
 * the stacking of the menu among the other clips of the camera screen.
 */
#include "controllers/StringManager.h"
#include "events/LVEvent.h"
#include "platform/ArtFrames.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "support/LumavoApp.h"
#include "views/controls/CompactControls.h"
#include "views/LumavoState.h"
#include "views/menu/MainMenu.h"
#include "views/menu/MenuControlsBg.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// The app after its start-up hint has been dismissed: the viewfinder current, the menu closed.
class MenuTest : public ::testing::Test {
protected:
    // The first wait lets the start-up Overview appear, and the second lets it go after the tap.
    // The listeners are added only then, so both vectors begin empty and hold nothing from the
    // start-up.
    explicit MenuTest(LumavoApp::Options options = {}) : app(options) {
        app.H().Advance(0.5);
        app.H().TapNamed("ok_btn");
        app.H().Advance(0.4);
        root.AddEventListener(LVEvent::MAIN_MENU_ACTION, &states, [this](Event&) { states.push_back(root.CurrentMenuState()); });
        root.AddEventListener(LVEvent::VIEW_CHANGE, &views, [this](Event&) { views.push_back(root.CurrentView()); });
    }

    QString Frame(const QString& clip) { return app.Find<Clip>(clip)->CurrentLabel(); }
    // The button's and the rail's parts, by names that other clips use too.
    template <class T = DisplayObject>
    T* Part(const QString& name) {
        // The button's clip is searched before the rail and the first match wins. The result is
        // null when neither holds the name, and the callers use it unchecked.
        for (const char* holder : {"menuControlsBg_mc", "controlsRail_mc"})
            if (T* part = app.Find(holder)->Find<T>(name)) return part;
        return nullptr;
    }
    QString IconFrame() { return Part<Clip>("icon_mc")->CurrentLabel(); }
    // Clears the recorded states at the end, so a test sees only what follows the opening. If the
    // ASSERT fails, it leaves just this helper and the states stay as they were.
    void OpenMenu() {
        TapMenuButton();
        app.H().Advance(0.33);
        ASSERT_EQ(root.CurrentMenuState(), LumavoState::MENU_OPEN);
        states.clear();
    }
    // The strip's buttons share the tap area's name.
    DisplayObject* MenuButton() { return Part("button_btn"); }
    // The tap area travels with the menu, from x 0 when closed to x 260 when open, so its centre
    // is worked out anew for every tap.
    void TapMenuButton() { app.H().Tap(MenuButton()->GetBounds(&app.H().GetStage()).center()); }

    // Must stay the first member: the references below are bound from it, in declaration order.
    LumavoApp app;
    LumavoState& root = app.Root();
    MainMenu& menu = *app.Find<MainMenu>("mainMenu_mc");
    MenuControlsBg& background = *app.Find<MenuControlsBg>("menuControlsBg_mc");
    std::vector<QString> states;
    std::vector<QString> views;
};
}  // namespace

TEST_F(MenuTest, OpensAndClosesThroughItsFourStatesAndIgnoresTapsWhileMoving) {
    // The steps of 0.2 s and 0.13 s add up to exactly one slide of 0.33 s. A tap in between that
    // restarted the movement would put its end at 0.53 s, and "menu open" would be missing here.
    TapMenuButton();
    app.H().Advance(0.2);
    TapMenuButton();                                      // still opening: ignored
    app.H().TapNamed("blackMenuCover_mc");                // dimmed area while opening: ignored
    app.H().Advance(0.13);
    EXPECT_EQ(states, (std::vector<QString>{"menu opening", "menu open"}));
    EXPECT_TRUE(menu.ItemsEnabled());
    TapMenuButton();
    app.H().Advance(0.2);
    TapMenuButton();                                      // still closing: ignored
    app.H().Advance(0.13);
    EXPECT_EQ(states, (std::vector<QString>{"menu opening", "menu open", "menu closing", "menu closed"}));
    EXPECT_FALSE(menu.ItemsEnabled());
}

// Back leads to the camera from everywhere, an open menu included; other keys and a menu
// still moving leave it alone.
TEST_F(MenuTest, BackClosesTheOpenMenuOnly) {
    OpenMenu();
    app.H().Key(Qt::Key_A);
    EXPECT_TRUE(states.empty());
    app.H().Key(KeyboardEvent::BACK);
    // The state is announced during the key press itself, with no time having passed. The second
    // Back must add no entry, which the comparison after the 0.4 s confirms.
    EXPECT_EQ(states, (std::vector<QString>{"menu closing"}));
    app.H().Key(KeyboardEvent::BACK);  // closing already
    app.H().Advance(0.4);
    EXPECT_EQ(states, (std::vector<QString>{"menu closing", "menu closed"}));
    EXPECT_EQ(root.CurrentView(), LumavoState::VIEWFINDER_VIEW);
    states.clear();
    app.H().Key(KeyboardEvent::BACK);  // closed: nothing to close
    TapMenuButton();
    app.H().Key(KeyboardEvent::BACK);  // opening: as a tap beside it would, it waits
    EXPECT_EQ(states, (std::vector<QString>{"menu opening"}));
}

TEST_F(MenuTest, TheThreeClipsMoveToTheirOpenAndClosedPlaces) {
    DisplayObject* controlsBg = Part("controlsBg_mc");
    DisplayObject* shadow = Part("shadow_mc");
    DisplayObject* icon = Part("icon_mc");
    DisplayObject* tapArea = MenuButton();
    DisplayObject* cover = app.Find("blackMenuCover_mc");
    const double iconClosedX = icon->X();
    EXPECT_EQ(controlsBg->Width(), 90);
    EXPECT_EQ(shadow->X(), 80);
    EXPECT_EQ(iconClosedX, 45);
    EXPECT_FALSE(menu.Visible());
    EXPECT_FALSE(cover->Visible());

    OpenMenu();
    // The panel widens from 90 to 350, and the shadow and the tap area move by the same 260: 80 to
    // 340 and 0 to 260. The shadow therefore keeps its place 10 inside the rail's edge.
    EXPECT_NEAR(controlsBg->Width(), 350, 1e-9);
    EXPECT_NEAR(Part("buttonBg_mc")->Width(), 350, 1e-9);
    EXPECT_NEAR(shadow->X(), 340, 1e-9);
    // The icon does not follow the 260. It ends at 350 - 0.7 * 45 = 318.5, closer to the right
    // edge than it was to the left one.
    EXPECT_NEAR(icon->X(), 350 - 0.7 * iconClosedX, 1e-9);
    EXPECT_NEAR(tapArea->X(), 350 - 90, 1e-9);
    EXPECT_EQ(IconFrame(), "close");
    EXPECT_TRUE(menu.Visible());
    EXPECT_EQ(menu.X(), 0);
    EXPECT_EQ(menu.Alpha(), 1);
    EXPECT_TRUE(cover->Visible());
    EXPECT_NEAR(cover->Alpha(), 0.66, 1e-9);

    // A tap on the dimmed area closes the open menu just as the button does. Every clip must then
    // return to the value it had before the opening, or errors would add up over repeated use.
    app.H().TapNamed("blackMenuCover_mc");
    EXPECT_EQ(root.CurrentMenuState(), LumavoState::MENU_CLOSING);
    app.H().Advance(0.33);
    EXPECT_EQ(root.CurrentMenuState(), LumavoState::MENU_CLOSED);
    EXPECT_NEAR(controlsBg->Width(), 90, 1e-9);
    EXPECT_NEAR(shadow->X(), 80, 1e-9);
    EXPECT_NEAR(icon->X(), iconClosedX, 1e-9);
    EXPECT_EQ(tapArea->X(), 0);
    EXPECT_EQ(IconFrame(), "menu");
    EXPECT_FALSE(menu.Visible());
    EXPECT_EQ(menu.X(), menu.HiddenX());
    EXPECT_FALSE(cover->Visible());
}

namespace {
struct ItemCase {
    const char* name;
    const char* button;
    const char* background;
    const char* view;
    // True: the menu stays out until the screen fade has covered it, and starts closing when the
    // view changes. False: it starts closing as soon as the item acts, and the view is current
    // once it has closed.
    bool closesBehindFade;
};

// Takes the parameter through WithParamInterface because MenuTest already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class MenuItems : public MenuTest, public ::testing::WithParamInterface<ItemCase> {};
}  // namespace

// An item acts at touch-down: its background shows "press" at once and nothing else takes taps;
// 0.1 s later it asks for its view, closing the menu at once or behind the fade.
TEST_P(MenuItems, PressesAndAsksForItsViewAfterTheDelay) {
    const ItemCase& c = GetParam();
    OpenMenu();
    // The centre is taken once and used for both touch events, so the release lands where the
    // press did.
    const QPointF at = app.H().CenterOf(c.button);
    app.H().TouchBegin(0, at);
    EXPECT_EQ(Frame(c.background), "press");
    EXPECT_FALSE(menu.ItemsEnabled());
    app.H().TouchEnd(0, at);
    app.H().Advance(0.09);
    // At 0.09 s nothing has been asked for yet; the step to 0.1 s below brings the request. Until
    // then the queued view is still the viewfinder.
    EXPECT_EQ(root.QueuedView(), LumavoState::VIEWFINDER_VIEW);
    EXPECT_TRUE(states.empty());
    app.H().Advance(0.01);
    EXPECT_EQ(root.QueuedView(), c.view);
    if (c.closesBehindFade) {
        EXPECT_TRUE(states.empty());
        // For such an item, Examples for one, the menu is closing by 0.1 + 0.25 = 0.35 s and
        // closed by 0.68 s. Explanations, without the fade, starts at 0.1 s and is closed at 0.43
        // s.
        app.H().Advance(0.25);  // the screen fade's first half
        EXPECT_EQ(states, (std::vector<QString>{"menu closing"}));
        EXPECT_EQ(root.CurrentView(), c.view);
        app.H().Advance(0.33);
        EXPECT_EQ(states, (std::vector<QString>{"menu closing", "menu closed"}));
    } else {
        EXPECT_EQ(states, (std::vector<QString>{"menu closing"}));
        app.H().Advance(0.33);
        EXPECT_EQ(states, (std::vector<QString>{"menu closing", "menu closed"}));
        EXPECT_EQ(root.CurrentView(), c.view);
    }
    // Exactly one change of view per item, so a request made twice would fail here even if it
    // ended in the right view.
    EXPECT_EQ(views, (std::vector<QString>{c.view}));
    EXPECT_EQ(Frame(c.background), "default");
}

INSTANTIATE_TEST_SUITE_P(
    AllFive, MenuItems,
    ::testing::Values(ItemCase{"Examples", "examples_btn", "examples_bg", LumavoState::EXAMPLES_VIEW, true},
                      ItemCase{"Explanations", "explanations_btn", "explanations_bg", LumavoState::EXPLANATIONS_VIEW, false},
                      ItemCase{"Overview", "overview_btn", "overview_bg", LumavoState::OVERVIEW_VIEW, false},
                      ItemCase{"About", "about_btn", "about_bg", LumavoState::ABOUT_VIEW, true},
                      ItemCase{"Language", "settings_btn", "settings_bg", LumavoState::LANGUAGES_VIEW, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, ItemsTakeNoTapsUnlessTheMenuIsOpen) {
    TapMenuButton();
    app.H().Advance(0.1);
    // The tap falls 0.1 s into the slide of 0.33 s. The full second that follows gives a tap that
    // was merely postponed the time to show itself.
    app.H().TapNamed("overview_btn");  // the panel is sliding in
    app.H().Advance(1);
    EXPECT_EQ(root.QueuedView(), LumavoState::VIEWFINDER_VIEW);
    EXPECT_EQ(Frame("overview_bg"), "default");
}

TEST_F(MenuTest, MenuButtonInTheDelayAfterExplanationsClosesAtOnceAndTheTourStillOpens) {
    OpenMenu();
    app.H().TapNamed("explanations_btn");
    app.H().Advance(0.05);
    TapMenuButton();
    EXPECT_EQ(states, (std::vector<QString>{"menu closing"}));
    app.H().Advance(0.05);  // the item's own closing restarts the moves from where they are
    EXPECT_EQ(states, (std::vector<QString>{"menu closing", "menu closing"}));
    // The item was tapped at 0 s, the button at 0.05 s, and the item's own closing restarts the
    // slide at 0.1 s. The menu is thus still closing at 0.42 s and closed at 0.43 s; without the
    // restart it would have closed at 0.38 s.
    app.H().Advance(0.32);
    EXPECT_EQ(root.CurrentMenuState(), LumavoState::MENU_CLOSING);
    app.H().Advance(0.01);
    EXPECT_EQ(states, (std::vector<QString>{"menu closing", "menu closing", "menu closed"}));
    EXPECT_EQ(root.CurrentView(), LumavoState::EXPLANATIONS_VIEW);
}

TEST_F(MenuTest, ButtonIsDisabledInTheTourAndFadesBackAfterIt) {
    OpenMenu();
    app.H().TapNamed("explanations_btn");
    // The item's delay of 0.1 s plus the slide of 0.33 s: the tour becomes current when the menu
    // has closed. The icon changes its frame at that point, while its fade to 0.2 takes another
    // 0.33 s.
    app.H().Advance(0.43);
    ASSERT_EQ(root.CurrentView(), LumavoState::EXPLANATIONS_VIEW);
    DisplayObject* icon = Part("icon_mc");
    EXPECT_EQ(IconFrame(), "disabled");
    EXPECT_TRUE(background.ButtonDisabled());
    app.H().Advance(0.33);
    EXPECT_NEAR(icon->Alpha(), 0.2, 1e-9);
    states.clear();
    TapMenuButton();
    EXPECT_TRUE(states.empty());

    app.H().TapNamed("closeX_btn");
    // The frame changes with the tap that leaves the tour, ahead of the alpha, which needs 0.33 s
    // to return to 1. The button is tried again only after that.
    EXPECT_EQ(IconFrame(), "close");
    app.H().Advance(0.33);
    EXPECT_NEAR(icon->Alpha(), 1, 1e-9);
    TapMenuButton();
    EXPECT_EQ(states, (std::vector<QString>{"menu opening"}));
}

TEST_F(MenuTest, AppOpenOverviewIsAnsweredOnlyOncePerRun) {
    // The fixture has already seen and dismissed the start-up Overview, so this is a repeated
    // announcement. The second of waiting exceeds the 0.43 s an answer would take.
    root.DispatchEvent(LVEvent(LVEvent::APP_OPEN_OVERVIEW));
    app.H().Advance(1);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(root.CurrentView(), LumavoState::VIEWFINDER_VIEW);
}

TEST_F(MenuTest, RescalesWithTheStripAndReachesTheStageBottom) {
    for (const QSize size : {QSize(1280, 800), QSize(1280, 300), QSize(700, 1200)}) {
        app.H().Resize(size.width(), size.height());
        // Read again after every resize, because the scale depends on the stage. The menu and the
        // button's clip must both use it, or their edges would part.
        const double scale = *root.ControlsScale();
        EXPECT_EQ(menu.ScaleX(), scale);
        EXPECT_EQ(menu.ScaleY(), scale);
        EXPECT_EQ(background.ScaleX(), scale);
        const QRectF panelBg = app.StageRect("mainMenuBg");
        const QRectF rail = Part("controlsBg_mc")->GetBounds(&app.H().GetStage());
        EXPECT_NEAR(panelBg.bottom(), size.height(), 1e-6) << size.width() << "x" << size.height();
        EXPECT_NEAR(rail.bottom(), size.height(), 1e-6);
        EXPECT_NEAR(Part("shadow_mc")->GetBounds(&app.H().GetStage()).bottom(), size.height(), 1e-6);
        // The rail is exactly as wide as the strip's buttons: nothing of the scene shows beside them.
        EXPECT_NEAR(rail.width(), app.Find<CompactControls>("compactControls_mc")->LightingButton()->Width(), 1e-6);
    }
}

TEST(MenuLabels, FollowTheHeaderFontRuleAndTheStringTable) {
    LumavoApp app({.language = "de"});
    auto* label = app.Find<TextField>("explanationsLabel_txt");
    EXPECT_EQ(label->DefaultTextFormat().font, Fonts::LOCALIZE);
    EXPECT_EQ(label->Text(), app.Root().strings->currentLanguage()->MENU_EXPLANATIONS);
    // Changes the language of the running app and looks at the same label again: font and text
    // must both follow without the menu being built anew.
    app.Root().strings->SetLanguage("en");
    EXPECT_EQ(label->DefaultTextFormat().font, Fonts::HEADER);
    EXPECT_EQ(label->Text(), "Explanations");
    EXPECT_EQ(app.Find<TextField>("settingsLabel_txt")->Text(), "Language");
}

namespace {
// The camera screen's children above and below `name`, bottom to top.
struct Stacking {
    QStringList below, above;
};
// Splits the siblings at the index of the named clip: for children a, b, c and the name b it gives
// below = a and above = c. The clip must be a direct child of the camera screen, as its index is
// looked up there.
Stacking Around(const LumavoApp& app, const QString& name) {
    const DisplayObject& screen = *app.Find("lumavo_mc");
    const int at = screen.GetChildIndex(app.Find(name));
    Stacking s;
    for (int i = 0; i < screen.NumChildren(); ++i)
        if (i != at) (i < at ? s.below : s.above).push_back(screen.GetChildAt(i)->Name());
    return s;
}
}  // namespace

// While the menu is out the cover dims all of the camera screen, a gesture hint, the tour and the
// Overview included: only the menu's button and panel lie above it. While it is closed the tour,
// the Overview and the hints lie above the button, past which their circles and arrows reach.
TEST_F(MenuTest, TheCoverDimsAllButTheMenuWhileTheTourAndHintsLieOverTheClosedMenuButton) {
    const auto expectClosedOrder = [&] {
        const QStringList below = Around(app, "menuControlsBg_mc").below;
        // The last two entries of the list are the clips directly beneath the button, so their
        // order counts as well as their presence.
        EXPECT_EQ(below.mid(below.size() - 2).join(" ").toStdString(), "controlsRail_mc compactControls_mc");
        const QStringList above = Around(app, "menuControlsBg_mc").above;
        for (const char* name : {"gestureHints_mc", "explanations_mc", "overview_mc", "blackMenuCover_mc"})
            EXPECT_TRUE(above.contains(name)) << name;
    };
    const auto expectOutOrder = [&](const char* state) {
        const Stacking cover = Around(app, "blackMenuCover_mc");
        // Compares the complete list above the cover, so any further clip that ended up over it
        // fails too.
        EXPECT_EQ(cover.above.join(" ").toStdString(), "menuControlsBg_mc mainMenu_mc") << state;
        for (const char* name : {"gestureHints_mc", "explanations_mc", "overview_mc", "compactControls_mc",
                                 "controlsRail_mc", "shutterButtonWrapper_mc", "viewfinderComplete_mc"})
            EXPECT_TRUE(cover.below.contains(name)) << state << " " << name;
    };
    expectClosedOrder();
    TapMenuButton();
    // Checked with no time step after the tap: the new order must hold from the start of the
    // slide. In the same way it has to last through the closing, and is undone only when the menu
    // is closed.
    expectOutOrder("opening");
    app.H().Advance(0.33);
    expectOutOrder("open");
    TapMenuButton();
    expectOutOrder("closing");
    app.H().Advance(0.33);
    ASSERT_EQ(root.CurrentMenuState(), LumavoState::MENU_CLOSED);
    expectClosedOrder();
}
