/*
 * Lays a dark swatch over an area and fades it as the view changes: up to fadedAlpha for the
 * explanations and overview views, back to 0 for the others. It starts hidden and transparent, and
 * takes no mouse input.
 */
#include "views/scene/SceneFadeCover.h"

#include "events/LVEvent.h"
#include "platform/Swatch.h"
#include "platform/Tween.h"
#include "views/LumavoState.h"
#include "views/screen/ScreenBuilder.h"

namespace {
constexpr unsigned COVER_COLOR = 0x0c0d11;
}

Screen::Declaration SceneFadeCover::Declaration(QRectF area) {
    const auto cover = [area] { return std::make_unique<Swatch>(COVER_COLOR, area); };
    return {"sceneFadeCover_mc", "", {{.kind = Screen::Kind::Made, .make = cover}}};
}

SceneFadeCover::SceneFadeCover(LumavoState* lumavoState, QRectF area) : lumavoState(lumavoState) {
    ScreenBuilder::Build(*this, Declaration(area));
    SetMouseEnabled(false);
    SetMouseChildren(false);
    SetAlpha(0);
    SetVisible(false);
    lumavoState->AddEventListener(LVEvent::VIEW_CHANGE, this, &SceneFadeCover::ViewChangeHandler);
}

void SceneFadeCover::ViewChangeHandler(Event&) {
    const QString& view = lumavoState->CurrentView();
    const bool tour = view == LumavoState::EXPLANATIONS_VIEW;
    if (tour || view == LumavoState::OVERVIEW_VIEW) {
        SetVisible(true);
        Tweener::To(this, transitionTime, {.alpha = fadedAlpha, .ease = Ease::QuintOut});
        // Set at once, not tweened: in the overview the cover is 8 percent taller, so a height of
        // 100 covers 108.
        SetScaleY(tour ? 1 : 1.08);
    } else if (Visible()) {
        // Hidden only once the fade has ended, or it would vanish at once. A cover already hidden
        // needs no tween.
        Tweener::To(this, transitionTime, {.alpha = 0, .ease = Ease::QuintOut, .onComplete = [this] { SetVisible(false); }});
    }
}
