#include "circuit/files/experiment_file.h"
#include "circuit/model/run/run_loop.h"
#include "circuit/render/circuit_renderer.h"
#include "circuit/script/circuit_script.h"
#include "tools/replay/replay.h"

#include <QImage>
#include <ostream>

namespace replay {

namespace {

/// The lab's timer ticks 64 times a second; the replay's clock is simulated, so a run is repeatable.
constexpr double tick_ms = 1000.0 / 64.0;

/// The variables, then the picture when one is asked for; `status` unless the picture fails.
int finish(const Request& request, const circuit::Experiment& experiment, int status, std::ostream& out,
           std::ostream& errors) {
    print_variables(experiment.variables, out);
    if (request.picture.empty()) return status;
    circuit::CircuitRenderer renderer(request.pixel_ratio);
    const paint::Canvas& picture =
        renderer.picture(experiment, circuit::DrawOptions{}, request.width, request.height, request.pixel_ratio);
    return save_picture(request, picture.image(), errors) ? status : 1;
}

} // namespace

int replay_circuit(const Request& request, std::ostream& out, std::ostream& errors) {
    circuit::ExperimentRead read = circuit::open_experiment_file(request.path);
    if (!read.ok()) {
        errors << circuit::messages::invalid_experiment_file << '\n' << read.problem << '\n';
        return 1;
    }
    circuit::Experiment& experiment = *read.experiment;
    circuit::ScriptHooks hooks;
    circuit::CircuitScript script(hooks);
    circuit::RunState state;
    state.startup_done = true;
    circuit::request_recompute(state);

    // The first tick is the recompute that follows opening: its program may not open or exit.
    const circuit::EditorActivity idle;
    for (int tick = 0; tick <= request.frames; ++tick) {
        circuit::RunEvents events;
        if (tick == 0) {
            circuit::CircuitScript::AutomaticScope automatic(script);
            events = circuit::tick(experiment, state, script, idle, 0);
        } else {
            events = circuit::tick(experiment, state, script, idle, tick * tick_ms);
        }
        if (events.program_error) {
            errors << events.program_error->caption_suffix() << '\n';
            return finish(request, experiment, 1, out, errors);
        }
    }
    return finish(request, experiment, 0, out, errors);
}

} // namespace replay
