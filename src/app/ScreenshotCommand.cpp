/*
 * Prepares the output first, so that a bad path fails before the headless run, then takes the
 * screenshot and writes it, returning 1 on a failure at any step.
 */
#include "app/ScreenshotCommand.h"

#include "app/CommandLine.h"
#include "app/CommandOutput.h"
#include "app/Headless.h"
#include "platform/OutputFile.h"

#include <cstdio>

int RunScreenshot(const CommandLine& options) {
    OutputFile output(options.output);
    if (!PrepareOutput(output)) return 1;
    const HeadlessScreenshot shot = TakeHeadlessScreenshot(options);
    if (shot.image.isNull()) {
        std::fprintf(stderr, "lumavo: %s\n", qPrintable(shot.error));
        return 1;
    }
    return WritePng(output, shot.image) ? 0 : 1;
}
