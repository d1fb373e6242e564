#pragma once

#include <QString>

#include <utility>

// One embedded sound, named by its resource path (":/sounds/ShutterPart1.wav"). Playing goes to
// the current SoundPlayer; a sound that cannot play stays silent.
class Sound {
public:
    explicit Sound(QString name) : name(std::move(name)) {}

    // volume from 0 (silent) to 1 (full).
    void Play(double volume = 1.0) const;
    const QString& Name() const { return name; }

private:
    QString name;
};
