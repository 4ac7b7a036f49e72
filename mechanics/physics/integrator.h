#pragma once
// The one owner of the integration step. Each sub-step advances every body by one time step with a
// predictor-corrector (Heun) scheme on the acceleration and a trapezoidal position update; every
// force, constraint, contact and collision rule runs at a fixed point of it, gated by the kernel
// switches. The order is part of what a stored experiment does, so it lives here and nowhere else.

#include "mechanics/model/experiment.h"
#include "mechanics/physics/scene_index.h"
#include "mechanics/physics/step.h"

namespace mechanics {

/// Ends body b's sub-step: what it now is, the next sub-step begins from, and the change of velocity
/// over the step `dt` is the acceleration it stores for it.
inline void close_sub_step(Body& b, double dt) {
    b.step_ax = (b.vx - b.step_vx) / dt;
    b.step_ay = (b.vy - b.step_vy) / dt;
    b.step_x = b.x;
    b.step_y = b.y;
    b.step_vx = b.vx;
    b.step_vy = b.vy;
}

class Integrator {
public:
    /// Resolves what stays fixed for the coming sub-steps (scan ends, enable switches, links, the
    /// visiting order) and clears the force breakdown. Call it before a frame's sub-steps and again
    /// whenever the tables or display switches may have changed.
    void prepare(Experiment& experiment);

    /// One sub-step of `time_step` on the experiment last prepared. With `running` false it only
    /// evaluates the forces at the initial state (for the vectors of the still scene): pass 2 starts
    /// from the initial state and no screen position changes.
    void integrate_step(Experiment& experiment, bool running);

    /// Undoes the winding of every named hanging string and refreshes its angle tables.
    void unwind_strings(Experiment& experiment);

    /// Forgets what the last ball's contact tests and the sliders on inclines left, so that a new
    /// run repeats the first one exactly.
    void forget_contacts() { scratch_ = {}; }

    const SceneIndex& scene() const { return scene_; }

private:
    SceneIndex scene_{};
    StepScratch scratch_{};
};

} // namespace mechanics
