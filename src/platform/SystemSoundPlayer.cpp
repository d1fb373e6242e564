/*
 * Plays a sound by file name: Play() asks Effect() for the cached or newly loaded effect, sets its
 * volume and starts it. Effect() consults HasOutput() before it creates anything, and the map
 * remembers failures as well as successes.
 */
#include "platform/SystemSoundPlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtDebug>

#include <algorithm>
#include <cmath>

SystemSoundPlayer::~SystemSoundPlayer() {
    // An effect the application has already deleted reads as null here, and deleting null does
    // nothing.
    for (auto& [name, effect] : effects) delete effect.data();
}

void SystemSoundPlayer::Play(const QString& name, double volume) {
    QSoundEffect* effect = Effect(name);
    if (!effect) return;
    // std::clamp would let NaN through, so NaN becomes silence; 1.5 becomes 1.
    effect->setVolume(std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0));
    // Before loading has finished QSoundEffect keeps the play and starts once the sample is ready.
    effect->play();
}

QSoundEffect* SystemSoundPlayer::Effect(const QString& name) {
    if (auto found = effects.find(name); found != effects.end()) return found->second.data();
    // This makes the null entry first, so a failed sound is looked up and warned about once.
    QPointer<QSoundEffect>& effect = effects[name];
    if (!HasOutput()) return nullptr;
    if (!QFile::exists(name)) {
        qWarning().noquote() << "Sound: there is no sound" << name;
        return nullptr;
    }
    effect = new QSoundEffect(QMediaDevices::defaultAudioOutput(), QCoreApplication::instance());
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect = effect.data(), name] {
        if (effect->status() == QSoundEffect::Error) qWarning().noquote() << "Sound: cannot play" << name;
    });
    // ":/a.wav" becomes "qrc:/a.wav".
    effect->setSource(name.startsWith(u':') ? QUrl(QLatin1String("qrc") + name) : QUrl::fromLocalFile(name));
    return effect;
}

bool SystemSoundPlayer::HasOutput() {
    if (!hasOutput) {
        // Loading needs the application's event loop.
        hasOutput = QCoreApplication::instance() && !QMediaDevices::defaultAudioOutput().isNull();
        if (!*hasOutput) qWarning("Sound: no audio output; sounds are off");
    }
    return *hasOutput;
}
