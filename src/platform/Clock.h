#pragma once

#include "platform/MethodKey.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TweenEngine;

// The one source of time. The window host advances it from wall time; tests advance it by
// hand. Work due within an advance runs in time order (ties in scheduling order), with Now()
// set to the moment it was due, so timings are exact whatever the step size.
class Clock {
public:
    static constexpr int FRAME_RATE = 30;
    using Id = std::uint64_t;

    Clock();
    ~Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // The clock in use: the one installed last, else a process-wide default.
    static Clock& Current();
    // Makes `clock` current for its lifetime (the harness installs a fresh one per test).
    static void Install(Clock* clock);

    double Now() const { return micros / 1e6; }
    std::int64_t NowMicros() const { return micros; }
    std::int64_t Frame() const { return frame; }
    void Advance(double seconds);

    // Calls `fn` once after `delay` seconds. `owner` and `key` identify the call for
    // KillDelayedCallsTo; a member-function key comes from MethodKey(&Class::Method).
    Id DelayedCall(double delay, const void* owner, std::string key, std::function<void()> fn);
    template <class T>
    Id DelayedCall(double delay, T* owner, void (T::*method)()) {
        return DelayedCall(delay, owner, MethodKey(method), [owner, method] { (owner->*method)(); });
    }
    void KillDelayedCallsTo(const void* owner, const std::string& key);
    template <class T>
    void KillDelayedCallsTo(T* owner, void (T::*method)()) { KillDelayedCallsTo(owner, MethodKey(method)); }
    bool HasDelayedCall(const void* owner, const std::string& key) const;

    // Calls `fn` every `interval` seconds until cancelled.
    Id Every(double interval, const void* owner, std::function<void()> fn);
    void Cancel(Id id);

    // Per-frame tick at FRAME_RATE, in subscription order; one listener per owner. A listener
    // with `shown` that says no (a timeline nothing shows) still ticks, but keeps no host awake.
    void OnFrame(const void* owner, std::function<void()> fn, std::function<bool()> shown = {});
    void RemoveFrameListener(const void* owner);

    // Forgets every delayed call, timer, frame listener and tween that belongs to `owner`.
    void ForgetOwner(const void* owner);

    TweenEngine& Tweens() { return *tweens; }

    // Whether anything seen moves from tick to tick: a shown playing timeline or a running tween
    // of something shown. A host that sees neither may stop ticking until NextDue().
    bool Animating() const;
    // Seconds until the next delayed call or timer is due; nothing when none waits.
    std::optional<double> NextDue() const;
    // How much work the clock holds: delayed calls and timers, frame listeners. A count that
    // only grows is a leak of work.
    std::size_t Waiting() const { return queue.size(); }
    std::size_t FrameListeners() const { return frameListeners.size(); }

private:
    struct Entry {
        std::int64_t due;
        Id id;
        const void* owner;
        std::string key;
        std::function<void()> fn;
        std::int64_t interval = 0;  // > 0 for repeating timers
    };
    Id Schedule(std::int64_t due, const void* owner, std::string key, std::function<void()> fn,
                std::int64_t interval = 0);
    void RunFrame();

    std::int64_t micros = 0;
    std::int64_t frame = 0;
    Id nextId = 1;
    std::multimap<std::pair<std::int64_t, Id>, Entry> queue;
    struct FrameListener {
        const void* owner;
        std::function<void()> fn;
        std::function<bool()> shown;
    };
    std::vector<std::shared_ptr<FrameListener>> frameListeners;
    std::unique_ptr<TweenEngine> tweens;
};

