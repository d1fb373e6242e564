#include "views/languages/Languages.h"

#include "controllers/StringManager.h"
#include "events/LVEvent.h"
#include "views/languages/LanguageSelector.h"
#include "views/LumavoState.h"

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
    : Page(lumavoState, {.view = LumavoState::LANGUAGES_VIEW, .preparedAhead = true, .bokehStage = BOKEH_STAGE}) {
    Build(Declaration());
    // Before the root's start-up, which applies a stored language (the selector then closes
    // this screen) or shows this screen at once.
    selector->SetParent(this, lumavoState);
    Start();
}

// On a first start the screen shows while the root is still being built, before the stage.
// Without a stored language there is no way out but a choice: the close button stays hidden.
void Languages::Showing() { built.close.clip->SetVisible(!lumavoState->strings->StoredLanguage().isEmpty()); }

// A first start goes on to the Overview once the chosen language has covered this screen.
void Languages::Hidden() {
    if (lumavoState->CurrentView() == LumavoState::LANGUAGES_VIEW && lumavoState->firstLaunch) {
        lumavoState->DispatchEvent(LVEvent(LVEvent::APP_OPEN_OVERVIEW));
        lumavoState->firstLaunch = false;
    }
}

void Languages::Fit(double W, double H) {
    int columns = 2;
    while (columns < 4 && SELECTOR_WIDTH * W / LanguageSelector::AspectFor(columns) > SELECTOR_MAX_HEIGHT * H)
        ++columns;
    selector->Arrange(columns);
    selector->SetScale(1);
    selector->ScaleToWidth(SELECTOR_WIDTH * W);
    // Bounds start at the frame's margin, not at the selector's origin.
    const QRectF bounds = selector->GetBounds();
    selector->SetPosition(selector->X() + W / 2 - bounds.width() / 2 - bounds.left(),
                          selector->Y() + H / 2 - bounds.height() / 1.85 - bounds.top());
}
