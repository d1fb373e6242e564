#include "platform/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <utility>

#include <sys/stat.h>

namespace {

// Qt's texts start with a capital, as sentences; the reason follows a colon in one line.
QString Reason(const QString& error) {
    QString reason = error;
    if (reason.size() > 1 && reason.at(0).isUpper() && reason.at(1).isLower()) reason[0] = reason.at(0).toLower();
    return reason;
}

}  // namespace

OutputFile::OutputFile(QString path) : path(std::move(path)) {}

OutputFile::~OutputFile() {
    if (written) return;
    for (auto directory = madeDirectories.crbegin(); directory != madeDirectories.crend(); ++directory)
        QDir().rmdir(*directory);
}

QString OutputFile::Prepare() {
    const QFileInfo target(path);
    if (target.isDir()) return QStringLiteral("is a directory");
    // The directories to make, outermost first, up to the first one that exists.
    QStringList missing;
    QFileInfo ancestor(target.absolutePath());
    while (!ancestor.exists() && !ancestor.isSymLink()) {
        missing.prepend(ancestor.absoluteFilePath());
        const QString parent = ancestor.absolutePath();
        if (parent == ancestor.absoluteFilePath()) break;
        ancestor = QFileInfo(parent);
    }
    if (ancestor.exists() && !ancestor.isDir()) return ancestor.filePath() + QStringLiteral(" is not a directory");
    for (const QString& directory : std::as_const(missing)) {
        if (::mkdir(QFile::encodeName(directory).constData(), 0777) != 0)
            return QStringLiteral("cannot make the directory ") + directory + QStringLiteral(": ") +
                   Reason(QString::fromLocal8Bit(std::strerror(errno)));
        madeDirectories << directory;
    }
    QSaveFile trial(path);
    if (!trial.open(QIODevice::WriteOnly)) return Reason(trial.errorString());
    trial.cancelWriting();
    return QString();
}

QString OutputFile::Write(const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a failing write reports the system's reason rather than a later flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Reason(file.errorString());
    // A disk that fills takes part of a write; the next one says why. The reason is read
    // before the temporary file goes, which clears it.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 wrote = file.write(bytes.constData() + done, bytes.size() - done);
        if (wrote <= 0) {
            const QString reason = Reason(file.errorString());
            file.cancelWriting();
            return reason;
        }
        done += wrote;
    }
    if (!file.commit()) return Reason(file.errorString());
    written = true;
    return QString();
}
