// One frame of the live camera screen at 1920x1080 while the hand-held wobble moves the scene,
// as a number of full-frame copies measured in the same run.
#include "app/Application.h"
#include "controllers/StringManager.h"
#include "harness/Harness.h"
#include "harness/Render.h"
#include "models/LumavoState.h"
#include "platform/Fonts.h"
#include "platform/LocalStore.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "FrameCopyRatio.h"

namespace {
void BM_LiveViewFrame(benchmark::State& state) {
    QTemporaryDir store;
    LocalStore::SetDirectory(store.path());
    LocalStore(StringManager::STORE_NAME).SetValue(StringManager::LANGUAGE_KEY, "en");
    Harness::Options options;
    options.width = 1920;
    options.height = 1080;
    options.storeDirectory = store.path();
    Harness harness(options, [] { return CreateLumavo(); });
    GoToViewfinder(harness);
    harness.Advance(1);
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Fonts::Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FrameCopyRatioReporter reporter({{"BM_LiveViewFrame", 10}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
