#pragma once
// The shipped mechanics examples: the file each becomes in "主模块例子", and its builder.

#include "mechanics/model/experiment.h"

#include <span>
#include <string_view>

namespace examples {

struct MechanicsExample {
    std::string_view file; // without the folder
    mechanics::Experiment (*build)();
};

std::span<const MechanicsExample> mechanics_examples();

mechanics::Experiment projectile();
mechanics::Experiment pendulum_and_nail();
mechanics::Experiment spring_oscillator();
mechanics::Experiment pulley();
mechanics::Experiment incline();
mechanics::Experiment block_on_plank();
mechanics::Experiment collision();
mechanics::Experiment loop_track();
mechanics::Experiment orbit();
mechanics::Experiment velocity_selector();
mechanics::Experiment dipole();
mechanics::Experiment push_buttons();

} // namespace examples
