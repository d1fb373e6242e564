#pragma once

// Frames drawn as the window draws them: the clock steps one refresh, then only the changed
// part of the stage is drawn into a frame of the stage's size. A frame's time is both, as a
// window's tick waits for both.
#include "harness/Harness.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>

#include <algorithm>

inline constexpr double REFRESH_SECONDS = 1.0 / 60;

// Steps the clock one refresh and draws what changed; returns the wall time in seconds.
inline double DrawFrame(Harness& harness, QImage& frame) {
    Stage& stage = harness.GetStage();
    if (frame.width() != stage.StageWidth() || frame.height() != stage.StageHeight())
        frame = QImage(stage.StageWidth(), stage.StageHeight(), QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    timer.start();
    harness.Advance(REFRESH_SECONDS);
    stage.RenderRegion(frame, stage.TakeChangedRegion());
    return timer.nsecsElapsed() / 1e9;
}

// Draws frames for `seconds` of clock time; returns the slowest frame's wall time.
inline double DrawFor(Harness& harness, QImage& frame, double seconds) {
    double slowest = 0;
    for (double t = 0; t < seconds; t += REFRESH_SECONDS) slowest = std::max(slowest, DrawFrame(harness, frame));
    return slowest;
}

// A field of /proc/self/status in megabytes: "VmHWM:" is the peak resident set, "VmRSS:" the
// present one.
inline double StatusMegabytes(const QByteArray& field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}
