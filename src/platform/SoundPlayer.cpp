#include "platform/SoundPlayer.h"

#include "platform/SystemSoundPlayer.h"

namespace {

std::unique_ptr<SoundPlayer>& Installed() {
    static std::unique_ptr<SoundPlayer> player;
    return player;
}

}  // namespace

SoundPlayer& SoundPlayer::Current() {
    auto& player = Installed();
    // Whatever the platform: recording instead is for whoever installs a recorder.
    if (!player) player = std::make_unique<SystemSoundPlayer>();
    return *player;
}

void SoundPlayer::Replace(std::unique_ptr<SoundPlayer> player) { Installed() = std::move(player); }
