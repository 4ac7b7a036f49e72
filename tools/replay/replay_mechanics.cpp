#include "common/base/files.h"
#include "mechanics/files/experiment_file.h"
#include "mechanics/physics/run_control.h"
#include "mechanics/render/run_painter.h"
#include "mechanics/render/scene_renderer.h"
#include "mechanics/script/experiment_script.h"
#include "mechanics/script/run_variable_pass.h"
#include "tools/replay/replay.h"

#include <QImage>
#include <optional>
#include <ostream>

namespace replay {

namespace {

/// No window: messages go to the error stream, a failed program halts the run, time is not shown.
class Console final : public mechanics::RunWindow {
public:
    explicit Console(std::ostream& errors) : errors_(errors) {}

    bool commit_value_editor(mechanics::Experiment&) override { return true; }
    void run_started() override {}
    void run_stopped() override {}
    void pause_changed(bool) override {}
    void show_time(double) override {}
    void show_stop_reason(std::string_view message) override { errors_ << message << '\n'; }
    void show_message(std::string_view message) override { errors_ << message << '\n'; }
    bool show_program_error(const mechanics::ProgramOutcome& outcome) override {
        failure = outcome;
        return true;
    }
    void start_video_program() override {}

    std::optional<mechanics::ProgramOutcome> failure;

private:
    std::ostream& errors_;
};

/// Frames follow one another at the lab's pace of 64 a second.
class FrameClock final : public mechanics::WallClock {
public:
    std::int64_t milliseconds() override { return static_cast<std::int64_t>(seconds() * 1000); }
    double seconds() override { return frame / 64.0; }
    int frame = 0;
};

/// The edit picture of the experiment as it stands.
QImage edit_picture(const Request& request, mechanics::Experiment& experiment) {
    mechanics::SceneRenderer renderer(request.width, request.height, request.pixel_ratio);
    renderer.rebuild_still_scene(experiment, mechanics::ViewState{});
    return renderer.canvas().image();
}

} // namespace

int replay_mechanics(const Request& request, std::ostream& out, std::ostream& errors) {
    const base::FileRead file = base::read_file(request.path, mechanics::max_experiment_file_bytes);
    mechanics::ReadResult read;
    if (file.error.empty()) read = mechanics::read_experiment(file.bytes, mechanics::Experiment{});
    if (!read.ok()) {
        errors << mechanics::invalid_file_message << '\n' << (file.error.empty() ? read.problem : file.error) << '\n';
        return 1;
    }
    mechanics::Experiment& experiment = *read.experiment;

    mechanics::ScriptHooks script_hooks;
    mechanics::ExperimentScript script(script_hooks);
    mechanics::RunControl control;
    mechanics::RunVariablePass pass(script, control);
    Console console(errors);
    FrameClock clock;
    // For a picture the run draws as it goes, so that trails, photographs and graphs build up as in
    // the lab; without one nothing is drawn, and no fonts are needed.
    std::optional<mechanics::SceneRenderer> renderer;
    std::optional<mechanics::RendererPainter> painter;
    if (!request.picture.empty()) {
        renderer.emplace(request.width, request.height, request.pixel_ratio);
        painter.emplace(
            *renderer, [] { return mechanics::ViewState{.running = true}; }, [] {});
    }
    control.set_hooks(
        {.variables = &pass, .painter = painter ? &*painter : nullptr, .window = &console, .clock = &clock});

    // After opening, as the lab does: one variable pass whose program may not open or exit.
    const mechanics::ProgramRun opened = script.variable_pass(experiment, false, script::RunTrigger::automatic);
    control.rebuild_scene(experiment);
    if (opened.failed()) {
        errors << "(程序中第" << opened.error.line + 1 << "行有误)\n";
        print_variables(experiment.variables, out);
        if (!request.picture.empty()) save_picture(request, edit_picture(request, experiment), errors);
        return 1;
    }

    const bool ran = request.frames > 0 && control.run(experiment);
    if (ran) {
        for (; clock.frame < request.frames; ++clock.frame) {
            const mechanics::FrameOutcome outcome = control.run_frame(experiment);
            // A pause instant ends the replay where the lab would stand still.
            if (console.failure || outcome != mechanics::FrameOutcome::advanced) break;
        }
    }
    print_variables(experiment.variables, out);
    if (!request.picture.empty() &&
        !save_picture(request, ran ? renderer->canvas().image() : edit_picture(request, experiment), errors))
        return 1;
    if (console.failure) {
        errors << "(程序中第" << console.failure->line + 1 << "行有误)\n";
        return 1;
    }
    return 0;
}

void print_variables(const script::VariableTable& variables, std::ostream& out) {
    for (const script::Variable& variable : variables.records()) out << variable.name << '=' << variable.value << '\n';
}

} // namespace replay
