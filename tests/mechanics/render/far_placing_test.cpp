// Every kind that draws, placed where no canvas reaches or where no number is: the drawing ends, soon,
// and touches no memory it does not own (the sanitizer builds run this too).

#include "scene_fixture.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace render_test {
namespace {

// Draws a scene holding every kind with one group of its values at a time set to something
// extreme, and requires the drawing to finish in time. Each entry of the table pairs a label with
// a function that writes one value into a scene. The test applies every entry with every far value
// to a fresh copy of a prepared scene, so no setting carries over into the next case, and passes
// it to draw_everything, which runs the edit, running, strobe, field and selection drawing. No
// pixels are compared: ending within the limit is the result.
struct Placing {
    const char* kind;
    std::function<void(Experiment&, double)> place; // puts every object of the kind at `v`
};

// All four edges get the same value, so the box has no extent as well as being out of reach.
void set_box(auto& area, double v) { area.left = area.bottom = area.right = area.top = v; }

const Placing placings[] = {
    {"point charge",
     [](Experiment& e, double v) {
         for (auto& q : e.fields.point_charges) q.x = q.y = v;
     }},
    {"charge box", [](Experiment& e, double v) { e.fields.point_charges[0].x = v; }},
    {"electric field",
     [](Experiment& e, double v) {
         // Only two edges move, so the field stretches from its usual place to the far value
         // instead of leaving the canvas altogether.
         for (auto& f : e.fields.e_fields) f.right = f.top = v;
     }},
    {"magnetic field",
     [](Experiment& e, double v) {
         for (auto& f : e.fields.b_fields) f.left = f.top = v;
     }},
    {"field corners",
     [](Experiment& e, double v) {
         for (auto& f : e.fields.b_fields) set_box(f, v);
     }},
    {"gravity centre",
     [](Experiment& e, double v) {
         for (auto& g : e.fields.gravity_centres) g.x = g.y = v;
     }},
    {"damping medium",
     [](Experiment& e, double v) {
         for (auto& m : e.fields.damping_media) m.left = m.top = v;
     }},
    {"body",
     [](Experiment& e, double v) {
         for (Body& b : e.bodies) b.x0 = b.y0 = v;
         // The screen position is kept in the body apart from x0 and y0, so it has to be worked
         // out again after they change.
         place_bodies(e);
     }},
    {"vectors",
     [](Experiment& e, double v) {
         // The bodies stay where they are, so it is the arrows that run from the canvas to the far
         // value.
         for (Body& b : e.bodies) b.vx = b.vy = b.ax = b.ay = b.applied_fx = b.applied_fy = b.total_fx = v;
     }},
    {"wood size",
     [](Experiment& e, double v) {
         for (Body& b : e.bodies) b.length = b.height = v;
     }},
    {"nail and pulley",
     [](Experiment& e, double v) {
         for (auto& n : e.nails) n.x = n.y = v;
         for (auto& p : e.pulleys) p.x = p.y = v;
     }},
    {"spring, string and rod anchors",
     [](Experiment& e, double v) {
         for (auto& s : e.fields.hanging_springs) s.anchor_x = s.anchor_y = v;
         for (auto& s : e.fields.hanging_strings) s.anchor_x = s.anchor_y = v;
         for (auto& r : e.fields.hanging_rods) r.anchor_x = r.anchor_y = v;
     }},
    {"straight track",
     [](Experiment& e, double v) {
         for (auto& t : e.fields.straight_tracks) t.x2 = t.y1 = v;
     }},
    {"arc track",
     [](Experiment& e, double v) {
         // With centre and radius equal, the circle of a large positive value still passes through
         // v − v = 0, so the arc cannot be dismissed just because its centre is far away.
         for (auto& a : e.fields.arc_tracks) a.centre_x = a.radius = v;
     }},
    {"arc angles",
     [](Experiment& e, double v) {
         // The arc itself stays in place; only the angle swept becomes huge or undefined, which a
         // loop in fixed angular steps would not get through.
         for (auto& a : e.fields.arc_tracks) a.end_angle = v;
     }},
    {"aux point",
     [](Experiment& e, double v) {
         for (auto& p : e.aux_points) p.x = p.y = p.vector_scale = v;
     }},
    {"graph origin",
     [](Experiment& e, double v) {
         // The value is also the divisor of the x scale, so 0 tests a division by zero.
         for (auto& g : e.function_graphs) g.axis_origin_x = g.axis_origin_y = g.x_per_grid = v;
     }},
    {"scale", [](Experiment& e, double v) { e.settings.canvas.metres_per_pixel = v; }},
    {"densest lattices, a file's largest sizes",
     [](Experiment& e, double) {
         // The far value is ignored here, so the same scene is drawn for each of them. Adding to
         // or doubling such a size in int would overflow.
         for (auto& entry : e.display_entries) entry.size = INT_MAX;
     }},
};

// Comparisons with NAN are false, so a loop or range test may take an unexpected branch. Squaring
// 1e300 overflows to infinity. 1e18 is beyond int, and doubles there are 128 apart, so adding a
// step of 30 changes nothing. Zero matters where the value is a scale or a size.
const double far_values[] = {NAN, INFINITY, -INFINITY, 1e300, -1e300, 1e18, 0};

/// Edit picture, a running frame with a strobe photograph of every body, and the field pictures.
void draw_everything(Experiment& e) {
    for (const double ratio : {1.0, 2.0}) {
        SceneRenderer renderer = edit_picture(e, 320, 200, ratio);
        const ViewState running{true, {}};
        renderer.rebuild_still_scene(e, running);
        // Stamps go onto the still layer, so they follow its rebuild and come before the frame
        // that shows it.
        for (int slot = 0; slot < static_cast<int>(e.bodies.size()); ++slot) renderer.stamp_strobe(e, slot, running);
        renderer.draw_frame(e, running);
        renderer.draw_equipotentials(e);
        // A callback returning true lets the drawing go on to the next charge, so the lines of all
        // charges are drawn.
        renderer.draw_field_lines(e, [] { return true; });
    }
    // Each body selected, with its ring or the outline of its support.
    SceneRenderer renderer = edit_picture(e, 320, 200, 1.0);
    for (int slot = 0; slot < static_cast<int>(e.bodies.size()); ++slot)
        renderer.rebuild_still_scene(e, ViewState{false, Selection{KindCode::body, slot}});
}

TEST(FarPlacing, EveryKindFarOffOrNotANumberDrawsAndEnds) {
    Experiment base = every_kind();
    // Without the confirmed flag draw_equipotentials paints nothing, and the test would pass
    // without running it.
    base.kept_settings.equipotential.confirmed = 1;
    base.kept_settings.field_lines.density = 4;
    // Trails, strobe labels and arrows are all switched on, so that the extreme values reach the
    // code that draws them.
    for (Body& b : base.bodies) {
        b.trail_on = 1;
        b.strobe.vectors.fill(1);
        b.strobe.texts.fill(1);
        b.vector_flags.fill(1);
    }
    for (const Placing& placing : placings) {
        for (const double v : far_values) {
            Experiment e = base;
            placing.place(e, v);
            const auto start = std::chrono::steady_clock::now();
            draw_everything(e);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // The limit covers all the drawing of one case at both ratios. A failure is reported
            // with its label and value, and the remaining cases still run.
            EXPECT_LT(seconds, 5.0) << placing.kind << " at " << v;
        }
    }
}

} // namespace
} // namespace render_test
