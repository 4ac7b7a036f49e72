#include "mechanics/physics/integrator.h"

#include "mechanics/physics/step.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

namespace mechanics {

void set_screen_position(Step& step, Body& b) {
    // A position that no pixel can hold (not a number, or beyond 64-bit integers) shows at 0, 0.
    const CanvasMapping& canvas = step.experiment.settings.canvas;
    const double px = canvas.canvas_x(b.x) + 0.5;
    const double py = canvas.canvas_y(b.y) + 0.5;
    constexpr double int_reach = INT_MAX; // within it, the pixel is the coordinate cut toward zero
    if (std::fabs(px) < int_reach && std::fabs(py) < int_reach) {
        b.screen_x = static_cast<int>(px);
        b.screen_y = static_cast<int>(py);
        return;
    }
    if (!(std::fabs(px) < 9.2e18) || !(std::fabs(py) < 9.2e18)) {
        b.screen_x = 0;
        b.screen_y = 0;
        return;
    }
    b.screen_x = base::truncate_to_pixel(px);
    b.screen_y = base::truncate_to_pixel(py);
}

namespace {

bool is_support(const Body& b) { return b.kind == BodyKind::plank || b.kind == BodyKind::incline; }

/// Clears what the step's rules write for body i; entries no rule can reach this frame stay 0 from
/// `prepare`.
void clear_forces(Step& step, int i) {
    ForceBreakdown& f = step.forces(i);
    f.resultant = {};
    f.electric = {};
    f.lorentz = {};
    f.friction_state = FrictionState::none;
    f.link_1.force = {};
    f.link_1.present = 0;
    f.link_2.force = {};
    f.link_2.present = 0;
    const BodyLinks& links = step.scene.links[static_cast<std::size_t>(i)];
    for (const int j : links.hanging_springs) f.hanging_springs[static_cast<std::size_t>(j)] = {};
    for (const int j : links.connecting_springs) f.connecting_springs[static_cast<std::size_t>(j)] = {};
    for (int j = 0; j < step.scene.straight_tracks.count; ++j) f.straight_tracks[static_cast<std::size_t>(j)] = {};
    for (int j = 0; j < step.scene.arc_tracks.count; ++j) f.arc_tracks[static_cast<std::size_t>(j)] = {};
    const Body& b = step.body(i);
    if (b.kind == BodyKind::slider && b.support_slot >= 0 && b.support_slot < body_capacity) {
        f.planks[static_cast<std::size_t>(b.support_slot)] = {};
        f.inclines[static_cast<std::size_t>(b.support_slot)] = {};
    }
}

/// The weight is taken with the rest mass; so are all other forces. Only the division by the mass
/// uses the working mass, which relativity and the held sliders of a support change.
Vec2 force_pass(Step& step, int i, bool first_pass) {
    Body& b = step.body(i);
    ForceBreakdown& forces = step.forces(i);
    b.working_mass = b.mass;
    set_total_force(b, {b.applied_fx, b.applied_fy});
    if (step.on(switch_gravity)) b.total_fy -= b.working_mass * step.experiment.settings.constants.g;
    forces.resultant = total_force(b);
    if (is_mover(b)) {
        if (step.on(switch_gravity_centres)) centre_gravitation_force(step, i);
        if (step.on(switch_mutual_gravitation)) mutual_gravitation_force(step, i);
        const Vec2 before_electric = total_force(b);
        if (step.on(switch_point_charges)) point_charge_force(step, i);
        if (step.on(switch_e_fields)) electric_field_force(step, i);
        if (step.on(switch_mutual_coulomb)) {
            if (first_pass) {
                mutual_coulomb_force(step, i);
            } else {
                mutual_coulomb_force_again(step, i);
            }
        }
        if (first_pass) forces.electric = total_force(b) - before_electric;
        const Vec2 before_magnetic = total_force(b);
        if (step.on(switch_b_fields)) magnetic_field_force(step, i);
        if (first_pass) forces.lorentz = total_force(b) - before_magnetic;
        if (step.on(switch_connecting_springs)) connecting_spring_force(step, i);
        if (step.on(switch_hanging_springs)) hanging_spring_force(step, i);
        if (step.on(switch_damping)) damping_force(step, i);
        forces.resultant = total_force(b);
        if (b.kind == BodyKind::ball) {
            if (step.on(switch_arc_tracks)) {
                find_arc_contact(step, i);
                arc_track_forces(step, i);
            }
            find_contact_surface(step, i, first_pass);
            straight_track_forces(step, i);
        }
        if (step.on(switch_relativity)) relativistic_mass(step, i);
    }
    if (b.kind != BodyKind::ball) {
        support_contact(step, i);
        ground_friction(step, i);
    }
    return total_force(b) / b.working_mass;
}

/// The position follows the mean of the sub-step's start and end velocities, for a ball on a track or
/// an arc as in free space: a move with the end velocity alone (x += v·dt) would not match the
/// corrector's velocity, and would drain the energy of every motion driven along the track.
void advance_position_trapezoid(Body& b, double dt) {
    b.x += (b.step_vx + b.vx) * dt / 2;
    b.y += (b.step_vy + b.vy) * dt / 2;
}

void predictor_velocity_rules(Step& step, int i) {
    Body& b = step.body(i);
    if (is_mover(b)) {
        if (step.on(switch_hanging_strings)) hanging_string_velocity(step, i);
        if (step.on(switch_hanging_rods)) hanging_rod_velocity(step, i);
        if (b.kind == BodyKind::ball) {
            if (step.on(switch_arc_tracks)) arc_track_velocity(step, i);
            contact_surface_velocity(step, i, SlopeCheck::predictor);
        }
    } else {
        b.vy = 0; // planks and inclines move only horizontally
    }
}

void predictor_position_rules(Step& step, int i) {
    const Body& b = step.body(i);
    if (!is_mover(b)) return;
    if (step.on(switch_hanging_strings)) hanging_string_position(step, i);
    if (step.on(switch_hanging_rods)) hanging_rod_position(step, i);
    if (b.kind == BodyKind::ball) {
        bounce_off_surfaces(step, i, SlopeCheck::predictor);
        push_off_surfaces(step, i);
        if (step.on(switch_arc_tracks)) {
            bounce_off_arcs(step, i);
            arc_track_position(step, i);
        }
    }
}

void corrector_velocity_rules(Step& step, int i) {
    if (step.on(switch_hanging_strings)) hanging_string_velocity(step, i);
    if (step.on(switch_hanging_rods)) hanging_rod_velocity(step, i);
    if (step.on(switch_connecting_strings)) connecting_string_velocity(step, i);
    if (step.on(switch_connecting_rods)) connecting_rod_velocity(step, i);
    if (step.on(switch_collisions)) plank_slider_collision(step, i);
    Body& b = step.body(i);
    if (b.kind != BodyKind::ball) return;
    ball_nail_collision(step, i);
    if (step.on(switch_collisions)) {
        // Every other ball whose disc overlaps or touches this one's, in slot order. A bounce moves only
        // the other ball, so the pairs can be found first (among the balls of the neighbouring grid
        // cells) and met afterwards.
        const StepScratch& s = step.scratch;
        const double x = b.x, y = b.y, r = b.radius;
        const std::int64_t cx = grid_cell(x, s.cells_per_metre), cy = grid_cell(y, s.cells_per_metre);
        std::uint64_t near = 0;
        for (std::int64_t ix = cx - 1; ix <= cx + 1; ++ix) {
            for (std::int64_t iy = cy - 1; iy <= cy + 1; ++iy) near |= s.bucket_balls[grid_bucket(ix, iy)];
        }
        std::uint64_t pairs = 0;
        for (; near != 0; near &= near - 1) {
            const int m = std::countr_zero(near);
            const double reach = s.disc_r[static_cast<std::size_t>(m)] + r;
            const double dx = s.disc_x[static_cast<std::size_t>(m)] - x;
            const double dy = s.disc_y[static_cast<std::size_t>(m)] - y;
            if (std::fabs(dx) <= reach && std::fabs(dy) <= reach && dx * dx + dy * dy <= reach * reach) {
                pairs |= std::uint64_t{1} << m;
            }
        }
        pairs &= ~(std::uint64_t{1} << i);
        while (pairs != 0) {
            ball_ball_collision(step, i, std::countr_zero(pairs));
            pairs &= pairs - 1;
        }
    }
    if (step.on(switch_arc_tracks)) arc_track_velocity(step, i);
    contact_surface_velocity(step, i, SlopeCheck::corrector);
}

void corrector_position_rules(Step& step, int i) {
    const Body& b = step.body(i);
    if (step.on(switch_hanging_strings)) hanging_string_position(step, i);
    if (step.on(switch_hanging_rods)) hanging_rod_position(step, i);
    if (step.on(switch_connecting_strings)) {
        hold_direct_strings(step, i);
        if (!step.scratch.string_velocity_applied) {
            connecting_string_position(step, i);
        } else {
            // A direct string is held above; a ball tied to another ball keeps its strings' lengths
            // through the velocity rule alone.
            if (!(b.kind == BodyKind::ball && step.scene.tied_to_ball[static_cast<std::size_t>(i)])) {
                connecting_string_position_exact(step, i);
            }
            if (b.kind == BodyKind::ball && (on_straight_track(step, i) || on_arc_track(step, i))) {
                connecting_string_position_exact(step, i);
            }
        }
    }
    if (step.on(switch_connecting_rods)) connecting_rod_position(step, i);
    if (b.kind == BodyKind::ball) {
        bounce_off_surfaces(step, i, SlopeCheck::corrector);
        push_off_surfaces(step, i);
        contact_surface_position(step, i);
        if (step.on(switch_arc_tracks)) {
            bounce_off_arcs(step, i);
            arc_track_position(step, i);
        }
    }
}

void step_body(Step& step, int i) {
    Body& b = step.body(i);
    step.scratch.stopped_by_drag = false;
    step.scratch.stopped_after = 1;
    bool stopped = false;
    const Vec2 start_position = position(b);
    const Vec2 start_velocity = velocity(b);
    step.scratch.start_velocity = start_velocity;
    step.scratch.corrector = false;
    step.scratch.midway_taken = false;
    step.scratch.swing_turned = false;

    const Vec2 a0 = force_pass(step, i, true);
    b.ax = a0.x;
    b.ay = a0.y;
    b.vx += a0.x * step.dt;
    b.vy += a0.y * step.dt;
    if (step.scratch.stopped_by_drag) {
        set_velocity(b, {});
        stopped = true;
    }
    predictor_velocity_rules(step, i);

    const bool held = b.kind == BodyKind::slider && b.support_state == SupportState::held;
    const bool slider = b.kind == BodyKind::slider;
    if (!held) {
        if (slider) keep_slider_velocity_on_support(step, i, SlopeCheck::predictor);
        advance_position_trapezoid(b, step.dt);
        predictor_position_rules(step, i);

        if (!step.running) {
            set_position(b, {b.x0, b.y0});
            set_velocity(b, {b.vx0, b.vy0});
        }
        const Vec2 a1 = force_pass(step, i, false);
        set_position(b, start_position);
        b.ax = (a0.x + a1.x) / 2;
        b.ay = (a0.y + a1.y) / 2;
        set_velocity(b, start_velocity + Vec2{b.ax, b.ay} * step.dt);
        if (step.scratch.stopped_by_drag || stopped) set_velocity(b, {});
    }
    step.scratch.corrector = true;
    if (is_mover(b)) corrector_velocity_rules(step, i);

    if (is_support(b)) b.vy = 0;
    if (slider) keep_slider_velocity_on_support(step, i, SlopeCheck::corrector);
    // A plank or incline the floor stops slows to rest within the step, and moves as far as it slid: by
    // its end velocity alone it would stand where the surface its riders moved on was not.
    if (is_support(b) && step.scratch.stopped_by_drag) {
        b.x += b.step_vx * step.scratch.stopped_after * step.dt / 2;
    } else if (step.scratch.stopped_by_drag || stopped) {
        set_position(b, position(b) + velocity(b) * step.dt);
    } else {
        advance_position_trapezoid(b, step.dt);
    }
    if (is_mover(b)) corrector_position_rules(step, i);
    if (step.running) set_screen_position(step, b);
    note_place(step, i);
}

} // namespace

void Integrator::prepare(Experiment& experiment) {
    resolve_scene(experiment, scene_);
    find_link_groups(experiment, scene_);
    auto& breakdown = experiment.force_breakdown;
    if (breakdown.size() < static_cast<std::size_t>(body_capacity)) breakdown.resize(body_capacity);
    for (int i = 0; i < scene_.body_count; ++i) {
        ForceBreakdown& f = breakdown[static_cast<std::size_t>(i)];
        // The friction and link directions keep their last values, as they do from step to step.
        const Vec2 friction = f.friction;
        const double friction_angle = f.friction_angle;
        const double angle_1 = f.link_1.angle;
        const double angle_2 = f.link_2.angle;
        f = {};
        f.friction = friction;
        f.friction_angle = friction_angle;
        f.link_1.angle = angle_1;
        f.link_2.angle = angle_2;
    }
}

void Integrator::unwind_strings(Experiment& experiment) {
    prepare(experiment);
    Step step{experiment, scene_, scratch_, experiment.settings.time_step, false};
    const auto& strings = experiment.fields.hanging_strings;
    for (std::size_t j = 0; j < strings.size() && j < field_kind_capacity; ++j) {
        if (strings[j].name.empty()) break;
        update_string_nail_angles(step, static_cast<int>(j), false);
    }
    prepare(experiment); // the windings are valid now, whatever they were
}

void Integrator::integrate_step(Experiment& experiment, bool running) {
    Step step{experiment, scene_, scratch_, experiment.settings.time_step, running};
    const int n = scene_.body_count;
    double widest = 0;
    for (const int i : scene_.balls) widest = std::max(widest, step.body(i).radius);
    // A hair wider than the widest reach, so that rounding cannot put touching discs two cells apart.
    scratch_.cells_per_metre = widest > 0 ? 1 / (2 * widest * (1 + 1e-6)) : 1;
    if (!scene_.balls.empty()) scratch_.bucket_balls = {}; // only the balls' pair scan reads the grid
    for (int i = 0; i < n; ++i) {
        scratch_.slope_normal_force[static_cast<std::size_t>(i)] = 0;
        scratch_.slider_slope_force[static_cast<std::size_t>(i)] = 0;
        scratch_.surface_force_sum[static_cast<std::size_t>(i)] = {};
        scratch_.surface_passes[static_cast<std::size_t>(i)] = 0;
        scratch_.incline_face_of[static_cast<std::size_t>(i)] = -1;
        scratch_.stepped[static_cast<std::size_t>(i)] = false;
        scratch_.hold[static_cast<std::size_t>(i)] = Hold::unknown;
        scratch_.group_hold[static_cast<std::size_t>(i)] = GroupHold::unknown;
        clear_forces(step, i);
        Body& b = step.body(i);
        // A disabled body is put back where it began every step: for the bodies on or against it, it
        // stands there at rest all through the step, whatever velocity it is put back with.
        if (b.enable == 0) {
            b.vx = b.step_vx = b.step_ax = 0;
            if (!is_support(b)) b.vy = b.step_vy = b.step_ay = 0;
        }
        scratch_.held_at_start[static_cast<std::size_t>(i)] =
            b.kind == BodyKind::slider && b.support_state == SupportState::held;
        scratch_.off_at_start[static_cast<std::size_t>(i)] =
            b.kind == BodyKind::slider && b.support_state == SupportState::off;
        const bool ball = b.kind == BodyKind::ball;
        scratch_.disc_r[static_cast<std::size_t>(i)] = ball ? b.radius : -std::numeric_limits<double>::infinity();
        scratch_.ball_bucket[static_cast<std::size_t>(i)] = 0;
        if (ball) scratch_.bucket_balls[0] |= std::uint64_t{1} << i;
        note_place(step, i);
    }

    // Windings first, whatever the switches and the strings' own enable say.
    for (int j = 0; j < scene_.hanging_strings.count; ++j) wind_string_on_nails(step, j);
    for (int j = 0; j < scene_.hanging_strings.count; ++j) update_string_nail_angles(step, j, true);

    predict_incline_accelerations(step);
    scratch_.moved_after_step = 0;
    // Sliders are stepped before the planks and inclines they rest on.
    for (const int i : scene_.visiting_order) {
        step_body(step, i);
        scratch_.stepped[static_cast<std::size_t>(i)] = true;
        Body& b = step.body(i);
        if (is_support(b) && b.enable == 0) {
            b.x = b.x0;
            b.vx = 0;
        }
    }
    hold_link_groups(step);
    for (std::uint64_t moved = scratch_.moved_after_step; running && moved != 0; moved &= moved - 1) {
        set_screen_position(step, step.body(std::countr_zero(moved)));
    }
    keep_sliders_on_slopes(step);
    for (int i = 0; i < n; ++i) {
        Body& b = step.body(i);
        b.ax = (b.vx - b.step_vx) / step.dt;
        b.ay = (b.vy - b.step_vy) / step.dt;
    }
    // Held sliders take their support's motion before the constraint forces are worked out, so
    // that their static friction shows the force the support's acceleration needed.
    if (running) settle_held_sliders(step);
    resolve_link_forces(step);

    for (int i = 0; i < n; ++i) {
        Body& b = step.body(i);
        if (b.enable != 0) continue;
        set_position(b, {b.x0, b.y0});
        set_velocity(b, {b.vx0, b.vy0});
        b.step_vx = b.vx0; // what the step stores as its acceleration is none
        b.step_vy = b.vy0;
        b.ax = 0;
        b.ay = 0;
    }
}

} // namespace mechanics
