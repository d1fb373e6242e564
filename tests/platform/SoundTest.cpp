/*
 * Exercises the process-wide player behind Sound: which one is current by default, what a recorder
 * stores, and how the system player copes with a missing file and a silent one. A Sound hands its
 * path and volume to the current player, so the recorder has to be installed before anything
 * plays. The fixture resets the player afterwards, or an installed one would stay for the next
 * test.
 */
#include "platform/Sound.h"
#include "platform/SoundPlayer.h"
#include "platform/SoundRecorder.h"
#include "platform/SystemSoundPlayer.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

// A Qt message handler is a plain function and cannot capture, so it reaches its list through this
// pointer, which must be set for as long as CaptureWarning is installed.
QStringList* capturedWarnings = nullptr;

void CaptureWarning(QtMsgType, const QMessageLogContext&, const QString& message) {
    capturedWarnings->append(message);
}

class SoundPlayers : public ::testing::Test {
protected:
    void TearDown() override { SoundPlayer::Reset(); }
};

// The platform never decides: only an installed recorder records.
TEST_F(SoundPlayers, TheDefaultPlaysOnEveryPlatform) {
    SoundPlayer::Reset();
    EXPECT_NE(dynamic_cast<SystemSoundPlayer*>(&SoundPlayer::Current()), nullptr);
}

TEST_F(SoundPlayers, RecorderKeepsEveryPlayInOrderWithItsVolume) {
    auto& recorder = SoundPlayer::Install(std::make_unique<SoundRecorder>());
    const Sound shutterOpen(":/sounds/ShutterPart1.wav");
    const Sound shutterClose(":/sounds/ShutterPart2.wav");
    shutterOpen.Play();
    shutterClose.Play(0.25);
    shutterOpen.Play(0);
    const std::vector<SoundRecorder::Played> expected = {
        {":/sounds/ShutterPart1.wav", 1.0}, {":/sounds/ShutterPart2.wav", 0.25}, {":/sounds/ShutterPart1.wav", 0.0}};
    EXPECT_EQ(recorder.Plays(), expected);
    EXPECT_EQ(&SoundPlayer::Current(), &recorder);
}

// Builds a WAV file of 2205 zero samples, 16-bit mono at 22050 Hz: 0.1 s of silence in 4410 data
// bytes.
QByteArray ShortWave() {
    const std::uint32_t samples = 2205;
    QByteArray wave;
    // Low byte first, as RIFF wants: 22050 is 0x5622 and becomes 22 56 00 00.
    auto put = [&wave](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wave.append(char((value >> (8 * i)) & 0xff));
    };
    wave.append("RIFF");
    put(36 + samples * 2, 4);
    wave.append("WAVEfmt ");
    put(16, 4), put(1, 2), put(1, 2), put(22050, 4), put(44100, 4), put(2, 2), put(16, 2);
    wave.append("data");
    put(samples * 2, 4);
    wave.append(QByteArray(samples * 2, '\0'));
    return wave;
}

// Whether or not this machine has an audio output, the real player must come back at once,
// survive missing files and say what is wrong once, not at every play.
TEST_F(SoundPlayers, SystemPlayerNeverBlocksNorRepeatsItsComplaint) {
    QTemporaryDir temp;
    QFile wave(temp.filePath("silence.wav"));
    ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
    wave.write(ShortWave());
    wave.close();

    QStringList warnings;
    capturedWarnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(CaptureWarning);
    const auto start = std::chrono::steady_clock::now();
    {
        SystemSoundPlayer player;
        for (int i = 0; i < 3; ++i) {
            player.Play(":/sounds/NoSuchSound.wav", 1.0);
            player.Play(wave.fileName(), 0.0);
        }
    }
    // Taken after the block, so that destroying the player counts too.
    const auto elapsed = std::chrono::steady_clock::now() - start;
    qInstallMessageHandler(previous);
    capturedWarnings = nullptr;

    EXPECT_LT(elapsed, std::chrono::seconds(5));
    EXPECT_EQ(warnings.filter("Sound:").size(), 1) << warnings.join('\n').toStdString();
}

}  // namespace
