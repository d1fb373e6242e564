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
#include "platform/OutputFile.h"

#include <QBuffer>
#include <QImageWriter>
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
    harness.Advance(PhotoProcessor::ExposureTime(root.cameraSettings->ShutterSpeedValue()) +
                    PhotoProcessor::WAIT_TIME);
    const BitmapData* photo = root.photoProcessor->FinalPhoto();
    return photo ? photo->Image().copy() : QImage();
}

namespace {

bool Fail(const OutputFile& output, const QString& reason) {
    std::fprintf(stderr, "lumavo: cannot write %s: %s\n", qPrintable(output.Path()), qPrintable(reason));
    return false;
}

}  // namespace

bool PrepareOutput(OutputFile& output) {
    const QString problem = output.Prepare();
    return problem.isEmpty() || Fail(output, problem);
}

bool WritePng(OutputFile& output, const QImage& image) {
    // Encoded in memory, so that the disk's errors come back here rather than through the encoder.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(image)) return Fail(output, writer.errorString());
    const QString problem = output.Write(png);
    return problem.isEmpty() || Fail(output, problem);
}

int RenderPhoto(const CommandLine& options) {
    OutputFile output(options.output);
    if (!PrepareOutput(output)) return 1;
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
    return WritePng(output, photo) ? 0 : 1;
}
