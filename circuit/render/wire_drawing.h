#pragma once
#include "circuit/model/experiment.h"
#include "circuit/model/geometry.h"
#include "circuit/render/draw_options.h"

#include <QPoint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace paint {
class Canvas;
}

namespace circuit {

/// Direction of the vector (dx, dy) in radians, 0 ≤ angle < 2π, counter-clockwise from +x with y
/// pointing up. A vector shorter than 1e-100 either way points along +x.
double vector_angle(double dx, double dy);

/// The points a curved wire is drawn through as cubic pieces: its first end, its bend points and
/// its second end, padded to 3k + 1 points by repeating the second end or the last bend point.
std::vector<QPoint> bezier_control_points(QPoint first, std::span<const Point> bends, QPoint second);

/// +1 when the current flows from end 0 to end 1, −1 the other way, 0 for less than 1e-8 A.
int current_sign(double current);

/// Where every terminal of the circuit lies on the canvas in one view, by connection id. When two
/// terminals share an id the first in table order wins, as the wire lookup searches the tables in
/// order: components, double-throw switches, relays, rheostats, voltmeters, ammeters.
class TerminalPositions {
public:
    TerminalPositions(const Experiment& experiment, View view);
    std::optional<Point> find(ConnectionId id) const;

private:
    void add(ConnectionId id, Point at) {
        if (id != 0) positions_.try_emplace(id, at);
    }
    std::unordered_map<ConnectionId, Point> positions_;
};

/// Boxes that together hold every pixel the wire with ends `first` and `second` may paint: its
/// pen, arrow heads and bend dots. A long or curved wire is covered piece by piece, so a redraw
/// elsewhere inside its bounding box need not stroke it again.
std::vector<Rect> wire_cover(const Wire& wire, Point first, Point second);

/// A wire: pen 2 px in its colour (red when selected), the current's arrow heads when the
/// direction display is on, and a 6 px olive dot on every bend point. Internal wires and a wire
/// whose end lies on no terminal are not drawn (false).
bool draw_wire(paint::Canvas& canvas, const Wire& wire, bool selected, bool show_direction,
               const TerminalPositions& terminals);

} // namespace circuit
