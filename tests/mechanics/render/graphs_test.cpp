// Function graphs: the curve state that advances each frame, and the panes it is drawn into.

#include "canvas_probe.h"
#include "scene_fixture.h"

#include <cmath>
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
    FunctionGraph g = function_graph({150, 150}, 200, 120, base::colours::white, base::colours::black);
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
    renderer.rebuild_still_scene(e, {});
    EXPECT_EQ(renderer.canvas().pixel(50 + 50, 70 + 90), base::colours::red);
    EXPECT_EQ(renderer.canvas().pixel(50 + 105, 90 + 25), base::colours::white);
    // Switching the background to transparent is an edit of the graph: a fresh frame, keyed.
    e.function_graphs[0].back_transparent = 1;
    renderer.redraw_graph_frame(e, 0);
    renderer.graph_panes().plot({{0, base::colours::red, 0, 1, 2, 1, false}}, e, 1.0);
    renderer.rebuild_still_scene(e, {});
    EXPECT_EQ(renderer.canvas().pixel(50 + 50, 70 + 90), base::colours::red);
    EXPECT_EQ(renderer.canvas().pixel(50 + 105, 90 + 25), base::Colour::from_rgb(0, 0, 90));
}

TEST(GraphPanes, AKeyedPaneShowsNoFringeOfItsKey) {
    // Over a dark scene, every pixel of a transparent pane is the scene or one of the pane's own pens:
    // no grey of black labels antialiased into the white key.
    const base::Colour scene = base::Colour::from_rgb(0, 0, 90);
    const base::Colour grid = base::Colour::from_rgb(189, 189, 189); // ¾ white, ¼ black
    for (const double ratio : {1.0, 2.0}) {
        Experiment e = empty_experiment();
        e.settings.background_colour = scene;
        FunctionGraph g = graph_of("a", "b");
        g.back_transparent = 1;
        g.x_per_grid = 0.25;
        e.function_graphs.push_back(g);
        SceneRenderer renderer(300, 300, ratio);
        renderer.reset_graph_bitmaps(e);
        renderer.graph_panes().plot({{0, base::colours::red, 0, 0, 3, 2, false}}, e, ratio); // a slanted curve
        renderer.rebuild_still_scene(e, {});
        const QImage& image = renderer.canvas().image();
        int labels = 0;
        for (int y = int(50 * ratio); y < int(210 * ratio); ++y)
            for (int x = int(50 * ratio); x < int(250 * ratio); ++x) {
                const base::Colour c = base::Colour::from_rgb(qRed(image.pixel(x, y)), qGreen(image.pixel(x, y)),
                                                              qBlue(image.pixel(x, y)));
                labels += c == base::colours::black;
                ASSERT_TRUE(c == scene || c == grid || c == base::colours::black || c == base::colours::red)
                    << "ratio " << ratio << " at " << x << ", " << y << ": " << std::hex << c.bgr;
            }
        EXPECT_GT(labels, 200); // the axes and the labels are there
    }
}

TEST(GraphPanes, OriginsFarOffOrNotFiniteDrawAFrameAndEnd) {
    // Adding 30 px to 1e91 leaves it as it was: the grid must not count its way there.
    for (const double far : {1e91, -1e91, 1e300, -1e18, std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        FunctionGraph g = graph_of("a", "b");
        g.axis_origin_x = far;
        g.axis_origin_y = 20;
        paint::Canvas pane(200, 120);
        draw_graph_frame(pane, g, 1);
        EXPECT_EQ(pane.pixel(100, 100), base::colours::black) << far; // the x axis stays
        g.axis_origin_x = 20;
        g.axis_origin_y = far;
        draw_graph_frame(pane, g, 1);
        EXPECT_EQ(pane.pixel(20, 50), base::colours::black) << far; // the y axis stays
        g.axis_origin_x = far;
        draw_graph_frame(pane, g, 1);
    }
}

TEST(GraphPanes, GridLinesStartFromAnOriginOutsideThePane) {
    FunctionGraph g = graph_of("a", "b");
    g.axis_origin_x = -45; // columns at −45 + 30k: 15, 45, …; no y axis
    g.axis_origin_y = 200; // beyond the top of a 120 px pane: rows at 120 − 200 + 30k, 10, 40, …
    paint::Canvas pane(200, 120);
    draw_graph_frame(pane, g, 1);
    const base::Colour grid = base::Colour::from_rgb(189, 189, 189);
    EXPECT_EQ(pane.pixel(15, 5), grid);
    EXPECT_EQ(pane.pixel(195, 5), grid);
    EXPECT_EQ(pane.pixel(100, 10), grid);
    EXPECT_EQ(pane.pixel(100, 100), grid);
    EXPECT_EQ(pane.pixel(100, 101), base::colours::white);
    EXPECT_EQ(pane.pixel(0, 50), base::colours::white);
}

TEST(GraphPanes, ALabelThatWouldRunOverTheEdgeIsLeftOut) {
    FunctionGraph g = graph_of("a", "b");
    g.x_per_grid = 0.25; // labels at 20 + 30k − 2: "1" at 138, "1.25" at 168 runs past 182
    g.y_per_grid = 1;    // "3" would stand at 120 − 20 − 90 − 8 = 2, "4" above the top
    paint::Canvas pane(182, 120);
    draw_graph_frame(pane, g, 1);
    const auto dark = [&](QRect r) {
        int count = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) count += pane.pixel(x, y).red() < 150;
        return count;
    };
    EXPECT_GT(dark({138, 102, 8, 9}), 3);  // "1"
    EXPECT_EQ(dark({166, 102, 16, 9}), 0); // no "1.2" cut at the edge
    EXPECT_GT(dark({23, 26, 8, 13}), 3);   // "2" stands above its row, 40
    EXPECT_EQ(dark({23, 0, 8, 9}), 0);     // "3" would start above the top
}

TEST(GraphPanes, YLabelsStandAboveTheirGridRows) {
    // The x axis at row 60 of a 200 × 120 pane: "-1" belongs to row 90 and "1" to row 30. Below its row,
    // the grid line would hide the minus sign.
    FunctionGraph g = graph_of("a", "b");
    g.axis_origin_y = 60;
    paint::Canvas pane(200, 120);
    draw_graph_frame(pane, g, 1);
    const auto dark = [&](QRect r) {
        int count = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) count += pane.pixel(x, y).red() < 150;
        return count;
    };
    for (const int row : {30, 90}) {
        EXPECT_GT(dark({23, row - 13, 14, 12}), 3) << row;
        EXPECT_EQ(dark({23, row + 1, 14, 9}), 0) << row;
    }
}

} // namespace
} // namespace render_test
