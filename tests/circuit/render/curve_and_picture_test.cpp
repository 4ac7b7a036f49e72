// The curve objects' coordinate systems and traces, and the picture objects on the canvas.
#include "circuit/render/circuit_renderer.h"
#include "circuit/render/curve_plots.h"

#include <QBuffer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace circuit;

base::Colour at(const paint::Canvas& canvas, int x, int y) { return canvas.pixel(x, y); }

TEST(CoordinateSystem, DefaultsPutTheOriginLowerLeftWithGridAxesLabelsAndButtons) {
    CurveObject curve;
    paint::Canvas canvas(240, 240, 1.0, paint::Rendering::exact);
    draw_coordinate_system(canvas, curve);
    // The axes through (60, 180), black, 2 px.
    EXPECT_EQ(at(canvas, 100, 180), base::colours::black);
    EXPECT_EQ(at(canvas, 60, 100), base::colours::black);
    // A major grid line every 30 px in a quarter of the axis colour on white: 3/4 of 255 rounded down by bytes.
    const base::Colour major = base::Colour::from_rgb(189, 189, 189);
    EXPECT_EQ(at(canvas, 150, 30), major);
    EXPECT_EQ(at(canvas, 130, 150), major);
    // Between the grid lines the background shows.
    EXPECT_EQ(at(canvas, 135, 165), base::colours::white);
    // Minor ruler ticks every 3 px on the x axis, 4 px up from it.
    const base::Colour minor = base::Colour::from_rgb(189, 189, 189);
    EXPECT_EQ(at(canvas, 63, 178), minor);
    // The three buttons framed in red along the top right.
    for (const int x : {240 - 36, 240 - 68, 240 - 100}) EXPECT_EQ(at(canvas, x, 8), base::colours::red) << x;
    EXPECT_EQ(at(canvas, 240 - 52, 0), base::colours::red);
}

/// The pixels of the scale labels: where the drawing with labels differs from the one without.
std::vector<QPoint> label_pixels(CurveObject curve) {
    paint::Canvas with(240, 240, 1.0, paint::Rendering::exact), without(240, 240, 1.0, paint::Rendering::exact);
    draw_coordinate_system(with, curve, false);
    curve.draw_labels = false;
    draw_coordinate_system(without, curve, false);
    std::vector<QPoint> pixels;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) pixels.push_back({x, y});
    return pixels;
}

// No grid line runs through a label, which would turn "−1" into "1" or "+1", and a label the
// bitmap would cut is left out rather than read short ("0.35" as "0.3").
TEST(CoordinateSystem, LabelsStandClearOfTheGridAndWhole) {
    CurveObject fine; // labels every 0.05 from an origin near the left edge, as for a U-I graph
    fine.x_scale = 0.05;
    fine.origin_dx = -100;
    fine.origin_dy = 100;
    // The fine system's last grid line is at x 230, 7 steps of 30 px from its origin at 20: its label
    // would start 2 px right of it and be cut by the 240 px bitmap, so no label reaches that far.
    const int cut_label_left = 120 - 100 + 7 * 30 + 2;
    for (const CurveObject& curve : {CurveObject{}, fine}) {
        const int ox = 120 + static_cast<int>(curve.origin_dx), oy = 120 + static_cast<int>(curve.origin_dy);
        const std::vector<QPoint> pixels = label_pixels(curve);
        ASSERT_FALSE(pixels.empty());
        for (const QPoint p : pixels) {
            EXPECT_NE((p.x() - ox) % 30, 0) << p.x() << "," << p.y();
            EXPECT_NE((p.y() - oy) % 30, 0) << p.x() << "," << p.y();
            EXPECT_LT(p.x(), cut_label_left) << "a label cut at the edge";
        }
    }
    // The negative labels of the default system are there: −1 below the x axis on the y axis, −1
    // and −2 left of the origin.
    const std::vector<QPoint> pixels = label_pixels(CurveObject{});
    const auto any_in = [&](QRect area) {
        return std::any_of(pixels.begin(), pixels.end(), [&](QPoint p) { return area.contains(p); });
    };
    EXPECT_TRUE(any_in(QRect(62, 195, 30, 15)));
    EXPECT_TRUE(any_in(QRect(31, 181, 28, 15)));
    EXPECT_TRUE(any_in(QRect(1, 181, 28, 15)));
}

