// help_shots PROGRAM_FOLDER MECHANICS_IMAGES CIRCUIT_IMAGES
//
// Opens shipped examples in the real main windows of both labs at 1366 × 768 and saves the
// pictures of the help pages: each window as a teacher sees it, before or during a run. Prompts,
// shell and sound are silent stand-ins and the clock is moved by hand, so it runs offscreen, in a
// second, and gives the same pictures every time.
#include "circuit/editor/window/main_window.h"
#include "common/ui/application.h"
#include "common/ui/clock.h"
#include "common/ui/shell.h"
#include "common/ui/sound.h"
#include "common/ui/testing/scripted_prompts.h"
#include "common/ui/ticker.h"
#include "mechanics/editor/window/creation_palette.h"
#include "mechanics/editor/window/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QToolBox>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const QSize window_size(1366, 768); // the classroom projector the pages are written for

struct StandIns {
    ui::testing::ScriptedPrompts prompts;
    ui::testing::RecordingShell shell;
    ui::testing::RecordingSound sound;
    ui::testing::ManualClock clock;
};

/// Lets the window lay itself out and paint, up to `ms` milliseconds or until `done`.
template <class Done>
void settle(Done done, int ms = 10000) {
    QElapsedTimer waited;
    waited.start();
    do {
        QApplication::processEvents();
    } while (!done() && waited.elapsed() < ms);
    QApplication::processEvents();
}

bool save(const QPixmap& picture, const QString& folder, const char* name) {
    const QString path = QDir(folder).filePath(QString::fromUtf8(name));
    if (picture.toImage().convertToFormat(QImage::Format_RGB32).save(path, "PNG")) return true;
    std::fprintf(stderr, "help_shots: cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
    return false;
}

/// Whether `window` shows the example `file`: its title carries the file's name once it is open.
bool shows(const QWidget& window, const char* file) {
    const QString name = QFileInfo(QString::fromUtf8(file)).completeBaseName();
    if (window.windowTitle().contains(name)) return true;
    std::fprintf(stderr, "help_shots: the example %s did not open\n", file);
    return false;
}

QWidget& canvas(QWidget& window) {
    auto* view = window.findChild<QWidget*>(QStringLiteral("canvas"));
    return view != nullptr ? *view : window;
}

/// `widget` down to a little below its lowest button: the palette without the empty space under it.
QPixmap down_to_last_button(QWidget& widget) {
    int bottom = 0;
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>()) {
        if (!button->isVisible()) continue;
        bottom = std::max(bottom, button->mapTo(&widget, QPoint(0, button->height())).y());
    }
    const int margin = 8;
    return widget.grab(QRect(0, 0, widget.width(), bottom > 0 ? std::min(widget.height(), bottom + margin) : -1));
}

/// A mechanics example, opened as the lab opens a file named on its command line.
std::unique_ptr<mechanics::MainWindow> open_mechanics(StandIns& s, const QString& program_folder, const char* example) {
    const QString file = QDir(program_folder).filePath(QStringLiteral("主模块例子/") + QString::fromUtf8(example));
    auto window = std::make_unique<mechanics::MainWindow>(mechanics::MainWindowSetup{.prompts = s.prompts,
                                                                                     .shell = s.shell,
                                                                                     .clock = s.clock,
                                                                                     .program_folder = program_folder,
                                                                                     .startup_file = file,
                                                                                     .splash = false,
                                                                                     .sound = &s.sound});
    window->resize(window_size);
    window->show();
    mechanics::MainWindow* shown = window.get();
    settle([shown] { return shown->started(); });
    return window;
}

/// Runs the open mechanics experiment for `frames` frames of the lab's 64 a second.
void run_mechanics(StandIns& s, mechanics::MainWindow& window, int frames) {
    window.actions().run->trigger();
    for (int i = 0; i < frames; ++i) {
        s.clock.advance(ui::Ticker::period);
        window.run_driver().ticker().poll();
    }
    settle([] { return false; }, 50);
}

