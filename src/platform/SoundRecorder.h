#pragma once

#include "platform/SoundPlayer.h"

#include <QString>

#include <vector>

// Keeps every play, in order, instead of making a sound.
class SoundRecorder : public SoundPlayer {
public:
    struct Played {
        QString name;
        double volume;
        bool operator==(const Played&) const = default;
    };

    void Play(const QString& name, double volume) override { plays.push_back({name, volume}); }
    const std::vector<Played>& Plays() const { return plays; }
    void Clear() { plays.clear(); }

private:
    std::vector<Played> plays;
};
