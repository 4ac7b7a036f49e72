#include "mechanics/editor/export/player_start.h"

#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"
#include "common/ui/shell.h"
#include "common/ui/sound.h"
#include "mechanics/editor/export/player_window.h"
#include "mechanics/files/experiment_file.h"
#include "mechanics/files/export/packed_sound_folder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <QTimer>

namespace mechanics {

namespace {

/// Tells the user why the player cannot play: on the terminal, and in a message box where someone
/// can answer it.
void report(ui::Prompts& prompts, const std::string& problem) {
    QTextStream(stderr) << ui::to_qstring(problem) << '\n';
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        prompts.message(nullptr, ui::to_qstring(problem));
}

} // namespace

int run_player(QApplication& app, const QString& program_path, const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption quit_after(QString::fromLatin1(quit_after_frames_option),
                                        QStringLiteral("运行实验，在这么多帧之后结束。"), QStringLiteral("frames"));
    parser.addOption(quit_after);
    parser.process(arguments);

    ui::DialogPrompts prompts;
    const PayloadRead payload = read_player_payload(ui::to_utf8(program_path));
    if (!payload.ok()) {
        report(prompts, payload.problem);
        return 1;
    }
    ReadResult read = read_experiment(payload.payload->experiment, reset_experiment(Experiment{}));
    if (!read.ok()) {
        report(prompts, "这个播放程序中的实验已经损坏，不能播放。\n" + read.problem);
        return 1;
    }

    // The timing word needs nothing of its own: the lab drives frames on its ticker in both modes
    // (run_driver.h), and so does the player.
    const PackedSoundFolder sounds(payload.payload->sounds);
    ui::DeviceSound sound;
    ui::DesktopShell shell;
    PlayerWindow window(std::move(*read.experiment), {.options = payload.payload->options,
                                                      .sound_folder = sounds.folder(),
                                                      .prompts = prompts,
                                                      .sound = sound,
                                                      .shell = shell});
    window.start();
    if (parser.isSet(quit_after)) {
        const long long frames = parser.value(quit_after).toLongLong();
        window.picture_shown = [&window, frames, &app] {
            if (window.run().ticker().ticks() >= frames) app.exit(0);
        };
        if (!window.run().advancing()) window.run().run();
        // A run that pauses or stops on its own before then ends the check as well.
        auto* watch = new QTimer(&window);
        QObject::connect(watch, &QTimer::timeout, &window, [&window, &app] {
            if (!window.run().advancing()) app.exit(0);
        });
        watch->start(250);
    }
    return QApplication::exec();
}

} // namespace mechanics
