/*
 * Checks reading the length of wave files, and a sound player that must return at once and stay
 * quiet about files it cannot play. Whether something is still playing is judged by a clock passed
 * to the player, so the overlap test moves a manual clock and does not wait. That test is skipped
 * where there is no audio device.
 */
#include "common/ui/clock.h"
#include "common/ui/sound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(Sound, TheBuiltInBeepIsAShortWaveClip) {
    QFile clip(QStringLiteral(":/ui/sounds/beep.wav"));
    ASSERT_TRUE(clip.open(QIODevice::ReadOnly));
    const QByteArray bytes = clip.readAll();
    EXPECT_TRUE(bytes.startsWith("RIFF"));
    EXPECT_EQ(bytes.mid(8, 8), QByteArray("WAVEfmt "));
    EXPECT_LT(bytes.size(), 64 * 1024);
    EXPECT_EQ(ui::wave_duration(clip.fileName()), std::chrono::milliseconds(200));
    // A file that is not a wave and a file that does not exist both give no duration.
    EXPECT_EQ(ui::wave_duration(QStringLiteral(PELLINOR_TEST_DATA "/about.svg")), std::nullopt);
    EXPECT_EQ(ui::wave_duration(QStringLiteral("/nonexistent.wav")), std::nullopt);
}

TEST(Sound, NeverBlocksAndIsSilentForWhatItCannotPlay) {
    ui::DeviceSound sound;
    QElapsedTimer elapsed;
    elapsed.start();
    // Sixty calls have to return within a second. Waiting for the 200 ms beep each time would take
    // 4 seconds for the beeps alone.
    for (int i = 0; i < 20; ++i) {
        sound.beep();
        sound.play_file(QStringLiteral("/nonexistent/电铃.wav"), ui::Sound::Overlap::keep_playing);
        sound.play_clip(QStringLiteral(":/nothing/here.wav"));
    }
    sound.stop();
    EXPECT_LT(elapsed.elapsed(), 1000);
    QTest::qWait(200);
    EXPECT_FALSE(sound.playing());
}

} // namespace

namespace {

/// A second of silence as a 8 kHz, 8-bit mono wave.
QString write_second_of_silence(const QString& path) {
    QByteArray wave("RIFF");
    const quint32 samples = 8000;
    // Both helpers copy the number in the machine's byte order, which agrees with the wave format
    // on little-endian machines.
    auto put32 = [&](quint32 v) { wave.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](quint16 v) { wave.append(reinterpret_cast<const char*>(&v), 2); };
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, plus the samples.
    put32(36 + samples);
    wave.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(8000);
    put16(1);
    put16(8);
    wave.append("data");
    put32(samples);
    // Samples of 8 bits are unsigned, so silence is the midpoint 128 and not 0.
    wave.append(QByteArray(samples, char(128)));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(wave);
    return path;
}

TEST(Sound, ASoundThatKeepsPlayingIsNotCutOffAndOneThatReplacesIs) {
    ui::testing::ManualClock clock;
    ui::DeviceSound sound(clock);
    QTemporaryDir folder;
    const QString second = write_second_of_silence(folder.filePath(QStringLiteral("second.wav")));
    EXPECT_EQ(ui::wave_duration(second), std::chrono::milliseconds(1000));
    sound.beep();
    if (!sound.has_device()) GTEST_SKIP() << "no audio device";
    EXPECT_TRUE(sound.playing());
    sound.play_file(second, ui::Sound::Overlap::keep_playing); // dropped: the beep still plays
    // 300 ms is past the 200 ms beep but well short of the one-second file, so silence here shows
    // that the file was dropped. After the replace below, the same step must still find it
    // playing.
    clock.advance(std::chrono::milliseconds(300));
    EXPECT_FALSE(sound.playing());

    sound.beep();
    sound.play_file(second, ui::Sound::Overlap::replace);
    clock.advance(std::chrono::milliseconds(300));
    EXPECT_TRUE(sound.playing());
    sound.stop();
    EXPECT_FALSE(sound.playing());
}

} // namespace
