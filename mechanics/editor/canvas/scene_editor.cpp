/*
 * Turns mouse gestures on the canvas into tool presses, selections, drags, note programs and
 * menus. A press goes to the armed tool if there is one, and otherwise selects what it hits and
 * starts a drag; moves step that drag, and the release drops the object and settles it. The
 * gestures share the selection, the drag, the held-button flag and the last point. Scene rebuilds
 * run at once or, while dragging, through a timer that merges requests. While the run holds a
 * snapshot, the canvas is not edited and clicks reach line notes only.
 */
#include "mechanics/editor/canvas/scene_editor.h"

#include "common/base/number_text.h"
#include "mechanics/editor/canvas/ball_settling.h"
#include "mechanics/editor/canvas/creation.h"
#include "mechanics/editor/canvas/field_line_drawing.h"
#include "mechanics/editor/canvas/hit_test.h"
#include "mechanics/editor/canvas/position_dialog.h"
#include "mechanics/model/table_upkeep.h"

#include <QGuiApplication>
#include <QMenu>
#include <QStyleHints>
#include <cmath>
#include <cstdlib>

namespace mechanics {

namespace {

QString coordinates_text(Vec2 at) {
    return QStringLiteral("坐标:(%1,%2)")
        .arg(QString::fromStdString(base::format_decimals(at.x, 3)),
             QString::fromStdString(base::format_decimals(at.y, 3)));
}

} // namespace

// A single shot of zero length fires when control is back in the event loop, so several moves
// handled before that cost one rebuild.
SceneEditor::SceneEditor(EditorHost& host, CanvasView& view) : host_(host), view_(view), value_editor_(&view) {
    rebuild_timer_.setSingleShot(true);
    rebuild_timer_.setInterval(0);
    QObject::connect(&rebuild_timer_, &QTimer::timeout, &view, [this] { rebuild_now(); });
}

SceneEditor::~SceneEditor() = default;

void SceneEditor::rebuild() {
    // A full rebuild covers whatever a waiting request asked for, so that request is cancelled.
    rebuild_timer_.stop();
    host_.rebuild_scene();
    view_.update();
}

void SceneEditor::show_picture() { view_.update(); }

void SceneEditor::request_rebuild() {
    if (!rebuild_timer_.isActive()) rebuild_timer_.start();
}

void SceneEditor::rebuild_now() {
    // Checked when the timer fires, because the experiment may have been closed or a run started
    // since the request.
    if (!host_.experiment_open() || host_.run_holds_snapshot()) return;
    host_.rebuild_scene(dragged_support());
    view_.update();
}

// The slot of the plank or incline being dragged, or -1 for every other situation, including a
// stale slot. It is handed to the scene rebuild during a drag.
int SceneEditor::dragged_support() const {
    if (!drag_ || !button_held_ || selection_.kind != KindCode::body) return -1;
    const auto& bodies = host_.experiment().bodies;
    if (selection_.slot < 0 || selection_.slot >= static_cast<int>(bodies.size())) return -1;
    const BodyKind kind = bodies[static_cast<std::size_t>(selection_.slot)].kind;
    return kind == BodyKind::plank || kind == BodyKind::incline ? selection_.slot : -1;
}

// Makes `entry` the armed tool. The palette and the menu each have their own prompt and their own
// rule on clearing the selection. If no tool comes out of the entry, the selection is cleared
// regardless and the old tool is destroyed at once.
void SceneEditor::arm(const ToolEntry& entry, ArmedFrom from) {
    const bool clears = from == ArmedFrom::palette ? entry.palette_clears_selection : entry.menu_clears_selection;
    const auto& prompt = from == ArmedFrom::palette ? entry.prompt : entry.menu_prompt;
    if (prompt) host_.show_prompt(QString::fromUtf8(prompt->data(), static_cast<qsizetype>(prompt->size())));
    // A new tool starts with nothing picked: the picks of the one before go with it.
    retired_ = std::move(tool_);
    tool_ = make_tool(entry);
    if (!tool_) retired_.reset();
    drag_.reset();
    button_held_ = false;
    if (clears || !tool_) select({});
    host_.tool_changed();
    view_.update();
}

void SceneEditor::disarm() {
    // A tool may call this through finish() from inside its own press, so it is parked in retired_
    // and not destroyed. The test matters on a second call: moving an empty tool_ over retired_
    // would destroy the tool still running.
    if (tool_) retired_ = std::move(tool_);
    host_.tool_changed();
    view_.show_pointer(false);
    view_.update();
}

// Reports only real changes; callers that need the host told regardless call selection_changed()
// themselves.
void SceneEditor::select(Selection selection) {
    if (selection == selection_) return;
    selection_ = selection;
    host_.selection_changed();
}

void SceneEditor::forget_selection() {
    retired_.reset();
    tool_.reset();
    drag_.reset();
    button_held_ = false;
    swallow_release_ = false;
    value_editor_.close();
    // Set directly and not through select(), so the host is told below even if nothing was
    // selected.
    selection_ = {};
    host_.tool_changed();
    host_.selection_changed();
    view_.update();
}

// Also drops the clipboard and the variable binding, which forget_selection() leaves alone.
void SceneEditor::forget_experiment() {
    clipboard_ = {};
    binding_.forget();
    forget_selection();
}

// True when nothing is being edited or the value was accepted. On false the caller must stop, as
// press() does, so that the entry isn't lost.
bool SceneEditor::commit_value_editor() {
    if (!value_editor_.is_open()) return true;
    if (!value_editor_.commit(host_, binding_)) return false;
    host_.repaint_annotations();
    view_.update();
    return true;
}

void SceneEditor::close_value_editor(bool commit) {
    // A rejected value leaves the editor open with its text; closing without commit skips this
    // check.
    if (commit && !value_editor_.commit(host_, binding_)) return;
    value_editor_.close();
    if (host_.experiment_open() && !host_.run_holds_snapshot()) {
        rebuild();
    } else {
        host_.repaint_annotations();
        view_.update();
    }
    view_.setFocus(Qt::OtherFocusReason);
}

void SceneEditor::press(Qt::MouseButton button, PixelPoint p) {
    swallow_release_ = false;
    if (value_editor_.is_open() && !commit_value_editor()) return;
    last_point_ = p;
    drag_.reset();
    button_held_ = false;
    if (host_.run_holds_snapshot() || button != Qt::LeftButton || !host_.experiment_open()) return;
    if (tool_) {
        tool_->press(*this, p);
        // Only now has the tool's press returned, so a tool that disarmed itself can be destroyed.
        drop_retired_tool();
        view_.update();
        return; // tools never drag; a dialog they opened took the release
    }
    select_at(p);
}

// Selects what lies under the pointer and prepares a drag of it; a press on empty canvas clears
// the selection.
void SceneEditor::select_at(PixelPoint p) {
    view_.show_pointer(false);
    const Experiment& e = host_.experiment();
    const std::optional<PressHit> hit = hit_for_press(e, p);
    select(hit ? hit->selection : Selection{});
    if (hit) {
        drag_ = start_drag(*hit, p);
        button_held_ = true;
    }
    rebuild();
}

void SceneEditor::move(PixelPoint p, Qt::MouseButtons buttons) {
    if (swallow_release_) return; // between a double-click and its release
    pointer_ = p;
    if (!host_.experiment_open()) return;
    const Experiment& e = host_.experiment();
    const bool over_note = line_note_at(e, p) >= 0;
    if (host_.run_holds_snapshot()) {
        view_.show_pointer(over_note);
        return;
    }
    host_.show_coordinates(coordinates_text(e.settings.canvas.to_world(p)));
    // The left button must be down in this event too, so a drag doesn't go on if its release never
    // arrived.
    if (button_held_ && drag_ && !tool_ && (buttons & Qt::LeftButton)) {
        Experiment& edited = host_.experiment();
        drag_step(edited, *drag_, p, DragServices{host_.renderer(), binding_});
        request_rebuild();
        return;
    }
    if (tool_) {
        view_.show_pointer(over_note);
        if (const auto band = tool_->band(e)) {
            const QRect area = band_area(*band, p);
            // Repaints the old and the new place of the band together; the new area alone would
            // leave traces of the old one.
            view_.update(area | band_shown_);
            band_shown_ = area;
        }
        return;
    }
    view_.show_pointer(over_note || hover_hits(e, p));
}

void SceneEditor::release(Qt::MouseButton button, PixelPoint p) {
    if (std::exchange(swallow_release_, false)) return;
    last_point_ = p;
    if (!host_.experiment_open()) {
        if (button == Qt::RightButton) clear_prompt(host_);
        return;
    }
    if (host_.run_holds_snapshot()) {
        // While the run holds its snapshot, a release does nothing but run the program of a line
        // note under it.
        press_line_note(p);
        return;
    }
    const bool held = std::exchange(button_held_, false);
    if (button != Qt::LeftButton) {
        // Another button released during a left drag gives the drag up without finish_drag().
        drag_.reset();
        right_release(p);
    } else if (held && drag_ && !tool_ && selection_.kind != KindCode::none) {
        finish_drag(p);
    }
    drag_.reset();
    redraw_field_pictures();
}

void SceneEditor::finish_drag(PixelPoint p) {
    Experiment& e = host_.experiment();
    if (!selection_exists()) return;
    // Read before drop(), which is given the drag to work on.
    const bool moved = drag_->moved;
    drop(e, *drag_, p);
    if (moved && selection_.kind == KindCode::body) {
        // The question opens ten pixels below the pointer.
        const QPoint at = view_.mapToGlobal(QPoint(p.x, p.y + 10));
        settle_ball(e, selection_.slot, [this, at] { return ask_track_placement(host_.dialog_parent(), at); });
    }
    // The timer is active only if a drag step asked for a rebuild that hasn't run yet; in that
    // case the work below is still due.
    if (!moved && !rebuild_timer_.isActive()) return; // a click without a move changes nothing
    update_link_lengths(e);
    // With the drag gone, this rebuild runs as an ordinary one.
    drag_.reset();
    rebuild();
}

void SceneEditor::right_release(PixelPoint p) {
    clear_prompt(host_);
    if (host_.run_advancing()) return;
    // Goes through retired_ so that tool_ is already empty while the tool is being destroyed.
    retired_ = std::move(tool_);
    retired_.reset();
    host_.tool_changed();
    view_.show_pointer(false);
    select(hit_for_menu(host_.experiment(), p));
    rebuild();
    // Sent even when select() found no change, so the host is up to date before it supplies the
    // menu.
    host_.selection_changed();
    if (QMenu* menu = host_.context_menu()) menu->popup(view_.mapToGlobal(QPoint(p.x, p.y)));
}

// Runs after a release with a point charge selected, and redraws only the pictures whose settings
// ask for it on change. Field lines can take long, so their prompt stays up until the drawing ends
// or is stopped.
void SceneEditor::redraw_field_pictures() {
    if (selection_.kind != KindCode::point_charge || !selection_exists()) return;
    Experiment& e = host_.experiment();
    bool drawn = false;
    if (e.kept_settings.equipotential.update_mode == UpdateMode::when_changed) {
        host_.renderer().draw_equipotentials(e);
        drawn = true;
    }
    if (e.kept_settings.field_lines.update_mode == UpdateMode::when_changed) {
        host_.show_prompt(QStringLiteral("正在绘制电力线，按 Esc 键停止。"));
        draw_field_lines_until_escape(host_.renderer(), e, view_);
        host_.show_prompt({});
        drawn = true;
    }
    if (drawn) view_.update();
}

void SceneEditor::press_line_note(PixelPoint p) {
    const int note = line_note_at(host_.experiment(), p);
    if (note < 0) return;
    select({KindCode::line_note, note});
    // Programs are numbered from 1: the note in slot 0 runs program 1. The note is selected only
    // while this call lasts.
    host_.run_program(note + 1);
    select({});
    view_.update();
}

void SceneEditor::double_click(Qt::MouseButton button, PixelPoint p) {
    // Qt sends the second press of a pair as this event. Only the left button's pair is a
    // double-click; any other, or one far from the press before, is an ordinary press.
    const int reach = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    if (button != Qt::LeftButton || std::abs(p.x - last_point_.x) > reach || std::abs(p.y - last_point_.y) > reach) {
        press(button, p);
        return;
    }
    // The pair's first click has done its work: the second press and its release do nothing
    // more, and the pointer drags nothing until that release. Should a program's window take
    // the release, the next press clears this.
    swallow_release_ = true;
    button_held_ = false;
    drag_.reset();
    if (!host_.experiment_open()) return;
    const Experiment& e = host_.experiment();
    if (!host_.run_advancing()) {
        if (int note = plain_line_note_at(e, p); note >= 0) {
            value_editor_.open(e, e.line_notes[static_cast<std::size_t>(note)]);
        }
    }
    // During a run or a pause the first click's release has already pressed the note.
    if (!host_.run_holds_snapshot() && line_note_at(e, p) >= 0) press_line_note(p);
}

// The pixels to repaint for the band. A circle has its centre at `from` and passes through the
// pointer: from (100,100) to (103,104) the radius is 5 and the box runs from 95 to 105 both ways.
// A width of 1 then adds a margin of 3 on each side.
QRect SceneEditor::band_area(const RubberBand& band, PixelPoint pointer) {
    // Normalized because the pointer may be left of or above the start, which would give a
    // negative size.
    QRectF area = QRectF(band.from, QPointF(pointer.x, pointer.y)).normalized();
    if (band.shape == RubberBand::Shape::circle) {
        const double r = std::hypot(pointer.x - band.from.x(), pointer.y - band.from.y());
        area = QRectF(band.from.x() - r, band.from.y() - r, 2 * r, 2 * r);
    }
    for (const QPointF& corner : band.route) area |= QRectF(corner, corner);
    const int margin = band.width + 2;
    return area.toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

// Nothing to draw without an armed tool, without an experiment or while the run holds its
// snapshot.
std::optional<RubberBand> SceneEditor::band() const {
    if (!tool_ || !host_.experiment_open() || host_.run_holds_snapshot()) return std::nullopt;
    return tool_->band(host_.experiment());
}

} // namespace mechanics
