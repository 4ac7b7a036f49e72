/*
 * Wires an experiment, its run control and the sensor windows into one lab, and lets tests fill
 * it, run it and work its widgets. The constructor connects the parts in both directions: the
 * windows call into the run control, and the run control records into the windows. Time comes from
 * the lab's own clock, which moves on before each frame, so a run does not depend on the speed of
 * the machine.
 */
#include "sensor_lab.h"

#include "mechanics/model/kinds.h"
#include "mechanics/sensors/logic/library_collector.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

namespace mechanics::sensors::test {

SensorLab::SensorLab(std::unique_ptr<Collector> collector) {
    e.settings.kernel_switches[switch_gravity] = 1;
    e.settings.canvas.metres_per_pixel = 0.01;
    control.set_hooks({.variables = &pass, .recorder = nullptr, .clock = &clock});
    SensorWindowsContext context;
    // The callbacks below hold `this`, so the lab must stay at one address for as long as the
    // windows live.
    context.experiment = [this]() -> Experiment& { return e; };
    context.prompts = &prompts;
    context.run = [this] { control.run(e); };
    context.stop = [this] { control.stop(e); };
    context.pause = [this] { control.pause(); };
    context.running = [this] { return control.experiment_running(); };
    context.restart_run = [this] { control.restart_from_real_time_window(e); };
    context.collector = collector ? std::move(collector) : std::make_unique<AbsentCollector>();
    windows = std::make_unique<SensorWindows>(std::move(context));
    // The windows exist only now, so the recorder is added last. Reading the hooks back keeps the
    // variables and the clock set above.
    RunHooks hooks = control.hooks();
    hooks.recorder = windows.get();
    control.set_hooks(hooks);
}

SensorLab::~SensorLab() = default;

int SensorLab::add_ball(const std::string& name, double x, double y) {
    Body body;
    body.kind = BodyKind::ball;
    body.name = name;
    body.mass = 1;
    body.radius = 0.1;
    body.enable = 1;
    body.visible = 1;
    body.x = body.x0 = x;
    body.y = body.y0 = y;
    e.bodies.push_back(body);
    for (const BoundProperty& property : kind_info(KindCode::body).properties) {
        script::Variable variable;
        variable.type = 3;
        variable.object_kind = static_cast<std::int32_t>(KindCode::body);
        variable.object_name = name;
        variable.name = name + "." + std::string(property.suffix);
        e.variables.append(std::move(variable));
    }
    return static_cast<int>(e.bodies.size()) - 1;
}

void SensorLab::add_source(std::string kind, std::string name, std::string association, std::string sensor_kind) {
    e.recording.data_sources.push_back(
        {std::move(kind), std::move(name), std::move(association), std::move(sensor_kind)});
}

void SensorLab::run_until(double seconds) {
    // Sums of 0.01 can end a hair below the target; the margin of 1e-9 counts that as reached
    // instead of running one more frame.
    while (e.clock.sim_time < seconds - 1e-9) {
        clock.now += 0.01;
        // A frame that does not advance ends the wait, so the simulated time can still be below
        // `seconds` on return.
        if (control.run_frame(e) != FrameOutcome::advanced) return;
    }
}

void when_modal(std::function<void(QWidget&)> action) {
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        // With no modal window yet, the action queues itself again for the next pass of the event
        // loop. Call this before opening the window, because a modal `exec` blocks its caller.
        if (!modal) return when_modal(action);
        action(*modal);
    });
}

void click(QAbstractButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }

void choose(QComboBox& list, const QString& text) {
    const int index = list.findText(text, Qt::MatchExactly);
    list.setCurrentIndex(index);
    // Qt emits `activated` only for a user's choice, not for `setCurrentIndex`, so slots connected
    // to it need this emit.
    Q_EMIT list.activated(index);
}

} // namespace mechanics::sensors::test
