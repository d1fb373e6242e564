#include "app/Headless.h"

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/HeadlessStage.h"
#include "controllers/PhotoProcessor.h"
#include "controllers/StringManager.h"
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"
#include "platform/BitmapData.h"
#include "platform/InputEvents.h"
#include "platform/LocalStore.h"
#include "views/LumavoState.h"

#include <QTemporaryDir>

#include <memory>

namespace {
// Long enough for the start-up fades, the menu's opening moves and the first layouts.
constexpr double SETTLE_SECONDS = 3;
// The Overview hint's way out, and the camera screen's moves after the return to the viewfinder.
constexpr double START_UP_SECONDS = 1;
constexpr double VIEWFINDER_SECONDS = 1;

LumavoState& RootOf(HeadlessStage& run) { return static_cast<LumavoState&>(*run.Root()); }

// The whole app settled on a headless stage, started as if the command line's language were the
// stored one.
class SettledApp {
public:
    explicit SettledApp(const CommandLine& options) {
        if (!store.isValid()) return;
        LocalStore::SetDirectory(store.path());
        LocalStore(StringManager::STORE_NAME).SetValue(StringManager::LANGUAGE_KEY, options.language);
        HeadlessStage::Options stage;
        stage.width = options.width;
        stage.height = options.height;
        if (options.dpi) stage.dpi = *options.dpi;
        if (options.seed) stage.seed = *options.seed;
        stage.touchScreen = options.touch;
        stage.storeDirectory = store.path();
        run = std::make_unique<HeadlessStage>(stage, [] { return CreateLumavo(); });
        run->Advance(SETTLE_SECONDS);
    }
    // Null when no temporary store could be made.
    HeadlessStage* Run() const { return run.get(); }

private:
    QTemporaryDir store;
    std::unique_ptr<HeadlessStage> run;
};

constexpr const char* NO_STORE = "cannot make a temporary directory for the store";
}  // namespace

void GoToViewfinder(HeadlessStage& run) {
    LumavoState& root = RootOf(run);
    // The start-up Overview comes a moment after the menu's closing moves.
    if (run.GetClock().Now() < START_UP_SECONDS) run.Advance(START_UP_SECONDS - run.GetClock().Now());
    if (root.CurrentView() == LumavoState::OVERVIEW_VIEW) {
        run.GetStage().KeyDown(KeyboardEvent::BACK);
        run.Advance(VIEWFINDER_SECONDS);
    }
    if (root.CurrentView() != LumavoState::VIEWFINDER_VIEW) root.SetCurrentView(LumavoState::VIEWFINDER_VIEW);
}

void OpenFromMenu(HeadlessStage& run, const QString& view) {
    LumavoState& root = RootOf(run);
    root.SetQueuedView(view);
    // The tour takes its view as the menu closes.
    if (view == LumavoState::EXPLANATIONS_VIEW) root.SetCurrentMenuState(LumavoState::MENU_CLOSED);
}

QImage TakePhoto(HeadlessStage& run, const LoadableSettings& settings) {
    LumavoState& root = RootOf(run);
    GoToViewfinder(run);
    root.cameraSettings->Load(settings);
    run.Advance(VIEWFINDER_SECONDS);
    // What the shutter button does once its press has been held for its delay.
    root.SetCurrentView(LumavoState::SHUTTER_CURTAIN_VIEW);
    run.Advance(PhotoProcessor::ExposureTime(root.cameraSettings->ShutterSpeedValue()) + PhotoProcessor::WAIT_TIME);
    const BitmapData* photo = root.photoProcessor->FinalPhoto();
    // Shared, not copied: nothing draws on a finished photo, and the processor reuses no pixels
    // that are still shared.
    return photo ? photo->Image() : QImage();
}

TakenPhoto TakeHeadlessPhoto(const CommandLine& options) {
    const SettledApp app(options);
    if (!app.Run()) return {{}, {}, NO_STORE};
    const LoadableSettings defaults;
    const LoadableSettings settings(options.lighting.value_or(defaults.lightingPercent),
                                    options.distance.value_or(defaults.distancePercent),
                                    options.focal.value_or(defaults.focalLengthPercent),
                                    options.mode.value_or(defaults.modeValue),
                                    options.aperture.value_or(defaults.apertureValue),
                                    options.shutter.value_or(defaults.shutterSpeedValue),
                                    options.iso.value_or(defaults.isoValue), options.tripod.value_or(defaults.tripodValue));
    const QImage photo = TakePhoto(*app.Run(), settings);
    if (photo.isNull()) return {{}, {}, "the camera screen made no photo"};
    return {photo, PhotoReport::Read(RootOf(*app.Run())), {}};
}

HeadlessScreenshot TakeHeadlessScreenshot(const CommandLine& options) {
    const SettledApp app(options);
    if (!app.Run()) return {{}, NO_STORE};
    HeadlessStage& run = *app.Run();
    if (!options.view.isEmpty() && options.view != LumavoState::OVERVIEW_VIEW) {
        GoToViewfinder(run);
        OpenFromMenu(run, options.view);
        run.Advance(SETTLE_SECONDS);
    }
    return {run.Screenshot(), {}};
}
