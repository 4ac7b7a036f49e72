// Function graphs: the curve state that advances each frame, and the panes it is drawn into.

#include "canvas_probe.h"
#include "scene_fixture.h"

#include <gtest/gtest.h>

namespace render_test {
namespace {

void set_variable(Experiment& e, const std::string& name, const std::string& value) {
    const int found = e.variables.find_variable(name);
    if (found >= 0) {
        e.variables.set_value(found, value);
        return;
    }
    script::Variable v;
    v.name = name;
    v.value = v.initial_value = value;
    e.variables.append(v);
}

FunctionGraph graph_of(std::string x, std::string y) {
    FunctionGraph g;
    g.kind = 1;
    g.centre_x = 150;
    g.centre_y = 150;
    g.picture_width = 200;
    g.picture_height = 120;
    g.axis_origin_x = 20;
    g.axis_origin_y = 20;
    g.back_colour = base::colours::white;
    g.axis_colour = base::colours::black;
    g.curve_colours[0] = base::colours::red;
    g.x_names[0] = std::move(x);
    g.y_names[0] = std::move(y);
    return g;
}

TEST(GraphCoordinates, ThirtyPixelsAGridStep) {
    FunctionGraph g;
    g.x_per_grid = 0.5;
    g.axis_origin_x = 30;
    EXPECT_EQ(graph_column(g, 1.0), 90);
    g.y_per_grid = 2;
    g.axis_origin_y = 20;
    EXPECT_EQ(graph_row(g, 240, 4.0), 160); // trunc(240 − 20 − 4 / 2 · 30 + 0.5)
}

TEST(GraphCurves, EachFramePlotsFromThePreviousPoint) {
    Experiment e = empty_experiment();
    set_variable(e, "a", "1");
    set_variable(e, "b", "2");
    e.function_graphs.push_back(graph_of("a", "b"));
    FunctionGraph on_axis = graph_of("数值0", "b");
    on_axis.curve_colours[0] = base::colours::blue;
    e.function_graphs.push_back(on_axis);
    FunctionGraph off = graph_of("数值0", "数值0");
    off.previous_x[0] = 7;
    e.function_graphs.push_back(off);
    FunctionGraph missing = graph_of("a", "gone");
    missing.previous_y[0] = 9;
    e.function_graphs.push_back(missing);

    reset_graph_curves(e);
    EXPECT_EQ(e.function_graphs[0].previous_x[0], 1);
    EXPECT_EQ(e.function_graphs[2].previous_x[0], 7); // both "数值0": left alone
    set_variable(e, "a", "3");
    set_variable(e, "b", "5");
    const auto segments = advance_graph_curves(e, 0.5, {});
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0], (GraphSegment{0, base::colours::red, 1, 2, 3, 5, false}));
    EXPECT_EQ(segments[1], (GraphSegment{1, base::colours::blue, 0, 2, 0, 5, false})); // a trace on the y axis
    EXPECT_EQ(e.function_graphs[0].previous_x[0], 3);
    EXPECT_EQ(e.function_graphs[3].previous_y[0], 9); // a variable that is gone plots nothing
    EXPECT_EQ(e.recording.sensor_pages[0].last_time, 0.5);
}

TEST(GraphCurves, SensorCurvesPlotTheSamplesSinceTheLastFrame) {
    Experiment e = empty_experiment();
    e.function_graphs.push_back(graph_of("数值0", "数值0"));
    e.function_graphs.push_back(graph_of("数值0", "数值0"));
    SampleRing& ring = e.recording.samples;
    ring.times.fill(-1.0);
    // "通道1" is value 4 of a sample; a sum of 16 samples of 512 is 2.5 V.
    const double times[] = {0.1, 0.2, 0.3};
    const std::int16_t sums[] = {4096, 8192, 16368};
    for (int i = 0; i < 3; ++i) {
        ring.times[static_cast<std::size_t>(i)] = times[i];
        ring.raw[static_cast<std::size_t>(i)][4] = sums[i];
    }
    ring.next = 3;
    for (SensorCurvePage& page : e.recording.sensor_pages) {
        page.curves[2].colour = base::colours::green;
        page.curves[2].x_source = "时钟";
        page.curves[2].y_source = "通道1";
        page.curves[2].y_kind = "力";
    }
    e.recording.sensor_pages[0].last_time = 0.15;
    e.recording.sensor_pages[1].last_time = 0.05; // no sample before it: nothing this frame
    std::vector<std::string> kinds;
    const SensorValue newtons = [&](double volts, std::string_view kind) {
        kinds.emplace_back(kind);
        return volts * 10;
    };
    const auto segments = advance_graph_curves(e, 0.75, newtons);
    ASSERT_EQ(segments.size(), 2u);
    const base::Colour green = base::colours::green;
    EXPECT_EQ(segments[0], (GraphSegment{0, green, 0.2, 25, 0.2, 25, true})); // the first point: no length
    EXPECT_EQ(segments[1], (GraphSegment{0, green, 0.2, 25, 0.3, 16368 * 50 / 16384.0, true}));
    EXPECT_EQ(kinds.front(), "\"力\"");
    EXPECT_EQ(e.recording.sensor_pages[0].curves[2].last_x, "0.3");
    EXPECT_EQ(e.recording.sensor_pages[0].last_time, 0.75);
    EXPECT_EQ(e.recording.sensor_pages[1].last_time, 0.75);
    EXPECT_TRUE(e.recording.sensor_pages[1].curves[2].last_x.empty());
}

TEST(GraphPanes, FrameThenCurveAndTransparentBackground) {
    Experiment e = empty_experiment();
    e.function_graphs.push_back(graph_of("a", "b"));
    SceneRenderer renderer(300, 300);
    renderer.reset_graph_bitmaps(e);
    paint::Canvas& pane = renderer.graph_panes().pane(0, e.function_graphs[0], 1, 1.0);
    EXPECT_EQ(pane.pixel(20, 50), base::colours::black);   // the y axis at column 20
    EXPECT_EQ(pane.pixel(100, 100), base::colours::black); // the x axis at row 120 − 20
    EXPECT_NE(pane.pixel(50, 70), base::colours::white);   // a grid line, 30 px from the axis
    renderer.graph_panes().plot({{0, base::colours::red, 0, 1, 2, 1, false}}, e, 1.0);
    EXPECT_EQ(pane.pixel(50, 70), base::colours::red); // from (20, 70) to (80, 70)
    // Drawn at its centre; a transparent background lets the scene show through.
    e.settings.background_colour = base::Colour::from_rgb(0, 0, 90);
    e.function_graphs[0].back_transparent = 1;
    renderer.rebuild_still_scene(e, {});
    const paint::Canvas& canvas = renderer.canvas();
    EXPECT_EQ(canvas.pixel(50 + 50, 70 + 90), base::colours::red);
    EXPECT_EQ(canvas.pixel(50 + 105, 90 + 25), base::Colour::from_rgb(0, 0, 90));
}

} // namespace
} // namespace render_test
