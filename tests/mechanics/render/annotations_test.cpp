// Measurement labels, notes and auxiliary points: their texts, sizes, marks and trails.

#include "canvas_probe.h"
#include "common/paint/fonts.h"
#include "scene_fixture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>

namespace render_test {
namespace {

const base::Colour black = base::colours::black, white = base::colours::white, red = base::colours::red;

Experiment world() {
    Experiment e = empty_experiment();
    e.settings.canvas = {0, 300, 0.01};
    return e;
}

AnnotationLayout layout_of(Experiment& e, bool running = false) {
    paint::Canvas metrics(10, 10);
    return lay_out_annotations(e, metrics, TableLiveValues{}, running);
}

TEST(MeasurementLabels, ValueToTheDigitsOfThePrecisionWhateverItsSign) {
    Experiment e = world();
    Measurement m;
    m.kind = MeasurementKind::quantity;
    m.caption = "速度 = ";
    m.value = 3.6055512754639;
    e.measurements.push_back(m);
    m.kind = MeasurementKind::hidden_quantity;
    e.measurements.push_back(m);
    for (const int precision : {3, -3}) {
        e.settings.output_precision = precision;
        const AnnotationLayout layout = layout_of(e);
        ASSERT_EQ(layout.measurement_labels.size(), 2u);
        EXPECT_EQ(layout.measurement_labels[0].text, "速度 = 3.61");
        EXPECT_EQ(layout.measurement_labels[1].text, ""); // feeds its variable, shows nothing
    }
    EXPECT_GT(e.measurements[0].label_width, 40);
    EXPECT_EQ(e.measurements[0].label_height, 13);
    EXPECT_EQ(e.measurements[1].label_width, 0);
}

TEST(LineNotes, LiveValuesAndTheButtonsRaisedFrame) {
    Experiment e = world();
    script::Variable v;
    v.name = "x";
    v.value = "2.5";
    e.variables.append(v);
    LineNote note;
    note.look = LineNoteLook::button;
    note.x = 50;
    note.y = 50;
    note.font = paint::pixel_font("宋体", 16, 0, red);
    note.text = "x = {x}";
    e.line_notes.push_back(note);
    LineNote empty;
    empty.look = LineNoteLook::text;
    empty.text_width = 77;
    e.line_notes.push_back(empty);
    SceneRenderer renderer(300, 300);
    renderer.rebuild_still_scene(e, {false, {KindCode::line_note, 1}});
    const paint::Canvas& canvas = renderer.canvas();
    const int w = e.line_notes[0].text_width;
    EXPECT_GT(w, 30);
    EXPECT_EQ(e.line_notes[1].text_width, 77);      // an empty note is skipped entirely
    EXPECT_EQ(canvas.pixel(48, 60), white);         // the frame, 2 px left of the text
    EXPECT_EQ(canvas.pixel(50 + w + 3, 60), white); // the raised stroke at the right
    EXPECT_GT(of_colour(canvas, QRect(50, 50, w, 16), red), 10);
    EXPECT_EQ(layout_of(e).line_notes[0].text, "x = 2.5");
}

TEST(LineNotes, AButtonsFrameEnclosesItsTextAtEveryPixelRatio) {
    // Chinese glyphs fill their whole em: on a screen of 100 dpi (a ratio of 100/96) as at 1 and 2, a
    // clear row stays between the text and the frame's bottom edge.
    for (const double ratio : {1.0, 100.0 / 96, 1.25, 2.0}) {
        Experiment e = world();
        LineNote note;
        note.look = LineNoteLook::button;
        note.x = 50;
        note.y = 50;
        note.font = default_label_font();
        note.font.colour = red;
        note.text = "向右推";
        e.line_notes.push_back(note);
        SceneRenderer renderer(300, 300, ratio);
        renderer.rebuild_still_scene(e, {});
        const QImage& image = renderer.canvas().image();
        // Device rows: the frame's bottom edge is the lowest white row under the text's left end.
        const int left = static_cast<int>(std::ceil(48 * ratio));
        int bottom = static_cast<int>(50 * ratio);
        while (bottom + 1 < image.height() && QColor(image.pixel(left, bottom + 1)).lightness() > 200) ++bottom;
        int reddish_at_or_below = 0;
        for (int y = bottom - 1; y < image.height(); ++y)
            for (int x = left + 2; x < static_cast<int>(110 * ratio); ++x) {
                const QColor c(image.pixel(x, y));
                reddish_at_or_below += c.red() > 120 && c.green() < 100;
            }
        EXPECT_EQ(reddish_at_or_below, 0) << ratio;
    }
}

TEST(ParagraphNotes, LinesAtTheirPitchWithoutLiveValues) {
    Experiment e = world();
    script::Variable v;
    v.name = "x";
    v.value = "2.5";
    e.variables.append(v);
    ParagraphNote note;
    note.kind = 1;
    note.x = 20;
    note.y = 30;
    note.font = paint::pixel_font("宋体", 15, 0, white);
    note.lines = {"一", "二", "三", "四"};
    e.paragraph_notes.push_back(note);
    SceneRenderer renderer(200, 200);
    renderer.rebuild_still_scene(e, {});
    // Lines at y, y + 16, y + 33 and y + 49; each glyph lies in its own band of rows.
    for (const int top : {30, 46, 63, 79}) EXPECT_GT(inked(renderer.still_layer(), QRect(18, top, 20, 15), black), 5);
    EXPECT_EQ(inked(renderer.still_layer(), QRect(18, 96, 20, 20), black), 0);
}

TEST(AuxPoints, MarkerLabelTrailAndVector) {
    Experiment e = world();
    script::Variable x, y;
    x.name = "vx";
    x.value = "1";
    y.name = "vy";
    y.value = "0";
    e.variables.append(x);
    e.variables.append(y);
    AuxPoint p;
    p.kind = 1;
    p.x = 1;
    p.y = 2; // canvas (100, 100)
    p.colour = red;
    p.trail_shown = 1;
    p.vector_shown = 1;
    p.vector_scale = 1;
    p.vector_x_variable = "vx";
    p.vector_y_variable = "vy";
    p.last_px = 100;
    p.last_py = 100;
    e.aux_points.push_back(p);
    SceneRenderer renderer(300, 300);
    renderer.rebuild_still_scene(e, {true, {}});
    e.aux_points[0].x = 1.5; // moved to (150, 100) in a running frame
    renderer.draw_frame(e, {true, {}});
    EXPECT_EQ(e.aux_points[0].last_px, 150);
    EXPECT_EQ(renderer.still_layer().pixel(125, 100), red); // the trail stays in the still layer
    EXPECT_EQ(renderer.canvas().pixel(150, 100), red);      // the marker
    EXPECT_EQ(renderer.canvas().pixel(190, 100), red);      // its vector, 50 px long
    EXPECT_EQ(renderer.canvas().pixel(205, 100), black);
    // A vector of length 0, or a polar one of negative length, is not drawn.
    e.variables.edit(1).value = "0";
    e.variables.edit(2).value = "0";
    renderer.draw_frame(e, {true, {}});
    EXPECT_EQ(renderer.canvas().pixel(190, 100), black);
    e.aux_points[0].vector_mode = VectorMode::polar;
    e.variables.edit(1).value = "-1";
    renderer.draw_frame(e, {true, {}});
    EXPECT_EQ(renderer.canvas().pixel(170, 100), black);
    // The editor's repaint during a run extends the trail too; a paused one does not.
    e.aux_points[0].y = 1.5; // canvas (150, 150)
    renderer.repaint_annotations(e, {true, {}});
    EXPECT_EQ(renderer.still_layer().pixel(150, 125), red);
    e.aux_points[0].x = 2.0; // canvas (200, 150)
    renderer.repaint_annotations(e, {false, {}});
    EXPECT_EQ(renderer.still_layer().pixel(175, 150), black);
}

TEST(GuideLines, DottedBetweenTheMeasuredObjects) {
    Experiment e = world();
    add_ball(e, "甲", {0.5, 2}, 0.01, 10, 10, 10);
    add_ball(e, "乙", {2.5, 2}, 0.01, 10, 10, 10);
    place_bodies(e);
    Measurement d;
    d.kind = MeasurementKind::distance;
    d.colour = red;
    d.objects[0] = {MeasuredType::body, "甲"};
    d.objects[1] = {MeasuredType::body, "乙"};
    e.measurements.push_back(d);
    SceneRenderer renderer(300, 300);
    renderer.rebuild_still_scene(e, {});
    const int dots = of_colour(renderer.canvas(), QRect(60, 100, 180, 1), red);
    EXPECT_GT(dots, 60);
    EXPECT_LT(dots, 120);                                // three on, three off
    e.measurements[0].objects[1].type = MeasuredType{7}; // no such kind of point: no line
    renderer.rebuild_still_scene(e, {});
    EXPECT_EQ(of_colour(renderer.canvas(), QRect(60, 100, 180, 1), red), 0);
}

} // namespace
} // namespace render_test
