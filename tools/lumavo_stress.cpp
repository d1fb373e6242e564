// Runs the random-input stress for as long as asked: lumavo_stress EVENTS [SEED [SEEDS]].
// Prints the seed and event of a failure so that it can be replayed.
#include "harness/Stress.h"
#include "platform/Fonts.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

// Runs one stress after another with consecutive seeds: SEED 5 and SEEDS 3 give 5, 6 and 7.
// Without arguments it is 20000 events with seed 1. Text that is no number reads as 0, which the
// check refuses for EVENTS and SEEDS but accepts for SEED. Progress goes to standard error and
// results to standard output. The first failure ends the run with 1, so later seeds are not tried;
// 0 means each seed passed.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!Fonts::Register()) return 1;
    const long events = argc > 1 ? std::atol(argv[1]) : 20000;
    const unsigned long long firstSeed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const int seeds = argc > 3 ? std::atoi(argv[3]) : 1;
    if (events <= 0 || seeds <= 0) {
        std::fprintf(stderr, "usage: lumavo_stress EVENTS [SEED [SEEDS]] with EVENTS and SEEDS above 0\n");
        return 2;
    }
    for (int s = 0; s < seeds; ++s) {
        const unsigned long long seed = firstSeed + s;
        const StressResult result = RunStress(seed, events, [seed](long done) {
            std::fprintf(stderr, "seed %llu: %ld events\n", seed, done);
        });
        if (!result.failure.isEmpty()) {
            std::printf("FAILED %s\n", qPrintable(result.failure));
            return 1;
        }
        std::printf("seed %llu: %ld events, %ld photos, %ld probes, every invariant held; events per view:", seed,
                    result.events, result.photos, result.probes);
        for (const auto& [view, count] : result.views) std::printf(" %s %ld;", qPrintable(view), count);
        std::printf("\n");
    }
    return 0;
}
