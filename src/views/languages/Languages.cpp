#include "views/languages/Languages.h"

#include "controllers/StringManager.h"
#include "events/LVEvent.h"
#include "platform/Stage.h"
#include "views/languages/LanguageSelector.h"
#include "views/LumavoState.h"

#include <algorithm>

namespace {
// The width the bokeh corners are drawn for.
constexpr double BOKEH_STAGE = 1600;
}  // namespace

const Screen::Declaration& Languages::Declaration() {
    using Screen::Kind;
    static const Screen::Declaration declaration{
        "languagesView_mc", LanguageSelector::ART,
        {
            {.kind = Kind::Backdrop},
            {.kind = Kind::Made, .name = "languagesSelector_mc", .bind = &Languages::selector,
             .make = [] { return std::make_unique<LanguageSelector>(); }},
            {.kind = Kind::Close},
        }};
    return declaration;
}

Languages::Languages(LumavoState* lumavoState)
    : lumavoState(lumavoState),
      built(ScreenBuilder::Build(*this, Declaration())) {
    // Before the root's start-up, which applies a stored language (the selector then closes
    // this screen) or shows this screen at once.
    selector->SetParent(this, lumavoState);
    SetVisible(false);
    lumavoState->PrepareWhenQueued(LumavoState::LANGUAGES_VIEW, *this);
    lumavoState->AddEventListener(LVEvent::VIEW_CHANGE, this, &Languages::ViewChangeHandler);
    lumavoState->LayOutOnStage(this, [this] { Layout(); });
}

void Languages::ViewChangeHandler(Event&) {
    if (lumavoState->CurrentView() != LumavoState::LANGUAGES_VIEW) return;
    SetVisible(true);
    listening = true;
    // On a first start the screen shows while the root is still being built, before the stage.
    // Without a stored language there is no way out but a choice, so Back goes with the button.
    lumavoState->WhenOnStage([this](Stage& stage) {
        if (listening) built.close.Listen(&stage, [this] {
            if (built.close.clip->Visible()) Close();
        });
    });
    built.close.clip->SetVisible(!lumavoState->strings->StoredLanguage().isEmpty());
    Layout();
}

void Languages::Close() {
    listening = false;
    built.close.Stop(lumavoState->GetStage());
    lumavoState->AddEventListener(LVEvent::FADEOUT_COMPLETE, this, &Languages::FadeOutCompleteHandler);
    lumavoState->SetQueuedView(LumavoState::VIEWFINDER_VIEW);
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

    built.backdrop.Layout(W, H, std::max(W, H) / BOKEH_STAGE);
    built.close.Layout(W);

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
