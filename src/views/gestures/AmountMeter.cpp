#include "views/gestures/AmountMeter.h"

#include "platform/Art.h"
#include "platform/ColorTransform.h"
#include "platform/Tween.h"

#include <algorithm>

AmountMeter::AmountMeter() {
    trough = AddChild(std::make_unique<ArtShape>("hud", "meterTrough"));
    trough->SetName("trough_mc");
    fill = AddChild(std::make_unique<ArtShape>("hud", "meterFill"));
    fill->SetName("fill_mc");
    meterWidth = trough->Width();
    Init();
}

void AmountMeter::SetPercent(double p) {
    p = std::clamp(p, 0.0, 1.0);
    fill->SetWidth(meterWidth * ((1 - STUB) * p + STUB));
}

void AmountMeter::Activate() {
    Tweener::KillTweensOf(fill);
    fill->SetColorTransform(ColorTransform::Tint(ACTIVE_COLOR));
}

void AmountMeter::Deactivate() { Tweener::To(fill, FADE_SECONDS, {.tint = INACTIVE_COLOR, .tintAmount = 1}); }

void AmountMeter::Init() {
    // A fade still under way would carry the old colour back in.
    Tweener::KillTweensOf(fill);
    fill->SetColorTransform(ColorTransform::Tint(INACTIVE_COLOR));
}
