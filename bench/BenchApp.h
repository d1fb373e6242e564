#pragma once

// What every benchmark program of the whole application shares: Qt with the embedded fonts,
// and Lumavo started on a harness as if English (or another language) were stored.
#include "app/Application.h"
#include "controllers/StringManager.h"
#include "harness/Harness.h"
#include "platform/Fonts.h"
#include "platform/LocalStore.h"
#include "platform/PixelMemory.h"
#include "views/LumavoState.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

class BenchApp {
public:
    // An empty `language` is a first launch.
    BenchApp(int width, int height, const QString& language = StringManager::ENGLISH,
             double dpi = Harness::Options().dpi) {
        LocalStore::SetDirectory(store.path());
        if (!language.isEmpty()) LocalStore(StringManager::STORE_NAME).SetValue(StringManager::LANGUAGE_KEY, language);
        Harness::Options options;
        options.width = width;
        options.height = height;
        options.dpi = dpi;
        options.storeDirectory = store.path();
        harness = std::make_unique<Harness>(options, [] { return CreateLumavo(); });
    }
    Harness& H() { return *harness; }
    LumavoState& Root() { return static_cast<LumavoState&>(*harness->Root()); }

private:
    QTemporaryDir store;
    std::unique_ptr<Harness> harness;
};

// The body of main() of a benchmark program; `reporter` may be null for the default one.
// Programs of the real window run on "xcb", under an X server; the others offscreen.
inline int RunBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* reporter,
                         const char* platform = "offscreen") {
    if (qstrcmp(platform, "xcb") == 0 && qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "%s: needs an X server: run it under xvfb-run -a -s \"-screen 0 1920x1080x24\"\n", argv[0]);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", platform);
    // As the app does, so that memory figures are the app's.
    ReturnLargeBlocksOnFree();
    QGuiApplication app(argc, argv);
    if (!Fonts::Register()) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
    return 0;
}
