#include "tests/mechanics/editor/window/window_lab.h"

#include "common/base/files.h"
#include "mechanics/files/experiment_file.h"

#include <QAction>
#include <gtest/gtest.h>

namespace mechanics::window_test {

Body ball_at(double x, double y, double vx, double vy) {
    Body b;
    b.kind = BodyKind::ball;
    b.x0 = b.x = x;
    b.y0 = b.y = y;
    b.vx0 = b.vx = vx;
    b.vy0 = b.vy = vy;
    b.mass = 1;
    b.radius = 0.2;
    b.enable = 1;
    b.visible = 1;
    b.name = "运动对象1";
    return b;
}

Experiment throw_experiment() {
    Experiment e = reset_experiment(Experiment{});
    e.settings.canvas = {.origin_x = 100, .origin_y = 100, .metres_per_pixel = 0.1};
    e.settings.kernel_switches[switch_gravity] = 1;
    e.bodies.push_back(ball_at(0, 0, 5, 0));
    return e;
}

void write_experiment(const Experiment& experiment, const QString& path) {
    const StoreResult stored = store_experiment(experiment);
    ASSERT_TRUE(stored.ok()) << stored.problem;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(stored.bytes.data(), static_cast<qint64>(stored.bytes.size()));
}

ModalCloser::ModalCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [closed = closed_] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++*closed;
            dialog->reject();
        }
    });
    timer_.start(20);
}

ModalCloser::~ModalCloser() { timer_.stop(); }

MainWindow& Lab::start(const QString& startup_file, MainWindowSetup* extra) {
    MainWindowSetup setup{.prompts = prompts,
                          .shell = shell,
                          .clock = clock,
                          .program_folder = folder.path(),
                          .startup_file = startup_file,
                          .splash = false,
                          .capture_root = folder.path(),
                          .sound = &sound};
    if (extra != nullptr) {
        setup.collector = std::move(extra->collector);
        setup.video_program = extra->video_program;
        setup.browse_file = extra->browse_file;
        setup.program_path_recorded = extra->program_path_recorded;
        if (!extra->capture_root.isEmpty()) setup.capture_root = extra->capture_root;
    }
    window = std::make_unique<MainWindow>(std::move(setup));
    if (maximised) {
        window->showMaximized();
    } else {
        window->resize(1000, 700);
        window->show();
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->started(); }, 3000));
    QApplication::processEvents();
    return *window;
}

void Lab::tick(int count) {
    for (int i = 0; i < count; ++i) {
        clock.advance(ui::Ticker::period);
        window->run_driver().ticker().poll();
    }
}

void Lab::trigger(QAction* action) {
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
    action->trigger();
}

} // namespace mechanics::window_test
