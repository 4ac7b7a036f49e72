#pragma once
// The real main window of the mechanics lab on the offscreen platform, with scripted prompts, a
// recording shell and sound, a clock the test moves, and a program folder of its own.

#include "common/ui/clock.h"
#include "common/ui/shell.h"
#include "common/ui/sound.h"
#include "common/ui/testing/scripted_prompts.h"
#include "mechanics/editor/window/main_window.h"
#include "mechanics/model/experiment.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

namespace mechanics::window_test {

/// A ball of `mass` kg at (x, y) m with velocity (vx, vy) m/s.
Body ball_at(double x, double y, double vx = 0, double vy = 0);

/// An experiment with one ball thrown horizontally under gravity.
Experiment throw_experiment();

/// Writes `experiment` as a version-5 file at `path`.
void write_experiment(const Experiment& experiment, const QString& path);

/// Runs `act` on the first modal dialog of type T that opens, from inside its event loop. Returns
/// whether one opened.
template <class T>
void when_modal(std::function<void(T&)> act, int timeout_ms = 3000) {
    auto* timer = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, waited, timeout_ms] {
        *waited += 10;
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        } else if (*waited > timeout_ms) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

/// Closes every modal window that opens while it lives, so that no command can block a test.
class ModalCloser {
public:
    ModalCloser();
    ~ModalCloser();
    int closed() const { return *closed_; }

private:
    QTimer timer_;
    std::shared_ptr<int> closed_ = std::make_shared<int>(0);
};

struct Lab {
    ui::testing::ScriptedPrompts prompts;
    ui::testing::RecordingShell shell;
    ui::testing::RecordingSound sound;
    ui::testing::ManualClock clock;
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
    /// Shown maximised, as the lab starts, instead of at 1000 × 700.
    bool maximised = false;

    QString path(const QString& name) const { return folder.filePath(name); }

    /// Makes the window, shows it at 1000 × 700 (or maximised) and waits for its first activation.
    MainWindow& start(const QString& startup_file = {}, MainWindowSetup* extra = nullptr);

    Experiment& experiment() { return window->document().experiment; }
    /// Moves the clock one tick on and lets the ticker run it.
    void tick(int count = 1);
    /// Triggers `action` as a click on its menu item or button does.
    static void trigger(QAction* action);
};

} // namespace mechanics::window_test
