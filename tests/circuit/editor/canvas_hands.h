#pragma once
// The hands of a pupil at a circuit canvas: presses, moves, clicks, double clicks and drags as Qt
// delivers them, placing and wiring with the mouse, and the replies to the modal windows that the
// canvas opens. The canvas tests drive a bare canvas with them, the journeys the whole window.
#include "circuit/editor/canvas/canvas_view.h"
#include "circuit/editor/editor_host.h"

#include "common/ui/testing/scripted_prompts.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace circuit::testing {

class CanvasHands {
public:
    virtual ~CanvasHands() = default;

    void click(Point at, Qt::MouseButton button = Qt::LeftButton);
    void press(Point at, Qt::MouseButton button = Qt::LeftButton);
    void release(Point at, Qt::MouseButton button = Qt::LeftButton);
    /// A move with `buttons` held.
    void move(Point at, Qt::MouseButtons buttons = Qt::NoButton);
    void double_click(Point at);
    /// Press, moves in steps, release: a drag with the left button.
    void drag(Point from, Point to, int steps = 4);

    /// Arms `kind` and clicks at `at`; the slot of what was placed.
    int place(Kind kind, Point at);
    /// A digital meter or galvanometer, its polarity chosen in the picker.
    int place_meter(Kind kind, Point at, bool forward);
    /// Clicks terminal `a` and then terminal `b`, with bend points between.
    void wire(Point a, Point b, const std::vector<Point>& bends = {});
    /// Terminal `terminal_index` of the two-terminal component in `component_slot`, in the view shown.
    Point terminal(int component_slot, int terminal_index);

    /// Runs `act` on the next modal window as soon as it is shown.
    static void on_next_modal(std::function<void(QWidget*)> act);
    /// Types `text` into the field `key` of a property dialog and presses OK.
    static void set_field_and_accept(QWidget* dialog, const char* key, const QString& text);
    static void accept(QWidget* dialog);

    /// The messages shown since the last call.
    QStringList take_messages();

protected:
    virtual CanvasView& canvas() = 0;
    virtual EditorHost& canvas_host() = 0;
    virtual ui::testing::ScriptedPrompts& scripted_prompts() = 0;
    /// How the hands arm a kind for placing; the canvas's own `arm` unless a fixture has a box.
    virtual void arm_kind(Kind kind) { canvas().arm(code(kind)); }

private:
    qsizetype seen_messages_ = 0;
};

} // namespace circuit::testing
