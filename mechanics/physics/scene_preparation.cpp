/*
 * Brings the bodies in use back to their start, empties the recording and, when no run is
 * advancing, takes one integrator step to obtain the forces at that start. prepare_scene drives
 * the rest: presence switches first, then slider placement and body state, then the variable pass,
 * after which the edit branch steps, resets and places the bodies once more. The body count is
 * taken once near the beginning and serves the whole call.
 */
#include "mechanics/physics/scene_preparation.h"

#include "mechanics/model/table_upkeep.h"
#include "mechanics/physics/slider_support.h"

#include <algorithm>

namespace mechanics {

namespace {

template <class Row>
std::uint8_t present(const std::vector<Row>& rows) {
    // Only the front row decides: a string table whose first row is named but not in use reads as
    // present, although its scan in resolve_scene is empty.
    return !rows.empty() && !rows.front().name.empty() ? 1 : 0;
}

void variable_pass(Experiment& e, VariablePass* variables) {
    if (variables == nullptr) return;
    variables->refresh_variables(e);
    variables->run_program(e, 0); // its outcome shows in the program editor, not here
    variables->write_back_variables(e);
}

void place_at_initial_pixel(Experiment& e, Body& b) {
    const PixelPoint p = e.settings.canvas.to_pixel({b.x0, b.y0});
    b.screen_x = p.x;
    b.screen_y = p.y;
}

/// The body at its initial state; the slider's velocity kept on its slope.
void return_to_start(Experiment& e, int slot) {
    Body& b = e.bodies[static_cast<std::size_t>(slot)];
    // The accelerations are not reset here; prepare_scene clears them itself before the still
    // scene's step and leaves them alone after it.
    b.working_mass = b.mass;
    b.x = b.step_x = b.x0;
    b.y = b.step_y = b.y0;
    b.vx = b.vx0;
    b.vy = b.vy0;
    settle_slider_velocity(e, slot);
}

/// What drawing the bodies of the edit picture settles, once program 0 has had its say: each visible
/// body stands at its initial position, planks and inclines first, then balls, then the sliders, which
/// go back onto their planks and inclines.
void stand_visible_bodies_at_start(Experiment& e, int count, int dragged_support) {
    const auto pass = [&](auto&& wanted, auto&& settle) {
        for (int i = 0; i < count; ++i) {
            Body& b = e.bodies[static_cast<std::size_t>(i)];
            if (b.visible != 0 && wanted(b.kind)) settle(i, b);
        }
    };
    const auto at_start = [&](int, Body& b) {
        b.x = b.x0;
        b.y = b.y0;
        place_at_initial_pixel(e, b);
    };
    // Supports come first because a slider is placed against its support, which has to stand at
    // its initial position by then.
    pass([](BodyKind k) { return k != BodyKind::ball && k != BodyKind::slider; }, at_start);
    pass([](BodyKind k) { return k == BodyKind::ball; }, at_start);
    pass([](BodyKind k) { return k == BodyKind::slider; },
         [&](int i, Body&) { place_slider_on_support(e, i, dragged_support, SlopeClamp::past_an_end); });
}

} // namespace

void update_presence_switches(Experiment& e) {
    const FieldTables& f = e.fields;
    auto& s = e.settings.kernel_switches;
    s[switch_damping] = present(f.damping_media);
    s[switch_point_charges] = present(f.point_charges);
    s[switch_e_fields] = present(f.e_fields);
    s[switch_gravity_centres] = present(f.gravity_centres);
    s[switch_b_fields] = present(f.b_fields);
    s[switch_hanging_springs] = present(f.hanging_springs);
    s[switch_connecting_springs] = present(f.connecting_springs);
    s[switch_hanging_strings] = present(f.hanging_strings);
    s[switch_connecting_strings] = present(f.connecting_strings);
    s[switch_hanging_rods] = present(f.hanging_rods);
    s[switch_connecting_rods] = present(f.connecting_rods);
    s[switch_straight_tracks] = present(f.straight_tracks);
    s[switch_arc_tracks] = present(f.arc_tracks);
}

void prepare_scene(Experiment& e, Integrator& integrator, const ScenePreparation& how) {
    update_presence_switches(e);
    const int count = bodies_in_use(e);
    for (int i = 0; i < count; ++i) place_slider_on_support(e, i, how.dragged_support);
    const double metres_per_pixel = e.settings.canvas.metres_per_pixel;
    for (int i = 0; i < count; ++i) {
        Body& b = e.bodies[static_cast<std::size_t>(i)];
        return_to_start(e, i);
        b.ax = b.ay = 0;
        // Copied after return_to_start, so the step fields begin with the velocity already settled
        // on the slope.
        b.step_vx = b.vx;
        b.step_vy = b.vy;
        b.step_ax = b.step_ay = 0;
        place_at_initial_pixel(e, b);
        // The radius is at least 3 pixels: 0.01 m at 0.01 m per pixel gives 1 and becomes 3.
        b.screen_radius = std::max(3, base::round_to_pixel(b.radius / metres_per_pixel));
    }
    integrator.unwind_strings(e);

    if (how.running) {
        variable_pass(e, how.variables);
    } else {
        variable_pass(e, how.variables);
        // One step at the initial state leaves the forces that the still scene's vectors show.
        integrator.prepare(e);
        integrator.integrate_step(e, false);
        for (int i = 0; i < count; ++i) {
            return_to_start(e, i);
            place_at_initial_pixel(e, e.bodies[static_cast<std::size_t>(i)]);
        }
        variable_pass(e, how.variables);
        // The program may have changed initial positions, so the pixels are worked out again for
        // every body in use, hidden ones included; the next call handles the visible ones alone.
        for (int i = 0; i < count; ++i) place_at_initial_pixel(e, e.bodies[static_cast<std::size_t>(i)]);
        stand_visible_bodies_at_start(e, count, how.dragged_support);
    }

    // Both branches reach this, so a run starts with an empty recording just as the edit picture
    // does. The time −1 lies before 0, so an unused slot does not look like a sample taken at time
    // 0.
    SampleRing& ring = e.recording.samples;
    for (auto& sample : ring.raw) sample = {};
    ring.times.fill(-1.0);
    ring.next = 0;
    for (SensorCurvePage& page : e.recording.sensor_pages) {
        page.last_time = 0;
        for (SensorCurve& curve : page.curves) {
            curve.last_x.clear();
            curve.last_y.clear();
        }
    }
}

} // namespace mechanics
