/*
 * Fades a stretched colour swatch in and out as the menu state changes, and asks for the menu to
 * close when pressed. Its listeners are added only once there is a stage, because Layout() reads
 * the stage's size. A press merely sets the closing state; the fade-out follows from
 * MainMenuActionHandler(), as it does for any other way of closing.
 */
#include "views/menu/BlackMenuCover.h"

#include "events/LVEvent.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "platform/Swatch.h"
#include "platform/Tween.h"
#include "views/LumavoState.h"
#include "views/screen/ScreenBuilder.h"

const Screen::Declaration& BlackMenuCover::Declaration() {
    static const Screen::Declaration declaration{
        "blackMenuCover_mc", "", {{.kind = Screen::Kind::Made, .make = [] { return std::make_unique<Swatch>(COLOR); }}},
    };
    return declaration;
}

BlackMenuCover::BlackMenuCover(LumavoState* lumavoState) : lumavoState(lumavoState) {
    ScreenBuilder::Build(*this, Declaration());
    lumavoState->WhenOnStage([this](Stage& stage) {
        this->lumavoState->AddEventListener(LVEvent::MAIN_MENU_ACTION, this, &BlackMenuCover::MainMenuActionHandler);
        stage.AddEventListener(Stage::RESIZE, this, [this](Event&) { Layout(); });
        AddEventListener(MouseEvent::MOUSE_DOWN, this, &BlackMenuCover::TapHandler);
        Layout();
        SetVisible(false);
    });
}

void BlackMenuCover::MainMenuActionHandler(Event&) {
    const QString& state = lumavoState->CurrentMenuState();
    if (state == LumavoState::MENU_OPENING) {
        SetVisible(true);
        SetAlpha(0);
        Tweener::To(this, FADE_TIME, {.alpha = ACTIVE_ALPHA, .ease = Ease::QuintOut});
    } else if (state == LumavoState::MENU_CLOSING) {
        // Hiding waits for the end of the fade, since the cover has to stay visible while it runs.
        Tweener::To(this, FADE_TIME, {.alpha = 0, .ease = Ease::QuintOut, .onComplete = [this] { SetVisible(false); }});
    }
}

void BlackMenuCover::TapHandler(Event&) {
    // Presses while the menu is still opening or already closing are ignored.
    if (lumavoState->CurrentMenuState() == LumavoState::MENU_OPEN)
        lumavoState->SetCurrentMenuState(LumavoState::MENU_CLOSING);
}

void BlackMenuCover::Layout() {
    const Stage* stage = lumavoState->GetStage();
    StretchOver(QRectF(0, 0, stage->StageWidth(), stage->StageHeight()));
}
