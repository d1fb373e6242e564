// One frame of the camera screen in the real window at 1920x1080, as the window makes it: from
// the update request its pacer asked for, through the clock's advance by the time since the last
// tick, the paint of what changed into the backing store and its flush, to a round trip that
// proves the X server has the pixels. As a number of full-frame copies measured in the same run.
// Run under an X server (make bench starts one).
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/StageWindow.h"
#include "views/LumavoState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

#include <functional>

#include "BenchApp.h"
#include "FrameCopyRatio.h"
#include "Spread.h"
#include "XDisplay.h"

namespace {
constexpr int WIDTH = 1920, HEIGHT = 1080;

// Notes when the window's update requests arrive: a tick's work starts there.
class UpdateRequests : public QObject {
public:
    explicit UpdateRequests(const QElapsedTimer& clock) : clock(clock) {}
    qint64 lastAt = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) lastAt = clock.nsecsElapsed();
        return false;
    }

private:
    const QElapsedTimer& clock;
};

// The app as main() builds it, on the process's clock, store and sound player, in a shown
// window, brought to the camera screen as a user gets there: English stored, the Overview
// that follows the start-up sent away with Escape.
class WindowApp {
public:
    WindowApp() : requests(sinceStart), stage(WIDTH, HEIGHT) {
        sinceStart.start();
        LocalStore::SetDirectory(store.path());
        LocalStore(StringManager::STORE_NAME).SetValue(StringManager::LANGUAGE_KEY, StringManager::ENGLISH);
        root = stage.AddChild(CreateLumavo());
        window = std::make_unique<StageWindow>(stage, Clock::Current());
        window->installEventFilter(&requests);
        window->resize(WIDTH, HEIGHT);
        window->show();
        // Wakes the event loop now and then, so that a window that stopped ticking is noticed.
        watchdog.start(100);
        if (!RunUntil([&] { return root->CurrentView() == LumavoState::OVERVIEW_VIEW; }, 10)) return;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &escape);
        RunUntil([] { return false; }, 3);
        ready = root->CurrentView() == LumavoState::VIEWFINDER_VIEW && window->Ticking();
    }

    // Runs the event loop until `done` or `seconds` have passed; whether `done` came true.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const qint64 end = sinceStart.nsecsElapsed() + qint64(seconds * 1e9);
        while (!done()) {
            if (sinceStart.nsecsElapsed() >= end) return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }

    QElapsedTimer sinceStart;
    UpdateRequests requests;
    QTemporaryDir store;
    Stage stage;
    LumavoState* root = nullptr;
    std::unique_ptr<StageWindow> window;
    QTimer watchdog;
    bool ready = false;
};

// Built once for all repetitions; destroyed as the application object goes, before Qt's platform.
std::unique_ptr<WindowApp> windowApp;

void BM_WindowFrame(benchmark::State& state) {
    if (!windowApp) {
        windowApp = std::make_unique<WindowApp>();
        qAddPostRoutine([] { windowApp.reset(); });
    }
    WindowApp& app = *windowApp;
    if (!app.ready) {
        state.SkipWithError("the window did not reach a ticking camera screen");
        return;
    }
    const XDisplay display;
    StageWindow& window = *app.window;
    const int ticksBefore = window.Ticks(), paintsBefore = window.Paints();
    double paintedPixels = 0;
    for (auto _ : state) {
        const int paints = window.Paints();
        if (!app.RunUntil([&] { return window.Paints() != paints; }, 1)) {
            state.SkipWithError("the window stopped painting");
            return;
        }
        display.Sync();
        state.SetIterationTime((app.sinceStart.nsecsElapsed() - app.requests.lastAt) / 1e9);
        for (const QRect& r : window.LastPainted()) paintedPixels += double(r.width()) * r.height();
    }
    const double paints = window.Paints() - paintsBefore;
    state.counters["painted_%"] = 100 * paintedPixels / (paints * WIDTH * HEIGHT);
    state.counters["ticks_per_paint"] = (window.Ticks() - ticksBefore) / paints;
}
BENCHMARK(BM_WindowFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(WithSpread);
}  // namespace

int main(int argc, char** argv) {
    FrameCopyRatioReporter reporter({{"BM_WindowFrame", 8}});
    return RunBenchmarks(argc, argv, &reporter, "xcb");
}
