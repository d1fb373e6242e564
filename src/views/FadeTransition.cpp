/*
 * Runs a view change as a chain: FadeOut raises the cover, the root's FadeOutComplete is called at
 * full cover, FadeIn uncovers, and Remove takes the cover off again. Ownership moves with it, from
 * `home` to the root's children and back.
 */
#include "views/FadeTransition.h"

#include "platform/Stage.h"
#include "platform/Tween.h"
#include "views/LumavoState.h"

#include <QPainter>

FadeTransition::FadeTransition(LumavoState* lumavoState, std::unique_ptr<FadeTransition>* home)
    : lumavoState(lumavoState), home(home) {
    SetName("fadeTransition_mc");
}

void FadeTransition::FadeOut() {
    // If the cover is still on screen, `home` is empty, so it is only moved to the front, above
    // views added since.
    if (Parent() == lumavoState) {
        lumavoState->SetChildIndex(this, lumavoState->NumChildren() - 1);
    } else if (*home) {
        lumavoState->AddChild(std::move(*home));
    }
    SetLayout();
    SetAlpha(0);
    Tweener::To(this, fadeSpeed, {.alpha = 1, .onComplete = [this] {
                                      lumavoState->FadeOutComplete();
                                      FadeIn();
                                  }});
}

void FadeTransition::FadeIn() {
    SetLayout();
    SetAlpha(1);
    Tweener::To(this, fadeSpeed, {.alpha = 0, .onComplete = [this] { Remove(); }});
}

void FadeTransition::Remove() {
    if (Parent() != lumavoState) return;
    // RemoveChild hands back this same object, which makes the downcast valid.
    auto owned = lumavoState->RemoveChild(this);
    *home = std::unique_ptr<FadeTransition>(static_cast<FadeTransition*>(owned.release()));
}

void FadeTransition::SetLayout() {
    SetPosition(0, 0);
    Invalidate();
    // Without a stage the cover keeps its last size, which is zero at first.
    if (const Stage* stage = lumavoState->GetStage()) {
        coverWidth = stage->StageWidth();
        coverHeight = stage->StageHeight();
    }
}

void FadeTransition::DrawContent(QPainter& painter) const {
    painter.fillRect(ContentBounds(), QColor::fromRgb(COVER_COLOR));
}
