// The field kinds, nails, pulleys, tracks and links on the canvas, each probed where its geometry puts it.

#include "canvas_probe.h"
#include "scene_fixture.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace render_test {
namespace {

const base::Colour black = base::colours::black, red = base::colours::red, green = base::colours::green;

/// A 400 × 300 canvas at 0.01 m per pixel with the origin at (0, 300): pixel (x, y) is world (x/100, (300 − y)/100).
Experiment small_world() {
    Experiment e = empty_experiment();
    e.settings.canvas = {0, 300, 0.01};
    return e;
}

paint::Canvas draw(Experiment& e, ViewState view = {}) {
    SceneRenderer renderer(400, 300);
    renderer.rebuild_still_scene(e, view);
    return paint::Canvas(std::move(renderer.canvas()));
}

TEST(Axes, LabelsOfTheVerticalAxisStandAboveTheirGridLines) {
    // Axes through (200, 100) in white on black, no grid: the labels "-1" and "-2" belong to rows 200
    // and 300. Nothing of a label may reach below its row, where the line would hide its minus sign.
    Experiment e = empty_experiment();
    e.settings.canvas = {200, 100, 0.01};
    e.settings.show_axes = 1;
    e.kept_settings.show_grid = 1;
    SceneRenderer renderer(400, 300);
    renderer.rebuild_still_scene(e, {});
    const paint::Canvas& canvas = renderer.canvas();
    const base::Colour white = base::colours::white;
    EXPECT_GT(of_colour(canvas, {203, 184, 30, 15}, white), 10); // "-1" above its row
    EXPECT_EQ(of_colour(canvas, {203, 201, 30, 10}, white), 0);  // and nothing of it below
}

TEST(PointCharge, PlusForPositiveMinusOtherwise) {
    for (const double q : {1e-6, 0.0, -1e-6}) {
        Experiment e = small_world();
        e.fields.point_charges.push_back({"q", 2, 1.5, q});
        DisplayEntry& entry = add_entry(e, KindCode::point_charge, "q");
        entry.size = 20;
        entry.colours[2] = red;
        const paint::Canvas canvas = draw(e);
        EXPECT_EQ(canvas.pixel(200, 150), red);               // the bar across
        EXPECT_EQ(canvas.pixel(200, 142) == red, q > 0) << q; // the upright bar
        EXPECT_EQ(canvas.pixel(192, 150), red);
    }
}

TEST(PointCharge, HiddenOnesAreSkippedAndTheSelectedOneIsRinged) {
    Experiment e = small_world();
    e.fields.point_charges.push_back({"q", 2, 1.5, 1});
    DisplayEntry& entry = add_entry(e, KindCode::point_charge, "q");
    entry.size = 20;
    entry.visible = 0;
    EXPECT_EQ(inked(draw(e), QRect(170, 120, 60, 60), black), 0);
    entry.visible = 1;
    entry.colours = {base::Colour::from_rgb(0, 0, 160), base::Colour::from_rgb(0, 0, 90), red};
    const paint::Canvas selected = draw(e, {false, {KindCode::point_charge, 0}});
    // The ring in the inverted background colour, over the charge's own outline.
    int whitish = 0;
    for (int y = 145; y <= 155; ++y)
        for (int x = 179; x <= 182; ++x)
            whitish += selected.pixel(x, y).red() > 150; // the outline's own colour has no red
    EXPECT_GE(whitish, 8);
}

TEST(ElectricField, NoStrengthShowsTheFrameAloneAndNegativeReverses) {
    Experiment e = small_world();
    e.fields.e_fields.push_back({"E", 1, 1, 3, 2, 0, 0}); // canvas box (100, 100)–(300, 200)
    DisplayEntry& entry = add_entry(e, KindCode::e_field, "E");
    entry.styles = {1, 1, 2};
    entry.colours = {green, red, red};
    entry.size = 0;
    paint::Canvas canvas = draw(e);
    EXPECT_EQ(canvas.pixel(100, 150), green);
    EXPECT_EQ(inked(canvas, QRect(102, 102, 196, 96), black), 0);
    // Reversed, it points along −π, which the level test does not catch: level lines that fall a pixel.
    e.fields.e_fields[0].strength = -5;
    canvas = draw(e);
    EXPECT_GT(inked(canvas, QRect(200, 106, 1, 2), black), 0);
    EXPECT_GT(inked(canvas, QRect(101, 108, 12, 3), black), 0);
    EXPECT_EQ(of_colour(canvas, QRect(287, 108, 12, 3), red), 0);
}

TEST(MagneticField, DotsOutOfTheCanvasCrossesInto) {
    for (const double b : {1.0, -1.0}) {
        Experiment e = small_world();
        e.fields.b_fields.push_back({"B", 1, 1, 3, 2, 1, b});
        DisplayEntry& entry = add_entry(e, KindCode::b_field, "B");
        entry.styles = {0, 2, 0};
        entry.size = 10; // lattice step 20 px from (105, 110)
        entry.colours[1] = red;
        const paint::Canvas canvas = draw(e);
        EXPECT_EQ(canvas.pixel(105, 110) == red, b > 0) << b; // a filled dot sits on the lattice point
        EXPECT_EQ(canvas.pixel(108, 106) == red, b < 0) << b; // a cross runs up to the right
    }
}

TEST(FarOffAndDegenerateFields, DrawSoon) {
    Experiment e = small_world();
    e.fields.b_fields.push_back({"B", -1e7, -1e7, 1e7, 1e7, 10, 1});
    add_entry(e, KindCode::b_field, "B").size = 0; // the densest lattice: a step of 0
    e.fields.e_fields.push_back({"E", -1e9, -1e9, 1e9, 1e9, 0.3, 1});
    add_entry(e, KindCode::e_field, "E").size = -20;
    e.fields.damping_media.push_back({"D", -1e8, -1e8, 1e8, 1e8, 1, 1, 0});
    add_entry(e, KindCode::damping_medium, "D").styles[2] = 1;
    e.fields.damping_media[0].name = "D";
    e.fields.point_charges.push_back({"q", 1e300, -1e300, 1});
    add_entry(e, KindCode::point_charge, "q");
    QElapsedTimer timer;
    timer.start();
    const paint::Canvas canvas = draw(e);
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_GT(inked(canvas, canvas_rect(canvas), black), 10000);
}

TEST(DampingMedium, ParticlesOnlyInside) {
    Experiment e = small_world();
    e.fields.damping_media.push_back({"D", 1, 1, 2, 2, 1, 1, 0});
    DisplayEntry& entry = add_entry(e, KindCode::damping_medium, "D");
    entry.styles = {0, 0, 1};
    entry.size = 100; // 100 × 100 px · 100 · 0.0001 = 100 particles
    entry.colours[2] = red;
    const paint::Canvas canvas = draw(e);
    EXPECT_GT(of_colour(canvas, QRect(100, 100, 102, 101), red), 60);
    EXPECT_EQ(inked(canvas, QRect(0, 0, 400, 98), black), 0);
    entry.size = 0;
    EXPECT_EQ(inked(draw(e), canvas_rect(canvas), black), 0);
}

TEST(Nails, DrawnWhateverTheirVisibleSwitchAndWithoutAnEntry) {
    Experiment e = small_world();
    e.nails.push_back({1, 1, 1, "钉子1"});
    e.nails.push_back({1, 3, 1, "钉子2"});
    DisplayEntry& entry = add_entry(e, KindCode::nail, "钉子1");
    entry.visible = 0;
    entry.size = 10;
    entry.styles = {1, 1, 0};
    entry.colours = {red, red, red};
    const paint::Canvas canvas = draw(e);
    EXPECT_EQ(canvas.pixel(100, 200), red);
    EXPECT_GT(inked(canvas, QRect(294, 194, 12, 12), black), 10); // the kind's own look
}

TEST(Pulleys, OuterAndInnerCircles) {
    Experiment e = small_world();
    e.pulleys.push_back({1, 2, 2, 0, "滑轮1", {}});
    DisplayEntry& entry = add_entry(e, KindCode::pulley, "滑轮1");
    entry.size = 20;
    entry.styles = {2, 1, 0};
    entry.colours = {red, green, {}};
    e.settings.background_colour = base::Colour::from_rgb(1, 2, 3);
    const paint::Canvas canvas = draw(e);
    EXPECT_EQ(canvas.pixel(200 - 15, 100), red);                        // the solid outer ring
    EXPECT_EQ(canvas.pixel(200, 100), base::Colour::from_rgb(1, 2, 3)); // the hub in the background colour
    entry.styles = {0, 0, 0};
    EXPECT_EQ(inked(draw(e), QRect(170, 70, 60, 60), base::Colour::from_rgb(1, 2, 3)), 0);
}

TEST(Tracks, StraightAndArc) {
    Experiment e = small_world();
    StraightTrack track;
    track.name = "直";
    track.x1 = 0.5;
    track.y1 = 2.5;
    track.x2 = 3.5;
    track.y2 = 2.5;
    e.fields.straight_tracks.push_back(track);
    add_entry(e, KindCode::straight_track, "直").colours[0] = red;
    ArcTrack arc;
    arc.name = "弧";
    arc.centre_x = 2;
    arc.centre_y = 1;
    arc.radius = 0.5;
    arc.start_angle = std::numbers::pi;
    arc.end_angle = 2 * std::numbers::pi; // the lower half
    e.fields.arc_tracks.push_back(arc);
    add_entry(e, KindCode::arc_track, "弧").colours[0] = green;
    const paint::Canvas canvas = draw(e);
    EXPECT_EQ(canvas.pixel(200, 50), red);
    EXPECT_GT(inked(canvas, QRect(198, 248, 5, 5), black), 0); // the bottom of the arc
    EXPECT_EQ(inked(canvas, QRect(198, 148, 5, 5), black), 0); // no top half
}

TEST(Springs, CoilsBetweenTheSuspensionAndTheBody) {
    Experiment e = small_world();
    add_ball(e, "球", {2, 1}, 0.05, 200, 0, 0);
    place_bodies(e);
    e.fields.hanging_springs.push_back({"弹簧", 2, 2.5, 1, 10, 0, 0});
    DisplayEntry& entry = add_entry(e, KindCode::hanging_spring, "弹簧");
    entry.styles = {3, 1, 4};
    entry.size = 5;
    entry.colours = {green, red, {}};
    const paint::Canvas canvas = draw(e);
    EXPECT_EQ(canvas.pixel(200, 50), green); // the square fixed end
    // A 4-coil spring of 6 px half-width between rows 50 and 200.
    EXPECT_GT(of_colour(canvas, QRect(193, 120, 3, 20), red) + of_colour(canvas, QRect(205, 120, 3, 20), red), 0);
    EXPECT_EQ(inked(canvas, QRect(150, 100, 40, 80), black), 0);
    entry.styles[1] = 0; // no line, the mark stays
    const paint::Canvas bare = draw(e);
    EXPECT_EQ(bare.pixel(200, 50), green);
    EXPECT_EQ(of_colour(bare, QRect(190, 60, 20, 130), red), 0);
}

TEST(Strings, ThroughNailCentresAndOverPulleys) {
    Experiment e = small_world();
    add_ball(e, "甲", {1, 1}, 0.05, 200, 0, 0);
    add_ball(e, "乙", {3, 1}, 0.05, 200, 0, 0);
    place_bodies(e);
    e.nails.push_back({1, 1, 2.5, "钉"});
    add_entry(e, KindCode::nail, "钉").size = 0;
    HangingString hanging{"绳", 3, 2.5, 1, 1, 1, 0, {}};
    hanging.wraps.wrap_count = 1;
    e.fields.hanging_strings.push_back(hanging);
    add_entry(e, KindCode::hanging_string, "绳").colours[1] = red;
    const paint::Canvas canvas = draw(e);
    EXPECT_EQ(canvas.pixel(200, 50), red);    // suspension (300, 50) to the nail (100, 50)
    EXPECT_EQ(canvas.pixel(100, 120), red);   // and down to the body at (100, 200)
    EXPECT_EQ(canvas.pixel(200, 125), black); // not straight from the suspension to the body
}

} // namespace
} // namespace render_test
