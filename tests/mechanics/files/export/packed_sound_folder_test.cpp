#include "common/base/safe_path.h"
#include "common/script/file_targets.h"
#include "mechanics/files/export/packed_sound_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace mechanics {
namespace {

std::string read_resource(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return "(cannot open)";
    return file.readAll().toStdString();
}

TEST(PackedSoundFolder, HoldsThePackedSoundsWhereTheInterpreterLooksForThem) {
    std::vector<SoundFile> sounds{{"bang.wav", "BANG"}, {"声音\\铃.wav", "RING"}, {"sub/deeper/x.wav", "X"},
                                  {"empty.wav", ""},    {"../up.wav", "UP"},      {"Bang.wav", "BANG2"}};
    for (int i = 0; i < 40; ++i) sounds.push_back({"many/s" + std::to_string(i) + ".wav", std::to_string(i)});
    const PackedSoundFolder folder(sounds, QStringLiteral("/test-sounds"));
    ASSERT_TRUE(folder.registered());
    ASSERT_EQ(folder.folder(), ":/test-sounds");

    const std::pair<const char*, const char*> found[] = {
        {"bang.wav", "BANG"}, {"Bang.wav", "BANG2"},  {"声音/铃.wav", "RING"}, {"sub\\deeper\\x.wav", "X"},
        {"many/s0.wav", "0"}, {"many/s39.wav", "39"}, {"MANY/S17.WAV", "17"},
    };
    for (const auto& [name, bytes] : found) {
        const std::optional<std::string> path = script::find_inside_folder(folder.folder(), name);
        ASSERT_TRUE(path.has_value()) << name;
        EXPECT_EQ(read_resource(*path), bytes) << name;
    }
    for (const char* missing : {"empty.wav", "../up.wav", "up.wav", "nothing.wav", "sub"}) {
        const std::optional<std::string> path = script::find_inside_folder(folder.folder(), missing);
        EXPECT_TRUE(!path || QDir(QString::fromStdString(*path)).exists()) << missing;
    }
}

TEST(PackedSoundFolder, IsGoneOnceReleasedAndEmptyWithoutSounds) {
    {
        const PackedSoundFolder folder({{"a.wav", "A"}}, QStringLiteral("/released"));
        EXPECT_EQ(read_resource(":/released/a.wav"), "A");
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/released/a.wav")));

    const PackedSoundFolder none({}, QStringLiteral("/none"));
    EXPECT_TRUE(none.registered());
    EXPECT_FALSE(script::find_inside_folder(none.folder(), "a.wav").has_value());
}

} // namespace
} // namespace mechanics
