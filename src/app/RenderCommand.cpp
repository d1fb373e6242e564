/*
 * Takes one photo or a batch through Shoot and prints the reports on stdout, while failures go to
 * stderr. A single photo prints its report only when JSON is asked for; a batch prints one for
 * each photo taken.
 */
#include "app/RenderCommand.h"

#include "app/CommandLine.h"
#include "app/PhotoBatch.h"

#include <QJsonDocument>

#include <cstdio>

namespace {

void Print(const QJsonObject& report, QJsonDocument::JsonFormat format) {
    std::fputs(QJsonDocument(report).toJson(format).constData(), stdout);
    // Qt ends indented JSON with a newline but not compact JSON, and a batch needs one report per
    // line.
    if (format == QJsonDocument::Compact) std::fputc('\n', stdout);
    // A reader of a long batch sees each photo as it is done.
    std::fflush(stdout);
}

}  // namespace

int RunRender(const CommandLine& options) {
    if (options.batch.isEmpty()) {
        const auto photo = Shoot(options);
        if (!photo) return 1;
        if (options.json) Print(photo->report.Json(), QJsonDocument::Indented);
        return 0;
    }
    const bool allTaken = ForEachBatchLine(options, [](const CommandLine& line, const QString& where) {
        const auto photo = Shoot(line, where);
        if (photo) Print(photo->report.Json(), QJsonDocument::Compact);
        return photo.has_value();
    });
    return allTaken ? 0 : 1;
}
