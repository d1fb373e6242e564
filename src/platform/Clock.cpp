/*
 * Runs timers, delayed calls and frame ticks on a microsecond counter that moves only inside
 * Advance. Calls and timers wait in one queue ordered by due time and id, frame listeners in a
 * separate list, and Advance merges both into a single run in time order. The tween engine
 * receives the clock's time and Schedule as callbacks, so work it schedules joins the same queue.
 * An owner pointer serves purely as an identity, by which ForgetOwner finds everything to drop.
 */
#include "platform/Clock.h"

#include "platform/Micros.h"
#include "platform/TweenEngine.h"

#include <algorithm>

namespace {
// Not owned; null makes Current() fall back to its static clock.
Clock* installed = nullptr;

// Counting from frame 0 rather than adding a rounded step keeps the ticks from drifting: frames 1,
// 2 and 3 fall at 33333, 66666 and 100000 microseconds.
std::int64_t FrameTime(std::int64_t frame) { return frame * 1000000 / Clock::FRAME_RATE; }
}  // namespace

Clock::Clock()
    : tweens(std::make_unique<TweenEngine>(
          [this] { return micros; },
          [this](std::int64_t due, const void* owner, std::string key, std::function<void()> fn) {
              Schedule(due, owner, std::move(key), std::move(fn));
          })) {}

Clock::~Clock() {
    if (installed == this) installed = nullptr;
}

Clock& Clock::Current() {
    if (installed) return *installed;
    static Clock fallback;
    return fallback;
}

void Clock::Install(Clock* clock) { installed = clock; }

Clock::Id Clock::Schedule(std::int64_t due, const void* owner, std::string key, std::function<void()> fn,
                          std::int64_t interval) {
    // Ids only grow, so the (due, id) key puts entries due at the same moment in scheduling order.
    const Id id = nextId++;
    queue.emplace(std::make_pair(due, id), Entry{due, id, owner, std::move(key), std::move(fn), interval});
    return id;
}

Clock::Id Clock::DelayedCall(double delay, const void* owner, std::string key, std::function<void()> fn) {
    return Schedule(micros + ToMicros(delay), owner, std::move(key), std::move(fn));
}

void Clock::KillDelayedCallsTo(const void* owner, const std::string& key) {
    std::erase_if(queue, [&](const auto& item) {
        // Repeating timers have an interval above 0 and are left alone here; Cancel or ForgetOwner
        // ends them.
        return item.second.interval == 0 && item.second.owner == owner && item.second.key == key;
    });
}

bool Clock::HasDelayedCall(const void* owner, const std::string& key) const {
    return std::any_of(queue.begin(), queue.end(), [&](const auto& item) {
        return item.second.interval == 0 && item.second.owner == owner && item.second.key == key;
    });
}

Clock::Id Clock::Every(double interval, const void* owner, std::function<void()> fn) {
    // A zero interval would never let time move on.
    const std::int64_t step = std::max<std::int64_t>(ToMicros(interval), 1000);
    return Schedule(micros + step, owner, std::string(), std::move(fn), step);
}

void Clock::Cancel(Id id) {
    std::erase_if(queue, [id](const auto& item) { return item.second.id == id; });
}

void Clock::OnFrame(const void* owner, std::function<void()> fn, std::function<bool()> shown) {
    // A second subscription by the same owner is dropped, and the first keeps its function and its
    // place.
    for (const auto& l : frameListeners)
        if (l->owner == owner) return;
    frameListeners.push_back(std::make_shared<FrameListener>(FrameListener{owner, std::move(fn), std::move(shown)}));
}

void Clock::RemoveFrameListener(const void* owner) {
    std::erase_if(frameListeners, [owner](const auto& l) {
        if (l->owner != owner) return false;
        // RunFrame's snapshot shares this listener, so the emptied function is what makes it skip
        // one removed during the tick.
        l->fn = nullptr;
        return true;
    });
}

void Clock::ForgetOwner(const void* owner) {
    std::erase_if(queue, [owner](const auto& item) { return item.second.owner == owner; });
    RemoveFrameListener(owner);
    tweens->KillTweensOf(owner);
}

bool Clock::Animating() const {
    return tweens->Running() ||
           std::any_of(frameListeners.begin(), frameListeners.end(), [](const auto& l) { return !l->shown || l->shown(); });
}

std::optional<double> Clock::NextDue() const {
    if (queue.empty()) return std::nullopt;
    return std::max<std::int64_t>(0, queue.begin()->first.first - micros) / 1e6;
}

void Clock::RunFrame() {
    // Listeners may subscribe or unsubscribe while they run. Walking a copy keeps the loop valid,
    // and a listener added now first ticks on the next frame.
    auto snapshot = frameListeners;
    for (const auto& l : snapshot) {
        if (!l->fn) continue;
        // The copy stays alive if the listener removes itself, which empties l->fn in the middle
        // of the call.
        auto fn = l->fn;
        fn();
    }
    tweens->Update();
}

void Clock::Advance(double seconds) {
    const std::int64_t target = micros + ToMicros(seconds);
    for (;;) {
        const std::int64_t nextFrame = FrameTime(frame + 1);
        // Looked up afresh each round, so work that a callback schedules within this advance still
        // runs in it.
        const bool haveEntry = !queue.empty() && queue.begin()->first.first <= target;
        const bool frameDue = nextFrame <= target;
        if (!haveEntry && !frameDue) break;
        // Timers and calls due at a frame boundary run before that frame's tick.
        if (haveEntry && (!frameDue || queue.begin()->first.first <= nextFrame)) {
            auto node = queue.extract(queue.begin());
            Entry entry = std::move(node.mapped());
            // An entry already overdue when it was scheduled must not turn time back.
            micros = std::max(micros, entry.due);
            if (entry.interval > 0) {
                // The repeat keeps the timer's id so that Cancel(id) still finds it.
                Entry next = entry;
                // Counted from the due time, so repeats keep their spacing. The repeat is queued
                // before the function runs, which lets the function cancel its own timer.
                next.due = entry.due + entry.interval;
                queue.emplace(std::make_pair(next.due, next.id), std::move(next));
            }
            entry.fn();
        } else {
            micros = std::max(micros, nextFrame);
            ++frame;
            RunFrame();
        }
    }
    micros = target;
    // Brings tweens up to the target, which may lie between two frame boundaries.
    tweens->Update();
}
