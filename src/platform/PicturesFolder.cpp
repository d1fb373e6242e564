/*
 * Finds a free dated name in the photo folder, has OutputFile make and try the place, and only
 * then encodes the PNG and writes it.
 */
#include "platform/PicturesFolder.h"

#include "platform/OutputFile.h"
#include "platform/PngEncoding.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString& Override() {
    static QString folder;
    return folder;
}

// "Lumavo 2026-12-26 14.05.09.png", then "... (2).png" and on while the name is taken.
QString FreeName(const QString& folder, const QDateTime& when) {
    const QString stem = QDir(folder).filePath("Lumavo " + when.toString("yyyy-MM-dd HH.mm.ss"));
    QString path = stem + ".png";
    // With the plain name and "(2)" both taken, the loop stops at "(3)".
    for (int n = 2; QFileInfo::exists(path); ++n) path = QString("%1 (%2).png").arg(stem).arg(n);
    return path;
}
}  // namespace

QString PicturesFolder::Path() {
    // An empty override counts as none, so SetOverride with an empty string acts as ClearOverride.
    if (!Override().isEmpty()) return Override();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath("Lumavo");
}

void PicturesFolder::SetOverride(const QString& folder) { Override() = folder; }

void PicturesFolder::ClearOverride() { Override().clear(); }

PicturesFolder::Saved PicturesFolder::Save(const QImage& image, const QDateTime& when) {
    Saved saved{FreeName(Path(), when), {}};
    OutputFile output(saved.path);
    saved.error = output.Prepare();
    if (!saved.error.isEmpty()) return saved;
    const QByteArray png = EncodePng(image, &saved.error);
    // The encoder's reason is already in saved.error; output, destroyed unwritten, removes the
    // directories Prepare made.
    if (png.isEmpty()) return saved;
    saved.error = output.Write(png);
    return saved;
}
