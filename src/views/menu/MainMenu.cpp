#include "views/menu/MainMenu.h"

#include "controllers/StringManager.h"
#include "events/LVControlEvent.h"
#include "events/LVEvent.h"
#include "platform/Art.h"
#include "platform/ArtFrames.h"
#include "platform/Clock.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "strings/LVStrings.h"
#include "views/FontRule.h"
#include "views/LumavoState.h"
#include "views/menu/FittedText.h"

namespace {
constexpr double BG_Y = 80;
constexpr double ITEM_X = 12;
constexpr double ITEM_WIDTH = 326;
constexpr double CARD_HEIGHT = 124, ROW_HEIGHT = 56;
constexpr double LABEL_SIZE = 26;
constexpr unsigned LABEL_COLOR = 0xF4F1E8;

struct ItemArt {
    const char* name;  // the instance names' stem: examples_btn, examples_bg, examplesLabel_txt
    double y;
    bool card;  // the two items with pictures are cards, the other three plain rows
    const char* view;
    QString LVStrings::*labelKey;
    bool closesBehindFade;
};
const ItemArt ITEM_ART[] = {
    {"examples", 96, true, LumavoState::EXAMPLES_VIEW, &LVStrings::MENU_EXAMPLES, true},
    {"explanations", 230, true, LumavoState::EXPLANATIONS_VIEW, &LVStrings::MENU_EXPLANATIONS, false},
    {"overview", 366, false, LumavoState::OVERVIEW_VIEW, &LVStrings::MENU_OVERVIEW, false},
    {"about", 428, false, LumavoState::ABOUT_VIEW, &LVStrings::MENU_ABOUT, true},
    {"settings", 490, false, LumavoState::LANGUAGES_VIEW, &LVStrings::MENU_SETTINGS, true},
};

template <class T>
T* Named(T* object, const QString& name) {
    object->SetName(name);
    return object;
}
}  // namespace

MainMenu::MainMenu(LumavoState* lumavoState) : lumavoState(lumavoState) {
    SetName("mainMenu_mc");
    mainMenuBg = Named(AddChild(std::make_unique<ArtShape>(ART, "mainMenuBg")), "mainMenuBg");
    mainMenuBg->SetY(BG_Y);
    for (int i = 0; i < ITEM_COUNT; ++i) {
        const ItemArt& art = ITEM_ART[i];
        MenuItem& item = items[i];
        const QString stem = art.card ? "menuCard" : "menuRow";
        item.background = Named(AddChild(std::make_unique<ArtFrames>(
                                    ART, std::vector<ArtFrames::Frame>{{stem + "_default", "default"}, {stem + "_press", "press"}})),
                                QString(art.name) + "_bg");
        item.background->SetPosition(ITEM_X, art.y);
        item.view = art.view;
        item.labelKey = art.labelKey;
        item.closesBehindFade = art.closesBehindFade;
        const double height = art.card ? CARD_HEIGHT : ROW_HEIGHT;
        // Cards keep their left part for the picture; every item keeps its right end for the chevron.
        item.labelX = ITEM_X + (art.card ? 124 : 22);
        item.labelRoom = ITEM_X + ITEM_WIDTH - 44 - item.labelX;
        item.labelMiddleY = art.y + height / 2;
    }
    Named(AddChild(std::make_unique<ArtShape>(ART, "examplesArt")), "examplesArt_mc");
    Named(AddChild(std::make_unique<ArtShape>(ART, "explanationsArt")), "explanationsArt_mc");
    for (int i = 0; i < ITEM_COUNT; ++i) {
        items[i].label = Named(AddChild(std::make_unique<TextField>()), QString(ITEM_ART[i].name) + "Label_txt");
        items[i].label->SetDefaultTextFormat({.size = LABEL_SIZE, .color = LABEL_COLOR, .bold = true});
    }
    for (int i = 0; i < ITEM_COUNT; ++i) {
        const double height = ITEM_ART[i].card ? CARD_HEIGHT : ROW_HEIGHT;
        items[i].hit = Named(AddChild(std::make_unique<HitArea>(QRectF(0, 0, ITEM_WIDTH, height))),
                             QString(ITEM_ART[i].name) + "_btn");
        items[i].hit->SetPosition(ITEM_X, ITEM_ART[i].y);
    }

    lumavoState->AddEventListener(LVEvent::MAIN_MENU_ACTION, this, &MainMenu::MainMenuActionHandler);
    lumavoState->AddEventListener(LVControlEvent::CONTROLS_RESIZED, this, &MainMenu::ControlsResizedHandler);
    lumavoState->AddEventListener(LVEvent::LANGUAGE_CHANGED, this, &MainMenu::LanguageChangedHandler);
    // The root announces this in its start-up, right after the views are made.
    lumavoState->AddEventListener(LVEvent::APP_OPEN_OVERVIEW, this, &MainMenu::AppOpenOverviewHandler);
    Rescale();
    WorkOutHiddenX();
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
    KillItems();
    if (state == LumavoState::MENU_OPENING) {
        SetVisible(true);
        SetAlpha(0);
        Tweener::To(this, MOVE_TIME, {.alpha = 1, .x = 0, .ease = Ease::QuintOut});
    } else if (state == LumavoState::MENU_CLOSING) {
        Tweener::To(this, MOVE_TIME, {.alpha = 0, .x = hiddenX, .ease = Ease::QuintOut});
    } else if (state == LumavoState::MENU_CLOSED) {
        Tweener::KillTweensOf(this);
        SetX(hiddenX);
        SetVisible(false);
        ResetItems();
    }
}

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
    for (MenuItem& item : items) item.hit->RemoveEventListener(MouseEvent::MOUSE_DOWN, this);
    if (Stage* stage = GetStage()) stage->RemoveEventListener(KeyboardEvent::KEY_DOWN, this, &MainMenu::KeyHandler);
}

