#pragma once
// The select tool: a left press works the curve objects' buttons and origins, the rheostats'
// sliders, the gauges' levels and the magnets, draws wires from terminal to terminal, and
// otherwise selects and grabs what lies under it. Moves carry on what the press began; the release
// drops a grabbed object where the pointer is.
#include "circuit/editor/canvas/bounds.h"
#include "circuit/editor/canvas/tool.h"
#include "circuit/editor/canvas/wiring.h"
#include "circuit/model/apparatus/apparatus.h"

#include <optional>

namespace circuit {

class SelectTool final : public Tool {
public:
    std::int32_t code() const override { return 0; }
    void press(CircuitEditor& editor, Point point) override;
    bool move(CircuitEditor& editor, Point point, bool left_held) override;
    void release(CircuitEditor& editor, Point point, bool left) override;
    void end_press() override;
    void paint_overlay(QPainter& painter, Point pointer) const override;
    void describe(EditorActivity& activity) const override;

    const WireInProgress& wire() const { return wire_; }
    void abandon_wire() { wire_.abandon(); }
    /// The marks every press clears first.
    void clear_marks();

private:
    /// An object held by the press: its kind, slot, the press point minus its reference point, and
    /// where the frame stands now.
    struct Grab {
        std::int32_t kind = 0;
        int slot = -1;
        Point offset;
        ObjectPlace place;
        Point pointer;
    };
    struct BendGrab {
        int wire = -1;
        int point = -1;
    };
    struct CurveOriginDrag {
        int slot = -1;
        Point last;
    };

    bool press_curve_objects(CircuitEditor& editor, Point point);
    bool press_operated(CircuitEditor& editor, Point point);
    bool press_wiring(CircuitEditor& editor, Point point);
    void press_hit_test(CircuitEditor& editor, Point point);
    void drop(CircuitEditor& editor, Point point);

    WireInProgress wire_;
    std::optional<Grab> grab_;
    std::optional<BendGrab> bend_;
    std::optional<CurveOriginDrag> curve_origin_;
    int slider_ = -1;
    int level_ = -1;
    std::optional<MagnetDrag> magnet_;
};

} // namespace circuit
