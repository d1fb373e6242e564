#pragma once

// What every benchmark program of the whole application shares: Qt on the offscreen platform
// with the embedded fonts, and Lumavo started on a harness as if English were stored.
#include "app/Application.h"
#include "controllers/StringManager.h"
#include "harness/Harness.h"
#include "models/LumavoState.h"
#include "platform/Fonts.h"
#include "platform/LocalStore.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

class BenchApp {
public:
    BenchApp(int width, int height) {
        LocalStore::SetDirectory(store.path());
        LocalStore(StringManager::STORE_NAME).SetValue(StringManager::LANGUAGE_KEY, "en");
        Harness::Options options;
        options.width = width;
        options.height = height;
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
inline int RunBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* reporter) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!Fonts::Register()) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
    return 0;
}
