/*
 * Collects photos in memory and lays them out as one PDF, written in a single step at the end.
 * Without a batch the photos come from the example presets, and one failure ends the command; with
 * a batch, failed lines are left out, the sheet is still written from the rest, and the exit
 * status is 1.
 */
#include "app/SheetCommand.h"

#include "app/CommandLine.h"
#include "app/CommandOutput.h"
#include "app/PhotoBatch.h"
#include "app/Worksheet.h"
#include "controllers/StringManager.h"
#include "platform/OutputFile.h"
#include "views/examples/ExamplePresets.h"

#include <cstdio>

namespace {

CommandLine WithPreset(CommandLine options, const LoadableSettings& preset) {
    // The output names the PDF; left in place, it would make Shoot write each photo's PNG to that
    // path.
    options.output.clear();
    options.lighting = preset.lightingPercent;
    options.distance = preset.distancePercent;
    options.focal = preset.focalLengthPercent;
    options.mode = preset.modeValue;
    options.aperture = preset.apertureValue;
    options.shutter = preset.shutterSpeedValue;
    options.iso = preset.isoValue;
    options.tripod = preset.tripodValue;
    return options;
}

}  // namespace

int RunSheet(const CommandLine& options) {
    OutputFile output(options.output);
    if (!PrepareOutput(output)) return 1;
    std::vector<TakenPhoto> photos;
    bool allTaken = true;
    QString title = "Lumavo";
    if (options.batch.isEmpty()) {
        for (const LoadableSettings& preset : ExamplePresets::All()) {
            auto photo = Shoot(WithPreset(options, preset));
            if (!photo) return 1;
            photos.push_back(std::move(*photo));
        }
        title += " · " + StringManager::TableFor(options.language)->MENU_EXAMPLES;
    } else {
        allTaken = ForEachBatchLine(options, [&photos](const CommandLine& line, const QString& where) {
            auto photo = Shoot(line, where);
            if (photo) photos.push_back(std::move(*photo));
            // Moving the photo out leaves the optional engaged, so this still tells whether it was
            // taken.
            return photo.has_value();
        });
    }
    // Reached when every batch line failed, but also when the batch held only blank lines, which
    // ForEachBatchLine does not count as a failure.
    if (photos.empty()) {
        std::fprintf(stderr, "lumavo: no photo to lay out, so %s is not written\n", qPrintable(options.output));
        return 1;
    }
    // Any value other than "letter" gives A4.
    const QPageSize::PageSizeId paper = options.paper == "letter" ? QPageSize::Letter : QPageSize::A4;
    if (!WriteBytes(output, Worksheet::Pdf(photos, title, options.language, paper))) return 1;
    return allTaken ? 0 : 1;
}
