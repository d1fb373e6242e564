/*
 * Shows an amount as the width of a bar and its state as the bar's tint: Activate and Init switch
 * the colour at once, while Deactivate fades it to grey.
 */
#include "views/gestures/AmountMeter.h"

#include "platform/ColorTransform.h"
#include "platform/Tween.h"
#include "views/screen/ScreenBuilder.h"

#include <algorithm>

const Screen::Declaration& AmountMeter::Declaration() {
    using Screen::Kind;
    static const Screen::Declaration declaration{
        "", "hud",
        {
            {.kind = Kind::Art, .name = "trough_mc", .element = "meterTrough"},
            {.kind = Kind::Art, .name = "fill_mc", .bind = &AmountMeter::fill, .element = "meterFill"},
        }};
    return declaration;
}

AmountMeter::AmountMeter() {
    ScreenBuilder::Build(*this, Declaration());
    // Measured from the trough, since SetPercent keeps changing the fill's own width.
    meterWidth = At(u"trough_mc")->Width();
    Init();
}

void AmountMeter::SetPercent(double p) {
    p = std::clamp(p, 0.0, 1.0);
    // The stub takes the first 6 percent and p the rest: 0 gives 0.06 of the width, 0.5 gives 0.53
    // and 1 all of it.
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
