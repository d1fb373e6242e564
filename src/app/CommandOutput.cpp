/*
 * Prepares output files and writes bytes or PNG images to them, turning a failure into one line on
 * standard error and a false return.
 */
#include "app/CommandOutput.h"

#include "platform/OutputFile.h"
#include "platform/PngEncoding.h"

#include <cstdio>

namespace {

bool Fail(const OutputFile& output, const QString& reason, const QString& where) {
    std::fprintf(stderr, "lumavo: %scannot write %s: %s\n", qPrintable(where.isEmpty() ? where : where + ": "),
                 qPrintable(output.Path()), qPrintable(reason));
    return false;
}

}  // namespace

bool PrepareOutput(OutputFile& output, const QString& where) {
    const QString problem = output.Prepare();
    return problem.isEmpty() || Fail(output, problem, where);
}

bool WriteBytes(OutputFile& output, const QByteArray& bytes, const QString& where) {
    const QString problem = output.Write(bytes);
    return problem.isEmpty() || Fail(output, problem, where);
}

bool WritePng(OutputFile& output, const QImage& image, const QString& where) {
    QString problem;
    const QByteArray png = EncodePng(image, &problem);
    // Empty bytes mean the encoding failed, so Write is not reached.
    if (png.isEmpty()) return Fail(output, problem, where);
    return WriteBytes(output, png, where);
}
