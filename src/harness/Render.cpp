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

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// Long enough for the start-up fades and the first layouts.
constexpr double SETTLE_SECONDS = 3;
// The Overview hint's way out, and the camera screen's moves after the return to the viewfinder.
constexpr double START_UP_SECONDS = 1;
constexpr double VIEWFINDER_SECONDS = 1;
}  // namespace

void GoToViewfinder(Harness& harness) {
    auto& root = static_cast<LumavoState&>(*harness.Root());
    // The start-up Overview comes a moment after the menu's closing moves.
    if (harness.GetClock().Now() < START_UP_SECONDS) harness.Advance(START_UP_SECONDS - harness.GetClock().Now());
    if (root.CurrentView() == LumavoState::OVERVIEW_VIEW) {
        harness.Key(KeyboardEvent::BACK);
        harness.Advance(VIEWFINDER_SECONDS);
    }
    if (root.CurrentView() != LumavoState::VIEWFINDER_VIEW) root.SetCurrentView(LumavoState::VIEWFINDER_VIEW);
}

QImage TakePhoto(Harness& harness, const LoadableSettings& settings) {
    auto& root = static_cast<LumavoState&>(*harness.Root());
    GoToViewfinder(harness);
    root.cameraSettings->Load(settings);
    harness.Advance(VIEWFINDER_SECONDS);
    // What the shutter button does once its press has been held for its delay.
    root.SetCurrentView(LumavoState::SHUTTER_CURTAIN_VIEW);
    harness.Advance(PhotoProcessor::ExposureTime(root.cameraSettings->ShutterSpeedValue()) +
                    PhotoProcessor::WAIT_TIME);
    const BitmapData* photo = root.photoProcessor->FinalPhoto();
    return photo ? photo->Image().copy() : QImage();
}

int RenderPhoto(const CommandLine& options) {
    QTemporaryDir store;
    if (!store.isValid()) {
        std::fprintf(stderr, "lumavo: cannot make a temporary directory for the render's store\n");
        return 1;
    }
    LocalStore::SetDirectory(store.path());
    LocalStore(StringManager::STORE_NAME).SetValue(StringManager::LANGUAGE_KEY, StringManager::ENGLISH);

    Harness::Options harnessOptions;
    harnessOptions.width = options.width;
    harnessOptions.height = options.height;
    if (options.dpi) harnessOptions.dpi = *options.dpi;
    harnessOptions.storeDirectory = store.path();
    Harness harness(harnessOptions, [] { return CreateLumavo(); });
    harness.Advance(SETTLE_SECONDS);

    const LoadableSettings defaults;
    const LoadableSettings settings(options.lighting.value_or(defaults.lightingPercent),
                                    options.distance.value_or(defaults.distancePercent),
                                    options.focal.value_or(defaults.focalLengthPercent),
                                    options.mode.value_or(defaults.modeValue),
                                    options.aperture.value_or(defaults.apertureValue),
                                    options.shutter.value_or(defaults.shutterSpeedValue),
                                    options.iso.value_or(defaults.isoValue), options.tripod.value_or(defaults.tripodValue));
    const QImage photo = TakePhoto(harness, settings);
    if (photo.isNull()) {
        std::fprintf(stderr, "lumavo: the camera screen made no photo\n");
        return 1;
    }
    QDir().mkpath(QFileInfo(options.output).absolutePath());
    if (!photo.save(options.output, "PNG")) {
        std::fprintf(stderr, "lumavo: cannot write %s\n", qPrintable(options.output));
        return 1;
    }
    return 0;
}
