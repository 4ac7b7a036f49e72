// kestrom, the mechanics lab: the application and the main window.
#include "common/ui/application.h"
#include "common/ui/prompts.h"
#include "common/ui/shell.h"
#include "mechanics/editor/window/main_window.h"

#include <QCommandLineParser>
#include <QSettings>

int main(int argc, char** argv) {
    ui::Application app(
        argc, argv,
        {.name = QStringLiteral("kestrom"), .title = QStringLiteral("Pellinor"), .records_program_path = true});

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("实验文件"));
    parser.process(app);
    const QStringList files = parser.positionalArguments();

    const QSettings settings(ui::settings_organisation, QStringLiteral("kestrom"));
    ui::DialogPrompts prompts;
    ui::DesktopShell shell;
    mechanics::MainWindow window({.prompts = prompts,
                                  .shell = shell,
                                  .program_folder = QCoreApplication::applicationDirPath(),
                                  .startup_file = files.isEmpty() ? QString() : files.front(),
                                  .program_path_recorded = app.program_path_recorded(),
                                  .collector = {},
                                  .collector_library = settings.value(QStringLiteral("collector_library")).toString()});
    window.showMaximized();
    return QApplication::exec();
}
