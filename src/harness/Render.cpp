/*
 * Drives the headless application from a fresh start to a finished photo. TakeHeadlessPhoto puts
 * the language into a temporary store, builds a Harness and lets it settle; TakePhoto then goes to
 * the viewfinder, loads the settings, opens the shutter and advances the clock until the photo is
 * done. The store has to be filled before the application starts, and each wait has to cover the
 * moves before it. Failure comes back as a null image or as an error text.
 */
#include "harness/Render.h"

#include "app/Application.h"
#include "app/CommandLine.h"
#include "controllers/PhotoProcessor.h"
#include "controllers/StringManager.h"
#include "harness/Harness.h"
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"
#include "models/LumavoState.h"
#include "platform/BitmapData.h"
#include "platform/InputEvents.h"
#include "platform/LocalStore.h"

#include <QTemporaryDir>

namespace {
// Long enough for the start-up fades and the first layouts.
constexpr double SETTLE_SECONDS = 3;
// The Overview hint's way out, and the camera screen's moves after the return to the viewfinder.
constexpr double START_UP_SECONDS = 1;
constexpr double VIEWFINDER_SECONDS = 1;
}  // namespace

void GoToViewfinder(Harness& harness) {
    // The cast is unchecked, so these helpers need a harness whose root came from CreateLumavo.
    auto& root = static_cast<LumavoState&>(*harness.Root());
    // The start-up Overview comes a moment after the menu's closing moves.
    if (harness.GetClock().Now() < START_UP_SECONDS) harness.Advance(START_UP_SECONDS - harness.GetClock().Now());
    if (root.CurrentView() == LumavoState::OVERVIEW_VIEW) {
        harness.Key(KeyboardEvent::BACK);
        harness.Advance(VIEWFINDER_SECONDS);
    }
    // Covers a start that ended on some other screen, and a Back that led elsewhere.
    if (root.CurrentView() != LumavoState::VIEWFINDER_VIEW) root.SetCurrentView(LumavoState::VIEWFINDER_VIEW);
}

void OpenFromMenu(Harness& harness, const QString& view) {
    auto& root = static_cast<LumavoState&>(*harness.Root());
    root.SetQueuedView(view);
    // The tour takes its view as the menu closes.
    if (view == LumavoState::EXPLANATIONS_VIEW) root.SetCurrentMenuState(LumavoState::MENU_CLOSED);
}

QImage TakePhoto(Harness& harness, const LoadableSettings& settings) {
    auto& root = static_cast<LumavoState&>(*harness.Root());
    GoToViewfinder(harness);
    root.cameraSettings->Load(settings);
    harness.Advance(VIEWFINDER_SECONDS);
    // What the shutter button does once its press has been held for its delay.
    root.SetCurrentView(LumavoState::SHUTTER_CURTAIN_VIEW);
    // Worked out from the shutter speed now in the model, so it has to follow Load.
    harness.Advance(PhotoProcessor::ExposureTime(root.cameraSettings->ShutterSpeedValue()) +
                    PhotoProcessor::WAIT_TIME);
    const BitmapData* photo = root.photoProcessor->FinalPhoto();
    // copy() gives the result pixels of its own, so it does not depend on the processor's bitmap.
    return photo ? photo->Image().copy() : QImage();
}

TakenPhoto TakeHeadlessPhoto(const CommandLine& options) {
    QTemporaryDir store;
    if (!store.isValid()) return {{}, {}, "cannot make a temporary directory for the render's store"};
    // The directory is declared before the harness and so outlives it; the application can still
    // write while it shuts down.
    LocalStore::SetDirectory(store.path());
    LocalStore(StringManager::STORE_NAME).SetValue(StringManager::LANGUAGE_KEY, options.language);

    Harness::Options harnessOptions;
    harnessOptions.width = options.width;
    harnessOptions.height = options.height;
    if (options.dpi) harnessOptions.dpi = *options.dpi;
    if (options.seed) harnessOptions.seed = *options.seed;
    harnessOptions.storeDirectory = store.path();
    Harness harness(harnessOptions, [] { return CreateLumavo(); });
    harness.Advance(SETTLE_SECONDS);

    const LoadableSettings defaults;
    // Each option left out takes the default's value: with only the ISO given, the other seven
    // come from `defaults`.
    const LoadableSettings settings(options.lighting.value_or(defaults.lightingPercent),
                                    options.distance.value_or(defaults.distancePercent),
                                    options.focal.value_or(defaults.focalLengthPercent),
                                    options.mode.value_or(defaults.modeValue),
                                    options.aperture.value_or(defaults.apertureValue),
                                    options.shutter.value_or(defaults.shutterSpeedValue),
                                    options.iso.value_or(defaults.isoValue), options.tripod.value_or(defaults.tripodValue));
    const QImage photo = TakePhoto(harness, settings);
    if (photo.isNull()) return {{}, {}, "the camera screen made no photo"};
    // The report is read from the live root, so this has to happen before the harness goes out of
    // scope.
    return {photo, PhotoReport::Read(static_cast<LumavoState&>(*harness.Root())), {}};
}
