/*
 * Holds a list of clips and flips their visibility together from one repeating timer, which runs
 * only while the list has entries. The clips are not owned, so each must stay alive until it is
 * passed to StopBlink.
 */
#include "views/Blinker.h"

#include "platform/DisplayObject.h"
#include "views/LumavoState.h"

#include <algorithm>

Blinker::Blinker(LumavoState* lumavoState) : lumavoState(lumavoState) {}

Blinker::~Blinker() {
    if (blinking) Clock::Current().Cancel(blinkTimer);
}

void Blinker::MakeBlink(DisplayObject* clip) {
    // A duplicate entry would outlast StopBlink, which erases one, and the clip would keep
    // blinking.
    if (IsBlinking(clip)) return;
    clips.push_back(clip);
    if (!blinking) {
        blinking = true;
        blinkTimer = Clock::Current().Every(blinkRate / 1000.0, this, [this] { BlinkTimerHandler(); });
    }
}

void Blinker::StopBlink(DisplayObject* clip) {
    auto it = std::find(clips.begin(), clips.end(), clip);
    if (it != clips.end()) {
        clips.erase(it);
        // It may have been stopped in its hidden half.
        clip->SetVisible(true);
    }
    if (clips.empty() && blinking) {
        blinking = false;
        Clock::Current().Cancel(blinkTimer);
    }
}

bool Blinker::IsBlinking(const DisplayObject* clip) const {
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

void Blinker::BlinkTimerHandler() {
    visibleNow = !visibleNow;
    const bool tour = lumavoState->CurrentView() == LumavoState::EXPLANATIONS_VIEW;
    for (DisplayObject* clip : clips) clip->SetVisible(tour || visibleNow);
}
