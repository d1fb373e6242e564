#pragma once

#include "platform/ColorTransform.h"

#include <QEasingCurve>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Clock;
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

// Runs the tweens of one clock. A tween captures its start values when its delay has passed;
// at that moment it takes over its properties from any running tween of the same target.
// The completion callback runs once, in the step that writes the final values.
class TweenEngine {
public:
    explicit TweenEngine(Clock& clock) : clock(clock) {}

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

    Clock& clock;
    std::vector<std::shared_ptr<Tween>> tweens;
};

// The tween facility as views use it, on the current clock.
namespace Tweener {
void To(DisplayObject* target, double seconds, TweenVars vars);
void KillTweensOf(DisplayObject* target);
bool IsTweening(const DisplayObject* target);
double EaseValue(Ease ease, double progress);
}  // namespace Tweener
