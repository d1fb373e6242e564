#include "views/languages/Languages.h"

#include "controllers/StringManager.h"
#include "events/LVEvent.h"
#include "platform/Art.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "views/languages/LanguageSelector.h"
#include "views/LumavoState.h"

#include <algorithm>

namespace {
// The width the bokeh corners are drawn for.
constexpr double BOKEH_STAGE = 1600;
}  // namespace

Languages::Languages(LumavoState* lumavoState) : lumavoState(lumavoState) {
    SetName("languagesView_mc");
    const QString art = LanguageSelector::ART;
    backdrop.AddTo(*this, art);
    selector = AddChild(std::make_unique<LanguageSelector>(lumavoState));
    close.AddTo(*this, art);
    // Before the root's start-up, which applies a stored language (the selector then closes
    // this screen) or shows this screen at once.
    selector->SetParent(this);
    SetVisible(false);
    lumavoState->AddEventListener(LVEvent::VIEW_CHANGE, this, &Languages::ViewChangeHandler);
    lumavoState->WhenOnStage([this](Stage& stage) {
        stage.AddEventListener(Stage::RESIZE, this, [this](Event&) { Layout(); });
        Layout();
    });
}

void Languages::ViewChangeHandler(Event&) {
    if (lumavoState->CurrentView() != LumavoState::LANGUAGES_VIEW) return;
    SetVisible(true);
    listening = true;
    close.hit->AddEventListener(MouseEvent::MOUSE_DOWN, this, &Languages::CloseHandler);
    // On a first start the screen shows while the root is still being built, before the stage.
    lumavoState->WhenOnStage([this](Stage& stage) {
        if (listening) stage.AddEventListener(KeyboardEvent::KEY_DOWN, this, &Languages::KeyHandler);
    });
    close.clip->SetVisible(!lumavoState->strings->StoredLanguage().isEmpty());
    Layout();
}

void Languages::Close() {
    listening = false;
    close.hit->RemoveEventListener(MouseEvent::MOUSE_DOWN, this, &Languages::CloseHandler);
    if (Stage* stage = lumavoState->GetStage())
        stage->RemoveEventListener(KeyboardEvent::KEY_DOWN, this, &Languages::KeyHandler);
    lumavoState->AddEventListener(LVEvent::FADEOUT_COMPLETE, this, &Languages::FadeOutCompleteHandler);
    lumavoState->SetQueuedView(LumavoState::VIEWFINDER_VIEW);
}

void Languages::CloseHandler(Event&) { Close(); }

void Languages::KeyHandler(KeyboardEvent& event) {
    // Without a stored language there is no way out but a choice.
    if (event.KeyCode() == KeyboardEvent::BACK && close.clip->Visible()) Close();
}

void Languages::FadeOutCompleteHandler(Event&) {
    SetVisible(false);
    if (lumavoState->CurrentView() == LumavoState::LANGUAGES_VIEW && lumavoState->firstLaunch) {
        lumavoState->DispatchEvent(LVEvent(LVEvent::APP_OPEN_OVERVIEW));
        lumavoState->firstLaunch = false;
    }
}

void Languages::Layout() {
    const Stage* stage = lumavoState->GetStage();
    if (!stage || stage->StageWidth() <= 0 || stage->StageHeight() <= 0) return;
    const double W = stage->StageWidth();
    const double H = stage->StageHeight();

    backdrop.Layout(W, H, std::max(W, H) / BOKEH_STAGE);
    close.Layout(W);

    int columns = 2;
    while (columns < 4 && SELECTOR_WIDTH * W / LanguageSelector::AspectFor(columns) > SELECTOR_MAX_HEIGHT * H)
        ++columns;
    selector->Arrange(columns);
    selector->SetScale(1);
    selector->SetWidth(SELECTOR_WIDTH * W);
    selector->SetScaleY(selector->ScaleX());
    // Bounds start at the frame's margin, not at the selector's origin.
    const QRectF bounds = selector->GetBounds();
    selector->SetPosition(selector->X() + W / 2 - bounds.width() / 2 - bounds.left(),
                          selector->Y() + H / 2 - bounds.height() / 1.85 - bounds.top());
}
