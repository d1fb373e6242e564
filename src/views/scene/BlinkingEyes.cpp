/*
 * Plays a six-frame blink, open, half, closed, half, open, at random intervals. Reaching frame 2
 * schedules the next blink while frame 6 returns to rest on frame 1, so the chain keeps itself
 * going.
 */
#include "views/scene/BlinkingEyes.h"

#include "platform/Clock.h"
#include "platform/Random.h"
#include "views/screen/ScreenBuilder.h"

Screen::Declaration BlinkingEyes::Declaration(const QString& file, const QString& openId, const QString& halfId,
                                              const QString& closedId) {
    using Screen::Kind;
    return {"", file, {
        {.kind = Kind::Art, .element = openId, .onFrames = {{1, 1}, {6, 6}}},
        {.kind = Kind::Art, .element = halfId, .onFrames = {{2, 2}, {5, 5}}},
        {.kind = Kind::Art, .element = closedId, .onFrames = {{3, 4}}},
    }};
}

BlinkingEyes::BlinkingEyes(const QString& file, const QString& openId, const QString& halfId, const QString& closedId)
    : Clip(6) {
    ScreenBuilder::Build(*this, Declaration(file, openId, halfId, closedId));
    AddLabel(2, "blink");
    AddFrameScript(2, [this] { ScheduleBlink(); });
    AddFrameScript(6, [this] { GotoAndStop(1); });
    // Starts the chain; without this first call frame 2 would never be reached, as the later calls
    // come from its script.
    ScheduleBlink();
}

void BlinkingEyes::ScheduleBlink() {
    Clock::Current().DelayedCall((Random::Next() + 0.2) * 3, this, "blink", [this] { GotoAndPlay("blink"); });
}
