#pragma once

#include <QString>
#include <QStringList>

// Starting the window system. When Qt finds no platform it can open, it prints several lines
// that advise reinstalling and then aborts; while a WindowSystemStart lives, that ends instead
// in one line naming what is missing, and exit status 1. Messages of a start that succeeds
// go on to the previous handler, unchanged.
class WindowSystemStart {
public:
    WindowSystemStart();
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;

    // The line for a start that failed, from what Qt said on the way: its warnings and its
    // fatal message. Exposed for tests.
    static QString FailureLine(const QStringList& warnings, const QString& fatal);
};
