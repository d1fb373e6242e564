#include "views/scene/BlinkingEyes.h"

#include "platform/Art.h"
#include "platform/Clock.h"
#include "platform/Random.h"

BlinkingEyes::BlinkingEyes(const QString& file, const QString& openId, const QString& halfId, const QString& closedId)
    : Clip(6) {
    auto* open = AddChild(std::make_unique<ArtShape>(file, openId));
    auto* half = AddChild(std::make_unique<ArtShape>(file, halfId));
    auto* closed = AddChild(std::make_unique<ArtShape>(file, closedId));
    PlaceOnFrames(open, 1, 1);
    PlaceOnFrames(half, 2, 2);
    PlaceOnFrames(closed, 3, 4);
    PlaceOnFrames(half, 5, 5);
    PlaceOnFrames(open, 6, 6);
    AddLabel(2, "blink");
    AddFrameScript(2, [this] { ScheduleBlink(); });
    AddFrameScript(6, [this] { GotoAndStop(1); });
    ScheduleBlink();
}

void BlinkingEyes::ScheduleBlink() {
    Clock::Current().DelayedCall((Random::Next() + 0.2) * 3, this, "blink", [this] { GotoAndPlay("blink"); });
}
