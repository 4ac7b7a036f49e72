#pragma once
// The terminals of the circuit as the editor sees them: where a wire may start or end, where the
// pointer shows the cross, where a wire's end is drawn from, and what goes with a deleted
// component. Every search visits them in one order: two-terminal components, double-throw
// switches, relays, rheostats, pointer voltmeters, pointer ammeters, each table in slot order and
// each record's terminals in record order.
#include "circuit/model/experiment.h"
#include "circuit/model/geometry.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace circuit {

/// Every terminal in the search order, at its canvas position in `view`.
std::vector<Terminal> all_terminals(const Experiment& experiment, View view);

/// The terminals of the object of kind `kind_code` in `slot`, in record order; none for an object
/// without terminals or a slot that holds none.
std::vector<Terminal> object_terminals(const Experiment& experiment, std::int32_t kind_code, int slot, View view);

/// A press within 5 pixels of a terminal, in x and in y, takes it; the first in the search order
/// wins even when another lies closer.
inline constexpr int terminal_reach = 6;
std::optional<Terminal> terminal_at(const Experiment& experiment, View view, Point point);

/// Where the wires' ends lie, by connection id; the first terminal in the search order that
/// carries an id stands for it. An end that no terminal carries lies at (0, 0).
class WireEnds {
public:
    WireEnds(const Experiment& experiment, View view);
    Point at(ConnectionId id) const;

private:
    std::unordered_map<ConnectionId, Point> positions_;
};

} // namespace circuit
