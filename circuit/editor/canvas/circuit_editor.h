#pragma once
// The circuit editor behind the canvas: the armed tool, the selection, the press marks and the
// edit commands. Mouse events arrive here in canvas pixels; the tools do the rest.
#include "circuit/editor/canvas/hit_test.h"
#include "circuit/editor/canvas/selection.h"
#include "circuit/editor/editor_host.h"
#include "circuit/files/object_clipboard.h"

#include "common/base/colour.h"

#include <QCursor>
#include <QString>
#include <memory>
#include <string_view>

class QPainter;

namespace circuit {

class CanvasView;
class SelectTool;
class Tool;

class CircuitEditor {
public:
    /// The colour of new wires until the swatch gives another.
    static constexpr base::Colour default_wire_colour{8404992};

    CircuitEditor(EditorHost& host, CanvasView& view);
    ~CircuitEditor();

    void arm(std::int32_t code);
    void disarm();
    std::int32_t armed_tool() const;

    void press(Point point, Qt::MouseButton button);
    void move(Point point, Qt::MouseButtons buttons);
    void release(Point point, Qt::MouseButton button);
    /// Runs the press first, as the second press of a double click; then throws the switch that
    /// press hit, and nothing else.
    void double_click(Point point);

    const Selection& selection() const { return selection_; }
    EditorActivity activity() const;
    void forget_experiment();
    bool mouse_pressed() const { return mouse_pressed_; }
    void paint_overlay(QPainter& painter) const;
    QCursor cursor_at(Point point) const;

    // The edit commands.
    bool can_copy() const;
    bool can_cut() const;
    bool can_paste() const;
    bool can_delete() const;
    bool can_edit_properties() const;
    bool can_turn() const;
    bool can_repair() const;
    void copy();
    void cut();
    void paste();
    void delete_selected();
    void edit_properties();
    void turn_selected();
    void repair_selected();
    /// The wire-colour swatch: new wires take `colour`, and so does the selected wire.
    void set_wire_colour(base::Colour colour);
    base::Colour wire_colour() const { return wire_colour_; }
    /// A selected wire switches between straight and curved.
    void toggle_wire_shape();
    /// "打开盒子" on the selected black box: at once when it has no password, else through the
    /// password dialog.
    void open_selected_box();

    // What the tools use.
    EditorHost& host() { return host_; }
    Experiment& experiment() { return host_.experiment(); }
    const Experiment& experiment() const { return host_.experiment(); }
    View view() const { return host_.draw_options().view; }
    DialogServices services();
    QWidget* dialog_parent() { return host_.dialog_parent(); }
    Selection& selection() { return selection_; }
    /// The selection becomes what the left press hit.
    void select(const Hit& hit);
    /// A placement made the object of `kind` in `slot`: it is the selection, and a save keeps it.
    void select_placed(Kind kind, int slot);
    /// The picture changed without a solve.
    void redraw();
    /// The experiment changed: a save would keep it.
    void modified();
    /// Solves and shows the result at once, as a drag does at every move.
    void live_solve();
    /// One step of a magnet drag, solved and shown at once.
    void move_magnet(MagnetDrag& drag, int y);
    void show_message(std::string_view text);
    /// A modal window was shown: Qt sends no release after it, so the press ends with it.
    void note_modal() { modal_shown_ = true; }
    /// The canvas size in pixels, within which a drop is pulled.
    Point canvas_size() const;
    /// The zoom tool's press: the magnifier shows the square around `point`.
    void magnify(Point point);
    void set_cursor(const QCursor& cursor);
    /// The hit of the current press in select mode, for the double click.
    void note_press_hit(const Hit& hit) { press_hit_ = hit; }

private:
    void left_press(Point point);
    void right_press(Point point);
    void right_release(Point point);
    void change_tool(std::unique_ptr<Tool> tool);
    SelectTool* select_tool() const;
    /// The kind that the selection names in the kind table, or nothing.
    const KindInfo* selected_info() const;
    void selection_changed();
    void remove_object_variables(const std::string& name);

    EditorHost& host_;
    CanvasView& view_;
    std::unique_ptr<Tool> tool_;
    /// The tool replaced during the current event, kept alive until that event has returned.
    std::unique_ptr<Tool> retired_;
    Selection selection_;
    ObjectClipboard clipboard_;
    base::Colour wire_colour_ = default_wire_colour;
    Point last_click_;
    bool mouse_pressed_ = false;
    bool modal_shown_ = false;
    Hit press_hit_;
};

} // namespace circuit