bool mechanics_shots(const QString& program_folder, const QString& out) {
    bool ok = true;
    {
        StandIns s;
        auto window = open_mechanics(s, program_folder, "斜面上的滑块.exp");
        if (!shows(*window, "斜面上的滑块.exp")) return false;
        ok &= save(window->grab(), out, "window.png");
        ok &= save(down_to_last_button(*window->palette()), out, "palette.png");
        run_mechanics(s, *window, 64); // one second into the run
        ok &= save(canvas(*window).grab(), out, "incline_run.png");
    }
    return ok;
}

std::unique_ptr<circuit::MainWindow> open_circuit(StandIns& s, const QString& program_folder, const char* example) {
    circuit::MainWindowOptions options;
    options.prompts = &s.prompts;
    options.sound = &s.sound;
    options.shell = &s.shell;
    options.clock = &s.clock;
    options.splash = false;
    options.startup_file = QDir(program_folder).filePath(QStringLiteral("电学例子/") + QString::fromUtf8(example));
    auto window = std::make_unique<circuit::MainWindow>(std::move(options));
    window->resize(window_size);
    window->show();
    // The file named at start opens at the window's first activation.
    const QString name = QFileInfo(QString::fromUtf8(example)).completeBaseName();
    circuit::MainWindow* shown = window.get();
    settle([shown, name] { return shown->windowTitle().contains(name); }, 10000);
    settle([] { return false; }, 50);
    return window;
}

/// The component box with each of its groups opened in turn, side by side.
QPixmap every_group(circuit::MainWindow& window) {
    auto* groups = window.findChild<QToolBox*>();
    auto* box = window.findChild<QDockWidget*>();
    if (groups == nullptr || box == nullptr) return {};
    std::vector<QPixmap> pages;
    for (int i = 0; i < groups->count(); ++i) {
        groups->setCurrentIndex(i);
        settle([] { return false; }, 50);
        pages.push_back(box->grab());
    }
    groups->setCurrentIndex(0);
    if (pages.empty()) return {};
    const int gap = 8;
    QPixmap sheet(static_cast<int>(pages.size()) * (pages[0].width() + gap) - gap, pages[0].height());
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < pages.size(); ++i)
        painter.drawPixmap(static_cast<int>(i) * (pages[0].width() + gap), 0, pages[i]);
    return sheet;
}

bool circuit_shots(const QString& program_folder, const QString& out) {
    bool ok = true;
    {
        StandIns s;
        auto window = open_circuit(s, program_folder, "串联和并联的灯泡.ele");
        if (!shows(*window, "串联和并联的灯泡.ele")) return false;
        ok &= save(window->grab(), out, "window.png");
        ok &= save(every_group(*window), out, "component_box.png");
    }
    {
        StandIns s;
        auto window = open_circuit(s, program_folder, "黑箱.ele");
        if (!shows(*window, "黑箱.ele")) return false;
        ok &= save(canvas(*window).grab(), out, "black_box.png");
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: help_shots PROGRAM_FOLDER MECHANICS_IMAGES CIRCUIT_IMAGES\n");
        return 2;
    }
    // The labs' settings of this machine are neither read nor touched.
    QStandardPaths::setTestModeEnabled(true);
    ui::prepare_application();
    QApplication app(argc, argv);
    ui::install_chinese_translations(app);
    ui::install_fonts(app);
    const QString program_folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString mechanics_out = QString::fromLocal8Bit(argv[2]);
    const QString circuit_out = QString::fromLocal8Bit(argv[3]);
    if (!QDir().mkpath(mechanics_out) || !QDir().mkpath(circuit_out)) {
        std::fprintf(stderr, "help_shots: cannot make the picture folders\n");
        return 1;
    }
    const bool ok = mechanics_shots(program_folder, mechanics_out) && circuit_shots(program_folder, circuit_out);
    return ok ? 0 : 1;
}
