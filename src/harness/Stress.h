#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <map>

// Drives the whole application with a seeded, repeatable stream of random input — taps, drags,
// pinches, wheel notches, hovers, keys, resizes, activations, drawn frames and waits, spread
// so that every screen gets its share — and checks the application's invariants after every
// event: the model's ranges, what the strip and read-outs show, the photo, the stored language
// and the amount of pending work. Every few thousand events it checks that Back leads to the
// camera and that one press of the shutter takes a photo. Returns the number of events run; on a broken invariant
// `failure` says which and after which event, and the run stops.
struct StressResult {
    long events = 0;
    QString failure;  // empty when every invariant held
    // How many events ended in each view: the run's coverage.
    std::map<QString, long> views;
    long photos = 0;
    long probes = 0;
};

StressResult RunStress(std::uint64_t seed, long events, const std::function<void(long)>& progress = {});
