// A recording curve object at work, from the run loop through the variables into its bitmap, as the
// window wires them: the script hands each segment to the drawing's plot.
#include "circuit/model/run/run_loop.h"
#include "circuit/render/curve_plots.h"
#include "circuit/script/circuit_script.h"
#include "circuit_fixture.h"

#include <gtest/gtest.h>

namespace circuit {
namespace {

struct PlottingWindow : ScriptHooks {
    void plot_curve_segment(const Experiment& e, const CurveSegment& s) override {
        plots.plot_segment(s.slot, e.curves[static_cast<std::size_t>(s.slot)], s.curve, s.x0, s.y0, s.x1, s.y1);
    }
    CurvePlots plots;
};

TEST(CurvePlotting, ACurrentOfAFewTenthsAtScaleOneTenthRunsFortyFivePixelsAboveTheAxis) {
    fixture::Netlist net =
        fixture::build({{"E1", Kind::dry_cell, 0, 1.5, "a", "b"}, {"R1", Kind::resistor, 10, 0, "b", "a"}});
    Experiment& e = net.experiment;
    ASSERT_TRUE(define_object_variables(e, Kind::resistor, net.slot_of["R1"]));
    e.curves.push_back(new_curve_object({300, 200}));
    CurveObject& curve = e.curves[0];
    curve.curves[0].x_var = "t";
    curve.curves[0].y_var = "R1.i";
    curve.curves[0].colour = base::colours::blue;
    curve.y_scale = 0.1;

    PlottingWindow window;
    window.plots.create(0, curve);
    CircuitScript script(window);
    RunState state;
    request_recompute(state);
    circuit::tick(e, state, script, {}, 1000); // solves: R1.i is 0.15 A from now on
    press_curve_button(e, 0, CurveButton::record);
    for (int step = 0; step <= 12; ++step) circuit::tick(e, state, script, {}, 1000 + step * 250.0);

    // The origin lies at (60, 180) of the 240 × 240 bitmap; one second is 30 px.
    const paint::Canvas& bitmap = *window.plots.canvas(0);
    for (const int x : {70, 90, 120, 150}) EXPECT_EQ(bitmap.pixel(x, 180 - 45), base::colours::blue) << "x " << x;
    EXPECT_NE(bitmap.pixel(90, 180 - 50), base::colours::blue);
    EXPECT_NE(bitmap.pixel(90, 180 - 40), base::colours::blue);
}

} // namespace
} // namespace circuit
