/*
 * Slides the menu panel in and out as the menu state changes, and turns a pressed item into a
 * queued view. Presses and the Back key are listened for only while the menu is open, between
 * EnableItems() and KillItems(). An item then takes one of two paths: either its view is queued
 * and the menu closes when the fade-out completes, or the menu starts closing and the view is
 * queued straight after. ITEM_ART, items and the Item values share one index.
 */
#include "views/menu/MainMenu.h"

#include "events/LVEvent.h"
#include "platform/Art.h"
#include "platform/ArtFrames.h"
#include "platform/Clock.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "strings/LVStrings.h"
#include "views/LumavoState.h"
#include "views/menu/FittedText.h"

namespace {
constexpr double LABEL_SIZE = 26;
constexpr unsigned LABEL_COLOR = 0xF4F1E8;

// labelKey points to a member of LVStrings rather than to a text, so one entry serves whichever
// language is current. closesBehindFade picks the path that ItemHandler() takes.
struct ItemArt {
    const char* name;  // the instance names' stem: examples_btn, examples_bg, examplesLabel_txt
    bool card;         // the two items with pictures are cards, the other three plain rows
    const char* view;
    QString LVStrings::*labelKey;
    bool closesBehindFade;
};
// The art holds each item's place ("examplesItem") and its label's room ("examplesLabel").
const ItemArt ITEM_ART[] = {
    {"examples", true, LumavoState::EXAMPLES_VIEW, &LVStrings::MENU_EXAMPLES, true},
    {"explanations", true, LumavoState::EXPLANATIONS_VIEW, &LVStrings::MENU_EXPLANATIONS, false},
    {"overview", false, LumavoState::OVERVIEW_VIEW, &LVStrings::MENU_OVERVIEW, false},
    {"about", false, LumavoState::ABOUT_VIEW, &LVStrings::MENU_ABOUT, true},
    {"settings", false, LumavoState::LANGUAGES_VIEW, &LVStrings::MENU_SETTINGS, true},
};

QString Part(const ItemArt& item, const char* suffix) { return QString(item.name) + suffix; }
}  // namespace

// The panel under the menu button's header; the item backgrounds, the two pictures, the labels,
// and over them all the tap areas.
const Screen::Declaration& MainMenu::Declaration() {
    using Screen::Kind, Screen::Font;
    static const Screen::Declaration declaration = [] {
        Screen::Declaration d{"mainMenu_mc", ART, {}};
        d.nodes.push_back({.kind = Kind::Art, .name = "mainMenuBg", .bind = &MainMenu::mainMenuBg,
                           .element = "mainMenuBg",
                           .at = QPointF(0, Art::ElementBounds(ART, "menuButtonBg").bottom())});
        // The index advances inside the bind entry, once per item, so each node is bound to the
        // slot with its ITEM_ART index. The two loops below do the same.
        for (size_t i = 0; const ItemArt& item : ITEM_ART)
            d.nodes.push_back({.kind = Kind::Frames, .name = Part(item, "_bg"),
                               .bind = {&MainMenu::items, i++, &MenuItem::background},
                               .frames = Screen::PressFrames(item.card ? "menuCard" : "menuRow"),
                               .at = Art::ElementBounds(ART, Part(item, "Item")).topLeft()});
        d.nodes.push_back({.kind = Kind::Art, .name = "examplesArt_mc", .element = "examplesArt"});
        d.nodes.push_back({.kind = Kind::Art, .name = "explanationsArt_mc", .element = "explanationsArt"});
        for (size_t i = 0; const ItemArt& item : ITEM_ART)
            d.nodes.push_back({.kind = Kind::Text, .name = Part(item, "Label_txt"),
                               .bind = {&MainMenu::items, i++, &MenuItem::label},
                               .format = {.size = LABEL_SIZE, .color = LABEL_COLOR, .bold = true},
                               .font = Font::Header, .text = item.labelKey});
        for (size_t i = 0; const ItemArt& item : ITEM_ART)
            d.nodes.push_back({.kind = Kind::Hit, .name = Part(item, "_btn"),
                               .bind = {&MainMenu::items, i++, &MenuItem::hit}, .element = Part(item, "Item")});
        return d;
    }();
    return declaration;
}

MainMenu::MainMenu(LumavoState* lumavoState)
    : lumavoState(lumavoState),
      built(ScreenBuilder::Build(*this, Declaration())) {
    // The label rooms have to be known before the language callback below, which fits each label
    // into its room.
    for (int i = 0; i < ITEM_COUNT; ++i) items[i].labelRoom = Art::ElementBounds(ART, Part(ITEM_ART[i], "Label"));
    lumavoState->AddEventListener(LVEvent::MAIN_MENU_ACTION, this, &MainMenu::MainMenuActionHandler);
    built.FollowLanguage(*lumavoState, this, [this] {
        for (MenuItem& item : items)
            FittedText::LeftAligned(item.label, item.label->Text(), item.labelRoom.left(), item.labelRoom.center().y(),
                                    item.labelRoom.width());
    });
    // The root announces this in its start-up, right after the views are made.
    lumavoState->AddEventListener(LVEvent::APP_OPEN_OVERVIEW, this, &MainMenu::AppOpenOverviewHandler);
    lumavoState->FollowControlsScale(this, [this](double scale, double stageHeight) {
        SetScale(scale);
        // The height is in the menu's own units, so the stage height is divided by the scale
        // first. With a stage of 900, a scale of 1.5 and the panel's top at 80, the height is 600
        // - 80 = 520, which reaches the stage's bottom.
        mainMenuBg->SetHeight(stageHeight / scale - mainMenuBg->Y());
    });
    WorkOutHiddenX();
    // Starts just as the closed state leaves it: beyond the left edge, invisible, with the items
    // in their default look.
    SetPosition(hiddenX, 0);
    SetVisible(false);
    ResetItems();
}

