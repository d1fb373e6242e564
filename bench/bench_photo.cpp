// One whole photo on a 1920x1080 stage — shutter press to finished picture, render steps
// included — as a number of full-frame copies measured in the same run.
#include "harness/Render.h"
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"

#include "BenchApp.h"
#include "FrameCopyRatio.h"

namespace {
// 0: the defaults (ISO 100, 1/400 s); 1: the most work: ISO 3200 grain, 1/8 s subject blur, shake.
LoadableSettings Settings(int heavy) {
    if (!heavy) return LoadableSettings();
    return LoadableSettings(0.3, 0.5, 1, CameraSettings::MANUAL, 2.8, 8, 3200, false);
}

void BM_Photo(benchmark::State& state) {
    BenchApp app(1920, 1080);
    Harness& harness = app.H();
    GoToViewfinder(harness);
    const LoadableSettings settings = Settings(int(state.range(0)));
    for (auto _ : state) {
        const QImage photo = TakePhoto(harness, settings);
        benchmark::DoNotOptimize(photo.constBits());
        state.PauseTiming();
        static_cast<LumavoState*>(harness.Root())->SetCurrentView(LumavoState::VIEWFINDER_VIEW);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Photo)->ArgName("heavy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    FrameCopyRatioReporter reporter({{"BM_Photo", 40}});
    return RunBenchmarks(argc, argv, &reporter);
}
