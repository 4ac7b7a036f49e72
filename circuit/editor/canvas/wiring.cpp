/*
 * Takes a wire from its first press into the wire table; press chooses the step by whether a wire
 * is held and whether a terminal lies under the point. Only finish_at adds to the table.
 */
#include "circuit/editor/canvas/wiring.h"

#include "circuit/editor/canvas/terminals.h"

namespace circuit {

WireInProgress::Outcome WireInProgress::press(Experiment& e, View view, Point point, base::Colour colour) {
    const std::optional<Terminal> terminal = terminal_at(e, view, point);
    if (!wire_) {
        if (!terminal) return Outcome::declined;
        if (!can_add_wire(e)) return Outcome::refused;
        return start_at(terminal->id, point);
    }
    if (terminal) return finish_at(e, terminal->id, colour);
    return bend_at(point);
}

WireInProgress::Outcome WireInProgress::start_at(ConnectionId terminal, Point point) {
    wire_.emplace();
    wire_->end_id[0] = terminal;
    start_ = point;
    anchor_ = point;
    return Outcome::taken;
}

WireInProgress::Outcome WireInProgress::finish_at(Experiment& e, ConnectionId terminal, base::Colour colour) {
    // The held wire and its bends stay as they are, so no wire joins a terminal to itself.
    if (terminal == wire_->end_id[0]) return Outcome::taken;
    if (table_size(e, Table::wires) >= table_capacity(Table::wires)) {
        // Internal wires pasted meanwhile took the last slots.
        wire_.reset();
        return Outcome::refused;
    }
    // Moving out of an optional leaves it engaged; without the reset, active() would stay true.
    Wire wire = std::move(*wire_);
    wire_.reset();
    wire.end_id[1] = terminal;
    wire.shape = Wire::Shape::straight;
    wire.colour = colour;
    wire.id = take_id(e);
    e.wires.push_back(std::move(wire));
    return Outcome::finished;
}

WireInProgress::Outcome WireInProgress::bend_at(Point point) {
    // Tested before the push: at the limit this press adds no point and drops the wire with all
    // its bends.
    if (static_cast<int>(wire_->points.size()) >= Wire::max_drawn_points) {
        wire_.reset();
        return Outcome::abandoned;
    }
    wire_->points.push_back(point);
    anchor_ = point;
    return Outcome::taken;
}

} // namespace circuit
