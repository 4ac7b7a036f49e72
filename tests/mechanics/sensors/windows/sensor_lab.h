#pragma once
// A mechanics lab without its main window: an experiment, its run control with the variable pass, and the
// sensor windows as the run's recorder, with scripted prompts. Modal windows are driven from inside their
// own event loop with `when_modal`.

// The physics headers first: they name members `slots`, which Qt's headers make a keyword.
#include "mechanics/physics/run_control.h"
#include "mechanics/script/experiment_script.h"
#include "mechanics/script/run_variable_pass.h"

#include "common/ui/testing/scripted_prompts.h"
#include "mechanics/sensors/windows/sensor_windows.h"

#include <QApplication>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

class QAbstractButton;
class QComboBox;

namespace mechanics::sensors::test {

/// Wall time that moves only when the test moves it.
struct TestClock final : WallClock {
    double now = 0; // s
    std::int64_t milliseconds() override { return static_cast<std::int64_t>(now * 1000); }
    double seconds() override { return now; }
};

struct SensorLab {
    /// `collector`: none gives a lab without a collector.
    explicit SensorLab(std::unique_ptr<Collector> collector = nullptr);
    ~SensorLab();

    /// A ball named `name` with its property variables ("ball1.vy", ...).
    int add_ball(const std::string& name, double x = 0, double y = 0);
    void add_source(std::string kind, std::string name, std::string association = {}, std::string sensor_kind = {});

    /// Runs frames until the simulated time reaches `seconds`; the wall clock moves 10 ms a frame.
    void run_until(double seconds);

    Experiment e;
    ui::testing::ScriptedPrompts prompts;
    TestClock clock;
    ScriptHooks script_hooks;
    ExperimentScript script{script_hooks};
    RunControl control;
    RunVariablePass pass{script, control};
    std::unique_ptr<SensorWindows> windows;
};

/// Runs `action` on the next modal window once its event loop runs; `action` gets the window.
void when_modal(std::function<void(QWidget&)> action);

void click(QAbstractButton& button);
/// Chooses item `text` of a list as a user does.
void choose(QComboBox& list, const QString& text);

} // namespace mechanics::sensors::test
