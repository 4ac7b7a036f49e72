#pragma once
// The wire being drawn: started by a press on a terminal, bent by presses on empty canvas, and
// finished by a press on another terminal. It is held here, outside the wire table, until it is
// finished, so neither the solver nor the hit tests nor a placement meet it half made.
#include "circuit/model/experiment.h"

#include "common/base/colour.h"

#include <optional>

namespace circuit {

class WireInProgress {
public:
    enum class Outcome {
        declined,  // no wiring press: the hit test goes on
        taken,     // started, bent, or a press on the start terminal
        refused,   // a terminal, but the wire table is full: the press ends with the message
        finished,  // the wire is in the table; the circuit must be solved again
        abandoned, // the bend-point limit: the wire is gone and the hit test goes on
    };

    /// One left press in select mode; a finished wire takes `colour`.
    Outcome press(Experiment& experiment, View view, Point point, base::Colour colour);

    bool active() const { return wire_.has_value(); }
    void abandon() { wire_.reset(); }
    /// Where the rubber band starts, and the course fixed so far: the press that began it and the
    /// bend points.
    Point anchor() const { return anchor_; }
    const std::optional<Wire>& wire() const { return wire_; }
    Point start() const { return start_; }

private:
    Outcome start_at(ConnectionId terminal, Point point);
    Outcome finish_at(Experiment& experiment, ConnectionId terminal, base::Colour colour);
    Outcome bend_at(Point point);

    std::optional<Wire> wire_;
    Point start_;  // the press that began it, up to 5 pixels from its terminal
    Point anchor_; // the last fixed point
};

} // namespace circuit
