#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

// Where the user keeps photos: the "Lumavo" folder in the system's Pictures folder. A photo is
// saved under the date and time, never over a file that is there, through an OutputFile, so a
// failed save leaves nothing behind.
namespace PicturesFolder {
QString Path();
// Tests and headless runs keep their photos elsewhere.
void SetOverride(const QString& folder);
void ClearOverride();

struct Saved {
    QString path;
    QString error;  // empty when saved
};
// `image` with its text entries as PNG text chunks, named by `when`.
Saved Save(const QImage& image, const QDateTime& when);
}  // namespace PicturesFolder
