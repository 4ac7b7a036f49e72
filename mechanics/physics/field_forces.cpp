// Forces of the field-like objects on one ball or slider: gravitation centres and mutual
// gravitation, point charges and the mutual Coulomb force, uniform electric and magnetic fields,
// damping media, and the relativistic mass.

#include "mechanics/physics/step.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

constexpr double pi = std::numbers::pi;

bool holds(double left, double bottom, double right, double top, const Body& b) {
    return left <= b.x && b.x <= right && bottom <= b.y && b.y <= top;
}

/// The law's resistance factor at unit speed: N, N·m or N·(4/3)πr³; 0 for a law no dialog offers.
double resistance_factor(const DampingMedium& medium, const Body& b) {
    switch (slot_of(medium.law)) {
    case 0: return medium.coefficient;
    case 1: return medium.coefficient * b.working_mass;
    case 2: return medium.coefficient * (4.0 / 3.0) * pi * b.radius * b.radius * b.radius;
    default: return 0;
    }
}

/// Direction on the arc sine, as the damping rule takes it: asin(y / r), π minus that for x < 0.
double asin_direction(double x, double y, double r) {
    const double angle = std::asin(std::clamp(y / r, -1.0, 1.0));
    return x < 0 ? pi - angle : angle;
}

// A drag component is left out when the direction lies along the other axis, so that motion along
// an axis gets no drag across it. The thresholds are the stored ones, not π/2 to full precision.
bool along_x_axis(double phi) { return std::fabs(std::fabs(phi) - 3.1415926) < 1e-7 || std::fabs(phi) < 1e-7; }
bool along_y_axis(double phi) {
    return std::fabs(std::fabs(phi) - 1.5707963) < 1e-7 || std::fabs(std::fabs(phi) - 4.7123889) < 1e-7;
}

/// Adds `drag` to `force` without letting it reverse the force's sign.
double cancel_at_most(double force, double drag) {
    if (force > 0) return force + drag > 0 ? force + drag : 0;
    return force + drag < 0 ? force + drag : 0;
}

} // namespace

void centre_gravitation_force(Step& step, int i) {
    Body& b = step.body(i);
    const double Gm = step.experiment.settings.constants.G * b.working_mass;
    Vec2 force = total_force(b);
    for (const int row : step.scene.gravity_centres.active) {
        const GravityCentre& centre = step.fields().gravity_centres[static_cast<std::size_t>(row)];
        const Vec2 d{centre.x - b.x, centre.y - b.y};
        const double r = length(d);
        if (r < 1e-10) continue;
        force += d * (Gm * centre.mass / (r * r * r));
    }
    set_total_force(b, force);
}

void mutual_gravitation_force(Step& step, int i) {
    Body& b = step.body(i);
    const double Gm = step.experiment.settings.constants.G * b.working_mass;
    Vec2 force = total_force(b);
    for (int p = 0; p < step.scene.body_count; ++p) {
        if (p == i) continue;
        const Body& other = step.body(p); // where it stands: bodies stepped earlier have moved already
        const Vec2 d{other.x - b.x, other.y - b.y};
        const double r = length(d);
        if (r < 1e-10) continue;
        force += d * (Gm * other.working_mass / (r * r * r));
    }
    set_total_force(b, force);
}

void point_charge_force(Step& step, int i) {
    Body& b = step.body(i);
    const double k = step.experiment.settings.constants.k / step.experiment.kept_settings.coulomb_divisor;
    const double kq = k * b.charge;
    Vec2 force = total_force(b);
    for (const int row : step.scene.point_charges.active) {
        const PointCharge& charge = step.fields().point_charges[static_cast<std::size_t>(row)];
        const Vec2 d{charge.x - b.x, charge.y - b.y};
        const double r = length(d);
        if (r < 1e-20) continue;
        force += d * -(kq * charge.q / (r * r * r)); // like charges repel
    }
    set_total_force(b, force);
}

void mutual_coulomb_force(Step& step, int i) {
    Body& b = step.body(i);
    StepScratch& s = step.scratch;
    const double k = step.experiment.settings.constants.k / step.experiment.kept_settings.coulomb_divisor;
    const double kq = k * b.charge;
    Vec2 force = total_force(b);
    s.coulomb_body = i;
    s.coulomb_pull_count = 0;
    for (int p = 0; p < step.scene.body_count; ++p) {
        const Body& other = step.body(p);
        // From the positions at the start of the sub-step, so that both bodies of a pair see the same
        // distance whichever is stepped first. The body itself is at distance 0 and drops out.
        const Vec2 d{other.step_x - b.step_x, other.step_y - b.step_y};
        const double r = length(d);
        if (r < 1e-20) continue;
        const Vec2 pull = d * -(kq * other.charge / (r * r * r));
        s.coulomb_pulls[static_cast<std::size_t>(s.coulomb_pull_count++)] = pull;
        force += pull;
    }
    set_total_force(b, force);
}

