// 2,000 photos in a row through the real pipeline, each with random settings, on a 1280x800
// stage, with the photo view and the live view drawn after each. Reports the peak resident
// memory after the first 100 photos and at the end: every photo's buffers are released on the
// way back to the viewfinder, and the pictures the screen keeps are bounded by what the window
// shows, so the peak must not grow.
#include "app/Headless.h"
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"

#include <cstdio>
#include <random>

#include "BenchApp.h"
#include "DrawnFrames.h"

namespace {
constexpr int PHOTOS = 2000;
constexpr int WARM_UP = 100;
// Enough of each screen for its fades to start and its pictures to be made.
constexpr double DRAWN_SECONDS = 0.1;

double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

LoadableSettings RandomSettings(std::mt19937_64& random, const CameraSettings& ladders) {
    std::uniform_real_distribution<double> unit(0, 1);
    const char* modes[] = {CameraSettings::PROGRAM, CameraSettings::APERTURE_PRIORITY, CameraSettings::SHUTTER_PRIORITY,
                           CameraSettings::MANUAL};
    auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    return LoadableSettings(unit(random), unit(random), unit(random), modes[pick(4)],
                            ladders.GetApertureValueFromIndex(pick(ladders.ApertureCount())),
                            ladders.GetShutterSpeedValueFromIndex(pick(ladders.ShutterSpeedCount())),
                            ladders.GetIsoValueFromIndex(pick(ladders.IsoCount())), unit(random) < 0.3);
}

void BM_PhotoSoak(benchmark::State& state) {
    BenchApp app(1280, 800);
    Harness& harness = app.H();
    LumavoState& root = app.Root();
    GoToViewfinder(harness);
    QImage frame;
    std::mt19937_64 random(7);
    double afterWarmUp = 0;
    int photos = 0;
    for (auto _ : state) {
        LoadableSettings settings = RandomSettings(random, *root.cameraSettings);
        // The first photos take the corners of distance and focal length, where the scene's
        // pictures are largest: the warm-up then holds the most memory any settings ask for.
        if (photos < 4) {
            settings.distancePercent = photos % 2;
            settings.focalLengthPercent = photos / 2;
        }
        const QImage photo = TakePhoto(harness, settings);
        benchmark::DoNotOptimize(photo.constBits());
        DrawFor(harness, frame, DRAWN_SECONDS);
        root.SetCurrentView(LumavoState::VIEWFINDER_VIEW);
        DrawFor(harness, frame, DRAWN_SECONDS);
        if (++photos == WARM_UP) afterWarmUp = PeakMegabytes();
        if (photos % 250 == 0)
            std::fprintf(stderr, "%d photos: peak %.1f MB, resident %.1f MB\n", photos, PeakMegabytes(),
                         StatusMegabytes("VmRSS:"));
    }
    const double atEnd = PeakMegabytes();
    state.counters["peak_MB_after_100"] = afterWarmUp;
    state.counters["peak_MB_at_end"] = atEnd;
    state.counters["growth_MB"] = atEnd - afterWarmUp;
}
// Once, whatever the repetitions asked for: the peak is the process's, across every run.
BENCHMARK(BM_PhotoSoak)->Iterations(PHOTOS)->Repetitions(1)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv, nullptr);
}