void MainMenu::KeyHandler(KeyboardEvent& event) {
    if (event.KeyCode() == KeyboardEvent::BACK)
        lumavoState->SetCurrentMenuState(LumavoState::MENU_CLOSING);
}

void MainMenu::ResetItems() {
    for (MenuItem& item : items) item.background->GotoAndStop("default");
}

void MainMenu::ItemHandler(Item which) {
    MenuItem& item = items[which];
    item.background->GotoAndStop("press");
    KillItems();
    const QString view = item.view;
    if (item.closesBehindFade) {
        lumavoState->AddEventListener(LVEvent::FADEOUT_COMPLETE, this, &MainMenu::FadeoutCompleteHandler);
        Clock::Current().DelayedCall(CLOSE_DELAY, this, "queue", [this, view] { lumavoState->SetQueuedView(view); });
        return;
    }
    // No fade for these two: the tour or the hint takes its view once the menu has closed.
    Clock::Current().DelayedCall(CLOSE_DELAY, this, "close", [this, view] {
        lumavoState->SetCurrentMenuState(LumavoState::MENU_CLOSING);
        lumavoState->SetQueuedView(view);
    });
}

void MainMenu::FadeoutCompleteHandler(Event&) {
    lumavoState->RemoveEventListener(LVEvent::FADEOUT_COMPLETE, this, &MainMenu::FadeoutCompleteHandler);
    lumavoState->SetCurrentMenuState(LumavoState::MENU_CLOSING);
}

void MainMenu::AppOpenOverviewHandler(Event&) {
    lumavoState->RemoveEventListener(LVEvent::APP_OPEN_OVERVIEW, this, &MainMenu::AppOpenOverviewHandler);
    ItemHandler(OVERVIEW);
}

void MainMenu::ControlsResizedHandler(Event&) { Rescale(); }

void MainMenu::Rescale() {
    const std::optional<double> scale = lumavoState->ControlsScale();
    const Stage* stage = lumavoState->GetStage();
    if (!scale || *scale <= 0 || !stage) return;
    SetScale(*scale);
    mainMenuBg->SetHeight(stage->StageHeight() / *scale - mainMenuBg->Y());
}

void MainMenu::LanguageChangedHandler(Event&) {
    const LVStrings* strings = lumavoState->strings->currentLanguage();
    if (!strings) return;
    const QString& language = lumavoState->strings->currentLanguageID();
    for (MenuItem& item : items) {
        item.label->SetDefaultTextFormat(FontRule::Header(item.label->DefaultTextFormat(), language));
        FittedText::LeftAligned(item.label, strings->*item.labelKey, item.labelX, item.labelMiddleY, item.labelRoom);
    }
}
