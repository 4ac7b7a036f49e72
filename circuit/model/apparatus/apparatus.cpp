/*
 * Computes the electromotive forces of rods and generators, and moves rods, rotors and dragged
 * magnets by writing into the component records. Timed motion goes through `advance_apparatus`,
 * which pairs a component's index with its stamps in `ApparatusClocks`; `apparatus_motion` reads
 * the same two objects and changes neither. The magnet has no clock: `find_magnet_at` picks the
 * coil, then `step_magnet` moves it from mouse positions and sets its force directly.
 */
#include "circuit/model/apparatus/apparatus.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace circuit {
namespace {

constexpr double two_pi = 2 * std::numbers::pi;
/// The rod and the motor step at most this often, in ms.
constexpr double step_interval = 100;

/// Forward rotation starts again at 0 once past a full turn (the rotor is not reduced by 2π);
/// backward rotation is kept in [0, 2π) as well.
double wrapped_angle(double angle) {
    // The overshoot is dropped, not carried over: 6.5 becomes 0, not about 0.22.
    if (angle >= two_pi) return 0;
    if (angle < 0) return std::fmod(angle, two_pi) + two_pi;
    return angle;
}

// Slots from 199 up share the last clock entry, which keeps the index inside the arrays.
std::size_t clock_slot(std::size_t slot) { return std::min<std::size_t>(slot, ApparatusClocks::slot_count - 1); }

} // namespace

double rod_emf(const Component& rod) { return -(rod.flux_density() * rod.rod_speed() * rod.rod_length()); }

// At angle 0 the sine is −1, so field strength 5 and rate 10 give −5 volt; half a turn later they
// give +5.
double ac_generator_emf(const Component& generator) {
    return std::sin(generator.rotor_angle() - std::numbers::pi / 2) * generator.field_strength() *
           generator.rotation_rate() * 0.1;
}

double dc_generator_emf(const Component& generator) {
    return -std::abs(std::sin(generator.rotor_angle() - std::numbers::pi / 2)) * generator.field_strength() *
           generator.rotation_rate() * 0.1;
}

double coil_emf_before_commutator(const Component& generator) { return ac_generator_emf(generator); }

void advance_rod(Component& rod, double& stamp, double now) {
    // Speed 1 gives 0.5, which the next line raises to a whole pixel; speed 50 gives 25, cut to
    // 20.
    double step = std::clamp(rod.rod_speed() * 0.5, -20.0, 20.0);
    if (std::abs(step) > 0.01 && std::abs(step) < 1) step = step > 0 ? 1 : -1;
    double& position = rod.rod_position();
    if (now - stamp >= step_interval) {
        position += step;
        stamp = now;
    }
    // Runs even when no step was due, so a position outside the rails is also brought back to one
    // of their ends.
    if (position > 236) position = 5;
    if (position < 5) position = 236;
}

void advance_generator(Component& generator, double& stamp, double now) {
    double& angle = generator.rotor_angle();
    angle = wrapped_angle(angle + (now - stamp) * (generator.rotation_rate() * 0.04) * 0.02);
    // Moving the stamp on every call counts each elapsed millisecond once, however irregular the
    // calls are.
    stamp = now;
}

void advance_motor(Component& motor, double& stamp, double now) {
    // Set before the time check, so the speed follows the current even on calls that do not turn
    // the rotor.
    motor.rotation_rate() = std::clamp(motor.current, -10.0, 10.0);
    if (now - stamp < step_interval) return;
    motor.rotor_angle() = wrapped_angle(motor.rotor_angle() + motor.rotation_rate() * 0.05);
    stamp = now;
}

void advance_apparatus(Experiment& experiment, ApparatusClocks& clocks, double now) {
    auto& components = experiment.components;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& rod = components[i];
        if (rod.kind != Kind::rod_on_rails) continue;
        double& step = clocks.rod_step[clock_slot(i)];
        double& position = rod.rod_position();
        // Makes good the step held back at the previous picture, before the new one is worked out.
        position += step;
        const double shown = position;
        advance_rod(rod, clocks.rod[clock_slot(i)], now);
        // Kept as a difference so that a wrap survives: a rod shown at 230 with step 20 wraps to
        // 5, −225 is stored, and the next picture adds it to reach 5.
        step = position - shown;
        position = shown;
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = components[i];
        const std::size_t slot = clock_slot(i);
        switch (c.kind) {
        case Kind::ac_generator: advance_generator(c, clocks.ac_generator[slot], now); break;
        case Kind::dc_generator: advance_generator(c, clocks.dc_generator[slot], now); break;
        case Kind::dc_motor: advance_motor(c, clocks.motor[slot], now); break;
        default: break;
        }
    }
}

ApparatusMotion apparatus_motion(const Experiment& experiment, const ApparatusClocks& clocks) {
    ApparatusMotion motion;
    const auto& components = experiment.components;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const Component& c = components[i];
        switch (c.kind) {
        case Kind::rod_on_rails:
            // A rod stopped with a step still pending needs one more picture to reach its place.
            if (c.rod_speed() != 0 || clocks.rod_step[clock_slot(i)] != 0) motion.redraw = true;
            break;
        case Kind::ac_generator:
        case Kind::dc_generator:
            if (c.rotation_rate() != 0) motion.solve = true;
            break;
        case Kind::dc_motor:
            // Tests the current, not `rotation_rate`, which changes only once `advance_motor` has
            // run.
            if (c.current != 0) motion.solve = true;
            break;
        default: break;
        }
    }
    return motion;
}

bool on_magnet(const Component& coil, Point point) {
    const double height = coil.magnet_height();
    // The lower edge stays 45 pixels above the coil's centre while the upper edge follows the
    // magnet's height; points on the border do not count.
    return coil.position.x - 32 < point.x && point.x < coil.position.x + 8 && coil.position.y - height < point.y &&
           point.y < coil.position.y - 45;
}

int find_magnet_at(const Experiment& experiment, Point point) {
    const auto& components = experiment.components;
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i].kind == Kind::coil_and_magnet && on_magnet(components[i], point)) return static_cast<int>(i);
    return -1;
}

void step_magnet(Component& coil, MagnetDrag& drag, int y) {
    double& height = coil.magnet_height();
    const double old_height = std::trunc(height);
    height = std::clamp(height - (y - drag.last_y), 120.0, 195.0);
    // With 10 turns and strength 2, lowering the magnet from 150 to 140 gives 10 · 10 · 2 · 0.005
    // = 1 volt.
    coil.emf = (old_height - height) * coil.turns() * coil.magnet_strength() * 0.005;
    // Updated even when the limits stopped the magnet, so the next step measures only new mouse
    // movement.
    drag.last_y = y;
}

} // namespace circuit
