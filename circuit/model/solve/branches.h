#pragma once
// The solver branches of a circuit and the way results go back into its records.
//
// Branches come in a fixed order of tables, each in slot order: double-throw switches (two each),
// two-terminal components (one each), relays (two), rheostats (four), two-range voltmeters and
// then ammeters (two each). Wires are the experiment's wires, in their order.
#include "circuit/model/experiment.h"
#include "circuit/model/solve/loop_solver.h"

#include <span>
#include <vector>

namespace circuit {

/// A circuit with this many unknowns or more is refused: three per branch (two potentials and a
/// current) and one per wire.
inline constexpr int max_unknowns = 500;

int branch_count(const Experiment& experiment);
int unknown_count(const Experiment& experiment);

/// Index in the branch list of the component in `slot`.
int component_branch(const Experiment& experiment, int slot);

/// The resistance the solver gives a two-terminal component: its own, or `open_resistance` while
/// it is open.
double branch_resistance(const Component& component);

/// Prepares the records for a solve and lists their branches into `branches`. Sets the
/// electromotive forces of the rods and generators from their state, the multimeter's resistance
/// and force from its range (and opens it when switched off), the rheostats' four branch
/// resistances from the slider, and clears every component's current.
void build_branches(Experiment& experiment, std::vector<Branch>& branches);

/// Writes potentials and currents back: into every component and every compound component's
/// branch ends, and into every wire.
void store_solution(Experiment& experiment, std::span<const BranchResult> branches, std::span<const double> wires);

} // namespace circuit