void mutual_coulomb_force_again(Step& step, int i) {
    const StepScratch& s = step.scratch;
    if (s.coulomb_body != i) {
        mutual_coulomb_force(step, i);
        return;
    }
    Body& b = step.body(i);
    Vec2 force = total_force(b);
    for (int p = 0; p < s.coulomb_pull_count; ++p) force += s.coulomb_pulls[static_cast<std::size_t>(p)];
    set_total_force(b, force);
}

void electric_field_force(Step& step, int i) {
    Body& b = step.body(i);
    for (const int row : step.scene.e_fields.active) {
        const EField& field = step.fields().e_fields[static_cast<std::size_t>(row)];
        if (!holds(field.left, field.bottom, field.right, field.top, b)) continue;
        add_force(b, step.scene.e_field_push[static_cast<std::size_t>(row)] * (b.charge * field.strength));
    }
}

void magnetic_field_force(Step& step, int i) {
    Body& b = step.body(i);
    const double speed = std::sqrt(b.vx * b.vx + b.vy * b.vy);
    if (speed < 1e-80) return;
    double lorentz = 0; // signed magnitude of q·v × B, B along the canvas normal toward the viewer
    for (const int row : step.scene.b_fields.active) {
        const BField& field = step.fields().b_fields[static_cast<std::size_t>(row)];
        const MagneticRegion& region = step.scene.b_field_regions[static_cast<std::size_t>(row)];
        bool inside = false;
        switch (region.shape) {
        case MagneticRegion::Shape::box: inside = holds(field.left, field.bottom, field.right, field.top, b); break;
        case MagneticRegion::Shape::disc: inside = region.radius > distance(region.centre, position(b)); break;
        case MagneticRegion::Shape::none: break;
        }
        if (inside) lorentz -= b.charge * region.sign * field.strength * speed;
    }
    b.total_fx -= lorentz * b.vy / speed;
    b.total_fy += lorentz * b.vx / speed;
}

void relativistic_mass(Step& step, int i) {
    Body& b = step.body(i);
    const double c = step.experiment.settings.constants.c;
    // At v ≥ c this is not a number; the frame loop stops the run on a state that is not finite.
    b.working_mass = b.mass / std::sqrt(1 - (b.vx * b.vx + b.vy * b.vy) / (c * c));
}

void damping_force(Step& step, int i) {
    Body& b = step.body(i);
    const Vec2 entry_velocity = velocity(b);
    for (const int row : step.scene.damping_media.active) {
        const DampingMedium& medium = step.fields().damping_media[static_cast<std::size_t>(row)];
        if (!holds(medium.left, medium.bottom, medium.right, medium.top, b)) continue;
        const double speed = std::sqrt(b.vx * b.vx + b.vy * b.vy);
        if (speed < 1e-20) {
            // At rest the medium holds the body against the force so far, like static friction; a law
            // with a power of the speed has no hold at rest.
            if (medium.exponent != 0) return;
            const double force = std::sqrt(b.total_fx * b.total_fx + b.total_fy * b.total_fy);
            double phi = force >= 1e-60 ? std::asin(std::clamp(b.total_fy / force, -1.0, 1.0)) : 0.0;
            if (b.total_fx < 0) phi = pi - phi;
            const double hold = -resistance_factor(medium, b);
            const double dx = along_y_axis(phi) ? 0.0 : hold * std::cos(phi);
            const double dy = along_x_axis(phi) ? 0.0 : hold * std::sin(phi);
            b.total_fx = cancel_at_most(b.total_fx, dx);
            b.total_fy = cancel_at_most(b.total_fy, dy);
            return;
        }
        const double drag = -resistance_factor(medium, b) * std::pow(speed, medium.exponent);
        const double phi = asin_direction(b.vx, b.vy, speed);
        if (!along_x_axis(phi)) b.total_fy += drag * std::sin(phi);
        if (!along_y_axis(phi)) b.total_fx += drag * std::cos(phi);
        // A drag that would reverse both components within the step stops the body instead.
        const double next_vx = entry_velocity.x + b.total_fx / b.working_mass * step.dt;
        const double next_vy = entry_velocity.y + b.total_fy / b.working_mass * step.dt;
        if (next_vx * entry_velocity.x < -1e-100 && next_vy * entry_velocity.y < -1e-100) {
            b.total_fy = 0;
            b.vy = 0;
            step.scratch.stopped_by_drag = true;
        }
    }
}

} // namespace mechanics
