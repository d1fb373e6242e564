#pragma once

#include "platform/ColorTransform.h"

#include <QEasingCurve>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DisplayObject;

enum class Ease { Default, SineInOut, QuintOut, StrongOut, BackOut, Linear };

// What a tween moves, and how. Properties left empty are not touched.
struct TweenVars {
    std::optional<double> alpha{}, x{}, y{}, scaleX{}, scaleY{}, width{}, height{}, rotation{};
    // A colour tint toward 0xRRGGBB; tintAmount 1 paints the whole object in it, 0 removes it.
    std::optional<unsigned> tint{};
    double tintAmount = 1.0;
    double delay = 0;
    Ease ease = Ease::Default;
    std::function<void()> onStart{};
    std::function<void()> onComplete{};
};

namespace Tweener {
double EaseValue(Ease ease, double progress);
}  // namespace Tweener

// Runs the tweens of one clock, which steps it; the engine knows the clock only by the two
// things it asks of it, so time is always handed in. A tween captures its start values when its
// delay has passed; at that moment it takes over its properties from any running tween of the
// same target. The completion callback runs once, in the step that writes the final values.
class TweenEngine {
public:
    // The clock's time in microseconds.
    using Now = std::function<std::int64_t()>;
    // Has the clock call `fn` at `due` microseconds, as a call of `owner`'s, so that forgetting
    // the owner drops it.
    using CallAt = std::function<void(std::int64_t due, const void* owner, std::string key, std::function<void()> fn)>;

    TweenEngine(Now now, CallAt callAt) : now(std::move(now)), callAt(std::move(callAt)) {}

    void To(DisplayObject* target, double seconds, TweenVars vars);
    void KillTweensOf(const void* target);
    bool IsTweening(const void* target) const;
    // Whether a tween of something shown is under way; one still waiting out its delay is not.
    bool Running() const;
    // Every tween held, waiting, running or just finished.
    std::size_t Count() const { return tweens.size(); }
    // Brings every tween to the clock's current time.
    void Update();

private:
    struct Tween;
    void Start(Tween& tween);
    void Render(Tween& tween, double progress);

    Now now;
    CallAt callAt;
    std::vector<std::shared_ptr<Tween>> tweens;
};
