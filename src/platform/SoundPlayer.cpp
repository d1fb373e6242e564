#include "platform/SoundPlayer.h"

#include "platform/SoundRecorder.h"
#include "platform/SystemSoundPlayer.h"

#include <QGuiApplication>

namespace {

std::unique_ptr<SoundPlayer>& Installed() {
    static std::unique_ptr<SoundPlayer> player;
    return player;
}

bool Offscreen() {
    return QGuiApplication::platformName() == QLatin1String("offscreen") ||
           qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen");
}

}  // namespace

SoundPlayer& SoundPlayer::Current() {
    auto& player = Installed();
    if (!player) {
        if (Offscreen()) {
            player = std::make_unique<SoundRecorder>();
        } else {
            player = std::make_unique<SystemSoundPlayer>();
        }
    }
    return *player;
}

void SoundPlayer::Replace(std::unique_ptr<SoundPlayer> player) { Installed() = std::move(player); }
