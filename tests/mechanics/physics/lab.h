#pragma once
// A small laboratory for the physics tests: builds scenes in code and runs them without any window.

#include "common/base/pixels.h"
#include "mechanics/model/geometry.h"
#include "mechanics/model/kinds.h"
#include "mechanics/physics/run_control.h"

#include <cmath>
#include <functional>
#include <string>

namespace mechanics::test {

struct Lab {
    Experiment e;
    RunControl control;

    Lab() {
        e.settings.kernel_switches[switch_gravity] = 1;
        e.settings.canvas.metres_per_pixel = 0.01; // room for a few metres either way
    }

    /// Adds a ball and returns its slot.
    int ball(double x, double y, double vx = 0, double vy = 0, double mass = 1, double radius = 0.05) {
        Body b;
        b.kind = BodyKind::ball;
        b.x0 = x;
        b.y0 = y;
        b.vx0 = vx;
        b.vy0 = vy;
        b.mass = mass;
        b.radius = radius;
        b.enable = 1;
        b.visible = 1;
        b.name = "运动对象" + std::to_string(e.bodies.size() + 1);
        e.bodies.push_back(b);
        return static_cast<int>(e.bodies.size()) - 1;
    }

    /// A block, plank or incline: `length` along its support, `height` across.
    /// Adds a slider, plank or incline and returns its slot: `length` along its support, `height` across.
    int block(BodyKind kind, double x, double y, double length, double height, double mass) {
        const int slot = ball(x, y, 0, 0, mass, 0);
        Body& b = body(slot);
        b.kind = kind;
        b.length = length;
        b.height = height;
        return slot;
    }

    /// A display entry for a field-kind row named `name`, switched on.
    void entry(KindCode kind, const std::string& name) { e.display_entries.push_back(make_display_entry(kind, name)); }

    template <class Row>
    Row& add(std::vector<Row>& rows, KindCode kind, Row row) {
        row.name = "对象" + std::to_string(rows.size() + 1) + "_" + std::to_string(code_value(kind));
        entry(kind, row.name);
        rows.push_back(row);
        return rows.back();
    }

    StraightTrack& track(double x1, double y1, double x2, double y2, double friction = 0, double static_friction = 0);

    void start() { control.run(e); }

    /// Runs frames of one sub-step each until t reaches `seconds`.
    void run_until(double seconds) {
        e.settings.steps_per_frame = 1;
        while (e.clock.sim_time < seconds - 1e-9) {
            if (control.run_frame(e) != FrameOutcome::advanced) return;
        }
    }

    /// Runs single sub-steps while `go_on` holds, at most `limit` seconds; false when the run stopped
    /// or paused on its own first (a body left the canvas's range, or a value was not finite).
    bool run_while(const std::function<bool()>& go_on, double limit) {
        e.settings.steps_per_frame = 1;
        while (e.clock.sim_time < limit && go_on()) {
            if (control.run_frame(e) != FrameOutcome::advanced) return false;
        }
        return true;
    }

    Body& body(int slot) { return e.bodies[static_cast<std::size_t>(slot)]; }
    double t() const { return e.clock.sim_time; }
};

inline StraightTrack& Lab::track(double x1, double y1, double x2, double y2, double friction, double static_friction) {
    StraightTrack t;
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    t.friction = friction;
    t.static_friction = static_friction;
    update_track_line(t);
    return add(e.fields.straight_tracks, KindCode::straight_track, t);
}

/// Runs `steps` sub-steps as a frame takes them, each leaving the bodies as the next begins from, and
/// counts the times a body's screen position, to which its trail runs, was not the pixel it stands on.
inline int stale_screen_positions(Lab& lab, int steps) {
    Integrator integrator;
    const CanvasMapping& c = lab.e.settings.canvas;
    const double dt = lab.e.settings.time_step;
    int stale = 0;
    for (int step = 0; step < steps; ++step) {
        integrator.prepare(lab.e);
        integrator.integrate_step(lab.e, true);
        for (Body& b : lab.e.bodies) {
            if (b.screen_x != base::round_to_pixel(c.canvas_x(b.x)) ||
                b.screen_y != base::round_to_pixel(c.canvas_y(b.y))) {
                ++stale;
            }
            close_sub_step(b, dt);
        }
    }
    return stale;
}

} // namespace mechanics::test
