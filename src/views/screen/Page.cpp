#include "views/screen/Page.h"

#include "controllers/StringManager.h"
#include "events/LVEvent.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "views/LumavoState.h"

#include <algorithm>

Page::Page(LumavoState* lumavoState, const Choices& choices) : lumavoState(lumavoState), choices(choices) {
    SetVisible(false);
}

void Page::Build(const Screen::Declaration& declaration) { built = ScreenBuilder::Build(*this, declaration); }

void Page::Start() {
    if (choices.preparedAhead) lumavoState->PrepareWhenQueued(choices.view, *this);
    if (choices.arrival == Arrival::Fade)
        lumavoState->AddEventListener(LVEvent::VIEW_CHANGE, this, &Page::ViewChangeHandler);
    else
        lumavoState->AddEventListener(LVEvent::MAIN_MENU_ACTION, this, &Page::MainMenuActionHandler);
    // The stored language is set in the root's start-up, before the root reaches the stage.
    built.FollowLanguage(*lumavoState, this, [this] { TextsSet(); });
    lumavoState->LayOutOnStage(this, [this] { Layout(); });
}

void Page::ViewChangeHandler(Event&) {
    if (lumavoState->CurrentView() == choices.view) Show();
}

void Page::MainMenuActionHandler(Event&) {
    // The page lies over the camera screen: a photo taken while the menu closed keeps it away.
    if (lumavoState->CurrentMenuState() == LumavoState::MENU_CLOSED && lumavoState->QueuedView() == choices.view &&
        lumavoState->CurrentView() == LumavoState::VIEWFINDER_VIEW)
        Show();
}

void Page::Show() {
    if (choices.arrival == Arrival::OverCamera) {
        lumavoState->SetCurrentView(choices.view);
        SetAlpha(0);
    }
    SetVisible(true);
    Showing();
    ListenToClose();
    if (choices.arrival == Arrival::OverCamera) Tweener::To(this, FADE_TIME, {.alpha = 1, .ease = Ease::QuintOut});
    Layout();
}

// A page can show before the root is on the stage (the Language screen of a first start): it
// listens from then on, unless it has been left meanwhile. While its button is hidden the page
// has no way out, so Back goes with the button.
void Page::ListenToClose() {
    listening = true;
    if (!built.close.clip) return;
    lumavoState->WhenOnStage([this](Stage& stage) {
        if (!listening) return;
        // A page left by another way than its own (the camera taken back directly) still
        // listens: it must not come to answer one key twice.
        built.close.Stop(&stage);
        built.close.Listen(&stage, [this] {
            if (built.close.clip->Visible()) Close();
        }, choices.anyKeyCloses);
    });
}

void Page::Leave() {
    listening = false;
    if (built.close.clip) built.close.Stop(lumavoState->GetStage());
    Leaving();
    if (choices.arrival == Arrival::Fade)
        lumavoState->AddEventListener(LVEvent::FADEOUT_COMPLETE, this, &Page::FadeOutCompleteHandler);
}

void Page::Close() { Close(LumavoState::VIEWFINDER_VIEW); }

void Page::Close(const QString& view) {
    Leave();
    if (choices.arrival == Arrival::Fade) {
        lumavoState->SetQueuedView(view);
        return;
    }
    lumavoState->SetCurrentView(view);
    // Equal to the current view, so no fade; it clears the queued page for the next "menu closed".
    lumavoState->SetQueuedView(view);
    Tweener::To(this, FADE_TIME, {.alpha = 0, .ease = Ease::QuintOut, .onComplete = [this] { SetVisible(false); }});
}

void Page::FadeOutCompleteHandler(Event&) {
    if (choices.fadeEnd == FadeEnd::Own)
        lumavoState->RemoveEventListener(LVEvent::FADEOUT_COMPLETE, this, &Page::FadeOutCompleteHandler);
    SetVisible(false);
    Hidden();
}

void Page::SetTexts() {
    if (built.SetTexts(*lumavoState->strings)) TextsSet();
}

void Page::Layout() {
    const Stage* stage = lumavoState->GetStage();
    if (!stage || stage->StageWidth() <= 0 || stage->StageHeight() <= 0) return;
    const double W = stage->StageWidth();
    const double H = stage->StageHeight();
    if (built.backdrop.background) {
        const double side = choices.bokehSide == Side::Longer ? std::max(W, H) : std::min(W, H);
        built.backdrop.Layout(W, H, side / choices.bokehStage);
    }
    if (built.close.clip) built.close.Layout(W);
    Fit(W, H);
}
