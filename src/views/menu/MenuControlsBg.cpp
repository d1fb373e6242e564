#include "views/menu/MenuControlsBg.h"

#include "events/LVControlEvent.h"
#include "events/LVEvent.h"
#include "platform/Art.h"
#include "platform/ArtFrames.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "views/LumavoState.h"

namespace {
constexpr double BUTTON_WIDTH = 90;
constexpr double BUTTON_HEIGHT = 80;
constexpr double ICON_Y = 40;
// The icon's timeline: a run from the hamburger to the cross, a run back, and a grey still.
constexpr int CLOSE_RUN_END = 5, MENU_RUN_END = 10;

template <class T>
T* Named(T* object, const QString& name) {
    object->SetName(name);
    return object;
}

std::unique_ptr<ArtFrames> MakeIcon() {
    std::vector<ArtFrames::Frame> frames;
    for (int i = 1; i <= 5; ++i) frames.push_back({QString("menuIcon_close%1").arg(i), i == 1 ? "close" : ""});
    for (int i = 1; i <= 5; ++i) frames.push_back({QString("menuIcon_menu%1").arg(i), i == 1 ? "menu" : ""});
    frames.push_back({"menuIcon_disabled", "disabled"});
    auto icon = std::make_unique<ArtFrames>(MenuControlsBg::ART, frames);
    ArtFrames* raw = icon.get();
    raw->AddFrameScript(CLOSE_RUN_END, [raw] { raw->Stop(); });
    raw->AddFrameScript(MENU_RUN_END, [raw] { raw->Stop(); });
    return icon;
}
}  // namespace

MenuControlsBg::MenuControlsBg(LumavoState* lumavoState) : lumavoState(lumavoState) {
    SetName("menuControlsBg_mc");
    SetCacheAsBitmap(true);
    ownRail = std::make_unique<Clip>();
    rail = Named(ownRail.get(), "controlsRail_mc");
    rail->SetCacheAsBitmap(true);
    controlsBg = Named(rail->AddChild(std::make_unique<ArtShape>(ART, "controlsBg")), "controlsBg_mc");
    shadow = Named(rail->AddChild(std::make_unique<ArtShape>(ART, "controlsShadow")), "shadow_mc");
    menuButton = Named(AddChild(std::make_unique<Clip>()), "menuButton_mc");
    buttonBg = Named(menuButton->AddChild(std::make_unique<ArtShape>(ART, "menuButtonBg")), "buttonBg_mc");
    icon = Named(menuButton->AddChild(MakeIcon()), "icon_mc");
    button = Named(menuButton->AddChild(std::make_unique<HitArea>(QRectF(0, 0, BUTTON_WIDTH, BUTTON_HEIGHT))),
                   "button_btn");

    controlsBg->SetWidth(CLOSED_WIDTH);
    iconClosedX = buttonBg->Width() / 2;
    iconOpenX = OPEN_WIDTH - 0.7 * iconClosedX;
    buttonClosedX = 0;
    buttonOpenX = OPEN_WIDTH - button->Width();
    shadow->SetX(CLOSED_WIDTH - SHADOW_OVERLAP);
    icon->SetPosition(iconClosedX, ICON_Y);
    icon->GotoAndStop("close");
    PutBackButton();
    Rescale();
    lumavoState->AddEventListener(LVEvent::MAIN_MENU_ACTION, this, &MenuControlsBg::MainMenuActionHandler);
    lumavoState->AddEventListener(LVEvent::VIEW_CHANGE, this, &MenuControlsBg::ViewChangeHandler);
    lumavoState->AddEventListener(LVControlEvent::CONTROLS_RESIZED, this, &MenuControlsBg::ControlsResizedHandler);
}

void MenuControlsBg::ButtonHandler(Event&) {
    const QString& state = lumavoState->CurrentMenuState();
    if (state == LumavoState::MENU_CLOSED)
        lumavoState->SetCurrentMenuState(LumavoState::MENU_OPENING);
    else if (state == LumavoState::MENU_OPEN)
        lumavoState->SetCurrentMenuState(LumavoState::MENU_CLOSING);
}

void MenuControlsBg::MainMenuActionHandler(Event&) {
    const QString& state = lumavoState->CurrentMenuState();
    if (state == LumavoState::MENU_OPENING)
        Move(OPEN_WIDTH, iconOpenX, "close", buttonOpenX, &MenuControlsBg::OpeningDone);
    else if (state == LumavoState::MENU_CLOSING)
        Move(CLOSED_WIDTH, iconClosedX, "menu", buttonClosedX, &MenuControlsBg::ClosingDone);
}

void MenuControlsBg::Move(double width, double iconX, const char* iconRun, double buttonX,
                          void (MenuControlsBg::*done)()) {
    Tweener::To(controlsBg, MOVE_TIME, {.width = width, .ease = Ease::QuintOut});
    Tweener::To(buttonBg, MOVE_TIME, {.width = width, .ease = Ease::QuintOut});
    Tweener::To(icon, MOVE_TIME, {.x = iconX, .ease = Ease::QuintOut});
    icon->GotoAndPlay(iconRun);
    Tweener::To(shadow, MOVE_TIME, {.x = width - SHADOW_OVERLAP, .ease = Ease::QuintOut});
    // No taps while the menu moves; the end of the button's move is the end of the move.
    TakeOffButton();
    Tweener::To(button, MOVE_TIME, {.x = buttonX, .ease = Ease::QuintOut, .onComplete = [this, done] { (this->*done)(); }});
}

void MenuControlsBg::OpeningDone() {
    lumavoState->SetCurrentMenuState(LumavoState::MENU_OPEN);
    PutBackButton();
}

void MenuControlsBg::ClosingDone() {
    // The tour and the hint take their view within this announcement; the button stays off then.
    lumavoState->SetCurrentMenuState(LumavoState::MENU_CLOSED);
    const QString& view = lumavoState->CurrentView();
    if (view != LumavoState::EXPLANATIONS_VIEW && view != LumavoState::OVERVIEW_VIEW) PutBackButton();
}

void MenuControlsBg::TakeOffButton() { button->RemoveEventListener(MouseEvent::MOUSE_DOWN, this, &MenuControlsBg::ButtonHandler); }

void MenuControlsBg::PutBackButton() { button->AddEventListener(MouseEvent::MOUSE_DOWN, this, &MenuControlsBg::ButtonHandler); }

void MenuControlsBg::ViewChangeHandler(Event&) {
    const QString& view = lumavoState->CurrentView();
    if (view == LumavoState::EXPLANATIONS_VIEW || view == LumavoState::OVERVIEW_VIEW) {
        icon->GotoAndStop("disabled");
        Tweener::To(icon, MOVE_TIME, {.alpha = DISABLED_ALPHA, .ease = Ease::QuintOut});
        disabled = true;
        button->SetMouseEnabled(false);
    } else if (disabled) {
        icon->GotoAndStop("close");
        Tweener::To(icon, MOVE_TIME, {.alpha = 1, .ease = Ease::QuintOut});
        disabled = false;
        button->SetMouseEnabled(true);
        PutBackButton();
    }
}

void MenuControlsBg::ControlsResizedHandler(Event&) { Rescale(); }

void MenuControlsBg::Rescale() {
    const std::optional<double> scale = lumavoState->ControlsScale();
    const Stage* stage = lumavoState->GetStage();
    if (!scale || *scale <= 0 || !stage) return;
    SetScale(*scale);
    rail->SetScale(*scale);
    const double height = stage->StageHeight() / *scale;
    controlsBg->SetHeight(height);
    shadow->SetHeight(height);
}
