// The peak resident memory of a whole session drawn frame by frame: every screen, 20 photos
// with changing settings, 10 language switches and 5 resizes. Each window size runs in a child
// process of its own, since the peak is the process's.
#include "app/Headless.h"
#include "controllers/StringManager.h"
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"
#include "platform/InputEvents.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <cstring>

#include "BenchApp.h"
#include "DrawnFrames.h"

namespace {
constexpr const char* SESSION_OPTION = "--session=";
constexpr int PHOTOS = 20;
constexpr int LANGUAGE_SWITCHES = 10;
constexpr int RESIZES = 5;
// Long enough for a screen's fades and first moves.
constexpr double LOOK_SECONDS = 2.5;

void Back(Harness& harness, QImage& frame) {
    harness.Key(KeyboardEvent::BACK);
    DrawFor(harness, frame, LOOK_SECONDS);
}

// The session on a stage of `width` x `height`; returns the peak resident set in megabytes.
double Session(int width, int height) {
    BenchApp app(width, height);
    Harness& harness = app.H();
    LumavoState& root = app.Root();
    QImage frame;
    DrawFor(harness, frame, LOOK_SECONDS);
    GoToViewfinder(harness);
    DrawFor(harness, frame, LOOK_SECONDS);
    for (const char* view : {LumavoState::OVERVIEW_VIEW, LumavoState::EXPLANATIONS_VIEW, LumavoState::EXAMPLES_VIEW,
                             LumavoState::ABOUT_VIEW, LumavoState::LANGUAGES_VIEW}) {
        OpenFromMenu(harness, view);
        DrawFor(harness, frame, LOOK_SECONDS);
        Back(harness, frame);
    }
    const CameraSettings& ladders = *root.cameraSettings;
    for (int i = 0; i < PHOTOS; ++i) {
        // Hand-held at every corner of the ladders, where the scene's layers and the photo's
        // passes are largest.
        const LoadableSettings settings(1 - 0.04 * i, (i % 5) / 4.0, (i % 4) / 3.0, CameraSettings::MANUAL,
                                        ladders.GetApertureValueFromIndex(i % ladders.ApertureCount()),
                                        ladders.GetShutterSpeedValueFromIndex((3 * i) % ladders.ShutterSpeedCount()),
                                        ladders.GetIsoValueFromIndex(i % ladders.IsoCount()), false);
        TakePhoto(harness, settings);
        DrawFor(harness, frame, LOOK_SECONDS);
        // Left as a user leaves it: the photo view hides only once it is closed.
        Back(harness, frame);
    }
    OpenFromMenu(harness, LumavoState::LANGUAGES_VIEW);
    DrawFor(harness, frame, LOOK_SECONDS);
    const char* languages[] = {StringManager::GERMAN, StringManager::FRENCH, StringManager::POLISH,
                               StringManager::SPANISH, StringManager::ENGLISH};
    for (int i = 0; i < LANGUAGE_SWITCHES; ++i) {
        root.strings->SetLanguage(languages[i % std::size(languages)]);
        DrawFor(harness, frame, LOOK_SECONDS);
    }
    Back(harness, frame);
    for (int i = 0; i < RESIZES; ++i) {
        // Narrower, then taller than wide, then back to the size it started at.
        const bool last = i == RESIZES - 1;
        harness.Resize(last ? width : width * (4 - i % 2) / 5, last ? height : (i % 2 ? width : height * 9 / 10));
        DrawFor(harness, frame, LOOK_SECONDS);
    }
    return StatusMegabytes("VmHWM:");
}

// Runs the session in a child process and reads its peak from the child's output.
void BM_SessionPeak(benchmark::State& state) {
    const QString size = QStringLiteral("%1x%2").arg(state.range(0)).arg(state.range(1));
    double peak = 0;
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {SESSION_OPTION + size});
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            state.SkipWithError("the session's process failed");
            return;
        }
        peak = child.readAllStandardOutput().trimmed().toDouble();
    }
    state.counters["peak_MB"] = peak;
}
// One session each: the figure is a peak, not a time.
BENCHMARK(BM_SessionPeak)
    ->ArgNames({"width", "height"})
    ->Args({1280, 800})
    ->Args({3840, 2160})
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond);
}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        int width = 0, height = 0;
        if (std::strncmp(argv[i], SESSION_OPTION, std::strlen(SESSION_OPTION)) != 0 ||
            std::sscanf(argv[i] + std::strlen(SESSION_OPTION), "%dx%d", &width, &height) != 2)
            continue;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        ReturnLargeBlocksOnFree();
        QGuiApplication app(argc, argv);
        if (!Fonts::Register()) return 1;
        std::printf("%.1f\n", Session(width, height));
        return 0;
    }
    return RunBenchmarks(argc, argv, nullptr);
}
