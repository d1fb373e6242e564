// One frame of the live camera screen at 1920x1080 while the hand-held wobble moves the scene,
// as a number of full-frame copies measured in the same run.
#include "app/Headless.h"

#include <QImage>

#include "BenchApp.h"
#include "FrameCopyRatio.h"

namespace {
void BM_LiveViewFrame(benchmark::State& state) {
    BenchApp app(1920, 1080);
    Harness& harness = app.H();
    GoToViewfinder(harness);
    // Past the fades of arriving: the screen as it is while someone looks through it.
    harness.Advance(3);
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        harness.Advance(1.0 / 60);
        harness.GetStage().RenderTo(frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_LiveViewFrame)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    FrameCopyRatioReporter reporter({{"BM_LiveViewFrame", 10}});
    return RunBenchmarks(argc, argv, &reporter);
}
