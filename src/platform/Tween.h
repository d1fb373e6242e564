#pragma once

#include "platform/TweenEngine.h"

class DisplayObject;

// The tween facility as views use it, on the current clock.
namespace Tweener {
void To(DisplayObject* target, double seconds, TweenVars vars);
void KillTweensOf(DisplayObject* target);
bool IsTweening(const DisplayObject* target);
}  // namespace Tweener
