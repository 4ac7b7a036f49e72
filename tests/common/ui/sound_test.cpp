#include "common/ui/sound.h"

#include <QElapsedTimer>
#include <QFile>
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
}

TEST(Sound, NeverBlocksAndIsSilentForWhatItCannotPlay) {
    ui::DeviceSound sound;
    QElapsedTimer elapsed;
    elapsed.start();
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
