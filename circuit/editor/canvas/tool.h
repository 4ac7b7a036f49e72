#pragma once
// One class a mouse tool. A tool holds whatever its presses leave pending (a wire being drawn, a
// grabbed object, a rectangle being dragged out), so arming another tool forgets it all.
#include "circuit/model/geometry_types.h"
#include "circuit/model/run/run_loop.h"

#include <QCursor>
#include <cstdint>
#include <optional>

class QPainter;

namespace circuit {

class CircuitEditor;

class Tool {
public:
    virtual ~Tool() = default;

    /// The code the tool places: 0 select, −2 zoom, a kind code otherwise.
    virtual std::int32_t code() const = 0;

    /// A left press that no black box swallowed.
    virtual void press(CircuitEditor& editor, Point point) = 0;
    /// A pointer move; `left_held` while the left button is down. True when the move is used up.
    virtual bool move(CircuitEditor& /*editor*/, Point /*point*/, bool /*left_held*/) { return false; }
    /// The release of a press; `left` for the left button.
    virtual void release(CircuitEditor& /*editor*/, Point /*point*/, bool /*left*/) {}
    /// The press ended without a release (a modal window took the mouse): drop what it grabbed.
    virtual void end_press() {}

    /// Rubber bands and drag frames over the picture.
    virtual void paint_overlay(QPainter& /*painter*/, Point /*pointer*/) const {}
    /// The cursor the tool shows wherever the pointer is, if it has one of its own.
    virtual std::optional<QCursor> cursor() const { return std::nullopt; }
    /// What the run loop must know of the tool's drags.
    virtual void describe(EditorActivity& /*activity*/) const {}
};

} // namespace circuit