TEST(CoordinateSystem, AnOriginBelowTheBitmapDrawsNoXAxis) {
    CurveObject curve;
    curve.origin_dy = 200; // oy = 320
    curve.draw_major = true;
    curve.minor_style = "网格";
    paint::Canvas canvas(240, 240, 1.0, paint::Rendering::exact);
    draw_coordinate_system(canvas, curve, false);
    EXPECT_EQ(at(canvas, 60, 50), base::colours::black); // the y axis
    // Major lines on rows 230, 200, … 20 only; no axis anywhere along the bottom.
    EXPECT_NE(at(canvas, 100, 230), base::colours::black);
    EXPECT_NE(at(canvas, 100, 230), base::colours::white);
    EXPECT_NE(at(canvas, 200, 239), base::colours::black);
}

TEST(CoordinateSystem, StepsOfNothingDrawNoGridAndReturn) {
    CurveObject curve;
    curve.x_step_px = 0;
    curve.y_step_px = -5;
    paint::Canvas canvas(240, 240, 1.0, paint::Rendering::exact);
    draw_coordinate_system(canvas, curve); // must end
    EXPECT_EQ(at(canvas, 135, 165), base::colours::white);
}

TEST(CurvePlot, PointsMapThirtyPixelsAUnitFromTheOrigin) {
    CurveObject curve;
    EXPECT_EQ(plot_pixel(curve, {240, 240}, 0, 0), QPoint(60, 180));
    EXPECT_EQ(plot_pixel(curve, {240, 240}, 2, 1), QPoint(120, 150));
    curve.x_scale = 0.5;
    EXPECT_EQ(plot_pixel(curve, {240, 240}, 1, 0), QPoint(120, 180));

    CurvePlots plots;
    plots.create(0, curve);
    const std::uint64_t before = plots.generation(0);
    curve.curves[1].colour = base::colours::blue;
    plots.plot_segment(0, curve, 1, 0, 1, 2, 1);
    EXPECT_GT(plots.generation(0), before);
    EXPECT_EQ(plots.canvas(0)->pixel(90, 150), base::colours::blue);
}

TEST(CurveObjectDrawing, ATransparentObjectLetsTheCircuitShowThrough) {
    Experiment experiment;
    reset_experiment(experiment);
    CurveObject curve;
    curve.centre = {150, 150};
    curve.transparent = 1;
    curve.back_colour = base::Colour::from_rgb(255, 255, 200);
    experiment.curves.push_back(curve);
    CircuitRenderer renderer;
    renderer.curve_plots().create(0, curve);
    paint::Canvas canvas(300, 300);
    renderer.draw(canvas, experiment, {});
    EXPECT_EQ(canvas.pixel(150 - 120 + 75, 150 - 120 + 165), base::colours::white); // the circuit's white
    experiment.curves[0].transparent = 0;
    renderer.draw(canvas, experiment, {});
    EXPECT_EQ(canvas.pixel(150 - 120 + 75, 150 - 120 + 165), curve.back_colour);
    // Selected: framed by the 240 px square.
    renderer.draw(canvas, experiment, {.selected_kind = code(Kind::curve_object), .selected_index = 0});
    EXPECT_EQ(canvas.pixel(30, 100), base::colours::red);
}

TEST(PictureObjectDrawing, APictureIsCentredOnItsPositionHalvesTruncated) {
    QImage image(101, 40, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    Experiment experiment;
    reset_experiment(experiment);
    PictureObject picture;
    picture.position = {200, 100};
    picture.bytes.assign(bytes.begin(), bytes.end());
    experiment.pictures.push_back(picture);
    PictureObject broken;
    broken.position = {50, 50};
    broken.bytes = {'B', 'M', 1, 2, 3};
    experiment.pictures.push_back(broken);
    CircuitRenderer renderer;
    const paint::Canvas& canvas = renderer.picture(experiment, {}, 300, 200, 1.0);
    const base::Colour green = base::Colour::from_rgb(0, 128, 0);
    EXPECT_EQ(canvas.pixel(150, 80), green);
    EXPECT_EQ(canvas.pixel(149, 80), base::colours::white);
    EXPECT_EQ(canvas.pixel(250, 80), green);
    EXPECT_EQ(canvas.pixel(251, 80), base::colours::white);
    EXPECT_EQ(canvas.pixel(50, 50), base::colours::white); // a file that cannot be read shows nothing
    const paint::Canvas& selected =
        renderer.picture(experiment, {.selected_kind = code(Kind::picture_object), .selected_index = 0}, 300, 200, 1.0);
    EXPECT_EQ(selected.pixel(150, 100), base::colours::red);
}

} // namespace
