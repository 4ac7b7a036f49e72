// Equipotential bands and field lines of the point charges.

#include "canvas_probe.h"
#include "mechanics/render/field_pictures.h"
#include "scene_fixture.h"

#include <QElapsedTimer>
#include <cmath>
#include <gtest/gtest.h>

namespace render_test {
namespace {

const base::Colour black = base::colours::black, cyan = base::Colour::from_rgb(128, 255, 255);

/// A 400 × 300 canvas at 0.01 m per pixel with the origin at its top-left.
Experiment charges(std::vector<std::pair<Vec2, double>> list) {
    Experiment e = empty_experiment();
    e.settings.canvas = {0, 0, 0.01};
    int n = 0;
    for (const auto& [at, q] : list) {
        const std::string name = "q" + std::to_string(++n);
        e.fields.point_charges.push_back({name, at.x, at.y, q});
        add_entry(e, KindCode::point_charge, name).size = 10;
    }
    FieldLineSettings& lines = e.kept_settings.field_lines;
    lines.confirmed = 1;
    lines.colour = cyan;
    lines.width_index = 0;
    return e;
}

Vec2 px(double x, double y) { return {x * 0.01, -y * 0.01}; }

TEST(FieldLines, OneChargeGivesRadialLines) {
    Experiment e = charges({{px(200, 150), 1e-9}});
    e.kept_settings.field_lines.density = 8;
    SceneRenderer renderer(400, 300);
    renderer.draw_field_lines(e, {});
    const paint::Canvas& canvas = renderer.canvas();
    for (int k = 1; k <= 8; ++k) {
        const double a = 2 * std::numbers::pi / 8 * k;
        const int x = static_cast<int>(std::lround(200 + 80 * std::cos(a))),
                  y = static_cast<int>(std::lround(150 - 80 * std::sin(a)));
        // Seeds are truncated to whole pixels, which turns a diagonal line by up to a few degrees.
        EXPECT_GT(inked(canvas, QRect(x - 5, y - 5, 11, 11), black), 0) << k;
        const double b = a + std::numbers::pi / 8; // between two lines
        EXPECT_EQ(inked(canvas,
                        QRect(static_cast<int>(200 + 80 * std::cos(b)) - 1,
                              static_cast<int>(150 - 80 * std::sin(b)) - 1, 3, 3),
                        black),
                  0)
            << k;
    }
    EXPECT_EQ(inked(canvas, QRect(195, 145, 11, 11), black), 0); // it ends at the charge's size + 1
}

TEST(FieldLines, ADipolesLineRunsFromPlusToMinus) {
    Experiment e = charges({{px(120, 150), 1e-9}, {px(280, 150), -1e-9}});
    SceneRenderer renderer(400, 300);
    renderer.draw_field_line_through(e, {133, 150}); // just right of the positive charge
    const paint::Canvas& canvas = renderer.canvas();
    EXPECT_GT(inked(canvas, QRect(200, 149, 1, 3), black), 0);
    EXPECT_GT(inked(canvas, QRect(266, 149, 2, 3), black), 0);    // reaches the negative charge
    EXPECT_EQ(inked(canvas, QRect(295, 140, 100, 20), black), 0); // and ends there
    // Off the axis, a line leaves the positive charge and arcs round to the negative one.
    renderer.draw_field_line_through(e, {120, 137});
    EXPECT_GT(inked(canvas, QRect(195, 0, 10, 135), black), 0);
    EXPECT_GT(inked(canvas, QRect(265, 100, 30, 48), black), 0);
    // Each line tells whether it ran from charge to charge: the one along the axis to the left leaves
    // the canvas.
    const PixelPoint seeds[] = {{120, 163}, {107, 150}};
    EXPECT_EQ(renderer.draw_field_lines_through(e, seeds), (std::vector<bool>{true, false}));
    EXPECT_GT(inked(canvas, QRect(0, 149, 10, 3), black), 0);
}

TEST(FieldLines, AZeroChargeHidesNoLaterOneAndEscStopsAfterACharge) {
    Experiment e = charges({{px(100, 150), 0}, {px(300, 150), 1e-9}, {px(100, 50), 1e-9}});
    e.kept_settings.field_lines.density = 6;
    EXPECT_EQ(field_charges(e).size(), 2u);
    SceneRenderer renderer(400, 300);
    int asked = 0;
    renderer.draw_field_lines(e, [&] { return ++asked < 1; }); // Esc during the first charge's lines
    EXPECT_EQ(asked, 1);
    EXPECT_GT(inked(renderer.canvas(), QRect(320, 140, 60, 20), black), 0);
    EXPECT_EQ(inked(renderer.canvas(), QRect(60, 10, 80, 25), black), 0);
}

TEST(FieldLines, IntoTheBackgroundWhenAsked) {
    Experiment e = charges({{px(200, 150), 1e-9}});
    e.kept_settings.field_lines.as_background = 1;
    SceneRenderer renderer(400, 300);
    renderer.apply_background_rule(e);
    EXPECT_EQ(e.settings.background_mode, 1);
    renderer.draw_field_line_through(e, {215, 150});
    EXPECT_FALSE(e.background_picture.empty());
    renderer.rebuild_still_scene(e, {});
    EXPECT_GT(inked(renderer.still_layer(), QRect(250, 148, 60, 5), black), 20);
}

Experiment banded(std::vector<std::pair<Vec2, double>> list) {
    Experiment e = charges(std::move(list));
    EquipotentialSettings& s = e.kept_settings.equipotential;
    s.confirmed = 1;
    s.colour = base::Colour::from_rgb(255, 200, 0);
    s.width = 16;
    s.transparency = 20;
    return e;
}

TEST(Equipotentials, BandsAwayFromTheChargesInTheBandColour) {
    Experiment e = banded({{px(150, 150), 1e-9}, {px(250, 150), -1e-9}});
    SceneRenderer renderer(400, 300);
    renderer.draw_equipotentials(e);
    const paint::Canvas& canvas = renderer.canvas();
    EXPECT_GT(inked(canvas, canvas_rect(canvas), black), 20000);
    EXPECT_EQ(inked(canvas, QRect(137, 137, 27, 27), black), 0); // within 20 px of a charge
    // Opaque bands are the band colour scaled by the level within the band.
    int bright = 0;
    for (int x = 0; x < 130; ++x) {
        const base::Colour c = canvas.pixel(x, 150);
        if (c.red() < 60) continue;
        ++bright;
        EXPECT_NEAR(double(c.green()) / c.red(), 200.0 / 255, 0.03) << x;
        EXPECT_EQ(c.blue(), 0);
    }
    EXPECT_GT(bright, 5);
    e.kept_settings.equipotential.transparency = 0;
    SceneRenderer clear(400, 300);
    clear.draw_equipotentials(e);
    EXPECT_EQ(inked(clear.canvas(), canvas_rect(clear.canvas()), black), 0);
}

TEST(Equipotentials, NothingBeforeTheDialogAndNoPotentialPaintsNothing) {
    Experiment e = banded({{px(200, 150), 1e-9}});
    e.kept_settings.equipotential.confirmed = 0;
    SceneRenderer renderer(400, 300);
    renderer.draw_equipotentials(e);
    EXPECT_EQ(inked(renderer.canvas(), canvas_rect(renderer.canvas()), black), 0);
    e.kept_settings.equipotential.confirmed = 1;
    e.settings.constants.k = 0; // a potential step of 0
    renderer.draw_equipotentials(e);
    EXPECT_EQ(inked(renderer.canvas(), canvas_rect(renderer.canvas()), black), 0);
}

TEST(Equipotentials, SharpAtRatioTwoAndIntoTheBackground) {
    Experiment e = banded({{px(150, 150), 1e-9}, {px(250, 150), -2e-9}});
    e.kept_settings.equipotential.as_background = 1;
    e.settings.background_mode = 1;
    SceneRenderer renderer(400, 300, 2.0);
    QElapsedTimer timer;
    timer.start();
    renderer.draw_equipotentials(e);
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_FALSE(e.background_picture.empty());
    SceneRenderer one(400, 300, 1.0);
    one.draw_equipotentials(e);
    // The same bands at both ratios.
    int same = 0, total = 0;
    for (int y = 0; y < 300; y += 7)
        for (int x = 0; x < 400; x += 7, ++total)
            same += (renderer.canvas().pixel(x, y) == black) == (one.canvas().pixel(x, y) == black);
    EXPECT_GT(same, total * 9 / 10);
}

} // namespace
} // namespace render_test
