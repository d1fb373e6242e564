#pragma once

#include "platform/Clock.h"

#include <vector>

class DisplayObject;
class LumavoState;

// Makes read-outs and buttons blink in one shared phase, 300 ms on and 300 ms off. During the
// Explanations tour every blinking clip stays visible.
class Blinker {
public:
    static constexpr int blinkRate = 300;  // milliseconds between two toggles

    explicit Blinker(LumavoState* lumavoState);
    ~Blinker();
    Blinker(const Blinker&) = delete;
    Blinker& operator=(const Blinker&) = delete;

    void MakeBlink(DisplayObject* clip);
    void StopBlink(DisplayObject* clip);
    bool IsBlinking(const DisplayObject* clip) const;
    bool Blinking() const { return blinking; }

private:
    void BlinkTimerHandler();

    LumavoState* lumavoState;
    std::vector<DisplayObject*> clips;
    bool blinking = false;
    bool visibleNow = true;
    Clock::Id blinkTimer = 0;
};
