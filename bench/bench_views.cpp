// Frames of every screen at 1920x1080 and 3840x2160, drawn as the window draws them: the worst
// frame within 1.5 s of opening the screen from the camera (arrival), and one frame once it has
// settled (steady). Between arrivals the camera screen runs long enough for the screen left to
// give its pictures back, so each arrival is one a user meets after a while elsewhere.
#include "app/Headless.h"
#include "controllers/PhotoProcessor.h"
#include "models/LoadableSettings.h"
#include "platform/InputEvents.h"

#include <QImage>

#include <cstring>
#include <string>

#include "BenchApp.h"
#include "DrawnFrames.h"
#include "FrameCopyRatio.h"
#include "Spread.h"

namespace {
constexpr double ARRIVAL_SECONDS = 1.5;
constexpr double SETTLE_SECONDS = 3;
// Longer than any screen keeps its pictures once left.
constexpr double AWAY_SECONDS = 60;

struct View {
    const char* view;
    const char* name;  // in the benchmark's name
};
const View VIEWS[] = {{LumavoState::VIEWFINDER_VIEW, "camera"},   {LumavoState::PHOTO_VIEW, "photo"},
                      {LumavoState::OVERVIEW_VIEW, "overview"},   {LumavoState::EXPLANATIONS_VIEW, "tour"},
                      {LumavoState::EXAMPLES_VIEW, "examples"},   {LumavoState::ABOUT_VIEW, "about"},
                      {LumavoState::LANGUAGES_VIEW, "languages"}};
struct Size {
    int width, height;
    const char* name;
};
const Size SIZES[] = {{1920, 1080, "1080p"}, {3840, 2160, "4k"}};

// Asks for the screen as a user would: the camera from the About screen's Back, the photo by the
// shutter, the others from the menu. The clock stops when the screen begins to come.
void Open(Harness& harness, QImage& frame, const char* view) {
    auto& root = static_cast<LumavoState&>(*harness.Root());
    if (std::strcmp(view, LumavoState::VIEWFINDER_VIEW) == 0) {
        OpenFromMenu(harness, LumavoState::ABOUT_VIEW);
        DrawFor(harness, frame, SETTLE_SECONDS);
        harness.Key(KeyboardEvent::BACK);
    } else if (std::strcmp(view, LumavoState::PHOTO_VIEW) == 0) {
        // The pause of the exposure and the hourglass, so that the frames timed are the photo's.
        root.SetCurrentView(LumavoState::SHUTTER_CURTAIN_VIEW);
        harness.Advance(PhotoProcessor::ExposureTime(root.cameraSettings->ShutterSpeedValue()) +
                        PhotoProcessor::WAIT_TIME);
    } else {
        OpenFromMenu(harness, view);
    }
}

// Back to the camera, which runs until the screen left has let its pictures go.
void Leave(Harness& harness, QImage& frame) {
    GoToViewfinder(harness);
    DrawFor(harness, frame, SETTLE_SECONDS);
    harness.Advance(AWAY_SECONDS);
    DrawFor(harness, frame, REFRESH_SECONDS);
}

void BM_Arrival(benchmark::State& state, const char* view, Size size) {
    BenchApp app(size.width, size.height);
    Harness& harness = app.H();
    QImage frame;
    Leave(harness, frame);
    for (auto _ : state) {
        Open(harness, frame, view);
        state.SetIterationTime(DrawFor(harness, frame, ARRIVAL_SECONDS));
        Leave(harness, frame);
    }
}

void BM_Steady(benchmark::State& state, const char* view, Size size) {
    BenchApp app(size.width, size.height);
    Harness& harness = app.H();
    QImage frame;
    Leave(harness, frame);
    Open(harness, frame, view);
    DrawFor(harness, frame, SETTLE_SECONDS);
    for (auto _ : state) state.SetIterationTime(DrawFrame(harness, frame));
}
}  // namespace

int main(int argc, char** argv) {
    for (const Size& size : SIZES)
        for (const View& view : VIEWS) {
            const std::string at = std::string("/") + view.name + "/" + size.name;
            benchmark::RegisterBenchmark(("BM_Arrival" + at).c_str(), BM_Arrival, view.view, size)
                ->Iterations(3)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Apply(WithSpread);
            benchmark::RegisterBenchmark(("BM_Steady" + at).c_str(), BM_Steady, view.view, size)
                ->Iterations(60)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Apply(WithSpread);
        }
    // The budgets are of time (16.7 ms arriving and 8 ms steady at 1080p, 50 and 16.7 ms at 4K),
    // so the frame copies stand beside them for comparison with the other programs.
    FrameCopyRatioReporter reporter({});
    return RunBenchmarks(argc, argv, &reporter);
}