void MainMenu::MainMenuActionHandler(Event&) {
    const QString& state = lumavoState->CurrentMenuState();
    // The scale may have changed while the menu was out.
    WorkOutHiddenX();
    if (state == LumavoState::MENU_OPEN) {
        EnableItems();
        return;
    }
    // In each state but the open one the items are deaf, so a press during a slide does nothing.
    KillItems();
    if (state == LumavoState::MENU_OPENING) {
        SetVisible(true);
        SetAlpha(0);
        Tweener::To(this, MOVE_TIME, {.alpha = 1, .x = 0, .ease = Ease::QuintOut});
    } else if (state == LumavoState::MENU_CLOSING) {
        Tweener::To(this, MOVE_TIME, {.alpha = 0, .x = hiddenX, .ease = Ease::QuintOut});
    } else if (state == LumavoState::MENU_CLOSED) {
        // A slide still running would go on moving the menu after it has been put in its hidden
        // place, so it is stopped first.
        Tweener::KillTweensOf(this);
        SetX(hiddenX);
        SetVisible(false);
        // The pressed look is kept during the slide and cleared only here, once the menu is out of
        // sight.
        ResetItems();
    }
}

// A menu 400 wide at scale 1.5 hides at -600, which puts its right edge on the stage's left edge.
void MainMenu::WorkOutHiddenX() { hiddenX = -(Width() * ScaleX()); }

void MainMenu::EnableItems() {
    itemsEnabled = true;
    for (int i = 0; i < ITEM_COUNT; ++i)
        items[i].hit->AddEventListener(MouseEvent::MOUSE_DOWN, this, [this, i](Event&) { ItemHandler(Item(i)); });
    // Back closes an open menu as a tap beside it does, so that Back always leads to the camera.
    if (Stage* stage = GetStage()) stage->AddEventListener(KeyboardEvent::KEY_DOWN, this, &MainMenu::KeyHandler);
}

void MainMenu::KillItems() {
    itemsEnabled = false;
    // The press listeners are lambdas and cannot be named again, so they are removed by event and
    // owner; the key handler is removed by its method.
    for (MenuItem& item : items) item.hit->RemoveEventListener(MouseEvent::MOUSE_DOWN, this);
    if (Stage* stage = GetStage()) stage->RemoveEventListener(KeyboardEvent::KEY_DOWN, this, &MainMenu::KeyHandler);
}

// No check of the menu state is needed, since the listener is added when the menu opens and taken
// away by KillItems().
void MainMenu::KeyHandler(KeyboardEvent& event) {
    if (event.KeyCode() == KeyboardEvent::BACK)
        lumavoState->SetCurrentMenuState(LumavoState::MENU_CLOSING);
}

void MainMenu::ResetItems() {
    for (MenuItem& item : items) item.background->GotoAndStop("default");
}

// Serves both a press and the overview opened at start-up. The items are switched off at once, so
// a second press within CLOSE_DELAY cannot queue another view.
void MainMenu::ItemHandler(Item which) {
    items[which].background->GotoAndStop("press");
    KillItems();
    const QString view = ITEM_ART[which].view;
    if (ITEM_ART[which].closesBehindFade) {
        // Listening begins before the view is queued, so the fade-out that follows cannot be
        // missed.
        lumavoState->AddEventListener(LVEvent::FADEOUT_COMPLETE, this, &MainMenu::FadeoutCompleteHandler);
        Clock::Current().DelayedCall(CLOSE_DELAY, this, "queue", [this, view] { lumavoState->SetQueuedView(view); });
        return;
    }
    // No fade for these two: the tour or the hint takes its view once the menu has closed.
    Clock::Current().DelayedCall(CLOSE_DELAY, this, "close", [this, view] {
        // The closing state is set before the view is queued, the reverse of the path above, where
        // the menu stays until the fade-out is complete.
        lumavoState->SetCurrentMenuState(LumavoState::MENU_CLOSING);
        lumavoState->SetQueuedView(view);
    });
}

void MainMenu::FadeoutCompleteHandler(Event&) {
    // Serves one item press only; left in place, it would set the closing state again at every
    // later fade-out.
    lumavoState->RemoveEventListener(LVEvent::FADEOUT_COMPLETE, this, &MainMenu::FadeoutCompleteHandler);
    lumavoState->SetCurrentMenuState(LumavoState::MENU_CLOSING);
}

// Acts as if the overview item had been pressed, and only for the first announcement. If the menu
// is still hidden at that time, the closing state does not make it visible, so neither the pressed
// look nor the slide is seen.
void MainMenu::AppOpenOverviewHandler(Event&) {
    lumavoState->RemoveEventListener(LVEvent::APP_OPEN_OVERVIEW, this, &MainMenu::AppOpenOverviewHandler);
    ItemHandler(OVERVIEW);
}
