/*
 * Moves display objects' properties over time. To() records a tween and either starts it at once
 * or books a clock call for its start; Start() takes properties over from running tweens and
 * captures the start values, and Update() renders each started tween for the clock's time and
 * completes those that are due. A tween that ends or is killed is marked dead before it is erased,
 * because an Update() in progress may still hold it.
 */
#include "platform/TweenEngine.h"

#include "platform/DisplayObject.h"
#include "platform/Micros.h"

#include <algorithm>

struct TweenEngine::Tween {
    DisplayObject* target;
    std::int64_t startMicros;
    std::int64_t durationMicros;
    TweenVars vars;
    bool started = false;
    bool dead = false;
    // Start values, captured when the delay has passed.
    double fromAlpha = 0, fromX = 0, fromY = 0, fromScaleX = 0, fromScaleY = 0, fromWidth = 0,
           fromHeight = 0, fromRotation = 0;
    ColorTransform fromColor, toColor;
};

namespace {
QEasingCurve CurveFor(Ease ease) {
    switch (ease) {
        case Ease::SineInOut: return QEasingCurve(QEasingCurve::InOutSine);
        case Ease::QuintOut:
        case Ease::StrongOut: return QEasingCurve(QEasingCurve::OutQuint);
        case Ease::BackOut: return QEasingCurve(QEasingCurve::OutBack);
        case Ease::Linear: return QEasingCurve(QEasingCurve::Linear);
        // Default leaves the switch and gets the quadratic ease-out below.
        case Ease::Default: break;
    }
    return QEasingCurve(QEasingCurve::OutQuad);
}

double Lerp(double from, double to, double t) { return from + (to - from) * t; }

ColorTransform Lerp(const ColorTransform& a, const ColorTransform& b, double t) {
    ColorTransform c;
    c.redMultiplier = Lerp(a.redMultiplier, b.redMultiplier, t);
    c.greenMultiplier = Lerp(a.greenMultiplier, b.greenMultiplier, t);
    c.blueMultiplier = Lerp(a.blueMultiplier, b.blueMultiplier, t);
    c.alphaMultiplier = Lerp(a.alphaMultiplier, b.alphaMultiplier, t);
    c.redOffset = Lerp(a.redOffset, b.redOffset, t);
    c.greenOffset = Lerp(a.greenOffset, b.greenOffset, t);
    c.blueOffset = Lerp(a.blueOffset, b.blueOffset, t);
    c.alphaOffset = Lerp(a.alphaOffset, b.alphaOffset, t);
    return c;
}

bool AnyProperty(const TweenVars& v) {
    return v.alpha || v.x || v.y || v.scaleX || v.scaleY || v.width || v.height || v.rotation || v.tint;
}

// Removes from `running` the properties that `incoming` takes over.
void Overwrite(TweenVars& running, const TweenVars& incoming) {
    if (incoming.alpha) running.alpha.reset();
    if (incoming.x) running.x.reset();
    if (incoming.y) running.y.reset();
    // Width and horizontal scale drive the same axis, so a new tween of either one takes both away
    // from the old.
    if (incoming.scaleX || incoming.width) { running.scaleX.reset(); running.width.reset(); }
    if (incoming.scaleY || incoming.height) { running.scaleY.reset(); running.height.reset(); }
    if (incoming.rotation) running.rotation.reset();
    if (incoming.tint) running.tint.reset();
}
}  // namespace

double Tweener::EaseValue(Ease ease, double progress) { return CurveFor(ease).valueForProgress(progress); }

void TweenEngine::To(DisplayObject* target, double seconds, TweenVars vars) {
    if (!target) return;
    auto tween = std::make_shared<Tween>();
    tween->target = target;
    tween->startMicros = now() + ToMicros(vars.delay);
    tween->durationMicros = ToMicros(seconds);
    tween->vars = std::move(vars);
    tweens.push_back(tween);
    if (tween->startMicros <= now()) {
        Start(*tween);
        // A tween without duration writes its final values and runs onComplete before To()
        // returns.
        if (tween->durationMicros == 0) Update();
    } else {
        // The start is an event of its own so that onStart runs at the exact moment.
        std::weak_ptr<Tween> weak = tween;
        callAt(tween->startMicros, target, "tween start", [this, weak] {
            if (auto t = weak.lock(); t && !t->dead && !t->started) {
                Start(*t);
                Update();
            }
        });
    }
    if (tween->durationMicros > 0) {
        std::weak_ptr<Tween> weak = tween;
        // With now at 1,000,000, a delay of 0.5 s and a length of 2 s, the start falls at
        // 1,500,000 and this end at 3,500,000, so completion need not wait for the next regular
        // step.
        callAt(tween->startMicros + tween->durationMicros, target, "tween end", [this, weak] {
            if (auto t = weak.lock(); t && !t->dead) Update();
        });
    }
}

