// From spawning the real binary to its first frame on the X server: exec, Qt, fonts, art and
// the first paint and flush, as a user waits for them, as a number of full-frame copies
// measured in the same run. Run under an X server (make bench starts one).
#include <QSize>

#include "BenchApp.h"
#include "FrameCopyRatio.h"
#include "LumavoProcess.h"
#include "Spread.h"

namespace {
// 0: a first launch (the Language screen); 1: English already chosen (the camera screen). The
// window is 1280x800 or 1920x1080 (the server's whole screen).
void BM_FirstFrame(benchmark::State& state) {
    const XDisplay display;
    const QSize size = state.range(1) == 1080 ? QSize(1920, 1080) : QSize(1280, 800);
    for (auto _ : state) {
        LumavoProcess lumavo(display, {.size = size,
                                       .language = state.range(0) ? StringManager::ENGLISH : "",
                                       .report = true});
        if (!lumavo.Start()) {
            state.SkipWithError("lumavo did not start");
            break;
        }
        const std::optional<double> seconds = lumavo.WaitForFirstFrame();
        if (!seconds) {
            state.SkipWithError("no frame reached the X server");
            break;
        }
        state.SetIterationTime(*seconds);
        // The app's own account, once it gives one: its start to the end of its first flush.
        if (const std::optional<double> reported = lumavo.ReportedFirstFrame())
            state.counters["reported_ms"] = *reported * 1e3;
    }
}
BENCHMARK(BM_FirstFrame)
    ->ArgNames({"stored_language", "height"})->ArgsProduct({{0, 1}, {800, 1080}})
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(WithSpread);
}  // namespace

int main(int argc, char** argv) {
    FrameCopyRatioReporter reporter({});
    return RunBenchmarks(argc, argv, &reporter, "xcb");
}
