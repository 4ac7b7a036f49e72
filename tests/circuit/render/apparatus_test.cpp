// The electromagnetic apparatus as the canvas shows it.
#include "circuit/model/geometry.h"
#include "circuit/render/circuit_renderer.h"

#include "circuit_builder.h"

#include <gtest/gtest.h>

namespace {

using namespace render_test;

// A selected machine is framed in red where a press selects it, as every other object is.
TEST(RotatingMachineDrawing, ASelectedMachineIsFramedInRed) {
    for (const Kind kind : {Kind::ac_generator, Kind::dc_motor, Kind::dc_generator}) {
        CircuitBuilder circuit;
        const Component& machine = circuit.add(kind, {200, 200});
        const Rect area = frame(machine);
        CircuitRenderer renderer{1.0};
        const auto red_on_the_frame = [&](const paint::Canvas& canvas) {
            int red = 0;
            for (int x = area.left; x <= area.right; ++x)
                red += int(canvas.pixel(x, area.top) == base::colours::red) +
                       int(canvas.pixel(x, area.bottom - 1) == base::colours::red);
            return red;
        };
        paint::Canvas plain(500, 400), selected(500, 400);
        renderer.draw(plain, circuit.experiment, {});
        renderer.draw(selected, circuit.experiment, {.selected_kind = code(kind), .selected_index = 0});
        EXPECT_EQ(red_on_the_frame(plain), 0) << code(kind);
        EXPECT_GE(red_on_the_frame(selected), 2 * area.width()) << code(kind);
    }
}

} // namespace
