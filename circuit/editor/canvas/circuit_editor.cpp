// The run loop's headers name a member `slots`, which Qt's keyword macro would swallow: they come
// before any Qt header.
#include "circuit/editor/canvas/circuit_editor.h"

#include "circuit/editor/canvas/canvas_view.h"
#include "circuit/editor/canvas/operating.h"
#include "circuit/editor/canvas/place_tools.h"
#include "circuit/editor/canvas/select_tool.h"
#include "circuit/editor/canvas/terminals.h"
#include "circuit/script/curves/curve_recording.h"

#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"

#include <QPainter>

namespace circuit {

CircuitEditor::CircuitEditor(EditorHost& host, CanvasView& view)
    : host_(host), view_(view), tool_(std::make_unique<SelectTool>()) {}

CircuitEditor::~CircuitEditor() = default;

// The replaced tool may be the very one whose press or release is still running further up the
// stack, so it is parked in `retired_` and not destroyed here. The next press, move or release
// lets it go. There is room for one: a second change within the same event destroys the tool
// parked by the first.
void CircuitEditor::change_tool(std::unique_ptr<Tool> tool) {
    retired_ = std::move(tool_);
    tool_ = std::move(tool);
    host_.tool_changed();
    // The arrow goes first, so that a tool with no cursor of its own does not inherit the one
    // before it.
    view_.setCursor(Qt::ArrowCursor);
    if (const std::optional<QCursor> cursor = tool_->cursor()) view_.setCursor(*cursor);
    redraw();
}

void CircuitEditor::arm(std::int32_t code) {
    if (code == 0) {
        disarm();
        return;
    }
    std::unique_ptr<Tool> tool = make_place_tool(code);
    // A code that yields no tool leaves the armed tool, and whatever it has pending, as it was.
    if (!tool) return;
    change_tool(std::move(tool));
}

void CircuitEditor::disarm() { change_tool(std::make_unique<SelectTool>()); }

std::int32_t CircuitEditor::armed_tool() const { return tool_->code(); }

SelectTool* CircuitEditor::select_tool() const { return dynamic_cast<SelectTool*>(tool_.get()); }

EditorActivity CircuitEditor::activity() const {
    EditorActivity activity;
    activity.mouse_held = mouse_pressed_;
    tool_->describe(activity);
    return activity;
}

void CircuitEditor::forget_experiment() {
    selection_.clear();
    mouse_pressed_ = false;
    // The hit holds slot numbers of the old experiment's tables, which mean nothing in the next
    // one.
    press_hit_ = {};
    change_tool(std::make_unique<SelectTool>());
    selection_changed();
}

DialogServices CircuitEditor::services() { return host_.dialog_services(); }

void CircuitEditor::redraw() {
    host_.request_redraw();
    view_.update();
}

void CircuitEditor::modified() { host_.experiment_modified(); }

void CircuitEditor::live_solve() { host_.live_solve(); }

void CircuitEditor::move_magnet(MagnetDrag& drag, int y) { host_.move_magnet(drag, y); }

// The modal mark is set before the window opens, so the press that led here finds it as soon as
// the message returns.
void CircuitEditor::show_message(std::string_view text) {
    note_modal();
    host_.prompts().message(host_.dialog_parent(), ui::to_qstring(text));
}

Point CircuitEditor::canvas_size() const { return {view_.width(), view_.height()}; }

void CircuitEditor::magnify(Point point) { view_.magnify(point); }

void CircuitEditor::set_cursor(const QCursor& cursor) { view_.setCursor(cursor); }

void CircuitEditor::selection_changed() { host_.selection_changed(); }

// A bend point uses both numbers: bend 2 of wire 5 gives index 2 and wire 5, while the wire as a
// whole gives index -1. A multimeter knob selects its multimeter.
void CircuitEditor::select(const Hit& hit) {
    switch (hit.what) {
    case Hit::What::bend_point: selection_ = {Selection::wire_kind, hit.index, true, hit.wire}; break;
    case Hit::What::wire: selection_ = {Selection::wire_kind, -1, true, hit.wire}; break;
    case Hit::What::object:
    case Hit::What::multimeter_knob: selection_ = {hit.kind, hit.index, false, -1}; break;
    case Hit::What::nothing: selection_.clear(); break;
    }
}

void CircuitEditor::select_placed(Kind kind, int slot) {
    selection_.clear();
    selection_.select_object(kind, slot);
    modified();
}

void CircuitEditor::press(Point point, Qt::MouseButton button) {
    retired_.reset();
    // Taken before anything touches the selection, so that the comparison at the end covers the
    // whole press and an unchanged selection is not announced.
    const Selection before = selection_;
    last_click_ = point;
    modal_shown_ = false;
    mouse_pressed_ = false;
    press_hit_ = {};
    if (SelectTool* select = select_tool()) select->clear_marks();
    selection_.forget_wire();
    // A press on a black box reaches no tool and selects nothing, whatever lies beneath it; the
    // box's menu comes with the right button's release. The resets above apply all the same.
    if (black_box_at(experiment(), point) < 0) {
        if (button == Qt::LeftButton)
            left_press(point);
        else if (button == Qt::RightButton)
            right_press(point);
        else
            redraw();
    }
    if (modal_shown_) {
        // Qt sends no release after a window that took the mouse: the press ends here.
        mouse_pressed_ = false;
        // The tool is told too, since it gets no `release` for this press.
        tool_->end_press();
    }
    if (selection_ != before) selection_changed();
}

void CircuitEditor::left_press(Point point) {
    mouse_pressed_ = true;
    tool_->press(*this, point);
}

// This selection is provisional: `right_release` searches again with `hit_for_context_menu`, and
// what that finds replaces it. Disarming comes last and puts a fresh select tool in place, even
// when one was already there.
void CircuitEditor::right_press(Point point) {
    if (SelectTool* select = select_tool()) select->abandon_wire();
    select(hit_for_press(experiment(), view(), point));
    disarm();
}

void CircuitEditor::move(Point point, Qt::MouseButtons buttons) {
    retired_.reset();
    last_click_ = point;
    // A window that opened during the press took its release.
    if (mouse_pressed_ && !(buttons & Qt::LeftButton)) {
        mouse_pressed_ = false;
        tool_->end_press();
    }
    // Set before the tool sees the move, so a cursor the tool sets during the move stays.
    view_.setCursor(cursor_at(point));
    tool_->move(*this, point, buttons & Qt::LeftButton);
}

void CircuitEditor::release(Point point, Qt::MouseButton button) {
    retired_.reset();
    last_click_ = point;
    const Selection before = selection_;
    modal_shown_ = false;
    // The tool hears of either button's release, with a flag for the left, before the selection is
    // worked out for a menu.
    tool_->release(*this, point, button == Qt::LeftButton);
    if (button == Qt::RightButton) {
        right_release(point);
    } else {
        mouse_pressed_ = false;
        redraw();
    }
    if (selection_ != before) selection_changed();
    view_.refresh_magnifier();
}

void CircuitEditor::right_release(Point point) {
    mouse_pressed_ = false;
    Experiment& e = experiment();
    // Boxes are asked first, as in `press`, so nothing under a box can be picked or get the
    // ordinary context menu.
    if (const int box = black_box_at(e, point); box >= 0) {
        selection_ = {code(Kind::black_box), box, false, -1};
        selection_changed();
        redraw();
        view_.show_box_menu(point);
        return;
    }
    const Hit hit = hit_for_context_menu(e, view(), point);
    switch (hit.what) {
    case Hit::What::wire: selection_ = {0, -1, true, hit.wire}; break;
    case Hit::What::multimeter_knob:
        // Only components yield a knob hit, so the index is a component slot. The click works the
        // knob and opens no menu.
        turn_knob_up(e.components[static_cast<std::size_t>(hit.index)]);
        selection_.select_object(hit.kind, hit.index);
        modified();
        host_.recompute_now();
        view_.update();
        return;
    case Hit::What::object: selection_.select_object(hit.kind, hit.index); break;
    // Nothing found keeps the selection from `right_press`. Curves and pictures depend on this:
    // `hit_for_context_menu` does not look for them, yet the menu must act on them.
    default: break;
    }
    selection_changed();
    redraw();
    view_.show_context_menu(point);
}

void CircuitEditor::double_click(Point point) {
    press(point, Qt::LeftButton);
    // `press` emptied the hit before running the tool, so one left by an earlier click cannot
    // throw a switch here; a press on a black box leaves it empty as well.
    if (press_hit_.what != Hit::What::object) return;
    if (throw_switch(experiment(), press_hit_.kind, press_hit_.index, press_hit_.switch_side)) {
        host_.request_recompute();
        modified();
        redraw();
    }
}

void CircuitEditor::paint_overlay(QPainter& painter) const { tool_->paint_overlay(painter, last_click_); }

// The tool's own cursor beats everything. Otherwise the tests run from weakest to strongest and
// the last match wins: a point on both a terminal and a level gauge shows the vertical sizing
// cursor, not the cross.
QCursor CircuitEditor::cursor_at(Point point) const {
    if (const std::optional<QCursor> cursor = tool_->cursor()) return *cursor;
    const Experiment& e = experiment();
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (terminal_at(e, view(), point)) shape = Qt::CrossCursor;
    if (slider_at(e, view(), point) >= 0) shape = Qt::PointingHandCursor;
    if (level_gauge_at(e, point) >= 0) shape = Qt::SizeVerCursor;
    for (const CurveObject& curve : e.curves)
        if (curve_button_at(curve, point)) shape = Qt::PointingHandCursor;
    if (find_magnet_at(e, point) >= 0) shape = Qt::PointingHandCursor;
    return QCursor(shape);
}

} // namespace circuit
