/*
 * Turns command-line options into photos, one at a time or line by line from a batch. Shoot
 * prepares the output before the costly headless run, so an unusable path fails early, and writes
 * the picture after it. ForEachBatchLine lays each line over the base options and hands the result
 * to its caller's function, going on after a failed line.
 */
#include "app/PhotoBatch.h"

#include "app/BatchLine.h"
#include "app/CommandLine.h"
#include "app/CommandOutput.h"
#include "app/Headless.h"
#include "platform/OutputFile.h"

#include <QFile>

#include <cstdio>
#include <memory>

namespace {

void Say(const QString& where, const QString& problem) {
    std::fprintf(stderr, "lumavo: %s%s\n", qPrintable(where.isEmpty() ? where : where + ": "), qPrintable(problem));
}

}  // namespace

std::optional<TakenPhoto> Shoot(const CommandLine& options, const QString& where) {
    std::unique_ptr<OutputFile> output;
    if (!options.output.isEmpty()) {
        output = std::make_unique<OutputFile>(options.output);
        if (!PrepareOutput(*output, where)) return std::nullopt;
    }
    TakenPhoto photo = TakeHeadlessPhoto(options);
    if (!photo.error.isEmpty()) {
        Say(where, photo.error);
        return std::nullopt;
    }
    if (output) {
        if (!WritePng(*output, photo.image, where)) return std::nullopt;
        // Set only after the write has succeeded, so a report names a file only when the picture
        // is in it.
        photo.report.file = options.output;
    }
    return photo;
}

bool ForEachBatchLine(const CommandLine& base,
                      const std::function<bool(const CommandLine& options, const QString& where)>& photo) {
    QFile file;
    // The comma expression names the file before opening it and yields what open() returned.
    const bool opened = base.batch == "-" ? file.open(stdin, QIODevice::ReadOnly)
                                          : (file.setFileName(base.batch), file.open(QIODevice::ReadOnly));
    if (!opened) {
        Say({}, QString("cannot read %1: %2").arg(base.batch, file.errorString()));
        return false;
    }
    bool allTaken = true;
    for (int number = 1; !file.atEnd(); ++number) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty()) continue;
        const QString where = QString("line %1").arg(number);
        const BatchLine read = BatchLine::Read(line, base);
        if (!read.error.isEmpty()) {
            Say(where, read.error);
            allTaken = false;
            continue;
        }
        // The call stands left of && so that it still runs after an earlier line has failed.
        allTaken = photo(read.options, where) && allTaken;
    }
    return allTaken;
}
