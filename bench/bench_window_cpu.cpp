// The processor time the real binary takes over 10 s on a screen a user leaves it on: the camera
// screen while its scene animates, and two still screens (About, and the Language screen a first
// launch opens on), as a percentage of one core. Each repetition starts a fresh process on the X
// server and reaches the screen as a user does, with keys and clicks; a harness beside it takes
// the same steps, to know where the buttons are and to check that the window shows that screen.
// Run under an X server (make bench starts one).
#include "platform/InputEvents.h"
#include "platform/ScreenDensity.h"

#include <QImage>
#include <QPointF>
#include <QSize>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "BenchApp.h"
#include "LumavoProcess.h"
#include "Spread.h"

namespace {
constexpr double MEASURED_SECONDS = 10;

struct Step {
    enum Kind { WAIT, BACK_KEY, TAP } kind;
    double seconds = 0;
    // For a tap: the object whose centre is tapped, as instance names from the root down.
    const char* path = "";
};

struct Screen {
    QSize size;
    // Empty: a first launch.
    const char* language;
    // From the first frame on.
    std::vector<Step> steps;
    // Of the window's pixels, how many at least are as the harness draws them: the animated
    // scene of the camera screen differs, the chrome around it does not.
    double samePercent;
};

const std::vector<Step> TO_CAMERA = {{Step::WAIT, 2}, {Step::BACK_KEY}, {Step::WAIT, 3}};

Screen Camera(QSize size) { return {size, StringManager::ENGLISH, TO_CAMERA, 50}; }

Screen About() {
    std::vector<Step> steps = TO_CAMERA;
    steps.insert(steps.end(), {{Step::TAP, 0, "menuControlsBg_mc/button_btn"},
                               {Step::WAIT, 1},
                               {Step::TAP, 0, "about_btn"},
                               {Step::WAIT, 3}});
    return {QSize(1280, 800), StringManager::ENGLISH, steps, 99};
}

Screen Language() { return {QSize(1280, 800), "", {{Step::WAIT, 4}}, 99}; }

QPointF CenterOf(Harness& harness, const QString& path) {
    const DisplayObject* object = harness.Root();
    for (const QString& name : path.split('/')) object = object ? object->FindByName(name) : nullptr;
    return object ? object->GetBounds(&harness.GetStage()).center() : QPointF(-1, -1);
}

// Takes the steps in the process and on the harness alike; false when one could not be taken.
bool TakeSteps(const Screen& screen, LumavoProcess& lumavo, Harness& twin) {
    for (const Step& step : screen.steps) {
        switch (step.kind) {
            case Step::WAIT:
                LumavoProcess::Wait(step.seconds);
                twin.Advance(step.seconds);
                break;
            case Step::BACK_KEY:
                if (!lumavo.Key("Escape")) return false;
                twin.Key(KeyboardEvent::BACK);
                break;
            case Step::TAP: {
                const QPointF at = CenterOf(twin, step.path);
                if (at.x() < 0 || !lumavo.Click(at)) return false;
                twin.Tap(at);
                break;
            }
        }
    }
    return true;
}

// The share of pixels within a small difference of each other, in percent.
double SamePercent(const QImage& window, const QImage& harness) {
    if (window.size() != harness.size()) return 0;
    long same = 0;
    for (int y = 0; y < window.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(window.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(harness.constScanLine(y));
        for (int x = 0; x < window.width(); ++x)
            same += std::abs(qRed(a[x]) - qRed(b[x])) <= 8 && std::abs(qGreen(a[x]) - qGreen(b[x])) <= 8 &&
                    std::abs(qBlue(a[x]) - qBlue(b[x])) <= 8;
    }
    return 100.0 * same / (double(window.width()) * window.height());
}

void BM_CpuShare(benchmark::State& state, const Screen& screen) {
    const XDisplay display;
    for (auto _ : state) {
        LumavoProcess lumavo(display, {.size = screen.size, .language = screen.language});
        // The density the child finds on this server, so that the harness lays out as it does.
        BenchApp twin(screen.size.width(), screen.size.height(), screen.language, ScreenDensity::DotsPerInch());
        if (!lumavo.Start() || !lumavo.WaitForFirstFrame()) {
            state.SkipWithError("lumavo did not show a window");
            return;
        }
        if (!TakeSteps(screen, lumavo, twin.H())) {
            state.SkipWithError("a step to the screen failed (xdotool, or a button not found)");
            return;
        }
        const double same = SamePercent(lumavo.Grab(), twin.H().Screenshot());
        if (same < screen.samePercent) {
            std::fprintf(stderr, "the window matches the harness's picture in %.1f %% of its pixels\n", same);
            state.SkipWithError("the window does not show the screen meant");
            return;
        }
        const double cpu = lumavo.CpuSeconds(), start = lumavo.SecondsSinceSpawn();
        const long sleeps = lumavo.Sleeps();
        LumavoProcess::Wait(MEASURED_SECONDS);
        const double seconds = lumavo.SecondsSinceSpawn() - start;
        if (!lumavo.Running()) {
            state.SkipWithError("lumavo ended while measured");
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["cpu_%"] = 100 * (lumavo.CpuSeconds() - cpu) / seconds;
        state.counters["wakeups_per_s"] = (lumavo.Sleeps() - sleeps) / seconds;
        state.counters["same_as_harness_%"] = same;
    }
}

struct Case {
    const char* name;
    Screen screen;
    // The most a user's machine should spend, in percent of one core; 0: for information only.
    double targetPercent;
};
const Case CASES[] = {
    {"camera_1280x800", Camera(QSize(1280, 800)), 15},
    {"camera_1920x1080", Camera(QSize(1920, 1080)), 0},
    {"about_1280x800", About(), 2},
    {"language_1280x800", Language(), 2},
};

std::string Name(const Case& c) { return std::string("BM_CpuShare/") + c.name; }

// Prints the usual table, then each screen's median share with its spread and its target.
class CpuShareReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto share = run.counters.find("cpu_%");
            if (run.error_occurred || run.run_type != Run::RT_Aggregate || share == run.counters.end()) continue;
            const std::string name = run.run_name.function_name;
            if (!shares.count(name)) order.push_back(name);
            shares[name][run.aggregate_name] = share->second.value;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-36s %12s %16s %8s\n", "benchmark", "median cpu %", "min..max", "target");
        for (const std::string& name : order) {
            auto& s = shares[name];
            char spread[32], target[16] = "";
            std::snprintf(spread, sizeof spread, "%.2f..%.2f", s["min"], s["max"]);
            for (const Case& c : CASES)
                if (name == Name(c) && c.targetPercent > 0) std::snprintf(target, sizeof target, "<= %g", c.targetPercent);
            std::printf("%-36s %12.2f %16s %8s\n", name.c_str(), s["median"], spread, target);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> shares;
    std::vector<std::string> order;
};
}  // namespace

int main(int argc, char** argv) {
    // Every repetition is a new process watched for 10 s: five give the spread without taking minutes.
    for (const Case& c : CASES)
        benchmark::RegisterBenchmark(Name(c).c_str(), BM_CpuShare, c.screen)
            ->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kSecond)->Apply(WithSpread);
    CpuShareReporter reporter;
    return RunBenchmarks(argc, argv, &reporter, "xcb");
}
