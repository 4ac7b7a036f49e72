#pragma once
// What the live circuit keeps between ticks besides the experiment, and what a tick or a
// recompute hands back to the window: the window plays the sounds and shows the messages; the
// model never blocks on them.
#include "circuit/model/apparatus/apparatus.h"
#include "circuit/model/experiment.h"
#include "circuit/model/solve/solve_circuit.h"

#include <optional>
#include <string>
#include <string_view>

namespace circuit {

enum class ProgramEditorState {
    closed,
    open,
    just_closed, // closed since the program last ran
};

/// The run state of the electricity lab. Not saved with the experiment; a new or opened
/// experiment keeps it (the apparatus clocks run on with the process).
struct RunState {
    /// Something asks for a recompute at the next tick. Set it through `request_recompute` after
    /// an edit; the run loop and the component states set it themselves.
    bool recompute_requested = false;
    /// The main window has been activated once; no event program runs before.
    bool startup_done = false;
    /// Where the program editor stands for the event program: while it is open no program runs;
    /// once it has closed the next recompute runs the program, even unchanged.
    ProgramEditorState program_editor = ProgramEditorState::closed;
    /// The previous tick recomputed too: a circuit that recomputes at every tick would reopen the
    /// editor at once after a failure.
    bool recomputed_last_tick = false;
    /// Process clock in seconds at the previous variable refresh.
    double last_tick_seconds = 0;
    ApparatusClocks apparatus;
    SolverWorkspace solver;

    // Reports that are made once.
    bool short_circuit_reported = false; // until the short is gone or the circuit is edited
    bool too_complex_reported = false;   // until a solve succeeds or the circuit is edited
    /// A magnet step's force waits for one tick's picture before the run loop clears it.
    bool magnet_kick_unpainted = false;
};

/// The event program stopped on an error: the editor opens on that line.
struct ProgramError {
    int program = 0;
    int line = 0; // 0-based
    /// The program had failed before and has not been edited since.
    bool again = false;
    /// Appended to the program editor's caption: "(程序中第" + line + 1 + "行有误)".
    std::string caption_suffix() const;
};

/// What a tick, a recompute or a live solve asks the window to do.
struct RunEvents {
    bool redraw = false;
    /// A solve ran: the magnifier and the enlarged dial follow the new picture.
    bool recomputed = false;
    /// A bell rings: start its sound ("电铃.wav") unless it is still playing, never cut it off.
    bool bell_rings = false;
    /// A fuse blew: play its sound ("爆断.wav") once.
    bool fuse_blown = false;
    /// Show this short-circuit warning ("您使干电池短路了！" ...); empty for none.
    std::string_view short_circuit_warning;
    /// Show this message in a box; empty for none.
    std::string_view message;
    std::optional<ProgramError> program_error;

    void merge(const RunEvents& later);
};

inline constexpr std::string_view bell_sound_file = "电铃.wav";
inline constexpr std::string_view fuse_sound_file = "爆断.wav";

/// What the run loop asks of the layers above the model. The defaults do nothing, so a circuit
/// runs without variables or programs (tests, the web circuit control).
class RunHooks {
public:
    virtual ~RunHooks() = default;
    /// Advances the time variable and the curve objects' clocks by `elapsed_seconds` and
    /// refreshes every variable bound to a circuit quantity.
    virtual void update_variables(Experiment&, double /*elapsed_seconds*/) {}
    /// Advances the time variable and the curve objects' clocks alone: the recompute that follows
    /// refreshes the bound variables from its own solve.
    virtual void advance_clocks(Experiment&, double /*elapsed_seconds*/) {}
    /// Refreshes the bound variables from the solve just made, so the event program reads them.
    virtual void refresh_bound_variables(Experiment&) {}
    /// Samples every recording curve object once.
    virtual void sample_curves(Experiment&) {}
    /// A recompute has solved the circuit, decided its states and moved its apparatus: the window
    /// may draw the picture and refresh the magnifier here, before the event program runs, so the
    /// picture shows the circuit as the program found it. `events` holds what the recompute has
    /// to report so far. A window that draws here needs no further picture for this recompute.
    virtual void show_picture(const Experiment&, const RunEvents& /*events*/) {}
    /// Runs event program 0; the failing program and line when it stops on an error. A program
    /// that failed is held back until it is edited, unless `retry`.
    virtual std::optional<ProgramError> run_event_program(Experiment&, bool /*retry*/) { return std::nullopt; }
};

/// The circuit was edited: recompute at the next tick, and let the warnings speak again.
void request_recompute(RunState& state);

/// The program editor has opened (true) or closed (false) on the event program.
inline void hold_programs(RunState& state, bool held) {
    state.program_editor = held ? ProgramEditorState::open : ProgramEditorState::just_closed;
}

} // namespace circuit
