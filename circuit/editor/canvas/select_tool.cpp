// The run loop's headers name a member `slots`, which Qt's keyword macro would swallow: they come
// before any Qt header.
#include "circuit/editor/canvas/select_tool.h"

#include "circuit/editor/canvas/circuit_editor.h"
#include "circuit/editor/canvas/hit_test.h"
#include "circuit/editor/canvas/operating.h"
#include "circuit/script/curves/curve_recording.h"

#include <QPainter>

namespace circuit {
namespace {

/// Rubber band of a wire being drawn (a light blue, 2 px) and the outline of a dragged object.
const QColor band_colour(150, 150, 250);
const QColor frame_colour(0, 160, 255);

QPoint qpoint(Point p) { return {p.x, p.y}; }

} // namespace

// Forgets what the last press took hold of. The wire in progress is left alone, so a wire begun by
// one press is still there at the next.
void SelectTool::clear_marks() {
    grab_.reset();
    bend_.reset();
    curve_origin_.reset();
    slider_ = -1;
    level_ = -1;
    magnet_.reset();
}

void SelectTool::end_press() { clear_marks(); }

// Offers the press to each stage in turn and stops at the first that takes it; the general hit
// test runs only when none did. The marks and the noted hit are cleared first, so at most one mark
// is set afterwards and a press on a slider does not keep an earlier hit.
void SelectTool::press(CircuitEditor& editor, Point point) {
    clear_marks();
    editor.note_press_hit({});
    if (press_curve_objects(editor, point) || press_operated(editor, point) || press_wiring(editor, point)) return;
    press_hit_test(editor, point);
}

// True only when a curve's origin was grabbed. Pressing a button acts at once but still returns
// false, unless a later curve's origin is grabbed.
bool SelectTool::press_curve_objects(CircuitEditor& editor, Point point) {
    Experiment& e = editor.experiment();
    for (std::size_t slot = 0; slot < e.curves.size(); ++slot) {
        const int s = static_cast<int>(slot);
        if (grabs_curve_origin(e.curves[slot], point)) {
            curve_origin_ = CurveOriginDrag{s, point};
            return true;
        }
        // A button does not end the press: the objects after it and the tests below still run.
        if (const std::optional<CurveButton> button = curve_button_at(e.curves[slot], point)) {
            editor.host().catch_up_clocks();
            // The plot is repainted only when the button reports a change, while the canvas is
            // redrawn either way.
            if (press_curve_button(e, s, *button)) editor.host().renderer().curve_plots().repaint(s, e.curves[slot]);
            editor.modified();
            editor.redraw();
        }
    }
    return false;
}

// Tries sliders, then levels, then magnets. A failed search stores −1 in its mark, which move()
// and describe() read as no drag.
bool SelectTool::press_operated(CircuitEditor& editor, Point point) {
    const Experiment& e = editor.experiment();
    if ((slider_ = slider_at(e, editor.view(), point)) >= 0) return true;
    if ((level_ = level_gauge_at(e, point)) >= 0) return true;
    if (const int coil = find_magnet_at(e, point); coil >= 0) {
        magnet_ = MagnetDrag{coil, point.y};
        return true;
    }
    return false;
}

// A refused wire still uses up the press. After `declined` or `abandoned` the same press goes on
// to the hit test, so it can select what lies there.
bool SelectTool::press_wiring(CircuitEditor& editor, Point point) {
    switch (wire_.press(editor.experiment(), editor.view(), point, editor.wire_colour())) {
    case WireInProgress::Outcome::taken: editor.redraw(); return true;
    case WireInProgress::Outcome::refused: editor.show_message(messages::wires_full); return true;
    case WireInProgress::Outcome::finished:
        editor.host().request_recompute();
        editor.modified();
        editor.redraw();
        return true;
    case WireInProgress::Outcome::declined:
    case WireInProgress::Outcome::abandoned: return false;
    }
    return false;
}

void SelectTool::press_hit_test(CircuitEditor& editor, Point point) {
    const Hit hit = hit_for_press(editor.experiment(), editor.view(), point);
    // A miss is passed on as well, with `what` set to nothing.
    editor.select(hit);
    editor.note_press_hit(hit);
    if (hit.what == Hit::What::bend_point) {
        bend_ = BendGrab{hit.wire, hit.index};
    } else if (hit.what == Hit::What::object) {
        if (const std::optional<ObjectPlace> place = object_place(editor.experiment(), hit.kind, hit.index))
            grab_ = Grab{hit.kind, hit.index, {point.x - hit.reference.x, point.y - hit.reference.y}, *place, point};
    }
    editor.redraw();
}

// Follows whichever mark the press set, and returns true when the move was used. Slots are
// compared with the table sizes again on each move, because a table may have shrunk since the
// press.
bool SelectTool::move(CircuitEditor& editor, Point point, bool left_held) {
    Experiment& e = editor.experiment();
    if (curve_origin_ && left_held) {
        const auto slot = static_cast<std::size_t>(curve_origin_->slot);
        if (slot < e.curves.size()) {
            CurveObject& curve = e.curves[slot];
            curve.origin_dx += static_cast<float>(point.x - curve_origin_->last.x);
            curve.origin_dy += static_cast<float>(point.y - curve_origin_->last.y);
            // Each move adds only the step since the last one: from 100 to 104 adds 4. Without
            // this update the earlier steps would be added again.
            curve_origin_->last = point;
            editor.host().renderer().curve_plots().repaint(curve_origin_->slot, curve);
            editor.modified();
            editor.redraw();
        }
        return true;
    }
    if (slider_ >= 0 && static_cast<std::size_t>(slider_) < e.rheostats.size()) {
        drag_slider(e.rheostats[static_cast<std::size_t>(slider_)], point.x);
        editor.modified();
        editor.live_solve();
        return true;
    }
    if (level_ >= 0 && static_cast<std::size_t>(level_) < e.components.size()) {
        drag_level(e.components[static_cast<std::size_t>(level_)], point.y);
        editor.modified();
        editor.live_solve();
        return true;
    }
    if (magnet_ && static_cast<std::size_t>(magnet_->slot) < e.components.size()) {
        editor.modified();
        editor.move_magnet(*magnet_, point.y);
        return true;
    }
    // Stands before the button test because the loose end of a wire follows the pointer between
    // presses too, with no button held.
    if (wire_.active()) editor.redraw();
    if (!editor.mouse_pressed()) return false;
    if (bend_ && static_cast<std::size_t>(bend_->wire) < e.wires.size()) {
        Wire& wire = e.wires[static_cast<std::size_t>(bend_->wire)];
        if (static_cast<std::size_t>(bend_->point) < wire.points.size()) {
            // A bend point is changed in the wire itself during the drag. A grabbed object, in
            // contrast, only records the pointer here and is moved by drop().
            wire.points[static_cast<std::size_t>(bend_->point)] = point;
            editor.modified();
            editor.redraw();
        }
        return true;
    }
    if (grab_) {
        grab_->pointer = point;
        editor.redraw();
        return true;
    }
    return false;
}

// Ends the drag, then treats a left release over the selected multimeter's knob as a turn. `grab_`
// is cleared later than the other marks because drop() still reads it.
void SelectTool::release(CircuitEditor& editor, Point point, bool left) {
    slider_ = -1;
    level_ = -1;
    magnet_.reset();
    curve_origin_.reset();
    bend_.reset();
    if (left && grab_ && editor.mouse_pressed()) drop(editor, point);
    grab_.reset();
    const Selection& selection = editor.selection();
    // A plain click on the knob gets this far: the press selected the multimeter, and drop()
    // returned early because the reference point had not changed.
    if (!left || selection.kind != circuit::code(Kind::multimeter)) return;
    Experiment& e = editor.experiment();
    if (selection.index < 0 || static_cast<std::size_t>(selection.index) >= e.components.size()) return;
    Component& multimeter = e.components[static_cast<std::size_t>(selection.index)];
    // The selection is only a kind code and a slot, so the record's own kind is checked before its
    // range is changed.
    if (multimeter.kind != Kind::multimeter || !in_knob_area(multimeter, point)) return;
    turn_knob_down(multimeter);
    editor.modified();
    editor.host().recompute_now();
}

void SelectTool::drop(CircuitEditor& editor, Point point) {
    // A drop beyond the canvas is pulled 10 pixels inside the edge it crossed.
    const Point size = editor.canvas_size();
    if (point.x <= 0) point.x = 10;
    if (point.y <= 0) point.y = 10;
    if (point.x >= size.x) point.x = size.x - 10;
    if (point.y >= size.y) point.y = size.y - 10;
    // The pointer is what gets pulled inside, not the object. On a canvas 800 wide, a drop at 805
    // counts as 790, and with an offset of 30 the reference lands at 760.
    const Point reference{point.x - grab_->offset.x, point.y - grab_->offset.y};
    // An object dropped where it was leaves the experiment unmodified.
    if (reference == grab_->place.reference) return;
    move_object(editor.experiment(), grab_->kind, grab_->slot, reference);
    editor.modified();
    editor.redraw();
}

// Draws what is not yet in the experiment: the unfinished wire and the frame of a dragged object.
void SelectTool::paint_overlay(QPainter& painter, Point pointer) const {
    if (const std::optional<Wire>& wire = wire_.wire()) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPolygon course;
        course << qpoint(wire_.start());
        for (const Point bend : wire->points) course << qpoint(bend);
        // The last leg ends at the pointer and not at a stored bend, so it moves with each redraw.
        course << qpoint(pointer);
        painter.setPen(QPen(band_colour, 2));
        painter.drawPolyline(course);
    }
    if (grab_) {
        // The frame is worked out from the place noted at the press, moved to the reference point
        // a drop here would give. The object itself stays put until the release.
        const Rect r = frame_at(grab_->place, {grab_->pointer.x - grab_->offset.x, grab_->pointer.y - grab_->offset.y});
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(frame_colour, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)));
    }
}

// Reports the tool's state as flags. A wire can be in progress alongside one of the drags, since a
// press on a slider, level or magnet does not end it.
void SelectTool::describe(EditorActivity& activity) const {
    activity.wire_in_progress = wire_.active();
    activity.slider_drag = slider_ >= 0;
    activity.gauge_drag = level_ >= 0;
    activity.magnet_drag = magnet_.has_value();
}

} // namespace circuit
