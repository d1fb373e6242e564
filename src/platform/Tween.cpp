/*
 * Forwards each call to the tween engine of whatever clock is current at that moment, and keeps no
 * state itself.
 */
#include "platform/Tween.h"

#include "platform/Clock.h"

void Tweener::To(DisplayObject* target, double seconds, TweenVars vars) {
    Clock::Current().Tweens().To(target, seconds, std::move(vars));
}
void Tweener::KillTweensOf(DisplayObject* target) { Clock::Current().Tweens().KillTweensOf(target); }
bool Tweener::IsTweening(const DisplayObject* target) { return Clock::Current().Tweens().IsTweening(target); }
