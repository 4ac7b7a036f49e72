#include "export_fixture.h"

#include "mechanics/files/experiment_file.h"
#include "mechanics/files/export/player_build.h"

#include <QFile>
#include <QFileInfo>

namespace mechanics {
namespace {

const std::string stub = "#!stub program\n" + std::string(300, '\x7F');

class PlayerBuild : public testing::ExportFolder {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir_.path()).mkpath("res"));
        write("res/builder.dat", stub);
    }
    std::string stub_path() const { return player_stub_path(dir_.path().toStdString()); }

    BuildOutcome build(const Experiment& e, const std::string& target, std::string_view experiment_path = {},
                       PlayerOptions options = {}, std::int32_t timing = 0) {
        return build_player({e, experiment_path, nullptr, options, timing}, stub_path(), path(target));
    }
};

TEST_F(PlayerBuild, WithoutSoundsIsTheStubTheExperimentAndFortyEightBytes) {
    const Experiment e = reset_experiment(Experiment{});
    const BuildOutcome outcome = build(e, "player.exe", {}, {}, 1);
    ASSERT_TRUE(outcome.built) << outcome.problem;
    EXPECT_EQ(outcome.message, "编译完成！");

    const std::string experiment = store_experiment(e).bytes;
    const std::string built = contents("player.exe");
    ASSERT_EQ(built.size(), stub.size() + experiment.size() + 48);
    EXPECT_EQ(built.substr(0, stub.size()), stub);
    EXPECT_EQ(testing::i32_at(built, stub.size()), static_cast<std::int32_t>(experiment.size()));
    EXPECT_EQ(built.substr(stub.size() + 4, experiment.size()), experiment);
    std::size_t at = stub.size() + 4 + experiment.size();
    EXPECT_EQ(testing::i32_at(built, at), 0); // no sounds
    for (int word = 0; word < 8; ++word) EXPECT_EQ(testing::i32_at(built, at + 4 + 4 * word), word == 0 ? 0 : 1);
    EXPECT_EQ(testing::i32_at(built, at + 36), 1); // timing mode
    EXPECT_EQ(testing::i32_at(built, at + 40), static_cast<std::int32_t>(stub.size()));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path("player.exe"))).isExecutable());
}

TEST_F(PlayerBuild, PacksEachSoundOnceAndReadsBackWhatWasWritten) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath("lesson"));
    write("lesson/bang.wav", "RIFF-bang");
    const Experiment e = testing::with_programs({{"播放声音(bang.wav)"}, {"播放声音(bang.wav)", "播放声音(gone.wav)"}});
    PlayerOptions options;
    options.exit_button = false;
    ASSERT_TRUE(build(e, "p", path("lesson/a.exp"), options, 0).built);

    const PayloadRead read = read_player_payload(path("p"));
    ASSERT_TRUE(read.ok()) << read.problem;
    EXPECT_EQ(read.payload->sounds, (std::vector<SoundFile>{{"bang.wav", "RIFF-bang"}, {"gone.wav", ""}}));
    EXPECT_EQ(read.payload->options, options);
    EXPECT_EQ(read.payload->timing_mode, 0);
    EXPECT_TRUE(read_experiment(read.payload->experiment, Experiment{}).ok());
    EXPECT_EQ(parse_player_payload(contents("p")).payload, read.payload);
}

TEST_F(PlayerBuild, ReplacesAnOldTargetAndAFailedBuildLeavesItWhole) {
    write("p.exe", "old player");
    ASSERT_TRUE(build(reset_experiment(Experiment{}), "p.exe").built);
    EXPECT_NE(contents("p.exe"), "old player");

    write("q.exe", "old player");
    QFile::remove(QString::fromStdString(stub_path()));
    const BuildOutcome no_stub = build(reset_experiment(Experiment{}), "q.exe");
    EXPECT_FALSE(no_stub.built);
    EXPECT_EQ(no_stub.message, build_failed_message);
    EXPECT_EQ(contents("q.exe"), "old player");
}

TEST_F(PlayerBuild, IsTheUsersOwnProgramWhateverTheStubsRights) {
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(stub_path()), QFileDevice::ReadOwner));
    ASSERT_TRUE(build(reset_experiment(Experiment{}), "p.exe").built);
    // The mode bits, not what this user may do (the tests may run with every right): the owner's
    // rwx, and the others may run it wherever the umask lets them read it.
    const QFileDevice::Permissions rights = QFileInfo(QString::fromStdString(path("p.exe"))).permissions();
    EXPECT_TRUE(rights.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        << std::hex << rights.toInt();
    EXPECT_EQ(rights.testFlag(QFileDevice::ExeGroup), rights.testFlag(QFileDevice::ReadGroup));
    EXPECT_EQ(rights.testFlag(QFileDevice::ExeOther), rights.testFlag(QFileDevice::ReadOther));
    EXPECT_TRUE(build(reset_experiment(Experiment{}), "p.exe").built);
}

TEST_F(PlayerBuild, ThatCannotWriteItsTargetSaysSo) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath("a folder"));
    const BuildOutcome into_folder = build(reset_experiment(Experiment{}), "a folder");
    EXPECT_FALSE(into_folder.built);
    EXPECT_EQ(into_folder.message, build_failed_message);
    EXPECT_FALSE(build(reset_experiment(Experiment{}), "missing/p.exe").built);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path("missing"))));
}

TEST_F(PlayerBuild, OfAnExperimentThatCannotBeStoredWritesNothing) {
    Experiment e = reset_experiment(Experiment{});
    script::Variable overlong;
    overlong.name = std::string(2100, 'x');
    ASSERT_TRUE(e.variables.append(overlong));
    const BuildOutcome outcome = build(e, "p.exe");
    EXPECT_FALSE(outcome.built);
    EXPECT_NE(outcome.message, build_done_message);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path("p.exe"))));
}

TEST(PlayerPayload, IsMissingFromABareProgramAndRefusedWhenDamaged) {
    EXPECT_FALSE(parse_player_payload("").found);
    EXPECT_FALSE(parse_player_payload(stub).found);

    PlayerPayload payload;
    payload.experiment = store_experiment(reset_experiment(Experiment{})).bytes;
    payload.sounds = {{"a.wav", "xyz"}};
    const std::string good = stub + player_payload_bytes(payload, static_cast<std::uint32_t>(stub.size()));
    ASSERT_TRUE(parse_player_payload(good).ok());

    std::string wrong_length = good;
    wrong_length[stub.size()] = static_cast<char>(wrong_length[stub.size()] + 1);
    std::string extra = stub + "junk" + player_payload_bytes(payload, static_cast<std::uint32_t>(stub.size() + 4));
    extra.insert(stub.size() + 4 + payload.experiment.size() + 4, "!");
    std::string cut = good;
    cut.erase(good.size() - 20, 2);

    for (const std::string* damaged : {&wrong_length, &extra}) {
        const PayloadRead read = parse_player_payload(*damaged);
        EXPECT_FALSE(read.ok());
        EXPECT_TRUE(read.found);
        EXPECT_FALSE(read.problem.empty());
    }
    EXPECT_FALSE(parse_player_payload(cut).ok());
}

} // namespace
} // namespace mechanics
