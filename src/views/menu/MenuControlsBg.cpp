/*
 * Draws the menu button and the rail behind it, and moves both by the menu state kept in
 * LumavoState. A tap only asks for the opening or closing state; the menu action event then starts
 * the tweens, and the end of the button's tween sets the open or closed state. The tap listener is
 * off while a move runs, and the explanations and overview views put the button out of use until
 * another view comes. Tweens and the scale callback reach the rail through a plain pointer, so
 * whoever takes the rail must keep it alive as long as this clip drives it.
 */
#include "views/menu/MenuControlsBg.h"

#include "events/LVEvent.h"
#include "platform/Art.h"
#include "platform/ArtFrames.h"
#include "platform/InputEvents.h"
#include "platform/Tween.h"
#include "views/LumavoState.h"
#include "views/screen/ScreenBuilder.h"

namespace {
// The icon's timeline: a run from the hamburger to the cross, a run back, and a grey still.
constexpr int CLOSE_RUN_END = 5, MENU_RUN_END = 10;

// Frames 1 to 5 are the first run, 6 to 10 the second, and 11 the still. Only a run's first frame
// has a label, so playing from a label goes on until the script on frame 5 or 10 stops it.
std::vector<ArtFrames::Frame> IconFrames() {
    std::vector<ArtFrames::Frame> frames;
    for (int i = 1; i <= 5; ++i) frames.push_back({QString("menuIcon_close%1").arg(i), i == 1 ? "close" : ""});
    for (int i = 1; i <= 5; ++i) frames.push_back({QString("menuIcon_menu%1").arg(i), i == 1 ? "menu" : ""});
    frames.push_back({"menuIcon_disabled", "disabled"});
    return frames;
}
}  // namespace

// The icon in the middle of the button's header cell, the tap area over the whole cell.
const Screen::Declaration& MenuControlsBg::Declaration() {
    using Screen::Kind;
    static const Screen::Declaration declaration{
        "menuControlsBg_mc", ART,
        {
            {.kind = Kind::Clip, .name = "menuButton_mc", .bind = &MenuControlsBg::menuButton},
            {.kind = Kind::Art, .name = "buttonBg_mc", .bind = &MenuControlsBg::buttonBg, .parent = "menuButton_mc",
             .element = "menuButtonBg"},
            {.kind = Kind::Frames, .name = "icon_mc", .bind = &MenuControlsBg::icon, .parent = "menuButton_mc",
             .frames = IconFrames(), .anchor = "menuButtonBg"},
            {.kind = Kind::Hit, .name = "button_btn", .bind = &MenuControlsBg::button, .parent = "menuButton_mc",
             .element = "menuButtonBg"},
        }};
    return declaration;
}

const Screen::Declaration& MenuControlsBg::RailDeclaration() {
    using Screen::Kind;
    static const Screen::Declaration declaration{
        "controlsRail_mc", ART,
        {
            {.kind = Kind::Art, .name = "controlsBg_mc", .bind = &MenuControlsBg::controlsBg, .element = "controlsBg"},
            {.kind = Kind::Art, .name = "shadow_mc", .bind = &MenuControlsBg::shadow, .element = "controlsShadow"},
        }};
    return declaration;
}

MenuControlsBg::MenuControlsBg(LumavoState* lumavoState)
    : lumavoState(lumavoState), ownRail(std::make_unique<Clip>()), rail(ownRail.get()) {
    // The rail's children hang on the rail clip but bind to fields of this object, hence the last
    // argument.
    ScreenBuilder::Build(*rail, RailDeclaration(), nullptr, this);
    ScreenBuilder::Build(*this, Declaration());
    icon->AddFrameScript(CLOSE_RUN_END, [this] { icon->Stop(); });
    icon->AddFrameScript(MENU_RUN_END, [this] { icon->Stop(); });
    SetCacheAsBitmap(true);
    rail->SetCacheAsBitmap(true);

    controlsBg->SetWidth(CLOSED_WIDTH);
    iconClosedX = icon->X();
    // The closed margin is mirrored to the right side at 0.7 of its size: an icon resting at 45
    // would go to 350 - 31.5 = 318.5.
    iconOpenX = OPEN_WIDTH - 0.7 * iconClosedX;
    buttonClosedX = 0;
    buttonOpenX = OPEN_WIDTH - button->Width();
    shadow->SetX(CLOSED_WIDTH - SHADOW_OVERLAP);
    // The first frame of this run doubles as the still of a closed menu.
    icon->GotoAndStop("close");
    PutBackButton();
    lumavoState->AddEventListener(LVEvent::MAIN_MENU_ACTION, this, &MenuControlsBg::MainMenuActionHandler);
    lumavoState->AddEventListener(LVEvent::VIEW_CHANGE, this, &MenuControlsBg::ViewChangeHandler);
    lumavoState->FollowControlsScale(this, [this](double scale, double stageHeight) {
        SetScale(scale);
        rail->SetScale(scale);
        // The clip is scaled itself, so the height is divided by the scale to span the stage: 800
        // at scale 2 gives 400 units, shown 800 high.
        controlsBg->SetHeight(stageHeight / scale);
        shadow->SetHeight(stageHeight / scale);
    });
}

// While the menu is opening or closing neither state matches, and the call changes nothing.
void MenuControlsBg::ButtonHandler(Event&) {
    const QString& state = lumavoState->CurrentMenuState();
    if (state == LumavoState::MENU_CLOSED)
        lumavoState->SetCurrentMenuState(LumavoState::MENU_OPENING);
    else if (state == LumavoState::MENU_OPEN)
        lumavoState->SetCurrentMenuState(LumavoState::MENU_CLOSING);
}

// Goes by the state alone, so the rail follows a change to opening or closing whoever made it. The
// open and closed states match neither branch, so the end of a move starts no other.
void MenuControlsBg::MainMenuActionHandler(Event&) {
    const QString& state = lumavoState->CurrentMenuState();
    if (state == LumavoState::MENU_OPENING)
        Move(OPEN_WIDTH, iconOpenX, "close", buttonOpenX, &MenuControlsBg::OpeningDone);
    else if (state == LumavoState::MENU_CLOSING)
        Move(CLOSED_WIDTH, iconClosedX, "menu", buttonClosedX, &MenuControlsBg::ClosingDone);
}

void MenuControlsBg::Move(double width, double iconX, const char* iconRun, double buttonX,
                          void (MenuControlsBg::*done)()) {
    // The two backgrounds lie in separate clips and look like one surface only while they share
    // width, time and easing.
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
    // Asked for only after the announcement, because a listener may have changed the view during
    // it. ViewChangeHandler puts the listener back when such a view gives way to another.
    const QString& view = lumavoState->CurrentView();
    if (view != LumavoState::EXPLANATIONS_VIEW && view != LumavoState::OVERVIEW_VIEW) PutBackButton();
}

void MenuControlsBg::TakeOffButton() { button->RemoveEventListener(MouseEvent::MOUSE_DOWN, this, &MenuControlsBg::ButtonHandler); }

void MenuControlsBg::PutBackButton() { button->AddEventListener(MouseEvent::MOUSE_DOWN, this, &MenuControlsBg::ButtonHandler); }

// The flag limits the restoring branch to the first change after a locked view; changes between
// other views leave the icon and the listener as they are.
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
