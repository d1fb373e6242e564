// Photos on a 1920x1080 stage as numbers of full-frame copies measured in the same run: the
// photo alone (shutter press to finished picture, render steps included), and the whole path a
// user waits for, from the shutter press to the photo view's first frame drawn, with the
// settings changed between photos and for the first photo of a session.
#include "app/Headless.h"
#include "controllers/PhotoProcessor.h"
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QThread>

#include "BenchApp.h"
#include "DrawnFrames.h"
#include "FrameCopyRatio.h"
#include "Spread.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {
constexpr const char* FIRST_PHOTO_CHILD = "--first-photo-child";
constexpr unsigned long FIRST_PRESS_SECONDS = 3;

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
        // Let go before the next photo, so that its pixels are there for it as they are in the app.
        benchmark::DoNotOptimize(TakePhoto(harness, settings).constBits());
        state.PauseTiming();
        static_cast<LumavoState*>(harness.Root())->SetCurrentView(LumavoState::VIEWFINDER_VIEW);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Photo)->ArgName("heavy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// From the shutter press, through the exposure on the harness's clock, to the photo view's first
// frame drawn. Returns the seconds that took.
double PressToFirstFrame(Harness& harness, QImage& frame) {
    auto& root = static_cast<LumavoState&>(*harness.Root());
    QElapsedTimer timer;
    timer.start();
    root.SetCurrentView(LumavoState::SHUTTER_CURTAIN_VIEW);
    harness.Advance(PhotoProcessor::ExposureTime(root.cameraSettings->ShutterSpeedValue()) + PhotoProcessor::WAIT_TIME);
    harness.GetStage().RenderTo(frame);
    benchmark::DoNotOptimize(frame.constBits());
    return timer.nsecsElapsed() / 1e9;
}

// Aperture, ISO and focal length changed for every photo. 0: a round of ordinary settings;
// 1: the heaviest (ISO 3200, 1/8 s, hand-held at 55 mm) with only the aperture changing.
std::vector<LoadableSettings> Round(int heavy) {
    if (heavy)
        return {LoadableSettings(0.3, 0.5, 1, CameraSettings::MANUAL, 2.8, 8, 3200, false),
                LoadableSettings(0.3, 0.5, 1, CameraSettings::MANUAL, 5.6, 8, 3200, false),
                LoadableSettings(0.3, 0.5, 1, CameraSettings::MANUAL, 11, 8, 3200, false)};
    return {LoadableSettings(1, 0.5, 0.2, CameraSettings::APERTURE_PRIORITY, 2.8, 125, 100, false),
            LoadableSettings(0.7, 0.3, 0.8, CameraSettings::APERTURE_PRIORITY, 11, 125, 800, false),
            LoadableSettings(0.5, 0.7, 0.5, CameraSettings::APERTURE_PRIORITY, 5.6, 125, 3200, false),
            LoadableSettings(0.9, 0.1, 1, CameraSettings::APERTURE_PRIORITY, 22, 125, 200, true)};
}

void BM_PressToPhotoView(benchmark::State& state) {
    BenchApp app(1920, 1080);
    Harness& harness = app.H();
    auto& root = app.Root();
    const std::vector<LoadableSettings> round = Round(int(state.range(0)));
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    size_t next = 0;
    for (auto _ : state) {
        GoToViewfinder(harness);
        root.cameraSettings->Load(round[next++ % round.size()]);
        // The camera screen settles on the new settings, as it has while the user composes.
        harness.Advance(1);
        harness.GetStage().RenderTo(frame);
        state.SetIterationTime(PressToFirstFrame(harness, frame));
    }
}
BENCHMARK(BM_PressToPhotoView)
    ->ArgName("heavy")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(WithSpread);

// The first photo of a session, heavy, in a process of its own: nothing the process makes once
// is made yet. The app starts as main() starts it, and the press comes a few seconds later, as
// a user's first does, on a camera screen drawn frame by frame. The child prints its milliseconds.
int FirstPhotoChild() {
    BenchApp app(1920, 1080);
    Harness& harness = app.H();
    QThread::sleep(FIRST_PRESS_SECONDS);
    GoToViewfinder(harness);
    app.Root().cameraSettings->Load(Settings(1));
    // The camera screen drawn as the window draws it while the scene wobbles, for the second
    // before the press: one frame alone would leave the live view without the pictures it keeps.
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    DrawFor(harness, frame, 1);
    std::printf("%.6f\n", PressToFirstFrame(harness, frame) * 1e3);
    return 0;
}

void BM_FirstPhotoOfSession(benchmark::State& state) {
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {FIRST_PHOTO_CHILD});
        bool number = false;
        const double milliseconds =
            child.waitForFinished(60000) ? child.readAllStandardOutput().trimmed().toDouble(&number) : 0;
        if (!number) {
            state.SkipWithError("the first-photo child gave no time");
            break;
        }
        state.SetIterationTime(milliseconds / 1e3);
    }
}
BENCHMARK(BM_FirstPhotoOfSession)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(WithSpread);
}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], FIRST_PHOTO_CHILD) == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        if (!Fonts::Register()) return 1;
        return FirstPhotoChild();
    }
    FrameCopyRatioReporter reporter({{"BM_Photo", 40}, {"BM_PressToPhotoView/heavy:1", 40}, {"BM_FirstPhotoOfSession", 40}});
    return RunBenchmarks(argc, argv, &reporter);
}
