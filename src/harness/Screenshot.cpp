/*
 * Writes one PNG of the application as it starts, or of one named screen. The language goes into a
 * temporary store first, then a Harness starts the application and settles, and the asked view is
 * opened from the viewfinder.
 */
#include "harness/Screenshot.h"

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/CommandOutput.h"
#include "controllers/StringManager.h"
#include "harness/Harness.h"
#include "harness/Render.h"
#include "models/LumavoState.h"
#include "platform/LocalStore.h"
#include "platform/OutputFile.h"

#include <QTemporaryDir>

#include <cstdio>

namespace {
// Long enough for the start-up fades, the menu's opening moves and the first layouts.
constexpr double SETTLE_SECONDS = 3;
}  // namespace

int TakeScreenshot(const CommandLine& options) {
    OutputFile output(options.output);
    // A failed output ends the run here, before any time goes into rendering.
    if (!PrepareOutput(output)) return 1;
    QTemporaryDir store;
    if (!store.isValid()) {
        std::fprintf(stderr, "lumavo: cannot make a temporary directory for the screenshot's store\n");
        return 1;
    }
    LocalStore::SetDirectory(store.path());
    LocalStore(StringManager::STORE_NAME).SetValue(StringManager::LANGUAGE_KEY, options.language);

    Harness::Options harnessOptions;
    harnessOptions.width = options.width;
    harnessOptions.height = options.height;
    if (options.dpi) harnessOptions.dpi = *options.dpi;
    harnessOptions.touchScreen = options.touch;
    harnessOptions.storeDirectory = store.path();
    Harness harness(harnessOptions, [] { return CreateLumavo(); });
    harness.Advance(SETTLE_SECONDS);
    // With no view asked for, or the Overview, the settled start-up is already the picture.
    if (!options.view.isEmpty() && options.view != LumavoState::OVERVIEW_VIEW) {
        GoToViewfinder(harness);
        OpenFromMenu(harness, options.view);
        // OpenFromMenu leaves the clock at the start of the opening, so the screen needs this time
        // to arrive.
        harness.Advance(SETTLE_SECONDS);
    }
    return WritePng(output, harness.Screenshot()) ? 0 : 1;
}
