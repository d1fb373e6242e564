#pragma once

#include "platform/SoundPlayer.h"

#include <QPointer>
#include <QString>

#include <map>
#include <optional>

class QSoundEffect;

// Plays through QSoundEffect on the default audio output. Each sound is loaded on its first
// play; without an audio output, an application or the sound file, nothing is created at all,
// since QSoundEffect misbehaves where there is no audio backend.
class SystemSoundPlayer : public SoundPlayer {
public:
    SystemSoundPlayer() = default;
    SystemSoundPlayer(const SystemSoundPlayer&) = delete;
    SystemSoundPlayer& operator=(const SystemSoundPlayer&) = delete;
    ~SystemSoundPlayer() override;

    void Play(const QString& name, double volume) override;

private:
    QSoundEffect* Effect(const QString& name);
    bool HasOutput();

    std::optional<bool> hasOutput;
    // A null entry is a sound that cannot play. The effects belong to the application object,
    // which deletes them before the multimedia backend goes at exit.
    std::map<QString, QPointer<QSoundEffect>> effects;
};
