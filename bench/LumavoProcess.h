#pragma once

// The real binary as a user starts it, on the benchmark's X server: a child process with a home
// of its own, driven from outside (keys and clicks through XTEST, by xdotool) and watched from
// outside (its window's pixels read back from the server, its processor time from /proc).
#include "controllers/StringManager.h"
#include "platform/LocalStore.h"

#include "XDisplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointF>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <optional>

#ifndef LUMAVO_BINARY
#error "LUMAVO_BINARY must name the lumavo executable"
#endif

class LumavoProcess {
public:
    struct Options {
        QSize size;
        // Empty: a first launch, which opens on the Language screen.
        QString language;
        // With LUMAVO_REPORT=1, for the app's own account of its first frame; measurements of
        // what a user's run costs leave it off.
        bool report = false;
    };

    // Fills the store through the process-wide store directory: make it before any harness.
    LumavoProcess(const XDisplay& display, const Options& options)
        : display(display), size(options.size), report(options.report) {
        if (!options.language.isEmpty()) {
            // Where the app keeps its store under this home: the organisation and application
            // names main() gives Qt.
            const QString directory = home.filePath("config/Lumavo/Lumavo");
            QDir().mkpath(directory);
            LocalStore::SetDirectory(directory);
            LocalStore(StringManager::STORE_NAME).SetValue(StringManager::LANGUAGE_KEY, options.language);
            LocalStore::SetDirectory(QString());
        }
    }
    ~LumavoProcess() {
        process.kill();
        process.waitForFinished();
        // The server closes the window once it notices the client is gone; the next process's
        // first frame must not be confused with this one's last.
        for (int i = 0; i < 1000 && display.TopLevelOf(pid); ++i) QThread::msleep(1);
    }
    LumavoProcess(const LumavoProcess&) = delete;
    LumavoProcess& operator=(const LumavoProcess&) = delete;

    bool Start() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        const QString runtime = home.filePath("runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert("XDG_RUNTIME_DIR", runtime);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        if (report) environment.insert("LUMAVO_REPORT", "1");
        else environment.remove("LUMAVO_REPORT");
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(home.filePath("stderr.txt"));
        sinceSpawn.start();
        process.start(LUMAVO_BINARY, {"--size", QString("%1x%2").arg(size.width()).arg(size.height())});
        if (!process.waitForStarted()) return false;
        pid = process.processId();
        return true;
    }

    // Seconds from the spawn until the window's first painted pixels were on the X server;
    // nothing when none came in time. Polled every millisecond, so up to that much late.
    std::optional<double> WaitForFirstFrame(double timeout = 30) {
        const int rows[] = {size.height() / 4, size.height() / 2, size.height() * 3 / 4};
        while (sinceSpawn.elapsed() < timeout * 1000 && Running()) {
            if (!window) window = display.TopLevelOf(pid);
            // Until its first paint the window shows the black of the root behind it.
            for (int y : rows) {
                const QImage row = window ? display.Grab(*window, QRect(0, y, size.width(), 1)) : QImage();
                const auto* pixels = reinterpret_cast<const QRgb*>(row.constBits());
                for (int x = 0; x < row.width(); ++x)
                    if (pixels[x] & 0xffffff) return sinceSpawn.nsecsElapsed() / 1e9;
            }
            QThread::usleep(1000);
        }
        return std::nullopt;
    }

    // The first frame as the app reports it with the report on, in seconds since its start.
    std::optional<double> ReportedFirstFrame() const {
        QFile errors(home.filePath("stderr.txt"));
        if (!errors.open(QIODevice::ReadOnly)) return std::nullopt;
        for (const QByteArray& line : errors.readAll().split('\n')) {
            const QList<QByteArray> words = line.trimmed().split(' ');
            bool number = false;
            const double milliseconds = words.size() == 3 ? words[2].toDouble(&number) : 0;
            if (number && words[0] == "lumavo-report" && words[1] == "first-frame") return milliseconds / 1000;
        }
        return std::nullopt;
    }

    // An X key name such as "Escape", pressed and released.
    bool Key(const char* name) const { return QProcess::execute("xdotool", {"key", name}) == 0; }
    // A left click at a point of the window.
    bool Click(QPointF point) const {
        if (!window) return false;
        return QProcess::execute("xdotool", {"mousemove", "--window", QString::number(*window),
                                             QString::number(qRound(point.x())), QString::number(qRound(point.y())),
                                             "click", "1"}) == 0;
    }

    static void Wait(double seconds) { QThread::usleep(static_cast<unsigned long>(seconds * 1e6)); }

    bool Running() {
        // Without an event loop the process learns of its child's end only when it asks.
        process.waitForFinished(0);
        return process.state() == QProcess::Running;
    }
    double SecondsSinceSpawn() const { return sinceSpawn.nsecsElapsed() / 1e9; }

    // User and system time of all the process's threads, in seconds.
    double CpuSeconds() const {
        QFile stat(QString("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) return -1;
        const QByteArray text = stat.readAll();
        // The fields after the command name, which may hold spaces: state first, utime 12th.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13) return -1;
        return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
    }

    // How often the GUI thread has gone to sleep waiting for something, and been woken again.
    long Sleeps() const {
        QFile status(QString("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly)) return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:")) return line.mid(line.indexOf(':') + 1).trimmed().toLong();
        return -1;
    }

    // The window's pixels as the X server holds them.
    QImage Grab() const { return window ? display.Grab(*window, QRect(QPoint(), size)) : QImage(); }

private:
    const XDisplay& display;
    QSize size;
    bool report;
    QTemporaryDir home;
    QProcess process;
    qint64 pid = 0;
    QElapsedTimer sinceSpawn;
    std::optional<xcb_window_t> window;
};
