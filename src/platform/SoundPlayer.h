#pragma once

#include <QString>

#include <memory>
#include <type_traits>

// Plays short sounds by resource path. One player is current for the process: the system's,
// unless another (the harness's SoundRecorder) is installed.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Never blocks and never fails loudly: a sound that cannot play is skipped.
    virtual void Play(const QString& name, double volume) = 0;

    static SoundPlayer& Current();
    template <class Player>
    static Player& Install(std::unique_ptr<Player> player) {
        static_assert(std::is_base_of_v<SoundPlayer, Player>);
        Player& installed = *player;
        Replace(std::move(player));
        return installed;
    }
    // Drops the installed one: the next Current() makes the default again.
    static void Reset() { Replace(nullptr); }

private:
    static void Replace(std::unique_ptr<SoundPlayer> player);
};
