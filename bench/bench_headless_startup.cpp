// `lumavo render` and `lumavo screenshot` at their default sizes, wall time from spawning the
// real binary to its exit with the PNG written, as a user waits for them, as a number of
// full-frame copies measured in the same run.
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "BenchApp.h"
#include "FrameCopyRatio.h"
#include "Spread.h"

namespace {
void BM_HeadlessCommand(benchmark::State& state, const char* command) {
    const QTemporaryDir directory;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", directory.path());
    for (auto _ : state) {
        QProcess lumavo;
        lumavo.setProcessEnvironment(environment);
        lumavo.setStandardOutputFile(QProcess::nullDevice());
        lumavo.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        lumavo.start(LUMAVO_BINARY, {command, "-o", directory.filePath("out.png")});
        if (!lumavo.waitForFinished(60000) || lumavo.exitCode() != 0) {
            state.SkipWithError("lumavo failed");
            break;
        }
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}
BENCHMARK_CAPTURE(BM_HeadlessCommand, render, "render")
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(WithSpread);
BENCHMARK_CAPTURE(BM_HeadlessCommand, screenshot, "screenshot")
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(WithSpread);
}  // namespace

int main(int argc, char** argv) {
    FrameCopyRatioReporter reporter({});
    return RunBenchmarks(argc, argv, &reporter);
}
