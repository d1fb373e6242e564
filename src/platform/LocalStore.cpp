#include "platform/LocalStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QtDebug>

namespace {

QString& DirectorySetting() {
    static QString directory;
    return directory;
}

}  // namespace

LocalStore::LocalStore(const QString& name)
    : filePath(QDir(Directory()).filePath(name + QLatin1String(".ini"))) {
    settings = Open();
    // QSettings reads a file it cannot open as empty.
    const QFileInfo file(filePath);
    if (!sealed && file.exists() && (file.isDir() || !QFile(filePath).open(QIODevice::ReadOnly))) {
        ReportAccess(QStringLiteral("cannot be read; it is left as it is"));
    }
}

LocalStore::~LocalStore() = default;

QString LocalStore::Value(const QString& key) const {
    if (auto found = unsaved.constFind(key); found != unsaved.constEnd()) return *found;
    return settings->value(key).toString();
}

bool LocalStore::Contains(const QString& key) const { return unsaved.contains(key) || settings->contains(key); }

bool LocalStore::SetValue(const QString& key, const QString& value) {
    // A fresh settings object, because a QSettings keeps its first error for good and would
    // hide whether this write went out. It also catches damage done to the file since opening.
    std::unique_ptr<QSettings> writer = sealed ? nullptr : Open();
    if (sealed) {
        unsaved.insert(key, value);
        return false;
    }
    writer->setValue(key, value);
    writer->sync();
    if (writer->status() == QSettings::NoError) {
        // An older value kept for the run must not hide the one now written.
        unsaved.remove(key);
        return true;
    }
    // The shared contents may already hold it, but nothing promises that of a failed write.
    unsaved.insert(key, value);
    ReportAccess(QStringLiteral("cannot be written (%1); new values hold only until the program ends").arg(WriteProblem()));
    return false;
}

void LocalStore::SetDirectory(const QString& path) { DirectorySetting() = path; }

QString LocalStore::Directory() {
    const QString& directory = DirectorySetting();
    return directory.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) : directory;
}

std::unique_ptr<QSettings> LocalStore::Open() {
    auto opened = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    // Sections are parsed on first use, and a sync rewrites the file with only what parsed:
    // parse everything now, so that damage shows before anything is written.
    opened->allKeys();
    if (opened->status() != QSettings::FormatError) return opened;
    opened.reset();
    sealed = !KeepAside();
    return std::make_unique<QSettings>(filePath, QSettings::IniFormat);
}

bool LocalStore::KeepAside() {
    for (int n = 1;; ++n) {
        const QString aside = filePath + QLatin1String(".corrupt-") + QString::number(n);
        const QFileInfo asideInfo(aside);
        if (asideInfo.exists() || asideInfo.isSymLink()) continue;
        // QFile::rename never replaces an existing file.
        if (QFile::rename(filePath, aside)) {
            qWarning().noquote() << "LocalStore:" << filePath << "was damaged; kept it as" << aside
                                 << "and started afresh";
            return true;
        }
        qWarning().noquote() << "LocalStore:" << filePath
                             << "is damaged and cannot be kept aside; it is left as it is, and new values"
                                " hold only until the program ends";
        return false;
    }
}

QString LocalStore::WriteProblem() const {
    const QFileInfo file(filePath);
    if (file.isDir()) return QStringLiteral("it is a directory");
    const QFileInfo directory(file.absolutePath());
    if (directory.exists() && !directory.isWritable()) return QStringLiteral("its directory is not writable");
    if (file.exists() && !file.isWritable()) return QStringLiteral("it is not writable");
    if (file.exists() && !file.isReadable()) return QStringLiteral("it is not readable, and rewriting it would lose it");
    return QStringLiteral("the disk refused the write");
}

void LocalStore::ReportAccess(const QString& problem) {
    if (reported.contains(problem)) return;
    reported.insert(problem);
    qWarning().noquote() << "LocalStore:" << filePath << problem;
}
