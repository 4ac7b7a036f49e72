#pragma once
// States that follow from a solve, decided before the circuit is drawn: bulbs burn out, fuses
// blow, relay contacts follow their coil current. Each change asks for the next recompute; the
// diodes are settled inside the solve itself.
#include "circuit/model/experiment.h"
#include "circuit/model/solve/solve_circuit.h"

#include <span>
#include <string_view>

namespace circuit {

struct StateChanges {
    bool recompute = false;  // something changed: solve again at the next tick
    bool fuse_blown = false; // at least one fuse blew just now
};

/// Applies the states that the last solve decides. `bulbs` are the passes of that solve (empty
/// when it was refused): a bulb that was dark before it also burns on its first-pass current.
StateChanges decide_component_states(Experiment& experiment, std::span<const BulbPass> bulbs);

/// True when a relay's contact should be closed: |coil current| ≥ pull-in current.
bool relay_pulls_in(const Relay& relay);

/// True when a signal lamp lights, or a bell rings: |current| ≥ its switch-on current.
bool switched_on(const Component& lamp_or_bell);

/// The warning for a shorted source: a source (2, 21 to 25) carrying more than 1e10 A. When
/// several are shorted the one in the highest slot speaks; empty when none is.
std::string_view short_circuit_warning(const Experiment& experiment);

/// The first bell in slot order with a switch-on current that it reaches, or −1.
int ringing_bell(const Experiment& experiment);

} // namespace circuit
