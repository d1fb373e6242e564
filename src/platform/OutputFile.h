#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A file the user names for output. Whatever was at the path before survives a failed write
// untouched, because the bytes go to a temporary file beside it that replaces it only once
// complete; directories made for the path go again when nothing was written.
class OutputFile {
public:
    explicit OutputFile(QString path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Makes the missing directories and tries the place, so that a path that cannot be
    // written fails before any work is done. Empty on success, otherwise the reason.
    QString Prepare();
    // Empty on success, otherwise the reason, such as "no space left on device".
    QString Write(const QByteArray& bytes);

    const QString& Path() const { return path; }

private:
    QString path;
    QStringList madeDirectories;
    bool written = false;
};
