// kestrom, the mechanics lab: the application, the export commands and the main window.
#include "common/base/safe_path.h"
#include "common/ui/application.h"
#include "common/ui/prompts.h"
#include "common/ui/shell.h"
#include "mechanics/editor/export/export_commands.h"
#include "mechanics/editor/window/main_window.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>

int main(int argc, char** argv) {
    ui::Application app(
        argc, argv,
        {.name = QStringLiteral("kestrom"), .title = QStringLiteral("Pellinor"), .records_program_path = true});

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("实验文件"));
    parser.process(app);
    const QStringList files = parser.positionalArguments();

    const QString program_folder = QCoreApplication::applicationDirPath();
    const QSettings settings(ui::settings_organisation, QStringLiteral("kestrom"));
    ui::DialogPrompts prompts;
    // The exporter takes the folder that holds res/builder.dat: the program's own in the build tree,
    // lib/pellinor/ installed.
    const std::optional<std::string> stub = base::find_resource("res/builder.dat");
    const QString stub_folder =
        stub ? QDir::cleanPath(QFileInfo(QString::fromStdString(*stub)).absolutePath() + QStringLiteral("/.."))
             : program_folder;
    mechanics::Exporter exporter(prompts, stub_folder);
    ui::DesktopShell shell;
    mechanics::MainWindow window({.prompts = prompts,
                                  .shell = shell,
                                  .program_folder = program_folder,
                                  .startup_file = files.isEmpty() ? QString() : files.front(),
                                  .program_path_recorded = app.program_path_recorded(),
                                  .collector = {},
                                  .collector_library = settings.value(QStringLiteral("collector_library")).toString()});
    window.set_export_commands(mechanics::window_export_commands(exporter));
    // The screen's free area is also the size to come back to from maximised, and the size where no
    // window manager maximises.
    if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
