#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>

class QSettings;

// A small persistent key-value store: one INI file per name in Directory(), written out at
// every SetValue. Nothing the file held is lost silently: a damaged file is kept aside as
// "<name>.ini.corrupt-<n>" before anything is written, and a value that cannot be written out
// still holds for this run. Each distinct problem is reported once, in one line.
class LocalStore {
public:
    explicit LocalStore(const QString& name);
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    // Empty when the key has no value.
    QString Value(const QString& key) const;
    bool Contains(const QString& key) const;
    // True when the value reached the file.
    bool SetValue(const QString& key, const QString& value);

    const QString& FilePath() const { return filePath; }

    // Where stores opened from now on keep their files; empty gives the application's
    // configuration directory.
    static void SetDirectory(const QString& path);
    static QString Directory();

private:
    std::unique_ptr<QSettings> Open();
    bool KeepAside();
    QString WriteProblem() const;
    void ReportAccess(const QString& problem);

    QString filePath;
    // Kept open for the whole life of the store: settings objects of one file share their
    // contents in memory, so a value whose write failed stays visible while this one lives.
    std::unique_ptr<QSettings> settings;
    // Set when a damaged file could not be kept aside: the file is then never written, and
    // new values live only here.
    bool sealed = false;
    QHash<QString, QString> unsaved;
    QSet<QString> reported;
};
