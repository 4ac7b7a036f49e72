/*
 * Finds what lies under a canvas point, reading the experiment without changing it. One search
 * serves presses and another the right button's release; both try wires before objects and share
 * the helpers, but they settle overlaps differently. The helpers write to a `Hit` only on success,
 * so one `Hit` can be handed from table to table and an untouched one means that nothing was
 * found. Black boxes are searched apart, and the editor asks for them before it trusts either
 * search.
 */
#include "circuit/editor/canvas/hit_test.h"

#include "circuit/editor/canvas/bounds.h"
#include "circuit/editor/canvas/operating.h"
#include "circuit/editor/canvas/terminals.h"
#include "circuit/render/wire_drawing.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <cmath>
#include <cstdlib>

namespace circuit {
namespace {

double distance(Point a, Point b) { return std::hypot(double(a.x - b.x), double(a.y - b.y)); }

// `curves_as_drawn` is true for a press and false for the context menu. When false, a curved wire
// is tested as straight pieces through its bend points, not along the curve on screen.
bool wire_body_hit(const Wire& wire, Point a, Point b, Point point, bool curves_as_drawn) {
    const std::vector<Point>& bends = wire.points;
    if (bends.empty()) return near_segment(a, b, point);
    if (curves_as_drawn && wire.shape == Wire::Shape::curved) {
        std::vector<Point> control;
        for (const QPoint q : bezier_control_points(QPoint(a.x, a.y), bends, QPoint(b.x, b.y)))
            control.push_back({q.x(), q.y()});
        return near_curve(control, point);
    }
    // The two outer pieces join the ends to the first and last bend; the loop covers the pieces
    // between bends and does not run when there is only one.
    if (near_segment(a, bends.front(), point) || near_segment(b, bends.back(), point)) return true;
    for (std::size_t i = 0; i + 1 < bends.size(); ++i) {
        // The right button also picks the wire on its inner bend points.
        if (!curves_as_drawn && std::abs(point.x - bends[i + 1].x) < 4 && std::abs(point.y - bends[i + 1].y) < 4)
            return true;
        if (near_segment(bends[i], bends[i + 1], point)) return true;
    }
    return false;
}

int wire_body_at(const Experiment& e, View view, Point point, bool curves_as_drawn) {
    const WireEnds ends(e, view);
    for (std::size_t w = 0; w < e.wires.size(); ++w) {
        const Wire& wire = e.wires[w];
        if (!wire.drawn()) continue;
        if (wire_body_hit(wire, ends.at(wire.end_id[0]), ends.at(wire.end_id[1]), point, curves_as_drawn))
            return static_cast<int>(w);
    }
    return -1;
}

/// Whether the object in `slot` of kind `kind_code` lies under `point`; `hit` names it when it does.
bool hit_slot(const Experiment& e, std::int32_t kind_code, std::size_t slot, Point point, Hit& hit) {
    // A slot without a place is passed over, and a point exactly on the frame's border does not
    // count.
    const std::optional<ObjectPlace> place = object_place(e, kind_code, static_cast<int>(slot));
    if (!place || !place->frame.strictly_contains(point)) return false;
    hit.what = Hit::What::object;
    hit.kind = kind_code;
    hit.index = static_cast<int>(slot);
    hit.reference = place->reference;
    return true;
}

/// Tries every slot of one table; the first hit wins.
template <typename Record>
bool hit_table(const Experiment& e, const std::vector<Record>& table, std::int32_t kind_code, Point point, Hit& hit) {
    for (std::size_t slot = 0; slot < table.size(); ++slot)
        if (hit_slot(e, kind_code, slot, point, hit)) return true;
    return false;
}

// With `last_wins` false the lowest slot under the point is taken. With it true the scan goes on
// and later slots overwrite earlier ones, except that a multimeter's knob ends it at once. If
// components 2 and 5 overlap, the results are 2 and 5, but a knob of 2 under the point beats 5.
// Knobs are thus reported only when `last_wins` is true.
bool hit_components(const Experiment& e, Point point, Hit& hit, bool last_wins) {
    bool found = false;
    for (std::size_t slot = 0; slot < e.components.size(); ++slot) {
        const Component& c = e.components[slot];
        if (!frame(c).strictly_contains(point)) continue;
        hit.what = Hit::What::object;
        hit.kind = code(c.kind);
        hit.index = static_cast<int>(slot);
        hit.reference = c.position;
        found = true;
        if (!last_wins) return true;
        if (c.kind == Kind::multimeter && in_knob_area(c, point)) {
            hit.what = Hit::What::multimeter_knob;
            return true;
        }
    }
    return found;
}

// The counterpart of `hit_table` that prefers the highest slot. When nothing matches, `hit` keeps
// what an earlier table put there.
template <typename Record>
void hit_table_last(const Experiment& e, const std::vector<Record>& table, std::int32_t kind_code, Point point,
                    Hit& hit) {
    // Testing before decrementing lets the unsigned counter reach 0 without wrapping: 3 records
    // are visited as 2, 1, 0, and an empty table not at all.
    for (std::size_t slot = table.size(); slot-- > 0;)
        if (hit_slot(e, kind_code, slot, point, hit)) return;
}

} // namespace

// Compares the way from `p` to `q` through the point with the direct length, so the reach is
// widest in the middle and narrow at the ends. For a segment 100 long, a point 7 pixels off the
// middle gives a sum of about 100.98 and hits; 8 pixels off gives about 101.27 and misses.
// Truncating the length eats into the allowance of 1 when the length is not whole.
bool near_segment(Point p, Point q, Point point) {
    const double length = std::trunc(distance(p, q));
    return std::abs(length - (distance(point, p) + distance(point, q))) <= 1;
}

bool near_curve(const std::vector<Point>& control, Point point) {
    // One cubic piece needs a start and three more points, and each further piece adds three: 7
    // points make two pieces.
    if (control.size() < 4) return false;
    const auto qpoint = [](Point p) { return QPointF(p.x, p.y); };
    QPainterPath curve(qpoint(control[0]));
    for (std::size_t i = 1; i + 2 < control.size(); i += 3)
        curve.cubicTo(qpoint(control[i]), qpoint(control[i + 1]), qpoint(control[i + 2]));
    // The area between the curve and its control polygon, as the wire has always been picked; and,
    // so that a nearly straight curve can be picked at all, a band of 4 pixels either side of it.
    QPainterPath area = curve;
    area.moveTo(qpoint(control[0]));
    for (std::size_t i = 1; i < control.size(); ++i) area.lineTo(qpoint(control[i]));
    // With odd-even filling, a point inside both the curve's shape and the polygon's cancels out,
    // leaving what lies between the two.
    area.setFillRule(Qt::OddEvenFill);
    const QPointF at(point.x, point.y);
    if (area.contains(at)) return true;
    QPainterPathStroker stroker;
    stroker.setWidth(8);
    return stroker.createStroke(curve).contains(at);
}

// The order of the tests is the order of preference. Bend points of all wires come before any wire
// body, so a bend of wire 7 beats the body of wire 2; pictures come last, so whatever lies on one
// is picked first.
Hit hit_for_press(const Experiment& e, View view, Point point) {
    Hit hit;
    for (std::size_t w = 0; w < e.wires.size(); ++w) {
        const Wire& wire = e.wires[w];
        if (!wire.drawn()) continue;
        for (std::size_t i = 0; i < wire.points.size(); ++i) {
            const Point bend = wire.points[i];
            if (std::abs(point.x - bend.x) < bend_point_reach && std::abs(point.y - bend.y) < bend_point_reach) {
                hit.what = Hit::What::bend_point;
                hit.wire = static_cast<int>(w);
                hit.index = static_cast<int>(i);
                return hit;
            }
        }
    }
    if (const int w = wire_body_at(e, view, point, true); w >= 0) {
        hit.what = Hit::What::wire;
        hit.wire = w;
        return hit;
    }
    if (hit_table(e, e.notes, code(Kind::note), point, hit) ||
        hit_table(e, e.curves, code(Kind::curve_object), point, hit) ||
        hit_table(e, e.ammeters, code(Kind::pointer_ammeter), point, hit) ||
        hit_table(e, e.voltmeters, code(Kind::pointer_voltmeter), point, hit) ||
        hit_table(e, e.rheostats, code(Kind::rheostat), point, hit) ||
        hit_table(e, e.relays, code(Kind::relay), point, hit))
        return hit;
    if (hit_table(e, e.double_throw_switches, code(Kind::double_throw_switch), point, hit)) {
        const Point c = hit.reference;
        // The side depends on where the point lies from the switch's reference. With the reference
        // at (100, 100), a y of 89 gives side 0; from y 90 down, x 99 gives side 1 and x 100 gives
        // side 2.
        hit.switch_side = point.y < c.y - 10 ? 0 : point.x < c.x ? 1 : 2;
        return hit;
    }
    if (hit_components(e, point, hit, false) || hit_table(e, e.pictures, code(Kind::picture_object), point, hit))
        return hit;
    return hit;
}

Hit hit_for_context_menu(const Experiment& e, View view, Point point) {
    Hit hit;
    if (const int w = wire_body_at(e, view, point, false); w >= 0) {
        hit.what = Hit::What::wire;
        hit.wire = w;
        return hit;
    }
    // A knob is final and beats every table below; any other component hit may still be
    // overwritten.
    if (hit_components(e, point, hit, true) && hit.what == Hit::What::multimeter_knob) return hit;
    // Each later table overwrites the earlier ones, so the last line has the highest rank: notes
    // beat ammeters, and so on down to components. That matches the ranking in `hit_for_press`,
    // but within a table the highest slot wins here and the lowest there.
    hit_table_last(e, e.double_throw_switches, code(Kind::double_throw_switch), point, hit);
    hit_table_last(e, e.relays, code(Kind::relay), point, hit);
    hit_table_last(e, e.rheostats, code(Kind::rheostat), point, hit);
    hit_table_last(e, e.voltmeters, code(Kind::pointer_voltmeter), point, hit);
    hit_table_last(e, e.ammeters, code(Kind::pointer_ammeter), point, hit);
    hit_table_last(e, e.notes, code(Kind::note), point, hit);
    return hit;
}

// Of overlapping boxes the lowest slot is returned, and -1 when the point is in none.
int black_box_at(const Experiment& e, Point point) {
    for (std::size_t b = 0; b < e.black_boxes.size(); ++b)
        if (e.black_boxes[b].area.strictly_contains(point)) return static_cast<int>(b);
    return -1;
}

} // namespace circuit