void TweenEngine::Start(Tween& tween) {
    tween.started = true;
    // Only tweens already started lose properties; one still waiting will take its own over when
    // it starts.
    for (auto& other : tweens)
        if (other.get() != &tween && other->target == tween.target && other->started && !other->dead) {
            Overwrite(other->vars, tween.vars);
            // A tween left with no property dies here without its onComplete; callbacks alone
            // don't keep it alive.
            if (!AnyProperty(other->vars)) other->dead = true;
        }
    DisplayObject& t = *tween.target;
    tween.fromAlpha = t.Alpha();
    tween.fromX = t.X();
    tween.fromY = t.Y();
    tween.fromScaleX = t.ScaleX();
    tween.fromScaleY = t.ScaleY();
    tween.fromWidth = tween.vars.width ? t.Width() : 0;
    tween.fromHeight = tween.vars.height ? t.Height() : 0;
    tween.fromRotation = t.Rotation();
    tween.fromColor = t.GetColorTransform();
    if (tween.vars.tint) tween.toColor = ColorTransform::Tint(*tween.vars.tint, tween.vars.tintAmount);
    // Runs last, with the tween fully set up, since the callback may itself add or kill tweens.
    if (tween.vars.onStart) {
        auto onStart = tween.vars.onStart;
        onStart();
    }
}

void TweenEngine::Render(Tween& tween, double progress) {
    // Pinning the end to 1 makes the last step land on the target value whatever the curve;
    // BackOut passes 1 on the way there.
    const double e = progress >= 1 ? 1.0 : Tweener::EaseValue(tween.vars.ease, progress);
    DisplayObject& t = *tween.target;
    const TweenVars& v = tween.vars;
    if (v.alpha) t.SetAlpha(Lerp(tween.fromAlpha, *v.alpha, e));
    if (v.x) t.SetX(Lerp(tween.fromX, *v.x, e));
    if (v.y) t.SetY(Lerp(tween.fromY, *v.y, e));
    if (v.scaleX) t.SetScaleX(Lerp(tween.fromScaleX, *v.scaleX, e));
    if (v.scaleY) t.SetScaleY(Lerp(tween.fromScaleY, *v.scaleY, e));
    if (v.width) t.SetWidth(Lerp(tween.fromWidth, *v.width, e));
    if (v.height) t.SetHeight(Lerp(tween.fromHeight, *v.height, e));
    if (v.rotation) t.SetRotation(Lerp(tween.fromRotation, *v.rotation, e));
    if (v.tint) t.SetColorTransform(Lerp(tween.fromColor, tween.toColor, e));
}

void TweenEngine::Update() {
    const std::int64_t time = now();
    // Callbacks may change the member vector, so the loop walks a copy, which also keeps each
    // tween alive; tweens added meanwhile are not in this pass.
    auto snapshot = tweens;
    for (auto& tween : snapshot) {
        if (tween->dead || !tween->started) continue;
        const std::int64_t elapsed = time - tween->startMicros;
        // At 500,000 of 2,000,000 microseconds progress is 0.25, which the default curve turns
        // into 0.4375; zero length skips the division.
        const double progress =
            tween->durationMicros <= 0 ? 1.0 : std::clamp(double(elapsed) / double(tween->durationMicros), 0.0, 1.0);
        Render(*tween, progress);
        if (progress >= 1.0) {
            // Marked before the callback, so an Update() nested inside it cannot complete the
            // tween twice.
            tween->dead = true;
            if (tween->vars.onComplete) {
                auto onComplete = tween->vars.onComplete;
                onComplete();
            }
        }
    }
    std::erase_if(tweens, [](const auto& t) { return t->dead; });
}

void TweenEngine::KillTweensOf(const void* target) {
    // The mark reaches a copy that a running Update() still walks; erasing alone would not.
    // onComplete is not run.
    for (auto& t : tweens)
        if (t->target == target) t->dead = true;
    std::erase_if(tweens, [](const auto& t) { return t->dead; });
}

// Counts tweens still waiting out their delay, unlike Running().
bool TweenEngine::IsTweening(const void* target) const {
    return std::any_of(tweens.begin(), tweens.end(), [target](const auto& t) { return !t->dead && t->target == target; });
}

bool TweenEngine::Running() const {
    // A tween of something hidden changes nothing to see; its end is a clock event of its own.
    return std::any_of(tweens.begin(), tweens.end(),
                       [](const auto& t) { return t->started && !t->dead && t->target->IsShown(); });
}
