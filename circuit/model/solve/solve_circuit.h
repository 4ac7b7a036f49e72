#pragma once
// One solve of the whole circuit: the branches, the network, the bulbs' filaments to their
// steady resistance, and the diodes settled to the direction of their currents.
#include "circuit/model/experiment.h"
#include "circuit/model/solve/branches.h"
#include "circuit/model/solve/loop_solver.h"

#include <cstdint>
#include <span>
#include <vector>

namespace circuit {

/// Shown when a circuit has `max_unknowns` or more unknowns.
inline constexpr std::string_view too_complex_message =
    "对不起！您的电路太复杂了，您的电脑没有足够的资源来处理这样的电路.";

enum class SolveOutcome {
    solved,
    too_complex, // nothing solved: component currents are 0, every other result as before
};

/// How one bulb went through the last solve.
struct BulbPass {
    int slot = 0;
    /// Ampere, at the resistance it entered the solve with: the rated one when it was dark, the
    /// last solve's when it was lit. The filament has not yet heated or cooled to the change, so
    /// this current too decides whether it burns out.
    double first_pass_current = 0;
};

/// The buffers of the solver, kept from one solve to the next.
struct SolverWorkspace {
    std::vector<Branch> branches;
    LoopSolver network;

    struct Bulb {
        int branch = 0;
        double entry_resistance = 0;
        double steady_resistance = 0; // the filament's resistance at the last pass's current
        double previous_resistance = 0;
        double previous_target = 0;
        bool has_previous = false;
    };
    std::vector<Bulb> bulbs;
    std::vector<BulbPass> bulb_passes; // beside `bulbs`, entry by entry
    std::vector<int> diode_slots;
    std::vector<std::uint64_t> diode_history;
    int network_solves = 0; // in the last solve_circuit
};

/// Solves the circuit and writes every potential and current into its records. Bulbs are solved
/// again until their resistances agree with their currents to 1e-6; diodes conduct while their
/// current is ≥ 0 and block below, and are switched and solved again until they agree. Both loops
/// are bounded, together to 64 network solves; a circuit that does not settle keeps the last solve.
SolveOutcome solve_circuit(Experiment& experiment, SolverWorkspace& workspace);

/// The bulbs of the last successful solve.
std::span<const BulbPass> bulb_passes(const SolverWorkspace& workspace);

} // namespace circuit
