// brenmoor, the electricity lab: `brenmoor [FILE]` opens the experiment FILE once the window is up.
#include "circuit/editor/window/main_window.h"

#include "common/ui/application.h"

#include <QCommandLineParser>

int main(int argc, char** argv) {
    ui::prepare_application();
    ui::Application app(argc, argv, ui::LabIdentity{QStringLiteral("brenmoor"), QStringLiteral("Pellinor 电学")});

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pellinor 电学"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("实验文件 (*.ele)"), QStringLiteral("[file]"));
    parser.process(app);

    circuit::MainWindowOptions options;
    if (!parser.positionalArguments().isEmpty()) options.startup_file = parser.positionalArguments().constFirst();
    circuit::MainWindow window(std::move(options));
    window.show();
    return QApplication::exec();
}
