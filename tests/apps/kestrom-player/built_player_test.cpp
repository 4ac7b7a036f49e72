// Players built by the lab's command, copied elsewhere and started as programs of their own.
#include "tests/mechanics/editor/export/player_scene.h"

#include "common/base/files.h"
#include "common/ui/form_frame/form_dialog.h"
#include "common/ui/testing/scripted_prompts.h"
#include "mechanics/editor/export/export_commands.h"
#include "mechanics/files/experiment_file.h"
#include "mechanics/files/export/player_build.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <tuple>

namespace mechanics {
namespace {

struct Started {
    int exit_code = -1;
    bool finished = false;
    QString errors;
};

/// Starts `program` on the offscreen platform and waits for it to end.
Started start(const QString& program, const QStringList& arguments = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    process.start(program, arguments);
    Started started;
    if (!process.waitForStarted(10000)) return started;
    started.finished = process.waitForFinished(60000);
    if (!started.finished) process.kill();
    started.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    started.errors = QString::fromUtf8(process.readAllStandardError());
    return started;
}

/// The bytes of a short PCM wave.
std::string wave() {
    std::string data(800, '\x80');
    auto le = [](std::uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
        return s;
    };
    return "RIFF" + le(36 + 800, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(8000, 4) +
           le(1, 2) + le(8, 2) + "data" + le(800, 4) + data;
}

class BuiltPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        stub_ = QString::fromStdString(player_stub_path(QCoreApplication::applicationDirPath().toStdString()));
        ASSERT_TRUE(QFileInfo::exists(stub_)) << "no player stub beside the tests";
        ASSERT_TRUE(QDir(dir_.path()).mkpath("lesson"));
        ASSERT_TRUE(QDir(dir_.path()).mkpath("elsewhere"));
        ASSERT_TRUE(base::write_file_atomically(path("lesson/bang.wav"), wave()));
    }
    QString qpath(const char* name) const { return QDir(dir_.path()).filePath(QString::fromUtf8(name)); }
    std::string path(const char* name) const { return qpath(name).toStdString(); }

    /// Builds the experiment through the command and its dialog, choosing full screen or not, as a
    /// lab of `timing` does, and copies the player to another folder.
    QString build(bool full_screen, const char* name, TimingMode timing = TimingMode::idle,
                  Experiment e = testing::falling_ball_with_button()) {
        Exporter commands(prompts_, QCoreApplication::applicationDirPath());
        commands.set_form_runner([full_screen](ui::FormDescription form, ui::Prompts& prompts, QWidget* parent) {
            ui::FormDialog dialog(std::move(form), prompts, parent);
            dialog.show();
            QTest::mouseClick(dialog.field("mode")->findChild<QButtonGroup*>()->button(full_screen ? 0 : 1),
                              Qt::LeftButton);
            QTest::mouseClick(dialog.ok_button(), Qt::LeftButton);
            return dialog.result() == QDialog::Accepted;
        });
        const QString built = qpath("lesson/") + QString::fromUtf8(name);
        prompts_.answer_save_file(ui::FileChoice{built});
        commands.build_player(nullptr, {e, path("lesson/a.exp"), nullptr}, timing);
        EXPECT_EQ(prompts_.message_texts().back(), QStringLiteral("编译完成！"));
        QString copy = qpath("elsewhere/") + QString::fromUtf8(name);
        EXPECT_TRUE(QFile::copy(built, copy));
        return copy;
    }

    QTemporaryDir dir_;
    QString stub_;
    ui::testing::ScriptedPrompts prompts_;
};

TEST_F(BuiltPlayer, RunsTheExperimentInBothModesWhereverItIsCopied) {
    const std::tuple<bool, TimingMode, const char*> builds[] = {
        {false, TimingMode::idle, "toolbar.exe"},
        {true, TimingMode::timer, "full.exe"},
    };
    for (const auto& [full_screen, timing, name] : builds) {
        const QString player = build(full_screen, name, timing);
        EXPECT_TRUE(QFileInfo(player).isExecutable());
        const PayloadRead payload = read_player_payload(player.toStdString());
        ASSERT_TRUE(payload.ok()) << payload.problem;
        EXPECT_EQ(payload.payload->options.full_screen, full_screen);
        EXPECT_EQ(payload.payload->timing_mode, timing == TimingMode::timer ? 1 : 0);
        EXPECT_EQ(payload.payload->sounds, (std::vector<SoundFile>{{"bang.wav", wave()}}));

        const Started run = start(player, {QStringLiteral("--quit-after-frames"), QStringLiteral("12")});
        EXPECT_TRUE(run.finished) << name;
        EXPECT_EQ(run.exit_code, 0) << name << ": " << run.errors.toStdString();
    }
}

TEST_F(BuiltPlayer, CheckedFromAScriptEndsWhenItsRunPausesOnItsOwn) {
    Experiment e = testing::falling_ball_with_button();
    e.settings.pause_time = 0.01;
    const QString player = build(true, "pausing.exe", TimingMode::idle, std::move(e));
    const Started run = start(player, {QStringLiteral("--quit-after-frames"), QStringLiteral("1000000")});
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exit_code, 0) << run.errors.toStdString();
}

TEST_F(BuiltPlayer, WithoutAPayloadOrWithADamagedOneSaysSoAndEnds) {
    const QString bare = qpath("elsewhere/bare");
    ASSERT_TRUE(QFile::copy(stub_, bare));
    const Started without = start(bare);
    EXPECT_EQ(without.exit_code, 1);
    EXPECT_TRUE(without.errors.contains(QStringLiteral("这个播放程序中没有实验。"))) << without.errors.toStdString();

    const QString player = build(false, "p.exe");
    QFile file(player);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 stub_size = QFileInfo(stub_).size();
    ASSERT_TRUE(file.seek(stub_size));
    const QByteArray length = file.read(4);
    const auto experiment_length =
        static_cast<qint64>(static_cast<unsigned char>(length[0]) | static_cast<unsigned char>(length[1]) << 8 |
                            static_cast<unsigned char>(length[2]) << 16);
    ASSERT_TRUE(file.seek(stub_size + 4 + experiment_length));
    ASSERT_EQ(file.write(QByteArray("\xF5\x01\0\0", 4)), 4); // 501 sounds
    file.close();
    const Started damaged = start(player);
    EXPECT_EQ(damaged.exit_code, 1);
    EXPECT_TRUE(damaged.errors.contains(QStringLiteral("这个播放程序中的实验已经损坏，不能播放。")))
        << damaged.errors.toStdString();
}

} // namespace
} // namespace mechanics
