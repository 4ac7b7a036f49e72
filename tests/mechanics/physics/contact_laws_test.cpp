// Laws that hold for sliders, planks, inclines and the balls on them whatever the numbers, checked on
// a few thousand random scenes. Every scene that breaks one is printed with every number that builds
// it, so that it can be added below as a fixed row and shrunk to its cause.

#include "lab.h"
#include "mechanics/physics/incline_geometry.h"
#include "mechanics/physics/slider_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace mechanics::test {
namespace {

constexpr double g = 9.8;

enum class Start { at_rest, fixed, sent };
enum class BallStart { none, resting, dropped };

struct SliderSpec {
    double mass = 1, length = 0.5, height = 0.5;
    double along = 0.5; // where its foot stands, as a fraction of the base from the left end of a
                        // plank or from the toe of an incline
    Start start = Start::at_rest;
    double speed = 0; // m/s along the surface relative to it, up the slope or to the right
    double elasticity = 1;
    double thrown = 0;     // m/s away from its surface, with which it leaves it to land again
    double fx = 0, fy = 0; // N, a constant force on it
    bool enabled = true;   // disabled: it stands where it was put, an obstacle to the others
};

struct BallSpec {
    BallStart start = BallStart::none;
    double mass = 1, radius = 0.1, along = 0.5, drop = 1, elasticity = 1;
    bool enabled = true;
};

struct SceneSpec {
    bool incline = true;
    double mass = 1, width = 6, angle = 30; // kg, m, degrees (an incline's slope)
    int side = 0;
    double floor_friction = 0, slider_friction = 0, vx = 0;
    std::vector<SliderSpec> sliders;
    BallSpec ball;
    bool collisions = false;
    bool enabled = true;
    std::vector<SceneSpec> beside; // further supports with their riders, 20 m apart, in the same scene
};

std::string describe(const SceneSpec& s) {
    std::ostringstream o;
    o.precision(17);
    o << (s.incline ? "incline" : "plank") << " mass " << s.mass << " width " << s.width;
    if (s.incline) o << " angle " << s.angle << " side " << s.side;
    o << " floor friction " << s.floor_friction << " slider friction " << s.slider_friction << " vx " << s.vx
      << (s.collisions ? " collisions" : "") << (s.enabled ? "" : " disabled") << "\n";
    for (const SliderSpec& k : s.sliders) {
        const char* start = k.start == Start::at_rest ? "at rest" : k.start == Start::fixed ? "fixed" : "sent";
        o << "  slider mass " << k.mass << " " << k.length << " x " << k.height << " along " << k.along << " " << start
          << " speed " << k.speed << " elasticity " << k.elasticity;
        if (k.thrown > 0) o << " thrown " << k.thrown;
        if (k.fx != 0 || k.fy != 0) o << " force " << k.fx << ", " << k.fy;
        o << (k.enabled ? "" : " disabled") << "\n";
    }
    if (s.ball.start != BallStart::none) {
        o << "  ball " << (s.ball.start == BallStart::resting ? "resting" : "dropped") << " mass " << s.ball.mass
          << " radius " << s.ball.radius << " along " << s.ball.along << " drop " << s.ball.drop << " elasticity "
          << s.ball.elasticity << (s.ball.enabled ? "" : " disabled") << "\n";
    }
    for (const SceneSpec& other : s.beside) o << "beside it: " << describe(other);
    return o.str();
}

/// A plain generator of its own, so that the scenes are the same with every standard library.
struct Random {
    std::uint64_t state;
    std::uint64_t next() {
        state += 0x9E3779B97F4A7C15u;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    double uniform(double low, double high) {
        return low + (high - low) * static_cast<double>(next() >> 11) * 0x1.0p-53;
    }
    double log_uniform(double low, double high) { return std::exp(uniform(std::log(low), std::log(high))); }
    bool chance(double p) { return uniform(0, 1) < p; }
    /// Over the whole range, with its ends as likely as any inner value.
    double coefficient() {
        const double u = uniform(0, 1.2);
        return u < 0.1 ? 0 : u > 1.1 ? 1 : u - 0.1;
    }
};

/// Makes a steep incline narrower, so that it stands no more than 8 m tall.
void fit_on_canvas(SceneSpec& s) { s.width = std::min(s.width, 8 / std::tan(s.angle * std::numbers::pi / 180)); }

SceneSpec random_scene(Random& r, bool with_beside = true) {
    SceneSpec s;
    s.incline = r.chance(0.6);
    s.mass = r.chance(0.2) ? 1000 : r.log_uniform(0.05, 20);
    s.width = r.uniform(4, 8);
    s.angle = r.uniform(0.5, 89.5); // the slopes the incline's dialog takes
    if (s.incline) fit_on_canvas(s);
    s.side = r.chance(0.5) ? 1 : 0;
    s.floor_friction = r.chance(0.5) ? 0 : r.coefficient();
    s.slider_friction = r.coefficient();
    s.vx = r.chance(0.7) ? 0 : r.uniform(-2, 2);
    s.collisions = r.chance(0.5);
    s.enabled = !r.chance(0.05);
    const double v = r.uniform(0, 1);
    const int count = v < 0.4 ? 1 : v < 0.8 ? 2 : 3;
    for (int k = 0; k < count; ++k) {
        SliderSpec b;
        b.mass = r.log_uniform(0.1, 10);
        b.length = r.uniform(0.2, 0.6);
        b.height = r.uniform(0.2, 0.5);
        // Each in its own share of the surface.
        const double share = 0.7 / count;
        b.along = 0.15 + share * k + r.uniform(0.1, 0.9) * share;
        const double u = r.uniform(0, 1);
        b.start = u < 0.35 ? Start::at_rest : (u < 0.55 && !s.incline) ? Start::fixed : Start::sent;
        if (b.start == Start::sent) b.speed = r.uniform(-4, 4);
        b.elasticity = r.coefficient();
        if (b.start != Start::fixed && r.chance(0.1)) b.thrown = r.uniform(0.2, 2);
        if (r.chance(0.15)) {
            b.fx = r.uniform(-1, 1) * b.mass * g;
            b.fy = r.uniform(-1, 0.5) * b.mass * g;
        }
        b.enabled = !r.chance(0.05);
        s.sliders.push_back(b);
    }
    // Neighbours closer than their half-lengths are made shorter, so that no two start inside each other.
    const double run = s.incline ? s.width / std::cos(s.angle * std::numbers::pi / 180) : s.width;
    for (std::size_t k = 1; k < s.sliders.size(); ++k) {
        SliderSpec& before = s.sliders[k - 1];
        SliderSpec& after = s.sliders[k];
        const double room = 0.95 * (after.along - before.along) * run / ((before.length + after.length) / 2);
        if (room < 1) {
            before.length *= room;
            after.length *= room;
        }
    }
    const double u = r.uniform(0, 1);
    if (u < 0.3) {
        s.ball.start = u < 0.1 ? BallStart::resting : BallStart::dropped;
        s.ball.mass = r.log_uniform(0.1, 5);
        s.ball.radius = r.uniform(0.05, 0.2);
        s.ball.along = r.uniform(0.2, 0.8);
        s.ball.drop = r.uniform(0.1, 1);
        s.ball.elasticity = r.coefficient();
        s.ball.enabled = !r.chance(0.05);
    }
    // Now and then a support of the other kind beside it.
    if (with_beside && r.chance(0.1)) {
        SceneSpec other = random_scene(r, false);
        other.incline = !s.incline;
        if (other.incline) fit_on_canvas(other);
        other.collisions = s.collisions;
        for (SliderSpec& k : other.sliders) {
            if (other.incline && k.start == Start::fixed) k.start = Start::at_rest;
        }
        s.beside.push_back(other);
    }
    return s;
}

struct Built {
    Lab lab;
    std::vector<int> sliders;        // slots
    std::vector<int> slider_support; // the slot of each one's support
};

/// The plank's top or the incline's slope, as the scene is set up: where a point a fraction of the
/// way along it lies, and which way is along and out of it.
struct Face {
    Vec2 start, along, outward;
};

Face face_of(const SceneSpec& s, const Body& support) {
    if (!s.incline) {
        return {{support.x0 - s.width / 2, support.y0 + support.height / 2}, {s.width, 0}, {0, 1}};
    }
    const InclineGeometry geo =
        incline_geometry(support.x0, support.y0, support.length, support.height, support.incline_side,
                         slope_angle(support.incline_side, support.left_angle, support.right_angle));
    const double run = s.width / std::cos(geo.theta);
    return {{geo.toe_x, geo.base_y}, geo.up_slope * run, geo.outward};
}

void build(const SceneSpec& s, Built& out, double x = 0) {
    Lab& lab = out.lab;
    lab.e.settings.kernel_switches[switch_collisions] = s.collisions ? 1 : 0;
    const double theta = s.angle * std::numbers::pi / 180;
    const double height = s.incline ? s.width * std::tan(theta) : 0.2;
    const int support_slot = lab.block(s.incline ? BodyKind::incline : BodyKind::plank, x,
                                       s.incline ? height / 3 : height / 2, s.width, height, s.mass);
    Body& support = lab.body(support_slot);
    support.enable = s.enabled ? 1 : 0;
    support.incline_side = s.side;
    support.left_angle = support.right_angle = s.angle;
    support.ground_friction = s.floor_friction;
    support.slider_friction = s.slider_friction;
    support.vx0 = s.vx;
    const Face face = face_of(s, support);
    const Vec2 unit = face.along * (1 / std::hypot(face.along.x, face.along.y));
    for (const SliderSpec& k : s.sliders) {
        // The foot of a slider on a slope stands down the slope from its centre's abscissa.
        const Vec2 foot = face.start + face.along * k.along;
        const double shift = s.incline ? std::sin(theta) * k.height / 2 * (s.side == 0 ? 1 : -1) : 0;
        const int slot = lab.block(BodyKind::slider, foot.x - shift, 0, k.length, k.height, k.mass);
        Body& b = lab.body(slot);
        b.support_slot = support_slot;
        b.incline_side = s.side;
        b.left_angle = b.right_angle = s.angle;
        b.fixed_on_support = k.start == Start::fixed ? 1 : 0;
        b.applied_fx = k.fx;
        b.applied_fy = k.fy;
        b.inelasticity = 1 - k.elasticity;
        b.enable = k.enabled ? 1 : 0;
        b.vx0 = s.vx + unit.x * k.speed + face.outward.x * k.thrown;
        b.vy0 = unit.y * k.speed + face.outward.y * k.thrown;
        out.sliders.push_back(slot);
        out.slider_support.push_back(support_slot);
        place_slider_on_support(lab.e, slot, -1); // as the editor puts it down
    }
    if (s.ball.start != BallStart::none) {
        const Vec2 touching = face.start + face.along * s.ball.along + face.outward * s.ball.radius;
        const bool resting = s.ball.start == BallStart::resting;
        const int ball = lab.ball(touching.x, touching.y + (resting ? 0 : s.ball.drop), resting ? s.vx : 0, 0,
                                  s.ball.mass, s.ball.radius);
        lab.body(ball).inelasticity = 1 - s.ball.elasticity;
        lab.body(ball).enable = s.ball.enabled ? 1 : 0;
    }
    for (std::size_t k = 0; k < s.beside.size(); ++k) build(s.beside[k], out, x + 20 * static_cast<double>(k + 1));
}

/// Kinetic and gravitational energy of the bodies that can move, less the work the constant forces
/// have done since the start: a constant force's work is the force along the way its body has come. A
/// disabled body stands where it was put, whatever velocity it was given, and holds none.
double energy(const Lab& lab) {
    double e = 0;
    for (const Body& b : lab.e.bodies) {
        if (b.enable == 0) continue;
        e += 0.5 * b.mass * (b.vx * b.vx + b.vy * b.vy) + b.mass * g * b.y;
        e -= b.applied_fx * (b.x - b.x0) + b.applied_fy * (b.y - b.y0);
    }
    return e;
}

/// The scene and the supports beside it, each once.
std::vector<const SceneSpec*> supports_of(const SceneSpec& s) {
    std::vector<const SceneSpec*> all{&s};
    for (const SceneSpec& other : s.beside) all.push_back(&other);
    return all;
}

/// Horizontal momentum of the bodies that can move, less the impulse the constant forces have given
/// them since the start.
double momentum(const Lab& lab) {
    double p = 0;
    for (const Body& b : lab.e.bodies) {
        if (b.enable != 0) p += b.mass * b.vx - b.applied_fx * lab.t();
    }
    return p;
}

/// How far slider b stands above the line its support holds its centre on (negative: inside).
double height_above_surface(const Body& b, const Body& support) {
    if (support.kind == BodyKind::plank) return b.y - (support.y + support.height / 2 + b.height / 2);
    const InclineGeometry geo = incline_geometry(support);
    return (b.y - (geo.slope_y(b.x) + b.height / (2 * std::cos(geo.theta)))) * std::cos(geo.theta);
}

/// Whether the foot of slider b stands over its support's surface, between its ends.
bool foot_over_surface(const Body& b, const Body& support) {
    if (support.kind == BodyKind::plank) return std::fabs(b.x - support.x) <= support.length / 2;
    const InclineGeometry geo = incline_geometry(support);
    const double foot = b.x + std::sin(geo.theta) * b.height / 2 * (geo.side == 0 ? 1 : -1);
    return geo.base_left <= foot && foot <= geo.base_right;
}

/// Whether slider b stands over its support's surface, clear of its ends by its own length, and not
/// below its base: one that fell past an end falls on, and its support may slide on beneath it.
bool over_surface(const Body& b, const Body& support) {
    if (support.kind == BodyKind::plank) {
        return std::fabs(b.x - support.x) < support.length / 2 - b.length && b.y > support.y - support.height / 2;
    }
    const InclineGeometry geo = incline_geometry(support);
    const double foot = b.x + std::sin(geo.theta) * b.height / 2 * (geo.side == 0 ? 1 : -1);
    return geo.base_left + b.length < foot && foot < geo.base_right - b.length && b.y > geo.base_y;
}

constexpr double run_time = 2;            // s
constexpr double energy_tolerance = 1e-9; // of the scene's energy scale, over the whole run
constexpr double momentum_tolerance = 1e-9;
constexpr double surface_tolerance = 1e-8; // m

// Under the sanitizers a step takes some twenty times as long: the first of the same scenes there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int random_scenes = 250;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int random_scenes = 250;
#else
constexpr int random_scenes = 3000;
#endif
#else
constexpr int random_scenes = 3000;
#endif

/// Whether the sliders on incline `s` all start at rest on it under their weight alone, the incline
/// at rest and no ball on it: steeper than their friction angle, they slide down it, whether the
/// incline stands still or gives way.
bool at_rest_on_slope(const SceneSpec& s) {
    if (!s.incline || s.vx != 0 || s.ball.start != BallStart::none) return false;
    return std::all_of(s.sliders.begin(), s.sliders.end(), [](const SliderSpec& k) {
        return k.start == Start::at_rest && k.thrown == 0 && k.fx == 0 && k.fy == 0;
    });
}

/// Whether static friction alone keeps the sliders at rest on incline `s` standing still there, as
/// the scene starts, and the slope with them: it stands still (heavy, disabled, or held by its floor's
/// friction against the push of those sliding down it) and nothing else moves on it.
bool still_slope(const SceneSpec& s) {
    if (!at_rest_on_slope(s)) return false;
    if (!s.enabled || s.mass >= 1000) return true;
    const double theta = s.angle * std::numbers::pi / 180;
    const double sin_t = std::sin(theta), cos_t = std::cos(theta), mu = s.slider_friction;
    if (std::tan(theta) <= mu) return true; // all held: nothing pushes it along the floor
    // Each slides down with N = m g cos θ: it pushes the incline along the floor by N (sin θ − μ cos θ)
    // and onto it by N (cos θ + μ sin θ).
    double push = 0, load = s.mass * g;
    for (const SliderSpec& k : s.sliders) {
        if (!k.enabled) continue; // it stands where it was put and pushes nothing
        const double normal = k.mass * g * cos_t;
        push += normal * (sin_t - mu * cos_t);
        load += normal * (cos_t + mu * sin_t);
    }
    return push * 1.05 < s.floor_friction * load;
}

/// The energy the scene's rounding is measured against: what each body that can move could hold in
/// the run. A support stays on the floor, so it holds only its own kinetic energy (whatever its riders
/// give it is theirs first), and a disabled body none; a slider or ball may gain the speed of the run's
/// fall and the work of its constant force besides.
double energy_scale(const Lab& lab) {
    double scale = 0;
    for (const Body& b : lab.e.bodies) {
        if (b.enable == 0) continue;
        const double speed = std::hypot(b.vx, b.vy);
        if (b.kind == BodyKind::plank || b.kind == BodyKind::incline) {
            scale += b.mass * speed * speed / 2;
            continue;
        }
        const double force = std::hypot(b.applied_fx, b.applied_fy);
        const double reach = speed + (g + force / b.mass) * run_time;
        scale += b.mass * (reach * reach / 2 + g * (std::fabs(b.y) + 10)) + force * reach * run_time;
    }
    return scale;
}

/// Whether slider k of support `s` can never leave its surface while it stands over it: nothing throws
/// it, and its support moves only as its riders push it. A plank moves only along the ground, under a
/// slider's weight. An incline that holds it alone, with no ball on its slope, moves only by what the
/// slider does to it, which drives it away from the slider, and the floor's friction only brakes that:
/// unless the incline was sent along the floor at the start, for then the friction that slows it may
/// draw the slope away from under the slider faster than it falls.
bool stays_pressed(const SceneSpec& s, const SliderSpec& k) {
    if (k.thrown > 0 || k.fx != 0 || k.fy != 0 || !s.enabled) return false;
    if (!s.incline) return true;
    return s.sliders.size() == 1 && s.ball.start == BallStart::none && (s.vx == 0 || s.floor_friction == 0);
}

/// Runs the scene and returns the first law it breaks, with the time and the numbers, or "".
std::string broken_law(const SceneSpec& s) {
    Built built;
    build(s, built);
    Lab& lab = built.lab;
    lab.start();
    const double scale = energy_scale(lab);
    double momentum_scale = 0;
    for (const Body& b : lab.e.bodies) {
        if (b.enable != 0) momentum_scale += b.mass * (std::hypot(b.vx, b.vy) + g * run_time);
    }
    const double e0 = energy(lab);
    const double p0 = momentum(lab);
    double e_low = e0;
    // Along smooth floors, with no support put back in place every step, the bodies keep their momentum.
    // A disabled ball is put back too, and it lies on or above a support: a wall to what it touches,
    // which takes momentum from the others and gives them none of its own (the energy law still holds
    // against a wall). So is a disabled slider to those that strike it on a plank; to its support it
    // is nothing. Such scenes are left out of this law.
    bool free_along_floor = true;
    for (const SceneSpec* support : supports_of(s)) {
        const bool walls = !support->incline && s.collisions &&
                           std::any_of(support->sliders.begin(), support->sliders.end(),
                                       [](const SliderSpec& k) { return !k.enabled; });
        free_along_floor =
            free_along_floor && support->floor_friction == 0 && support->enabled && support->ball.enabled && !walls;
    }
    // A constant force's energy is its potential, −F·x. Two sliders that meet on a plank are found
    // overlapping and the struck one is put against the other: that jump moves it along its force, and
    // the scene's energy changes by the force times the jump, a few microjoules to some hundredths of a
    // joule. Those scenes are left out of the energy law.
    bool keeps_energy = true;
    for (const SceneSpec* support : supports_of(s)) {
        keeps_energy = keeps_energy && !(!support->incline && s.collisions &&
                                         std::any_of(support->sliders.begin(), support->sliders.end(),
                                                     [](const SliderSpec& k) { return k.fx != 0 || k.fy != 0; }));
    }
    // By slider: it came to where it stands over its surface from above it. A surface meets a slider off
    // it where the slider's foot is over it; one whose foot comes back over it from past an end, below
    // the surface's line (back over the top of a slope it flew off, or through the upright side of an
    // incline or the end of a plank that came at it), is met by nothing, and passes into its support.
    std::vector<bool> from_above(built.sliders.size(), true);
    std::vector<bool> pressed; // by slider, in the order they were built
    std::vector<bool> held;    // by slider: at rest on a still slope gentler than its friction angle
    for (const SceneSpec* support : supports_of(s)) {
        const bool gentle = still_slope(*support) &&
                            std::tan(support->angle * std::numbers::pi / 180) < support->slider_friction / 1.05;
        for (const SliderSpec& k : support->sliders) {
            pressed.push_back(stays_pressed(*support, k));
            held.push_back(gentle);
        }
    }
    std::ostringstream o;
    o.precision(17);
    const auto report = [&](const std::string& law) {
        std::ostringstream r;
        r.precision(17);
        r << law << " at t " << lab.t() << ": " << o.str() << "\n" << describe(s);
        return r.str();
    };
    std::string broken;
    double reached = 0; // s, the last time the laws were checked at
    const bool ran_out = lab.run_while(
        [&] {
            reached = lab.t();
            for (const Body& b : lab.e.bodies) {
                if (!std::isfinite(b.x) || !std::isfinite(b.y) || !std::isfinite(b.vx) || !std::isfinite(b.vy) ||
                    !std::isfinite(b.ax) || !std::isfinite(b.ay)) {
                    o << b.name << " at " << b.x << ", " << b.y << " moving " << b.vx << ", " << b.vy;
                    broken = report("a value not finite");
                    return false;
                }
            }
            const double e = energy(lab);
            if (keeps_energy && e > e_low + energy_tolerance * scale) {
                o << "energy " << e << " J, from " << e0 << " J at the start and " << e_low << " J at its lowest";
                broken = report("energy from nothing");
                return false;
            }
            e_low = std::min(e_low, e);
            if (free_along_floor && std::fabs(momentum(lab) - p0) > momentum_tolerance * momentum_scale) {
                o << "horizontal momentum " << momentum(lab) << " from " << p0 << " kg m/s";
                broken = report("momentum along a smooth floor");
                return false;
            }
            for (std::size_t k = 0; k < built.sliders.size(); ++k) {
                const Body& b = lab.body(built.sliders[k]);
                if (b.enable == 0) continue; // it stands where it was put, wherever its support goes
                const Body& support = lab.body(built.slider_support[k]);
                const double above = height_above_surface(b, support);
                const bool on = b.support_state != SupportState::off;
                if (on || (foot_over_surface(b, support) && above >= -surface_tolerance)) from_above[k] = true;
                if (!on && !foot_over_surface(b, support)) from_above[k] = false;
                if ((on && std::fabs(above) > surface_tolerance) ||
                    (!on && above < -surface_tolerance && over_surface(b, support) && from_above[k])) {
                    o << b.name << (on ? " on its surface" : " off its surface") << " stands " << above
                      << " m above it";
                    broken = report("a slider not on its surface");
                    return false;
                }
                if (!on && pressed[k] && over_surface(b, support)) {
                    o << b.name << " stands " << above << " m above it";
                    broken = report("a slider let go of a surface that presses it");
                    return false;
                }
                const double slip = std::hypot(b.vx - support.vx, b.vy);
                if (held[k] && slip > 1e-9) {
                    o << b.name << " at " << slip << " m/s";
                    broken = report("a slider at rest on a gentle slope slid");
                    return false;
                }
            }
            return true;
        },
        run_time);
    if (!broken.empty()) return broken;
    // A run stops itself, and is put back to its start, when a value is not finite or a body leaves the
    // canvas's range.
    if (!ran_out) {
        o << "the run stopped itself after " << reached << " s";
        return report("a value not finite or out of range");
    }
    // Sliders at rest on a slope steeper than their friction angle have slid by the end of the run,
    // whether it stands still or gives way (those on a gentler one that stands still stay all through
    // it: the check of every step).
    std::size_t first = 0; // its first slider among all
    for (const SceneSpec* support : supports_of(s)) {
        const std::size_t count = support->sliders.size();
        if (at_rest_on_slope(*support)) {
            const double slope = std::tan(support->angle * std::numbers::pi / 180);
            const double steep = slope / support->slider_friction; // > 1: steeper than friction holds
            for (std::size_t k = 0; k < count; ++k) {
                const Body& b = lab.body(built.sliders[first + k]);
                if (b.enable == 0) continue;
                const double speed = std::hypot(b.vx - lab.body(built.slider_support[first + k]).vx, b.vy);
                if (steep > 1.05 && speed < 1e-3) {
                    o << b.name << " at " << speed << " m/s, slope " << slope << " against friction "
                      << support->slider_friction;
                    return report("a slider at rest on a steep slope did not slide");
                }
            }
        }
        first += count;
    }
    return "";
}

/// The scenes in which these laws were first seen broken, each shrunk to what shows its fault.
std::vector<SceneSpec> first_broken_scenes() {
    std::vector<SceneSpec> scenes;
    {
        // Thrown up the slope of a light incline on a rough floor, over the corners of the range of
        // inclines, floors, slopes, sliders and throws in which it was seen.
        SceneSpec s;
        s.mass = 0.5, s.width = 8, s.angle = 40, s.side = 1, s.floor_friction = 0.75, s.slider_friction = 0.8;
        s.sliders.push_back({6, 0.5, 0.5, 0.7, Start::sent, 3, 1});
        scenes.push_back(s);
        for (const double floor : {0.6, 0.8}) {
            s.floor_friction = floor;
            scenes.push_back(s);
        }
        for (const double mass : {0.47, 0.5})
            for (const double floor : {0.7, 0.77})
                for (const double angle : {38.0, 45.0})
                    for (const double slider : {5.0, 6.6})
                        for (const double speed : {3.0, 4.0}) {
                            s.mass = mass, s.floor_friction = floor, s.angle = angle;
                            s.sliders[0].mass = slider, s.sliders[0].speed = speed;
                            scenes.push_back(s);
                        }
    }
    {
        // A ball dropped on a free incline that holds a slider.
        SceneSpec s;
        s.mass = 1, s.width = 6, s.angle = 30, s.slider_friction = 0.8;
        s.sliders.push_back({1, 0.5, 0.5, 0.7, Start::at_rest, 0, 1});
        s.ball = {BallStart::dropped, 1, 0.1, 0.4, 1, 1};
        scenes.push_back(s);
    }
    {
        // A ball dropped on a plank, bouncing ever lower until it rests there.
        SceneSpec s;
        s.incline = false, s.mass = 1, s.width = 6;
        s.ball = {BallStart::dropped, 0.16, 0.14, 0.2, 0.4, 0.05};
        scenes.push_back(s);
    }
    {
        // A ball that bounces ever lower on the slope of a light incline that runs under it.
        SceneSpec s;
        s.mass = 0.085, s.width = 4.6, s.angle = 20, s.slider_friction = 0.53, s.vx = -0.46;
        s.sliders.push_back({3.84, 0.5, 0.33, 0.745, Start::sent, -3.34, 1});
        s.ball = {BallStart::dropped, 0.315, 0.063, 0.488, 0.913, 0.047};
        scenes.push_back(s);
    }
    {
        // A ball bouncing off a smooth free incline kicks it away from the slider on it.
        SceneSpec s;
        s.mass = 5.68, s.width = 5.9, s.angle = 21.6, s.side = 1;
        s.sliders.push_back({3.54, 0.27, 0.33, 0.797, Start::sent, 0.267, 0.54});
        s.ball = {BallStart::dropped, 0.162, 0.162, 0.505, 0.34, 1};
        scenes.push_back(s);
    }
    {
        // A heavy slider thrown off a very light incline lands on its rough slope and is caught there at
        // once; a ball rolling on the slope then strikes it, which now carries the slider.
        SceneSpec s;
        s.mass = 0.15275672014121344, s.width = 5.7123117600230353, s.angle = 10.61121921827843;
        s.slider_friction = 1;
        s.sliders.push_back({3.0818170598823587, 0.58689890646560849, 0.42774073798014789, 0.81984173248737124,
                             Start::sent, -0.14742795097107475, 1, 1.542033606670534});
        s.ball = {BallStart::dropped,  0.16653943331514187, 0.10380228156955662,
                  0.25719422788473356, 0.35838406134223655, 0};
        scenes.push_back(s);
    }
    {
        // A slider thrown off a very light incline that slides on a rough floor, overtaken within the step
        // by the slope that a heavy slider sent down it drives.
        SceneSpec s;
        s.mass = 0.058664661262045156, s.width = 4.1130104072920801, s.angle = 38.488066020688024, s.side = 1;
        s.floor_friction = 0.52413890038815125, s.slider_friction = 0.6935886180086418, s.vx = -1.694612719067349;
        s.sliders.push_back({7.4572602840334561, 0.50324264430852073, 0.41696337156537988, 0.56460018125038025,
                             Start::sent, -2.5784307784323035, 1});
        s.sliders.push_back({1.5638011460542616, 0.51977996957327421, 0.41658477199635002, 0.73357882491672954,
                             Start::at_rest, 0, 1, 0.56207798664995012});
        scenes.push_back(s);
    }
    {
        // A heavy slider thrown up a very light incline.
        SceneSpec s;
        s.mass = 0.1, s.width = 6, s.angle = 37, s.slider_friction = 0.3;
        s.sliders.push_back({5, 0.5, 0.4, 0.6, Start::sent, 3.8, 1});
        scenes.push_back(s);
    }
    {
        // A heavy slider sent down a very light incline, on a floor of either kind, with friction so
        // strong against the slope that the incline cannot let it slide.
        SceneSpec s;
        s.mass = 0.2, s.width = 6, s.angle = 15, s.side = 1, s.slider_friction = 0.9;
        s.sliders.push_back({7.4, 0.3, 0.4, 0.25, Start::sent, -1.5, 0.5});
        scenes.push_back(s);
        s.floor_friction = 0.3;
        scenes.push_back(s);
    }
    {
        // Two sliders joined by a plastic collision on a heavy moving plank, then caught by friction.
        SceneSpec s;
        s.incline = false, s.mass = 1000, s.width = 8, s.slider_friction = 0.17, s.vx = 1, s.collisions = true;
        s.sliders.push_back({0.3, 0.5, 0.5, 0.3, Start::sent, 3.8, 0});
        s.sliders.push_back({5, 0.5, 0.5, 0.5, Start::at_rest, 0, 0});
        scenes.push_back(s);
    }
    {
        // A light plank carrying a slider, stopped by the floor's friction: the slider stops with it.
        SceneSpec s;
        s.incline = false, s.mass = 0.16274876085944018, s.width = 4.1267028254310425;
        s.floor_friction = 0.56878357828203052, s.slider_friction = 0.95616764817531041;
        s.sliders.push_back({2.8529488068512778, 0.41025171875203748, 0.38659432932016469, 0.53964427219500732,
                             Start::sent, 0.37947669109438831, 0.51578196688023126});
        scenes.push_back(s);
    }
    {
        // A slider sent up the slope of an incline the floor holds, coming to rest on it.
        SceneSpec s;
        s.mass = 13.768990289691811, s.width = 7.597329341942725, s.angle = 34.337272539665378;
        s.floor_friction = 0.65259629327711033, s.slider_friction = 0.59086027193511437;
        s.sliders.push_back({4.5430415518358691, 0.42216709429174482, 0.26961730417240082, 0.24228740094498016,
                             Start::sent, 3.1917174103245909, 0.062692790119117325});
        scenes.push_back(s);
    }
    {
        // A slider at rest on a light free incline, where friction holds it: nothing moves.
        SceneSpec s;
        s.mass = 0.8, s.width = 8, s.angle = 27.5, s.slider_friction = 1;
        s.sliders.push_back({2.74, 0.52, 0.4, 0.36, Start::at_rest, 0, 1});
        scenes.push_back(s);
    }
    {
        // A light incline sliding on a rough floor, stopped by it within a step while a slider slides
        // down its smooth slope.
        SceneSpec s;
        s.mass = 0.45, s.width = 7.86, s.angle = 43, s.side = 1, s.floor_friction = 0.635, s.vx = -0.47;
        s.sliders.push_back({1.05, 0.47, 0.44, 0.48, Start::sent, -2.34, 0.95});
        scenes.push_back(s);
    }
    {
        // A very light incline on a rough floor under a slider sent up its rough slope: the floor's
        // friction grows with the incline's acceleration faster than its inertia.
        SceneSpec s;
        s.mass = 0.06, s.width = 6.9, s.angle = 40, s.floor_friction = 0.94, s.slider_friction = 0.835;
        s.sliders.push_back({1.41, 0.53, 0.25, 0.15, Start::sent, 0.83, 0.72});
        s.sliders.push_back({1.39, 0.59, 0.27, 0.61, Start::sent, 0.63, 0.4});
        scenes.push_back(s);
    }
    {
        // Sliders thrown off a steep smooth free incline by a ball that strikes it, coming back to the
        // slope from within its contact band.
        SceneSpec s;
        s.mass = 7.34, s.width = 4.32, s.angle = 47.66;
        s.sliders.push_back({0.12, 0.355, 0.279, 0.342, Start::at_rest, 0, 0.28});
        s.sliders.push_back({2.16, 0.273, 0.243, 0.565, Start::at_rest, 0, 0.27});
        s.ball = {BallStart::dropped, 0.875, 0.172, 0.337, 0.905, 0.085};
        scenes.push_back(s);
    }
    {
        // A light incline creeping on a rough floor under a heavy slider sent down its smooth slope: the
        // floor stops it early in the first step.
        SceneSpec s;
        s.mass = 0.28, s.width = 4.12, s.angle = 42, s.floor_friction = 0.79, s.vx = -0.0046;
        s.sliders.push_back({9, 0.365, 0.489, 0.74, Start::sent, -2.08, 0.27});
        scenes.push_back(s);
    }
    {
        // A heavy ball resting on the slope of a light incline that slides on a rough floor: the ball's
        // push helps the floor stop it within the step.
        SceneSpec s;
        s.mass = 0.137, s.width = 5.45, s.angle = 44.7, s.floor_friction = 0.865, s.vx = -0.408;
        s.ball = {BallStart::resting, 4.83, 0.064, 0.54, 0, 0.12};
        scenes.push_back(s);
    }
    {
        // A heavy slider sliding slowly on a very light plank on a smooth floor: the friction that
        // slows it sets the plank going so fast that the two would pass their common speed in the step.
        SceneSpec s;
        s.incline = false, s.mass = 0.097, s.width = 6.7, s.slider_friction = 0.61, s.vx = 0.3;
        s.sliders.push_back({4.68, 0.5, 0.41, 0.41, Start::sent, 0.073, 0.74});
        scenes.push_back(s);
    }
    {
        // A heavy slider sent along a very light plank that the floor's friction stops: caught by the
        // look-ahead while it still slides fast, it slips on against its motion.
        SceneSpec s;
        s.incline = false, s.mass = 0.145, s.width = 7.5, s.floor_friction = 0.86, s.slider_friction = 0.33;
        s.vx = -1.85;
        s.sliders.push_back({8.8, 0.4, 0.26, 0.24, Start::sent, 3.76, 0.25});
        scenes.push_back(s);
    }
    {
        // A light sliding slider strikes a heavy one that friction holds on a very light plank: struck
        // loose, the heavy one slides on a plank whose last acceleration never held its friction.
        SceneSpec s;
        s.incline = false, s.mass = 0.47648289032247554, s.width = 5.1144874630339618, s.slider_friction = 1,
        s.collisions = true;
        s.sliders.push_back({0.15562702443648702, 0.48464094094921306, 0.23604401336727154, 0.43418269588634439,
                             Start::sent, 1.5373348815485448, 0.029466670226682312});
        s.sliders.push_back({8.224228019415829, 0.21709882112469836, 0.34936650005517605, 0.65029968632025215,
                             Start::sent, -3.6174154493433486, 0.57285665559544419});
        scenes.push_back(s);
    }
    {
        // A heavy slider sent slowly over a very light plank on a floor of little friction, with a ball
        // dropped on the plank.
        SceneSpec s;
        s.incline = false, s.mass = 0.050478283044058297, s.width = 4.9369193239360962,
        s.floor_friction = 0.029107640197359341, s.slider_friction = 0.31741382509179983;
        s.sliders.push_back({2.9386265434229983, 0.38910620572914317, 0.36386782486528602, 0.64646754011178276,
                             Start::sent, -0.11852863198984931, 0.13214932498499751});
        s.ball = {BallStart::dropped,  0.13361303648625686, 0.099627244540391013,
                  0.75897270227964531, 0.66119769830068742, 0.95557247752033081};
        scenes.push_back(s);
    }
    {
        // Two sliders, one sent up, on a very light incline on a smooth floor, with strong friction:
        // the one at rest cannot be held as the other drives the incline, and slides.
        SceneSpec s;
        s.mass = 0.051005706188626217, s.width = 5.2040793950779864, s.angle = 12.814803925158294,
        s.slider_friction = 1, s.collisions = true;
        s.sliders.push_back({1.3197640149066183, 0.36217867142249816, 0.33377607946698212, 0.33296264266417674,
                             Start::sent, 1.0083668982900811, 0.186425989438921});
        s.sliders.push_back({0.56262860943026438, 0.31079857368962649, 0.44767003583352655, 0.69864273860605242,
                             Start::at_rest, 0, 0.22296374706257635});
        scenes.push_back(s);
    }
    {
        // A heavy slider sent back over a smooth, very light plank that the floor's friction stops:
        // the plank's own slowing turns their relative motion, which no friction catches.
        SceneSpec s;
        s.incline = false, s.mass = 0.307, s.width = 5.66, s.floor_friction = 0.4465, s.vx = 1.0176;
        s.sliders.push_back({9.47, 0.49, 0.27, 0.63, Start::sent, -1.25, 1});
        scenes.push_back(s);
    }
    {
        // Three sliders on a plank, the middle one fixed on it, one held by friction: the one that strikes
        // the fixed one strikes the plank with all it carries.
        SceneSpec s;
        s.incline = false, s.mass = 1.017259284063285, s.width = 4.113206547856457;
        s.slider_friction = 0.87181035227299863, s.vx = -1.2128022377849272, s.collisions = true;
        s.sliders.push_back({0.99406803664398047, 0.31410146087999202, 0.45186521704368021, 0.23916172392553653,
                             Start::at_rest, 0, 0.5264375926593321});
        s.sliders.push_back({0.5634697114174565, 0.57231663643604325, 0.29810314738140348, 0.53852074807820194,
                             Start::fixed, 0, 0.41785326515595156});
        s.sliders.push_back({0.16838038072453126, 0.5178754481396215, 0.34291878586815905, 0.6832586497651526,
                             Start::sent, -2.6057259433407989, 0.79208209405952934});
        scenes.push_back(s);
    }
    {
        // A heavy slider sent down the rough slope of a light incline on a smooth floor, its friction
        // nearly cancelling the incline's inertia: it left the slope's toe with energy it never had.
        SceneSpec s;
        s.mass = 0.55944068854500362, s.width = 4.4116184035720671, s.angle = 16.25592013886488, s.side = 1;
        s.slider_friction = 0.64227327210240936;
        s.sliders.push_back({5.8467147647143625, 0.4931255685532715, 0.37139701331893027, 0.32089181040077558,
                             Start::sent, -3.2604490961498858, 0.7523179514441346});
        scenes.push_back(s);
    }
    {
        // On a light plank on a smooth floor, a slider at rest that a constant force drags away beside a
        // heavy one that friction holds: the heavy one is measured as if the plank carried the other's
        // whole force.
        SceneSpec s;
        s.incline = false, s.mass = 0.3337333317574831, s.width = 5.157240938384259;
        s.slider_friction = 0.092990651692220705;
        s.sliders.push_back({3.5147641334962811, 0.35020926284246895, 0.47577440352620992, 0.24143643784471527,
                             Start::at_rest, 0, 0.86121785683947361});
        SliderSpec dragged{0.5206251729560516,  0.58510560258562549, 0.28930499513394253,
                           0.67162231033197761, Start::at_rest,      0,
                           0.74721997847363952};
        dragged.fx = -7.9900766797090474, dragged.fy = 1.8605037603523704;
        s.sliders.push_back(dragged);
        scenes.push_back(s);
    }
    {
        // A heavy slider driven along a very light rough plank, caught there in the step in which a
        // light one at rest on the plank slips: the slipping one, which keeps its own velocity, took a
        // share of the catch.
        SceneSpec s;
        s.incline = false, s.mass = 0.09059682467306801, s.width = 7.7780004416164843, s.slider_friction = 1;
        s.sliders.push_back({0.17805469414459865, 0.54085537346304791, 0.29856979515961746, 0.41358462738765517,
                             Start::at_rest, 0, 0.16621316690298818});
        SliderSpec driven{5.5943761219365076, 0.49299375470125778, 0.24878844422815699, 0.70576753022485605,
                          Start::sent,        -1.6304100967774051, 0.78622245071657026};
        driven.fx = -91.106426548384093, driven.fy = -8.2866914270944569;
        s.sliders.push_back(driven);
        scenes.push_back(s);
    }
    {
        // A light slider that a constant force lifts by half its weight, at rest on a light smooth
        // incline beside a heavy one thrown off the slope: the incline, foreseen pushed by the one that
        // leaves, seemed to fall away under the other.
        SceneSpec s;
        s.mass = 0.29492669065789828, s.width = 4.9650625139259024, s.angle = 31.094143272052957;
        s.slider_friction = 0.044789589535064733;
        SliderSpec lifted{0.60268730695496364, 0.42001036413591625, 0.41241350782686897,
                          0.28895483154863755, Start::at_rest,      0,
                          0.69913490642288567};
        lifted.fy = 3.0032603694085265;
        s.sliders.push_back(lifted);
        SliderSpec thrown{3.6283606325722828, 0.23375337234314958, 0.35597114181771472, 0.63072666114922726,
                          Start::sent,        -2.7597738980316944, 0.37652363452397708};
        thrown.thrown = 1.90899079289145;
        s.sliders.push_back(thrown);
        scenes.push_back(s);
    }
    {
        // A very light plank on a rough floor under a heavy slider at rest that a constant force drives
        // along it: the floor, whose grip the slider's whole force had beaten, held the plank against
        // the friction alone once the slider slipped.
        SceneSpec s;
        s.incline = false, s.mass = 0.057553785304929071, s.width = 4.2735530210182944;
        s.floor_friction = 0.95871847130521604, s.slider_friction = 0.22752724692534596;
        SliderSpec driven{5.139803633155231,   0.37233751152042327, 0.2498394525284677,
                          0.53589169288910399, Start::at_rest,      0,
                          0.78687041936438673};
        driven.fx = 43.964479428583218, driven.fy = 7.4631528878954398;
        s.sliders.push_back(driven);
        scenes.push_back(s);
    }
    {
        // A ball bouncing off the steep slope of a heavy smooth incline knocks it away from the slider
        // sliding down it: the slider, moved back onto the slope along the ground, kept the height its
        // push had given the incline over the farther way.
        SceneSpec s;
        s.mass = 1000, s.width = 4.7, s.angle = 49.5, s.side = 1;
        s.sliders.push_back({0.5, 0.2, 0.3, 0.8, Start::sent, -3.5, 0});
        s.ball = {BallStart::dropped, 0.11, 0.13, 0.78, 0.2, 1};
        scenes.push_back(s);
    }
    {
        // Sliders on the nearly upright slope of a very light incline that slides on a rough floor: in
        // their second force pass, met against the slope where it stood as the step began, they seemed
        // to have left it by the way the incline went, and sank into it.
        SceneSpec s;
        s.mass = 0.26, s.width = 5.27, s.angle = 88, s.floor_friction = 0.84, s.slider_friction = 0.0136;
        s.vx = 1.8;
        s.sliders.push_back({9.66, 0.37, 0.35, 0.3, Start::sent, 0.33, 0});
        s.sliders.push_back({5.68, 0.31, 0.36, 0.63, Start::at_rest, 0, 0.54});
        scenes.push_back(s);
    }
    {
        // A slider sliding off the toe of a very light incline that its partner, thrown off the slope,
        // has left racing away: met past the toe where the step takes the slope, it was let go of a push
        // the incline had never felt.
        SceneSpec s;
        s.mass = 0.11300647001202466, s.width = 7.6435552638995663, s.angle = 21.59347527949755,
        s.floor_friction = 0.16506838197054199, s.slider_friction = 0.35183314202198634;
        s.sliders.push_back({3.162227293279269, 0.36633187643896858, 0.45868139282444792, 0.23062889302182046,
                             Start::sent, 2.4389837384628317, 0.063413408592021353});
        SliderSpec t{3.9666967270276805,
                     0.4182624559733894,
                     0.39646936598617899,
                     0.5718516175677657,
                     Start::sent,
                     3.0167364709811153,
                     0};
        t.thrown = 1.5225672937384351;
        s.sliders.push_back(t);
        scenes.push_back(s);
    }
    {
        // A slider strikes one fixed on a light plank on a smooth floor while friction holds a third
        // there: the struck plank moved off at the speed of all it carried, the held one stayed behind.
        SceneSpec s;
        s.incline = false, s.mass = 1.0952383638074914, s.width = 4.7884321104189196;
        s.slider_friction = 0.082424194075164769, s.collisions = true;
        s.sliders.push_back({2.5419955877286293, 0.37909422253018715, 0.29803751590765087, 0.33423393772833659,
                             Start::sent, 2.045922775513608, 0.32495046859592591});
        s.sliders.push_back({5.2138220228091994, 0.53053917341410117, 0.2484467254068648, 0.44487500157570348,
                             Start::fixed, 0, 0.80905070619423924});
        s.sliders.push_back({0.49395556954605319, 0.3708267156007089, 0.24819425717078539, 0.81279567771045347,
                             Start::at_rest, 0, 0.56011772984727548});
        scenes.push_back(s);
    }
    {
        // A slider strikes one fixed on a very light plank in the step in which friction catches a
        // heavy one sliding there: the caught one, struck with the plank, still hands it the difference
        // it began the step with.
        SceneSpec s;
        s.incline = false, s.mass = 0.22824283363203698, s.width = 5.0847607747741828;
        s.slider_friction = 0.034232770721545319, s.collisions = true;
        s.sliders.push_back({5.0955123119350763, 0.57325154753753393, 0.48573038225605564, 0.20768195153933308,
                             Start::sent, 3.331328352132596, 0.36044136161178186});
        s.sliders.push_back(
            {4.2613959790477169, 0.37903808083848201, 0.38777824790153037, 0.49378988537620816, Start::fixed, 0, 1});
        s.sliders.push_back({0.43702343459414639, 0.3166407596812551, 0.49646724023281719, 0.73686195509115293,
                             Start::at_rest, 0, 0.54213494890324321});
        scenes.push_back(s);
    }
    {
        // A light slider strikes a heavy one that friction holds on a very light plank that the floor's
        // friction holds: the heavy one, struck loose, drags the plank past its own speed.
        SceneSpec s;
        s.incline = false, s.mass = 0.064276158309868547, s.width = 7.3988107373554168;
        s.floor_friction = 0.036562608421456033, s.slider_friction = 0.36903762353790659, s.collisions = true;
        s.sliders.push_back({0.36568975885091221, 0.44772134007171061, 0.21857839537926418, 0.31797480694615488,
                             Start::sent, 3.9256592804415282, 0.62077469088786341});
        s.sliders.push_back(
            {6.0626574074637087, 0.56827840949136577, 0.37937607857650579, 0.63877224253887055, Start::at_rest, 0, 0});
        scenes.push_back(s);
    }
    // Slopes under 1°, and sliders that creep along a slope so slowly that friction stops them early
    // in the step.
    {
        // A heavy slider creeping up the 0.62° slope of a light incline, its friction foreseen driving
        // the incline through the whole step, felt none, and the light one caught beside it was let go
        // every few steps by a push the incline never made: 0.0009 m/s up the slope and 4e-7 J each time.
        SceneSpec s;
        s.mass = 1.0979961354094832, s.width = 7.6117261099154954, s.angle = 0.61699141542020475,
        s.slider_friction = 0.20743994623481701;
        s.sliders.push_back({6.6948355099407522, 0.57705768458958973, 0.41163470592299267, 0.36876909712995409,
                             Start::sent, 0.55717902733431135, 0.72254115200779212});
        s.sliders.push_back({1.8182044285699399, 0.56813979037328999, 0.46568104682707173, 0.79466850174539894,
                             Start::sent, -2.2097676822777927, 0.5762210879674311});
        scenes.push_back(s);
    }
    {
        // The same on a 0.86° slope under a slider sent up it, with a ball dropped between.
        SceneSpec s;
        s.mass = 0.45933551357471147, s.width = 6.9883974993506452, s.angle = 0.86252193109134345,
        s.slider_friction = 0.8842497785985225, s.vx = -0.24627853719352277;
        s.sliders.push_back({4.9983145606143609, 0.37278421471089673, 0.36373849140101777, 0.3670171563959056,
                             Start::sent, 1.1530089003400139, 0.63345376735316083});
        s.sliders.push_back(
            {1.8163165903316407, 0.22559443972052062, 0.20876565432048075, 0.81197976525700222, Start::at_rest, 0, 0});
        s.ball = {BallStart::dropped,  0.34315621271034441, 0.19077165469943036,
                  0.60399705302313045, 0.22256343249478555, 0.68462657403490834};
        scenes.push_back(s);
    }
    {
        // On a very light incline sliding on a rough floor, the sliders the look-ahead foresaw held
        // slipped, and then the friction of one still sliding took all the incline's inertia away; it
        // was not caught, and the incline, taken as stopped by the floor, left a slider 9.6e-7 m inside
        // its slope in the first step.
        SceneSpec s;
        s.mass = 0.15316644402846952, s.width = 4.1264490166764709, s.angle = 16.010638516713101,
        s.floor_friction = 0.64325416019703863, s.slider_friction = 0.79997636696189911, s.vx = -0.25920272390937127;
        s.collisions = true;
        s.sliders.push_back({1.8185867809030054, 0.29445677815308507, 0.40151310105188648, 0.24448318219675405,
                             Start::sent, -1.1476936580398025, 0.17858401796556125});
        s.sliders.push_back({0.29992483180667195, 0.49740466606343309, 0.39407811197257903, 0.46974344815128322,
                             Start::at_rest, 0, 0.32735416127828521});
        SliderSpec t{3.268775469922379, 0.51994030842590178, 0.21206799322367273, 0.65387617811649179,
                     Start::sent,       1.534538908581343,   0.77245921276321983};
        t.thrown = 1.1587988703555634;
        s.sliders.push_back(t);
        scenes.push_back(s);
    }
    {
        // A disabled slider, given a velocity up the slope, on an incline the floor's friction holds: it
        // stands where it was put, but its friction, taken at the velocity it is put back with every
        // step, drove the incline down the floor.
        SceneSpec s;
        s.mass = 2.3, s.width = 5.3, s.angle = 33, s.floor_friction = 0.35, s.slider_friction = 0.43;
        SliderSpec disabled{4.7, 0.33, 0.26, 0.77, Start::sent, 1.74, 0.84};
        disabled.enabled = false;
        s.sliders.push_back(disabled);
        scenes.push_back(s);
    }
    // The first step of very light inclines under a heavy slider caught on them as the step begins.
    {
        // The incline, set moving by the catch, shoved a light slider sent up its slope; that impulse
        // at the step's start moved it with the mass of the slider at rest beside it, which friction
        // held in the step, and that slider then handed the incline its share of the impulse again:
        // 5.6e-4 kg m/s along a smooth floor in the first step.
        SceneSpec s;
        s.mass = 0.40195537638587181, s.width = 7.6959261441302189, s.angle = 10.201680275199667, s.side = 1;
        s.slider_friction = 0.58091141422571091;
        s.sliders.push_back({9.7547606935924769, 0.54510185609127737, 0.47178985884345676, 0.23286509359933172,
                             Start::sent, -1.0600797651949714, 1});
        s.sliders.push_back(
            {1.1729430438458683, 0.27907055524862168, 0.33122558771025301, 0.45336445989855156, Start::at_rest, 0, 1});
        s.sliders.push_back({0.17226677918867586, 0.42858953033486502, 0.43119019816294057, 0.79435364328892422,
                             Start::sent, 3.8120341953817212, 1});
        scenes.push_back(s);
    }
    {
        // The same with a ball resting on the slope, shoved by the incline as the catch set it moving:
        // 0.025 kg m/s in the first step.
        SceneSpec s;
        s.mass = 0.081973130376088846, s.width = 6.4242596203579501, s.angle = 18.111330106405156, s.side = 1;
        s.slider_friction = 0.42523901853640267, s.vx = 0.73974632094766557;
        s.sliders.push_back(
            {0.52186877962154188, 0.30469043419880459, 0.47231612466620021, 0.46320774950101384, Start::at_rest, 0, 1});
        s.sliders.push_back({5.2955483012960451, 0.41512666095694639, 0.44228835418115275, 0.56649073402711014,
                             Start::sent, -2.6597570033021158, 1});
        s.ball = {BallStart::resting,  1.1836684631220582,  0.16545398759080293,
                  0.28592465558405533, 0.42560428844993603, 1};
        scenes.push_back(s);
    }
    {
        // A ball resting on a light incline on a smooth floor, a heavy slider sliding slowly down its
        // slope: the look-ahead left the ball's push out, so the sliders' normal forces were found with
        // an acceleration the incline never had (−48 m/s² against some −5), and their friction, turning
        // back and forth from step to step, made 1.4e-5 J at 0.016 s.
        SceneSpec s;
        s.mass = 0.33789706887800836, s.width = 6.7089314486971299, s.angle = 11.114560095649718;
        s.slider_friction = 0.66996797611435288;
        s.sliders.push_back({3.4227395505098652, 0.55434388065953044, 0.36564735740363741, 0.35014761701321351,
                             Start::sent, -0.34544501637635161, 1});
        s.sliders.push_back(
            {0.85831400513914757, 0.31666664724372084, 0.3614674338566326, 0.75931564159670351, Start::at_rest, 0, 1});
        s.ball = {BallStart::resting,  2.292407490631442,   0.1081181541005444,
                  0.37461903102436567, 0.61454764752294089, 1};
        scenes.push_back(s);
    }
    // Balls that strike the slope of an incline sliding on a rough floor.
    {
        // A ball dropped on the steep slope of a light incline that slides toward it: the ball's push
        // turns the incline within the bounce, and the floor's friction, taken against the way it ended
        // up moving over the whole push, drove it while it still came on: 0.07 J from nothing.
        SceneSpec s;
        s.mass = 1.1873433612257172, s.width = 4.38060322568567, s.angle = 49.220052478838134;
        s.floor_friction = 0.10100222169440054, s.vx = -1.4826507967466496;
        s.ball = {BallStart::dropped, 2.6190614051878001,  0.15208624108293645,
                  0.4122305955226292, 0.17461881103697971, 1};
        scenes.push_back(s);
    }
    {
        // The same on a gentle slope: an elastic ball turns the incline that creeps along the floor with
        // the three sliders friction holds on it.
        SceneSpec s;
        s.mass = 1.4033241691128202, s.width = 5.9500850007538775, s.angle = 13.158899029090318;
        s.floor_friction = 0.11223028856636375, s.slider_friction = 0.85454718346095959;
        s.sliders.push_back({0.59324326722176812, 0.56815130852802431, 0.45125019783958309, 0.2713491089078105,
                             Start::sent, -1.2259974477565372, 1});
        s.sliders.push_back(
            {1.2358829746165683, 0.5615190721400567, 0.26856932240350911, 0.58226848410366372, Start::at_rest, 0, 1});
        s.sliders.push_back({6.2541650018333383, 0.24350977476605695, 0.22558066687789408, 0.69099806677643583,
                             Start::sent, -2.877926100887179, 1});
        s.ball = {BallStart::dropped,  0.64635744364694125, 0.12588369758129211,
                  0.59952967596855622, 0.38075686183452262, 1};
        scenes.push_back(s);
    }
    {
        // A ball lands on the slope of a free incline on a smooth floor in the step in which friction
        // catches a slider creeping there: the incline, carrying the caught slider's mass, took its share
        // of the landing, and the catch then took the slider's part of that share back from it.
        SceneSpec s;
        s.mass = 9.6694265402727559, s.width = 6.8591808795418689, s.angle = 13.366908865487206;
        s.slider_friction = 0.76080189404566467, s.vx = 0.33814864861382388;
        s.sliders.push_back(
            {6.4867642988114786, 0.51828401761949772, 0.42764600010345832, 0.2286308112977736, Start::at_rest, 0, 1});
        s.sliders.push_back({1.2747142276980215, 0.45123688457197525, 0.39362378671420672, 0.71942582299703295,
                             Start::sent, 2.7753770574594991, 1});
        s.ball = {BallStart::dropped,  3.4055067986790766,  0.16364585735805665,
                  0.62233095818396056, 0.33312251655878411, 1};
        scenes.push_back(s);
    }
    {
        // The same on a steep slope with three heavy sliders, and a light ball that lands again and again
        // as it runs down it.
        SceneSpec s;
        s.mass = 2.4507421757799324, s.width = 6.5734458983533592, s.angle = 39.452873468137568;
        s.slider_friction = 0.95831276723303815;
        s.sliders.push_back(
            {5.1506786243845051, 0.20660105723643812, 0.29484195905913818, 0.32509064849323227, Start::at_rest, 0, 1});
        s.sliders.push_back({4.3544359322172008, 0.45748600589249061, 0.24381746382607417, 0.52007269518060728,
                             Start::sent, 3.7682853973078734, 1});
        s.sliders.push_back({7.8493635378713371, 0.59272775235963027, 0.22229104711953501, 0.79112727118696502,
                             Start::sent, -0.50123338347408897, 1});
        s.ball = {BallStart::dropped,  0.33245602858380752, 0.0982415066505819,
                  0.45001184971300046, 0.19367692110621598, 1};
        scenes.push_back(s);
    }
    {
        // A heavy ball resting on the steep slope of a very light incline on a rough floor, which its
        // push sets sliding: in the first steps the floor's friction alone turns the incline's predicted
        // velocity, and its second force pass, meeting it so, took it for stopped by the floor.
        SceneSpec s;
        s.mass = 0.079238223551969619, s.width = 6.4758512152610193, s.angle = 54.888987507619646;
        s.floor_friction = 1, s.slider_friction = 0.78181050553894438;
        s.ball = {BallStart::resting,  3.3528254383741074,  0.17215308870798557,
                  0.62226314047813291, 0.53214592090240187, 1};
        scenes.push_back(s);
    }
    // Light planks under sliders whose friction the plank's stale acceleration misjudged.
    {
        // A heavy slider thrown up lands on a very light plank on a rough floor that carries a light one
        // along: the floor stops the plank within a step, and the heavy slider, still creeping over it,
        // was not caught, as the look-ahead took the friction it had given the plank as it stopped out
        // of the plank's standstill; its friction dragged the plank on, faster than itself.
        SceneSpec s;
        s.incline = false, s.mass = 0.052719269761750537, s.width = 6.8194161427318623;
        s.floor_friction = 0.49185086652590038, s.slider_friction = 0.79353888551889573;
        SliderSpec thrown{
            4.5621607035370904, 0.28067290032210213, 0.34057804188655988, 0.4305399693640457, Start::at_rest, 0, 1};
        thrown.thrown = 0.55657395720046043;
        s.sliders.push_back(thrown);
        s.sliders.push_back({0.62758860008849471, 0.31044163868731717, 0.21720363184237326, 0.72914120978534935,
                             Start::sent, 1.7020323641439603, 1});
        scenes.push_back(s);
    }
    {
        // Two sliders bouncing against each other drag a very light plank on a smooth floor past a third
        // that slides a little faster than it: that one's friction, counted only against what the plank
        // would do in eight steps without it, went on driving the plank beyond it within the step.
        SceneSpec s;
        s.incline = false, s.mass = 0.078421988050130578, s.width = 6.1876435980850797;
        s.slider_friction = 0.82284950239586918, s.vx = -1.6789613355931423, s.collisions = true;
        s.sliders.push_back({0.84066974506549019, 0.4873993261986781, 0.48254436672309148, 0.27939908968954774,
                             Start::sent, 3.7154115101065974, 1});
        s.sliders.push_back({0.1329314035454526, 0.40450900437285009, 0.26226632485314577, 0.42199480032175296,
                             Start::at_rest, 0, 0.29780160699254499});
        s.sliders.push_back(
            {0.66793949121421903, 0.48966976587415489, 0.43891085590991741, 0.70702587569904329, Start::at_rest, 0, 1});
        scenes.push_back(s);
    }
    {
        // Caught, too, only once friction that turns the motion within the step is: two heavy sliders on
        // a light plank, sent against each other.
        SceneSpec s;
        s.incline = false, s.mass = 0.64834312094109448, s.width = 6.4333969381850409;
        s.slider_friction = 0.42398809736506871, s.collisions = true;
        s.sliders.push_back({3.3332761041784669, 0.37498643904949563, 0.25898299997935292, 0.41697687481844747,
                             Start::sent, 3.5274086456619047, 0.19747436892192097});
        s.sliders.push_back({8.1990798005891001, 0.5401876807971433, 0.29884481870472401, 0.71987246614428146,
                             Start::sent, -0.70738315676885666, 0.79789921636693018});
        scenes.push_back(s);
    }
    {
        // And three sliders on a light moving plank.
        SceneSpec s;
        s.incline = false, s.mass = 0.31183597942293423, s.width = 4.9862956403498089;
        s.slider_friction = 0.22274799775546003, s.vx = 1.3904800132462349, s.collisions = true;
        s.sliders.push_back({5.73836277869556, 0.2987573081768759, 0.28969206594295982, 0.23991106444884033,
                             Start::sent, 3.5650252408507743, 0.11082664637578143});
        s.sliders.push_back({0.50110381497768797, 0.49046195105615742, 0.33537382633678969, 0.41796520451103175,
                             Start::sent, -2.0972137641857724, 0.66694138328007058});
        s.sliders.push_back(
            {0.20415814770410812, 0.26321838209933879, 0.28553140182651415, 0.77674461425863717, Start::at_rest, 0, 1});
        scenes.push_back(s);
    }
    {
        // And a light slider at rest beside a heavy one sent along a very light plank.
        SceneSpec s;
        s.incline = false, s.mass = 0.10329780869280704, s.width = 7.0550813745409613;
        s.slider_friction = 0.21742943600597478, s.collisions = true;
        s.sliders.push_back({1.8333135105252218, 0.59476636234616476, 0.2897513032004998, 0.39339108593188016,
                             Start::sent, 1.871249761802245, 0.43544948954779361});
        s.sliders.push_back(
            {0.17740754445369875, 0.21387651226776103, 0.36443882464994976, 0.54622153834395015, Start::at_rest, 0, 1});
        scenes.push_back(s);
    }
    {
        // A heavy slider held on a very light plank creeping on a rough floor slips as a slider sent back
        // over the plank drags it: the floor's friction, which slowed the plank with all it carried,
        // turned it once it was lighter by the one that slipped, and sent it back at 1 m/s.
        SceneSpec s;
        s.incline = false, s.mass = 0.050929723897116232, s.width = 6.0276262665033933;
        s.floor_friction = 0.90828204866453899, s.slider_friction = 0.11049614921521933, s.vx = 0.017908989950266463;
        s.sliders.push_back({4.465583380560834, 0.28793324132088061, 0.3701412499227742, 0.33551203146002762,
                             Start::sent, -3.2305591234832285, 0.75131925518265685});
        s.sliders.push_back({7.3721902871356653, 0.46413712390900269, 0.38451114962491117, 0.76916845115144139,
                             Start::at_rest, 0, 0.61717340905762186});
        s.ball = {BallStart::dropped,  0.25245006630621819, 0.1569356406966676,
                  0.29097497857783894, 0.85785050106129046, 0.50532174112376294};
        scenes.push_back(s);
    }
    {
        // Three heavy sliders on a light plank on a smooth floor, two of them bouncing against each other
        // ahead of the plank: the third, caught while it still slid a little ahead of it too, slips as
        // the pair drives the plank harder than its grip can carry it, and its friction against its
        // motion, kept all step, drove the plank past it.
        SceneSpec s;
        s.incline = false, s.mass = 0.58298785886684812, s.width = 6.1799999786090121;
        s.slider_friction = 0.34455592166594973, s.collisions = true;
        s.sliders.push_back(
            {3.9570296801038252, 0.42440383320971342, 0.23943051004443061, 0.26827199771321764, Start::at_rest, 0, 1});
        s.sliders.push_back({3.10085232047396, 0.59975527419634489, 0.36748498461048118, 0.42271206499329256,
                             Start::sent, 3.4611258465718677, 0.015033483214087873});
        s.sliders.push_back({2.5275454404175624, 0.51269602841121387, 0.34631785303224166, 0.65688282151292943,
                             Start::sent, -0.05517668797413311, 1});
        scenes.push_back(s);
    }
    {
        // A heavy slider creeping back over a light plank on a rough floor strikes one fixed on the
        // plank again and again: the plank, struck into motion, is stopped by the floor within the next
        // step, which turns the heavy slider's motion on it while its friction went on the same way.
        SceneSpec s;
        s.incline = false, s.mass = 0.39788839378525448, s.width = 6.8916001046895161;
        s.floor_friction = 0.29684693014631025, s.slider_friction = 0.27405059120944519;
        s.vx = -0.63999384285738836, s.collisions = true;
        s.sliders.push_back(
            {0.1922322540671928, 0.29961983026619843, 0.44039376058824559, 0.34230014076145965, Start::fixed, 0, 1});
        s.sliders.push_back({9.9569155233259998, 0.34762244821327026, 0.2774540807649149, 0.77934393297033233,
                             Start::sent, -3.3009362655372394, 0.59218816733098778});
        scenes.push_back(s);
    }
    // Very light inclines on rough floors, whose sliders leave the slope within a step.
    {
        // Three sliders on a light incline that their push sets sliding part from the slope in the second
        // step: their push on the incline was taken back, but not the floor's friction on the load it gave,
        // which drove the incline alone, back under them: 4.9e-4 J from nothing.
        SceneSpec s;
        s.mass = 0.075156544479715051, s.width = 6.0584726510928997, s.angle = 13.560592585815092;
        s.floor_friction = 0.81165899240798778, s.slider_friction = 1;
        s.sliders.push_back(
            {0.82570885675303007, 0.31055882726925776, 0.43495175134561792, 0.24064137603402208, Start::at_rest, 0, 1});
        s.sliders.push_back({0.22521542584907592, 0.39130508299239358, 0.37698612274467147, 0.57913051690689143,
                             Start::sent, -1.2530970635468739, 1});
        s.sliders.push_back({3.5622590311969127, 0.20719133040688692, 0.22704163362006582, 0.66004084279081598,
                             Start::sent, 2.8937669612218686, 1});
        scenes.push_back(s);
    }
    {
        // The same on a gentle slope, under a heavy slider sent up it and one at rest, once the floor's
        // friction has stopped the incline that was sent along it: 3.1e-4 J at 0.884 s.
        SceneSpec s;
        s.mass = 0.22777981571215433, s.width = 7.6215968227061985, s.angle = 10.156081930198054;
        s.floor_friction = 0.43910648340420344, s.slider_friction = 0.7074439893568063, s.vx = 1.8172738990231756;
        s.sliders.push_back({8.2091058586461862, 0.39840772913525124, 0.22581697595434352, 0.34517099962408915,
                             Start::sent, 1.4985269561564047, 1});
        s.sliders.push_back(
            {2.7641580360603681, 0.28789207781490811, 0.40114482238089338, 0.77899105670879609, Start::at_rest, 0, 1});
        scenes.push_back(s);
    }
    {
        // Heavy sliders on a very light incline on a rough floor, one of them coming to rest on it: the
        // incline's step, no longer braked by that one's friction, drew it away from all three, and of
        // the two let go the first was let go against its motion as the other still pushed it. Once
        // the other had taken its push back, the floor's friction on the load of that push staying,
        // the slope came at the first, which stood inside it though let go.
        SceneSpec s;
        s.mass = 0.13414341902811161, s.width = 5.1039998889756806, s.angle = 13.138615216719149;
        s.floor_friction = 0.22603159327610359, s.slider_friction = 0.59860896387824891;
        s.sliders.push_back({1.2288594920466511, 0.49877114586178523, 0.31756699127928856, 0.28060736344897935,
                             Start::sent, 3.1353848786005747, 1});
        s.sliders.push_back({0.34664089644253793, 0.52181347032447678, 0.4884016462049478, 0.49508956520301223,
                             Start::sent, -2.3004639166702781, 1});
        s.sliders.push_back({1.7538572154429437, 0.26990092938269872, 0.46076824107426867, 0.69124712937856403,
                             Start::sent, 2.6699720245079872, 1});
        scenes.push_back(s);
        // The same on a smooth floor, a heavy slider sent down the slope coming to rest: the one let go
        // was let go against the incline's motion found with it among the riders; found again without
        // it, that motion brought the slope at it.
        s = {};
        s.mass = 0.50834597514794189, s.width = 5.6058934433036605, s.angle = 16.408891192093598, s.side = 1;
        s.slider_friction = 0.8278549418161727;
        s.sliders.push_back({0.43086626278991325, 0.55830587708259349, 0.2274903482851629, 0.18824577142040186,
                             Start::sent, 2.4762049198025462, 1});
        s.sliders.push_back(
            {0.28168206955520797, 0.36310056895618675, 0.43845823194460509, 0.45599345791632728, Start::at_rest, 0, 1});
        s.sliders.push_back({4.2740676399413271, 0.48277269224151548, 0.46842692633627342, 0.7006965316287892,
                             Start::sent, -3.5893990152402795, 1});
        scenes.push_back(s);
    }
    {
        // A very light plank on a smooth floor runs ahead of three sliders, two of them pressed together:
        // their kinetic friction, taken over the whole step, brakes it back past them all. The two
        // nearest its speed catch it first and carry it on; measured each against the plank's whole
        // swing, the slowest one was taken as turned too, and its friction, against a motion it never
        // had, pushed the plank with energy from nothing.
        SceneSpec s;
        s.incline = false, s.mass = 0.081950064426909455, s.width = 6.0374328669992696;
        s.slider_friction = 0.93837425237073602, s.vx = -1.0034124806682532, s.collisions = true;
        s.sliders.push_back({2.7051606714388554, 0.2948496545636371, 0.26039068098103535, 0.31617074910670617,
                             Start::sent, 1.9217502631388248, 0.67839048899861054});
        s.sliders.push_back({6.3349287338571747, 0.30148689217698105, 0.23420762442744697, 0.58978859151386998,
                             Start::sent, 2.3283717507010024, 0.28882444125910645});
        s.sliders.push_back({0.20548750041267314, 0.35580358149974539, 0.46265329764852314, 0.64307773451972228,
                             Start::sent, -0.78633233319368578, 0});
        scenes.push_back(s);
    }
    // A slider whose motion turns on the gentle rough slope of a light free incline, where static
    // friction holds it: between the two, friction and the slope's push stop that motion many times
    // sooner than on a slope standing still. Judged as on one standing still, the slider was not
    // caught; its motion turned within the step, so its friction was dropped for the turn, while the
    // incline's foreseen acceleration still counted it: the slope pressed it four times its weight,
    // and it slid down with energy from nothing.
    {
        // Alone on an incline sent along a slightly rough floor, sent up its slope.
        SceneSpec s;
        s.mass = 0.11601839392903704, s.width = 5.26306284165703, s.angle = 12.294241506067618, s.side = 1;
        s.floor_friction = 0.027875623900538299, s.slider_friction = 0.74462485047581006, s.vx = 1.668835368610476;
        s.sliders.push_back({0.83595999188076264, 0.30841254254724981, 0.49032334631937186, 0.61410716087719885,
                             Start::sent, 1.8858474700684251});
        scenes.push_back(s);
    }
    {
        // A heavy slider sent down the slope of an incline on a smooth floor, a light one at rest above.
        SceneSpec s;
        s.mass = 1.4571781825109673, s.width = 5.4471756235782429, s.angle = 10.985265318711093;
        s.slider_friction = 0.94600671281067472;
        s.sliders.push_back(
            {0.54434557438891273, 0.48753913226171164, 0.49290754138600107, 0.29473955889299308, Start::at_rest});
        s.sliders.push_back({8.81867489839013, 0.24913036789374066, 0.39073352741346967, 0.65207654454354902,
                             Start::sent, -3.3141721531874673});
        scenes.push_back(s);
    }
    {
        // A slider sliding along a heavy plank against a constant force stronger than its friction: in
        // the step it stops in, the predictor's velocity had turned, and the second pass rubbed it
        // against that turned motion while it still slid the first way, so friction drove it.
        SceneSpec s;
        s.incline = false, s.mass = 1000, s.width = 7.4769710778337899, s.slider_friction = 0.95377821568376187;
        SliderSpec k{1.6393975212434064, 0.59092813431533409, 0.33953119619735717,
                     0.2738693769315565, Start::sent,         -1.5236332502480474};
        k.fx = 13.833157586793458, k.fy = 2.3064678917410966;
        s.sliders.push_back(k);
        scenes.push_back(s);
    }
    {
        // A heavy slider under a constant force slides on a very light plank that a rough floor has
        // stopped. Caught by the look-ahead, it handed the plank its whole force, which beat the floor's
        // grip; slipping at the step's end, it was measured against the plank as if the floor's
        // friction, which had only met that force, drove the plank on without it: the plank seemed to
        // race past it, and its friction was turned to push it on.
        SceneSpec s;
        s.incline = false, s.mass = 0.095307886781465789, s.width = 5.2008892762193746;
        s.floor_friction = 0.36783408028198072, s.slider_friction = 0.30499867927092816, s.vx = -1.4110690295438029;
        SliderSpec k{4.7376238617857371,  0.55641392536314538, 0.43473620473947616,
                     0.71025338161126772, Start::sent,         3.3389089567238974};
        k.fx = -31.651511003754258, k.fy = -19.736635754274982;
        s.sliders.push_back(k);
        scenes.push_back(s);
    }
    // Sliders on very light inclines on a rough floor, held to the slope and let go again.
    {
        // Two sliders sent up the steep slope of a very light incline: the upper one, caught as its
        // friction turned it, handed the incline its momentum, and the slope, held to the lower one
        // again, took back more of that one's push than the step had given it. The floor's friction
        // on the lighter load then drove the incline: 0.0065 J from nothing at 0.0765 s.
        SceneSpec s;
        s.mass = 0.060321619429386082, s.width = 7.8138401167274658, s.angle = 51.600195769664836, s.side = 1;
        s.floor_friction = 1, s.slider_friction = 1;
        s.sliders.push_back({2.054555118156002, 0.21653399216691072, 0.48160716911313073, 0.2546103230229525,
                             Start::sent, 0.93911936991953393, 1});
        s.sliders.push_back({0.80580315382352019, 0.45705477057252125, 0.46364022628703838, 0.6334610881617021,
                             Start::sent, 2.1463288759073089, 1});
        scenes.push_back(s);
    }
    {
        // A light slider sent down the slope, which leaves it as a heavy one pushed into the slope
        // drives the incline away from under it. When the heavy one's catch set the incline coming
        // back at the light one, the slope gave way under it too fast to press it, and nothing
        // stopped it there: it stood 1.7e-6 m inside the slope at 0.0015 s.
        SceneSpec s;
        s.mass = 0.18248756082069742, s.width = 5.3604987410159533, s.angle = 17.673944087063816;
        s.floor_friction = 1, s.slider_friction = 0.75737799516011084, s.vx = -0.29189629379482307;
        s.sliders.push_back({0.12928359279753027, 0.25222471698826288, 0.32140420300446271, 0.33313584712552702,
                             Start::sent, -2.0904209893730554, 1});
        SliderSpec pushed{
            7.5849991332270195, 0.30614199166848627, 0.33256987277732197, 0.69926734132684043, Start::at_rest, 0, 1};
        pushed.fx = 73.200723265469094, pushed.fy = -46.239154996675317;
        s.sliders.push_back(pushed);
        scenes.push_back(s);
    }
    {
        // A light slider at rest high on the slope, which the incline, driven from under it, lets go in
        // the first step; the slope's hold on a heavy slider sent up it and pressed into it then moved
        // the incline back under the light one, which was left 1.3e-6 m inside the slope.
        SceneSpec s;
        s.mass = 0.061982115982459125, s.width = 4.8303351273384392, s.angle = 16.1649113244194, s.side = 1;
        s.floor_friction = 0.98927040192485094, s.slider_friction = 0.66215940505939996, s.vx = -0.8337247147188136;
        s.sliders.push_back({4.1919500723695018, 0.43260382145375353, 0.32782785001584447, 0.34486714545702102,
                             Start::sent, 2.1682545406773661, 1});
        s.sliders.back().fx = -5.4748559417792624, s.sliders.back().fy = -25.338648890010408;
        s.sliders.push_back(
            {0.19232895674333755, 0.30269082441304695, 0.23641790483873246, 0.69760060922498035, Start::at_rest, 0, 1});
        scenes.push_back(s);
    }
    {
        // A slider pushed up the slope of an incline on a rough floor, sliding down against its push,
        // is caught as friction stops it. Held, it hands the incline its push, which beats the floor's
        // grip a little, and the incline creeps off from rest within the step; the catch, an impulse at
        // the step's start, was then handed to the incline as to one that gave way all through the
        // step, and carried it and the slider on against the slider's push with no floor friction.
        SceneSpec s;
        s.mass = 0.73685039552766729, s.width = 5.1497655121059571, s.angle = 29.021217624581148, s.side = 1;
        s.floor_friction = 0.84387347511826261, s.slider_friction = 0.40336069989064582;
        s.sliders.push_back({4.1981925483951041, 0.43827834393870163, 0.20042579927099807, 0.34804788757576105,
                             Start::sent, -1.8198929621027728, 1, 0, -36.765747742890348, 9.4383748773131941});
        scenes.push_back(s);
        // The same with a second, slower slider that friction soon holds on the slope.
        s = {};
        s.mass = 0.22515426967574684, s.width = 7.6099632661073002, s.angle = 19.22624076422931, s.side = 1;
        s.floor_friction = 0.53948840592581471, s.slider_friction = 0.75507399007259557;
        s.sliders.push_back({9.1468463687777106, 0.37666048759121246, 0.4266082243028263, 0.27217941581217076,
                             Start::sent, -3.7981596820564301, 1, 0, -85.491777001391299, -27.631024927419435});
        s.sliders.push_back({3.4615764559504854, 0.36598926350689753, 0.42386915023355298, 0.77796440429044933,
                             Start::sent, 0.10666868939487006, 1});
        scenes.push_back(s);
    }
    {
        // A heavy slider thrown onto a very light incline on a smooth floor, which carries a slider held
        // on it, lands so that friction catches it at once as the step begins. The incline and what it
        // carries went on at the common speed, but the held slider kept the speed it had: it seemed to
        // slide on the incline, and its momentum was counted twice.
        SceneSpec s;
        s.mass = 0.066491367553468586, s.width = 6.7319979029687183, s.angle = 16.302225771822918, s.side = 1;
        s.slider_friction = 0.44065464483921957;
        s.sliders.push_back({2.3485229395399942, 0.42764224634125669, 0.21734513572703099, 0.34728157728074849,
                             Start::sent, 0.4080793124704396, 1});
        s.sliders.push_back({9.2715776791772981, 0.25549766654990291, 0.2305706802032233, 0.80524522376456631,
                             Start::sent, -1.5698075687921493, 1, 0.94122589391754419, -19.709774288253261,
                             -68.717908763206466});
        scenes.push_back(s);
        // The same with a heavy slider pushed along the ground and thrown, and a light one on the slope.
        s = {};
        s.mass = 0.17020387571560849, s.width = 4.3709938584469334, s.angle = 25.299243577248344;
        s.slider_friction = 0.62163582562501229;
        s.sliders.push_back({0.15448896516296207, 0.40367456131389179, 0.39734088062365874, 0.45953547865682676,
                             Start::sent, -0.40357451421851209, 1});
        s.sliders.push_back({5.9037110430082596, 0.49660354691276681, 0.21583983989675609, 0.74039440729694195,
                             Start::sent, 2.2197202709589039, 1, 1.9357718411461506, 47.431517918209543,
                             -13.139106450092234});
        scenes.push_back(s);
    }
    {
        // A slider pushed up the slope of a very light incline, which runs ahead on a smooth floor, is
        // caught as friction turns its motion on the slope within the step. It stood where its own step
        // took it, past where friction stopped it; then, held, it was put back where it began, moved
        // only as the incline had moved. Its push and its weight had done work on it that they never did.
        SceneSpec s;
        s.mass = 0.1509488886134763, s.width = 5.2193574055347671, s.angle = 39.47051283754552;
        s.slider_friction = 0.12967642745399444, s.vx = 0.80275147668167302;
        s.sliders.push_back({1.7205548211897583, 0.48681594383477533, 0.44858544520225246, 0.46013975759902137,
                             Start::sent, 3.3294229345078232, 1, 0, 16.196021573491102, 0.9384001774872226});
        scenes.push_back(s);
    }
    // Sliders that creep to rest on a very light incline beside others still sliding on it.
    {
        // A heavy slider creeping down the slope of a very light incline on a smooth floor is caught by
        // friction, now and again, beside a slider pushed down the slope that creeps down it. The catch
        // handed the incline the heavy one's momentum only after both had stepped, as an impulse at the
        // step's start: the slope moved under the other so that it went up the slope from the start,
        // while its friction, taken against its creep down, pushed it up the slope too. 7.5e-6 J from
        // nothing at 0.0575 s.
        SceneSpec s;
        s.mass = 0.064329895782108015, s.width = 5.7234419554571385, s.angle = 25.640373094556043, s.side = 1;
        s.slider_friction = 0.99898542653835321;
        s.sliders.push_back({3.6423458345025783, 0.5209018798167695, 0.26845855635677446, 0.20940600490363764,
                             Start::sent, 0.88175941248655221, 1});
        s.sliders.push_back({2.0678562024042701, 0.55587272421751766, 0.25738844222412283, 0.5478633850711665,
                             Start::sent, 1.633319093300015, 1, 0, 18.248704864842932, -9.633907522819424});
        scenes.push_back(s);
    }
    {
        // On a light plank on a smooth floor, a heavy slider at rest on it as it slides under it is
        // caught, while another, held, slips under its push. The catch, an impulse at the step's start,
        // went to the plank alone and drove it past the one that slipped the way its push takes it,
        // whose friction then drove its motion on the plank. 2.8e-5 J from nothing at 0.0655 s.
        SceneSpec s;
        s.incline = false, s.mass = 0.39089074669463281, s.width = 4.9912231451778499;
        s.slider_friction = 0.21403351184323524;
        s.sliders.push_back({0.17534011782479583, 0.2610662210390341, 0.27765663093086063, 0.35962410659205857,
                             Start::fixed, 0, 1, 0, -1.3304119932481542, -0.59183927062004404});
        s.sliders.push_back({6.9868739791409373, 0.52839452075957904, 0.26660076312767556, 0.49958081967306633});
        s.sliders.push_back({4.6416089988169462, 0.48305874283358802, 0.41767916332994648, 0.77434702795035582,
                             Start::sent, -0.81089807353744714, 1, 0, 33.163276140805472, -23.850328000655345});
        scenes.push_back(s);
    }
    {
        // A heavy slider pushed along a light plank on a rough floor, held on it as the floor slows the
        // two, slips as the floor stops the plank and is caught again in the next step, in which its push
        // beats the floor's grip. The plank, moving by then, took the whole catch against its own push,
        // as though the floor had not held it as the step began. 1.1e-4 J from nothing at 0.1525 s.
        SceneSpec s;
        s.incline = false, s.mass = 0.32924312327306904, s.width = 4.1640597874108565;
        s.floor_friction = 0.57560191185276366, s.slider_friction = 0.73533517966164097, s.vx = 0.015114463308969484;
        s.sliders.push_back({7.8555659812880956, 0.23444244865766098, 0.32602650054769888, 0.42899747584577097,
                             Start::sent, -2.0865250233810126, 1, 0, 58.967093909167964, -2.6952795503135638});
        scenes.push_back(s);
    }
    {
        // A light incline on a rough floor, slowing under a heavy slider pushed down its slope and a
        // light one sent up it, was stopped by the floor's second force pass one step early: its
        // friction would have taken nearly two steps to stop it. The floor gave it more than its
        // friction can, the slope jumped back from under the sliders, and the light one, let go, was
        // left 6.8e-7 m inside the slope.
        SceneSpec s;
        s.mass = 0.56201743552964134, s.width = 7.157091018395997, s.angle = 20.799791164273604;
        s.floor_friction = 0.56491143641651309, s.slider_friction = 0.86818992710680021, s.vx = -1.2941300623844874;
        s.sliders.push_back({0.75878071341629472, 0.59604980921400474, 0.39333576828705674, 0.18698778087208498,
                             Start::sent, 2.6080158591152021, 1});
        s.sliders.push_back({5.5703926368448267, 0.34007602030428796, 0.34343869107668529, 0.63229061002321629,
                             Start::at_rest, 0, 1, 0, 29.211814122674124, -15.039839193879436});
        scenes.push_back(s);
        // The same on a very light incline with three sliders and a ball resting on its slope, beside a
        // plank: one step early, the floor's stop left a slider off the slope 3.6e-7 m inside it.
        s = {};
        s.incline = false;
        s.mass = 0.48688733137893947, s.width = 5.5641953401690243, s.slider_friction = 0.23199766802381058;
        SceneSpec incline;
        incline.mass = 0.31773038302562495, incline.width = 7.7148375736481052, incline.angle = 39.726801639632221;
        incline.side = 1, incline.floor_friction = 0.51925081937920481, incline.slider_friction = 1;
        incline.vx = 0.59984656605976339;
        incline.sliders.push_back({0.11330500296730554, 0.57651379471685216, 0.24540966982429741, 0.28573590075369004,
                                   Start::sent, 2.1294867022302126, 0.68934627164680207});
        incline.sliders.push_back({6.505360490171169, 0.25978072827446075, 0.4180763355376228, 0.41472641997955384,
                                   Start::at_rest, 0, 0.039465945851531875});
        incline.sliders.push_back({0.25615344180026745, 0.49057203629257495, 0.31126238377491272, 0.68896064305044513,
                                   Start::sent, 3.3413606311772632, 0.72431735133262509, 0, 0.81354455888006472,
                                   1.1743284738386948});
        incline.ball = {BallStart::resting,  1.4290114769032993,  0.071186260909678778,
                        0.65693603085358632, 0.24770802914803233, 0.73896941262091764};
        s.beside.push_back(incline);
        scenes.push_back(s);
    }
    {
        // A heavy slider at rest on a steep incline that creeps along a rough floor, pulled off the slope
        // by a force. The floor stops the incline early in the first step, while the slider's forces
        // were found with the incline slowing evenly through it: the slope came at the slider faster than
        // the force drew it away, and the slider, off the slope and moving away from it as the step
        // ended, was left 1.1e-7 m inside it.
        SceneSpec s;
        s.mass = 0.95892129809430571, s.width = 5.5625244722805167, s.angle = 46.72409660010134, s.side = 1;
        s.floor_friction = 0.61841909214128943, s.slider_friction = 0.9088283519346988;
        s.vx = -0.0013888915068323016;
        s.sliders.push_back({7.4344490944493433, 0.53220076740566236, 0.37195090686844995, 0.73722651463282185,
                             Start::at_rest, 0, 1, 0, 58.087497860018665, 35.620419086846155});
        scenes.push_back(s);
    }
    {
        // A heavy slider held on an incline at rest on a rough floor pushes it along the ground just
        // harder than the floor's grip on its load; a ball running down the slope pushes it back. The
        // incline's own step set it creeping off from rest, and the ball's push, taken as one on an
        // incline already moving, turned it with no grip against it: it crept back, carrying the slider
        // against its push, 1.8e-5 J from nothing.
        SceneSpec s;
        s.mass = 3.3372683987824372, s.width = 4.942527950156137, s.angle = 22.081707427622018, s.side = 1;
        s.floor_friction = 0.34915695133125491, s.slider_friction = 1;
        s.sliders.push_back({9.5516627389566935, 0.52453367236960768, 0.49479517096976783, 0.56934489085877971,
                             Start::sent, -0.18719715040878349, 1, 0, 67.665757247207964, -67.091524607462489});
        s.ball = {BallStart::dropped,  4.5920671791936334,  0.074180164720509686,
                  0.44806670724414621, 0.10187946551329194, 0.67959297298196475};
        scenes.push_back(s);
    }
    {
        // The same on a plank of a hundredth of its sliders' mass, with the slider that slips at rest on
        // it as the run begins: not yet held, it was left out of the catch. 1.3e-4 J in the first step.
        SceneSpec s;
        s.incline = false, s.mass = 0.11564134989576934, s.width = 7.6416183450695367;
        s.slider_friction = 0.12361286359723114;
        s.sliders.push_back({9.3836366777534419, 0.44931537909713992, 0.22629191756485034, 0.42265011161733512});
        s.sliders.push_back({9.4016790061349909, 0.41796076658404602, 0.37120552138564755, 0.74518992066403089,
                             Start::sent, -0.053716277744451091, 1, 0, 37.150514871505749, -47.780585124079529});
        scenes.push_back(s);
    }
    {
        // A heavy slider sent back along a very light plank that moves the other way on a rough floor,
        // caught in the first step. The catch turned the plank, but the floor's friction, found against
        // the way it moved before, drove plank and slider on along their new motion through the whole
        // step: 3.9e-3 J from nothing.
        SceneSpec s;
        s.incline = false, s.mass = 0.076831896715205336, s.width = 4.4375920329699579;
        s.floor_friction = 0.9831604684048737, s.slider_friction = 1, s.vx = 0.19706913305387586;
        s.sliders.push_back({9.2262539184440175, 0.51785642772968843, 0.30749872881981422, 0.43343893285432855,
                             Start::sent, -0.48556103323017474});
        scenes.push_back(s);
        // The same on an incline the floor held at rest, pushed off from rest in its own step by a slider
        // under a force and a ball on its slope; a landing a rounding deep left it creeping, so the catch of
        // the slider, sliding slowly the other way, was handed to it and turned it against the floor's
        // friction found for its push. 2.1e-6 J from nothing at 0.327 s.
        s = {};
        s.mass = 0.45528275145232328, s.width = 7.520137383709244, s.angle = 18.579903190209137, s.side = 1;
        s.floor_friction = 0.30257489714789731, s.slider_friction = 0.33855531911971137, s.vx = -0.82423703702250339;
        s.sliders.push_back({0.8416763512111185, 0.44687662289527363, 0.25361907757124885, 0.65321870928078518,
                             Start::sent, -3.9860896931265914, 1, 0, -7.5669112586753915, -3.7351735046884258});
        s.ball = {BallStart::resting,  0.75510522926960322, 0.089546681760394237,
                  0.41866390077955862, 0.21992899064426402, 1};
        scenes.push_back(s);
    }
    {
        // A heavy slider pushed off the steep slope of a light incline on a rough floor flies on 6 mm
        // above the slope, its force drawing it away, while the floor slows the incline toward it: its
        // motion across the slope turns. Taken as come back within the step, and a step later as landed
        // in the contact band (the slope's slowing pressed it there in the incline's frame), it was put
        // on the slope against its force: 0.011 J from nothing at 0.072 s.
        SceneSpec s;
        s.mass = 0.23547326395115736, s.width = 7.8613614412944166, s.angle = 59.731101142772268, s.side = 1;
        s.floor_friction = 0.58747774737712866, s.slider_friction = 0.84160792361021619, s.vx = -1.2313022424222546;
        s.sliders.push_back({8.3994701123706896, 0.38920160010671323, 0.38782364285062865, 0.37435163280040418,
                             Start::sent, 0.34540309534412383, 1});
        s.sliders.push_back({7.1471930470374065, 0.58188192298552743, 0.49539232232256042, 0.63304492568224335,
                             Start::sent, 1.8788032880332723, 1, 0, 50.138708030911864, -2.9539139741074281});
        scenes.push_back(s);
        // Sliders that their weight presses onto a very light incline on a rough floor, one thrown off
        // the slope and one off it in the band, still land within the band before they reach the slope:
        // the jump lets their weight do work. Kept in flight until they reached it, they later rode a
        // slope that its look-ahead sped away from them (18 to 30 m/s²), off and on it every other
        // step, and gained 1.7e-5 and 5e-5 J.
        s = {};
        s.mass = 0.060195286361888541, s.width = 4.0102502998284288, s.angle = 28.775197658299646;
        s.floor_friction = 0.62618786321122166, s.slider_friction = 0.83154654509699288;
        s.sliders.push_back({4.0977828519640127, 0.24058979878597941, 0.3818198210323831, 0.30929796817795668,
                             Start::at_rest, 0, 1, 0.7898273216531595});
        s.sliders.push_back({1.4663319419737164, 0.38698362449018342, 0.24347907298245086, 0.58599734980224005,
                             Start::at_rest, 0, 1, 0, 14.129051308349409, 4.9786018149734161});
        scenes.push_back(s);
        s = {};
        s.mass = 0.081718828611009514, s.width = 7.0866872998301949, s.angle = 31.487397973827647;
        s.floor_friction = 0.77218234380553508, s.slider_friction = 0.51111015202542098;
        s.sliders.push_back({6.7356708450018878, 0.37592972760127485, 0.47075891656777025, 0.21757523724497621,
                             Start::sent, 1.2907382078184817, 1, 0, -1.3233186468559937, -65.363691621095512});
        s.sliders.push_back({0.15338249422873207, 0.37000073609043571, 0.49000090484918624, 0.57974647268472257,
                             Start::sent, -3.2130897752619934, 1, 0, -0.94268781608406904, -1.0037037242645914});
        s.sliders.push_back({0.3374545048769837, 0.39147605672374763, 0.43172943970414113, 0.65556141878783225,
                             Start::sent, 1.6492408123510351, 1});
        scenes.push_back(s);
    }
    {
        // A very light incline on a smooth floor with a heavy slider on its gentle slope, a light one sent
        // down it that a force pushes back up, and a ball dropped on the slope. Once the light one stood
        // still on it, carried together neither was held by static friction: the look-ahead let both
        // slip at once, the light one with no friction yet, and foresaw the incline driven at 103 m/s²,
        // where only the heavy one slips, down the slope, and the light one then holds (−2.7 m/s²). The
        // force passes pushed the sliders with that acceleration, the incline's own step drove it the
        // other way, and the hold at the step's end took most of it back: 2.8e-5 J from nothing, step
        // after step.
        SceneSpec s;
        s.mass = 0.098447347337471458, s.width = 7.3308030684501322, s.angle = 10.242957593231974, s.side = 1;
        s.slider_friction = 0.31019712164901603;
        s.sliders.push_back({4.234422329884171, 0.39347746872069644, 0.2512429370290683, 0.57047209041133451});
        s.sliders.push_back({0.82821011049334092, 0.40091769286673373, 0.26434798623116812, 0.64963790920745501,
                             Start::sent, -1.5920228646513328, 1, 0, -7.4544809796129625, -3.4142404783373976});
        s.ball = {BallStart::dropped,  0.82488689287880512, 0.057944989023613391,
                  0.43078955558610832, 0.76586532588328615, 0.28128674222258221};
        scenes.push_back(s);
    }
    {
        // A very light incline moving on a rough floor under a steep slope, a slider sent up it and a
        // forced one sliding down it, with a ball resting on it. No sliding motion fitted, and the
        // look-ahead foresaw the floor stopping the incline outright (−5100 m/s²); the slider sent up
        // the slope, pressed hard by that stop, had its motion stopped by its friction within the step
        // and was caught by its own rule, but the look-ahead had left it sliding. The incline, carrying
        // it, was not stopped: the forced slider's normal force, found with the stop, drove it on, and
        // the catch and the slope's hold at the step's end took that back with 0.088 J from nothing at
        // the third step, most of it handed to the ball that the slope pulled back onto it.
        SceneSpec s;
        s.mass = 0.08209804850790331, s.width = 5.537520954416995, s.angle = 49.651113876723393;
        s.floor_friction = 0.8768370271983752, s.slider_friction = 0.99529757098903204, s.vx = 1.8518344819018999;
        s.sliders.push_back({1.2583998398252534, 0.40655906609474796, 0.32368117646545957, 0.41004359398133661,
                             Start::sent, 3.6867997426941175, 1});
        s.sliders.push_back({2.9494872473886673, 0.20480065637726899, 0.26100482687799736, 0.79007152496556654,
                             Start::sent, -0.10268432932907423, 1, 0, 26.035083316418056, -8.4381802686040341});
        s.ball = {BallStart::resting,  1.9202396003040261,  0.13466276574011379,
                  0.71244704994750907, 0.65940174425778197, 1};
        scenes.push_back(s);
    }
    {
        // A light plank on a smooth floor carries a slider fixed on it, one sliding back along it and a
        // heavy one sent against the fixed one, which it strikes elastically: the plank, with all it
        // carries, turns from +1.54 to -5.34 m/s. The sliding sliders had found their friction against
        // the motion the plank had before, and the plank's step, taken after the strike, took its
        // reverse along its new motion: their 5.15 N drove it, 6.5e-3 J from nothing at 0.402 s.
        SceneSpec s;
        s.incline = false, s.mass = 1.0167920748733787, s.width = 7.7993999037410857;
        s.slider_friction = 0.094930987944455342, s.collisions = true;
        s.sliders.push_back({0.68420452200421411, 0.39953706156450614, 0.37093120687219139, 0.25750496793910538,
                             Start::sent, 3.8831080025341151, 1});
        s.sliders.push_back(
            {0.41008436974606327, 0.48968698094974716, 0.42451036625971289, 0.4353100609740716, Start::fixed});
        s.sliders.push_back({4.8436565868376009, 0.28352374613708686, 0.46938142805429217, 0.67551644842972958,
                             Start::sent, -3.2832618618009546, 1});
        scenes.push_back(s);
    }
    {
        // A very light incline on a rough floor under a gentle slope, and a slider sent down it that a
        // force pushes back up. Its friction had slowed it to 4 cm/s down the slope, and the look-ahead
        // foresaw that friction driving the incline at −90 m/s², pressing the slider so hard that its
        // slow motion would turn up the slope within the step. Its own rule, finding it turned, rubbed
        // it with nothing; the incline's own step, with that friction gone, drove it the other way, the
        // floor stopped it, and the slope's hold at the step's end set it moving again: 1.4e-5 J from
        // nothing at the first such step, and 3e-5 J at every step after.
        SceneSpec s;
        s.mass = 0.12384852942542263, s.width = 6.1164806444226514, s.angle = 13.69019323623686;
        s.floor_friction = 0.024502865684991965, s.slider_friction = 0.55776517640063816;
        s.sliders.push_back({1.0134039301013467, 0.46787406285152755, 0.20034455747788543, 0.73484724153278769,
                             Start::sent, -1.9344697825406891, 1, 0, 6.6238770428089744, -7.6531576385451476});
        scenes.push_back(s);
    }
    {
        // A heavy ball dropped on a light incline on a smooth floor, beside a light slider that a constant
        // force pushes up the slope, lands with a gap of 2e-5 m that the slope then keeps: its first force
        // pass misses the slope, its second finds it, and the slope holds it there at the step's end and
        // drives the incline at −6.3 m/s². The look-ahead sought the ball on the slope as the step began
        // only, and foresaw the incline without its push (−0.67 m/s², the slider slipping). With that
        // the slider at rest on the slope is pushed along it by 0.88 N, beyond its grip of 0.60 N, where
        // with the ball's push it needs 0.06 N of its 0.48 N: caught and slipping again in turn, 8e-7 J
        // from nothing every 3.5 ms.
        SceneSpec s;
        s.mass = 0.70162118900715487, s.width = 4.055375916392892, s.angle = 19.159048794346891, s.side = 1;
        s.slider_friction = 0.41450981102240525, s.vx = 1.5438993202107287;
        s.sliders.push_back({0.15556968866336041, 0.20962505103520659, 0.42348296979669986, 0.59102029218733243,
                             Start::sent, -3.2486345049052545, 1, 0, -1.4121618763172581, 0.45754985664910652});
        s.ball = {BallStart::dropped,  1.6578565655139594,  0.12278446858941937,
                  0.67714826806934547, 0.31678764231362394, 0.047522219465546411};
        scenes.push_back(s);
    }
    {
        // Three heavy sliders thrown onto a light plank on a smooth floor, collisions on, beside an
        // incline. Two of them landed pressed together, and their plastic strike came again every step, at
        // no speed, setting each one's start velocity of the step to its end velocity. Just ahead of the
        // plank as the step began (3e-5 m/s), their friction drove it forward, 8.4 N each, and the plank,
        // driven by the third too, was swept past them within the step, 1.5 cm/s ahead at its end; but
        // begun at the speed the step left them with, they seemed to have been behind it all along, and
        // that friction was never turned: 3.4e-5 J from nothing at 0.91 s.
        SceneSpec s;
        s.mass = 0.093440162628075002, s.width = 7.525311200970437, s.angle = 14.375851535560056, s.side = 1;
        s.slider_friction = 0.22262603121637356, s.vx = 0.09099101105290508, s.collisions = true;
        SceneSpec plank;
        plank.incline = false;
        plank.mass = 0.25537351400577823, plank.width = 4.2979517626983412, plank.slider_friction = 0.1125465850143377;
        plank.vx = 1.5201418916524951, plank.collisions = true;
        plank.sliders.push_back({7.5786920754883509, 0.52953031004423501, 0.20190679452841118, 0.19395186322937003,
                                 Start::sent, 3.6193599428441736, 0, 0.4879987926837287});
        plank.sliders.push_back({7.5882054072806122, 0.55904314048250936, 0.35253729531692429, 0.41364485585944233,
                                 Start::sent, -0.24229561646585385, 1, 1.2366988893151449});
        plank.sliders.push_back({8.0404411708368553, 0.55011647986568568, 0.28712055212226084, 0.64108317447407792,
                                 Start::sent, 3.0955680604354718, 0});
        s.beside.push_back(plank);
        scenes.push_back(s);
    }
    {
        // A light incline on a floor of very little friction carrying a heavy slider that static friction
        // holds on its slope under a force pushing it back along the ground, with a ball running down the
        // slope. The force beat the floor's grip even with the ball's push against it, but the floor
        // stopped the incline within its step, its stop found with the ball's push, and the slope's hold at
        // the step's end then took the ball's whole push again as if the floor had held the incline at
        // rest all through the step, against its grip alone and without the slider's force: the incline was
        // kicked back at 0.00018 m/s, slowed and stopped again in the next step, and crept against the
        // force, 8e-8 J from nothing every two steps.
        SceneSpec s;
        s.mass = 0.48715981324088192, s.width = 5.2951758315688018, s.angle = 11.711671659408404;
        s.floor_friction = 0.0047974723130220498, s.slider_friction = 0.90358966116074912;
        s.sliders.push_back({5.0424273959021093, 0.51334850480686189, 0.41378099979328514, 0.22142241619952419,
                             Start::sent, 0.60795937690593149, 1, 0, -3.1911868856855228, -45.642126803939881});
        s.sliders.push_back({1.6368584232870915, 0.44356921357139223, 0.43962786743967941, 0.58333118199795697,
                             Start::sent, -0.93268273934094648, 1, 0, -15.383918552424396, 6.7042450964679983});
        s.ball = {BallStart::resting,  1.320358710741862,   0.14192430300048064,
                  0.74359177407399013, 0.37630980190922769, 1};
        scenes.push_back(s);
    }
    {
        // Two heavy sliders on a very light plank on a smooth floor: one held on it by its friction
        // against a constant force, the other sent along it and slowly reaching its speed. The look-ahead
        // caught the sent one seven steps early, and the two held could not both stay held. The one held
        // since the step began was torn loose first, by a hair of its grip, and the light plank, left to
        // the caught one's friction alone, was swept to its speed within the step: 5.7e-6 J from nothing.
        SceneSpec s;
        s.incline = false, s.mass = 0.058561058379329019, s.width = 4.7530964664825328;
        s.slider_friction = 0.054241954864459957;
        s.sliders.push_back({3.0502461913113113, 0.32566127389049621, 0.38686177413760103, 0.39842724584439893,
                             Start::sent, -1.7404654072510448, 1});
        s.sliders.push_back({3.438186805994488, 0.35137617238221164, 0.31724545674546734, 0.81213252648385281,
                             Start::at_rest, 0, 1, 0, -10.814221144690553, 2.1317132717539433});
        scenes.push_back(s);
    }
    {
        // A ball dropped on a heavy incline on a smooth floor strikes it while a slider that a constant
        // force pushes down the slope still creeps up it, 5 mm/s across the ground. The strike sets the
        // incline moving 9 mm/s faster away under the slider, whose motion along the slope it turns; but
        // the slider had taken its step already, with its friction against the motion it had before, and
        // that friction drove it on down the slope: 1.8e-5 J from nothing in the step of the strike.
        SceneSpec s;
        s.mass = 17.354279139342541, s.width = 6.4374654734323258, s.angle = 11.574262261271265, s.side = 1;
        s.slider_friction = 0.48433701291872644, s.vx = -0.60488128459092616;
        s.sliders.push_back({3.8527339788556803, 0.50377729245223524, 0.44836707280975563, 0.77476176011637721,
                             Start::sent, 0.2887390243119663, 1, 0, -18.922927993810902, 13.859924926433846});
        s.ball = {BallStart::dropped,  0.1172440603155335,  0.16618979392563599,
                  0.38503630617773066, 0.62208321558218582, 1};
        scenes.push_back(s);
    }
    {
        // A slider thrown onto a light incline on a smooth floor, under a constant force, is caught by its
        // friction in the step in which a heavy ball dropped on the slope strikes it. The ball bounced off
        // the incline and the slider held on it as off one body moving at the incline's own velocity, 2 mm/s
        // off their common one (the slider still 9 mm/s off the incline, which its catch hands over only
        // later): the push did work on that difference, 3.7e-3 J from nothing though every elasticity is 1.
        SceneSpec s;
        s.mass = 5.9963061935120079, s.width = 7.8558223032584245, s.angle = 16.556561999104499, s.side = 1;
        s.slider_friction = 0.80774276068932982, s.vx = -0.11048181198534568;
        s.sliders.push_back({1.7173810235736826, 0.33009594641600898, 0.45554510802090564, 0.18920429334874625,
                             Start::sent, 1.6510130354998935, 1, 0.86209142612612322, 2.5037547522914845,
                             -4.1032362566084952});
        s.ball = {BallStart::dropped,  2.043942615240312,   0.15638814022480063,
                  0.43168504392944024, 0.15698517956945984, 1};
        scenes.push_back(s);
    }
    {
        // A heavy slider thrown onto a very light incline on a rough floor lands moving down the slope
        // while a lighter one rides held on it under a constant force. No sliding motion fits them, and
        // the floor stops the incline within the step; that stop's pull alone turns the heavy one's motion
        // on the slope, so its own rule rubbed it with nothing, and the look-ahead, which left it sliding,
        // foresaw a stop the incline's own step never made: the held one was torn loose by it, and the
        // incline sped up from 1.20 to 1.28 m/s instead, 3.0e-3 J from nothing.
        SceneSpec s;
        s.mass = 0.15944613630847121, s.width = 7.482375652313106, s.angle = 15.095827294698264, s.side = 1;
        s.floor_friction = 0.18606936192717302, s.slider_friction = 0.25782426158665361, s.collisions = true;
        s.sliders.push_back({1.2693704818649791, 0.53036526971681153, 0.30896383399267724, 0.34753368006143526,
                             Start::sent, -0.37359951150246484, 0.71748401986687527, 0, -8.4897773507423793,
                             2.4811891348912756});
        s.sliders.push_back({6.9632813104891484, 0.29206306150344535, 0.29495405714132406, 0.77291952869264424,
                             Start::sent, 2.6450954139538636, 0.86663734022142169, 0.94304254793433473,
                             41.557437523119546, 12.860634914761864});
        scenes.push_back(s);
    }
    {
        // A very light incline on a rough floor moves with two sliders at rest on it; a constant force
        // pulls one up the slope, a little beyond its grip. The look-ahead let it slip with no friction,
        // where its rule rubs it over its first step with half its kinetic friction (none in the first
        // force pass, where it stands still, all of it in the second): so foreseen, the incline slowed so
        // hard that the other slipped too, and no sliding motion fitted. The floor's stop then foreseen,
        // at 946 m/s², was one the incline never made (it went at −243 m/s²): 1.6e-3 J from nothing in the
        // first step.
        SceneSpec s;
        s.mass = 0.074239932265978442, s.width = 5.0454563813159936, s.angle = 21.648540494123999, s.side = 1;
        s.floor_friction = 0.72271310125320465, s.slider_friction = 0.45569754053060252, s.vx = -0.47305505633778688;
        s.sliders.push_back({0.50344100472165754, 0.28121466897257874, 0.48330480235667428, 0.40478783256087969,
                             Start::at_rest, 0, 0.27049028685952836, 0, -2.4117623371445118, 1.7344068404081785});
        s.sliders.push_back({0.1628339029280339, 0.51759207546080699, 0.45941374713450239, 0.78079926110965281,
                             Start::at_rest, 0, 0.52799195615854977});
        scenes.push_back(s);
    }
    {
        // A very light plank on a floor of very little friction, collisions on: a heavy slider at rest on
        // it, a light one thrown that lands against it and sticks, and a heavy one sent the other way.
        // The two pressed together slid 0.12 m/s ahead of the plank, and the heavy one's look-ahead
        // caught it; its strike on the light one, at no speed, then set it sliding. Held through its force
        // pass, it had felt no friction, and the plank, which took it as sliding, felt none of it either:
        // the third slider's friction alone drove the plank at +553 m/s², where the heavy one's 80 N
        // against it would have left −102, from −0.64 to −0.36 m/s, past that slider's −0.55: 4.6e-4 J
        // from nothing. One held that is struck loose after its own step lost its friction the same way.
        SceneSpec s;
        s.incline = false, s.mass = 0.12260809899056954, s.width = 4.5984524249141874;
        s.floor_friction = 0.0038092866106656798, s.slider_friction = 0.87985126117997359, s.collisions = true;
        s.sliders.push_back(
            {9.3163340294592984, 0.32171882597837931, 0.45817588366398954, 0.29408010364606985, Start::at_rest});
        s.sliders.push_back({1.0483308043799804, 0.34945221742919658, 0.37821898847554269, 0.48541938087055014,
                             Start::sent, -2.7886064049096353, 0, 1.6495980508405814});
        s.sliders.push_back({8.8282517359520387, 0.35260953960216435, 0.45856483410257332, 0.64962002787106976,
                             Start::sent, -1.1332458592875874});
        scenes.push_back(s);
    }
    {
        // A slider thrown onto a very light plank on a smooth floor, collisions on, and two sent against
        // each other that strike plastically and stay pressed together, striking again now and then. The
        // light one, ahead, slid 2.3e-5 m/s faster than the plank, and its friction, 1.96 N over the
        // step, held it back; its strike on the heavy one, just behind the plank, set it beginning the
        // step 1.55 mm/s behind the plank, and that friction, found before, drove it on that way and the
        // plank forward at 39.2 m/s², past them all: 9e-6 J from nothing at 0.56 s.
        SceneSpec s;
        s.incline = false, s.mass = 0.05, s.width = 7, s.slider_friction = 0.5, s.collisions = true;
        s.sliders.push_back({2.4, 0.5, 0.25, 0.24, Start::at_rest, 0, 1, 1});
        s.sliders.push_back({4.7, 0.35, 0.45, 0.5, Start::sent, 3.5, 0});
        s.sliders.push_back({0.8, 0.55, 0.4, 0.78, Start::sent, -1.5, 1});
        scenes.push_back(s);
    }
    {
        // A light incline on a rough floor, driven along it by two sliders: one sent up the slope, just
        // coming to rest there, and a heavy one that static friction holds against a constant force up
        // the slope. As the incline slowed, the held one could be held no longer, and the look-ahead
        // counted it slipping with no friction at all: the floor's friction then grew with the incline's
        // slowing faster than its inertia, no sliding motion fitted, and the floor was foreseen to stop
        // the incline outright (−572 m/s²) under both sliders held. Their force passes, found with that
        // stop, pressed them with 614 and 1422 N; the incline's own step did not stop it, and the slope's
        // hold at the step's end drove it from 0.29 to 0.38 m/s: 0.013 J from nothing at 0.09 s (0.40 J
        // in the scene it was seen in, with a third slider and a ball). Slipping, it is rubbed from its
        // second force pass on, as its contact rule rubs it: foreseen so, the incline slows at 6.2 m/s².
        SceneSpec s;
        s.mass = 1, s.width = 5, s.angle = 20, s.floor_friction = 0.7, s.slider_friction = 0.6;
        s.sliders.push_back({3, 0.5, 0.2, 0.5, Start::sent, 1, 1});
        s.sliders.push_back({7, 0.5, 0.5, 0.7, Start::at_rest, 0, 1, 0, 50, 30});
        scenes.push_back(s);
    }
    {
        // Three sliders on a very light incline sent along a rough floor: one under a constant force pressed
        // on the slope, a heavy one just off it and falling back, a light one landing. The slope's hold at
        // the step's end, moved by the light one's landing, came at the heavy one and held it, then let go of
        // the pressed one, whose push taken back slowed the incline; against the shares found before that,
        // the heavy one seemed to part from the slope and was let go too. The shares found again, the
        // incline came back at it, and it stood 2.1e-7 m within the slope, off it, at 0.002 s.
        SceneSpec s;
        s.mass = 0.066, s.width = 7, s.angle = 38, s.side = 1, s.floor_friction = 0.83, s.slider_friction = 1;
        s.vx = 2.05;
        s.sliders.push_back({4.7, 0.5, 0.4, 0.2, Start::at_rest, 0, 1, 0, -10.4, -9.7});
        s.sliders.push_back({6.7, 0.25, 0.4, 0.45, Start::sent, -0.052, 1});
        s.sliders.push_back({0.11, 0.35, 0.3, 0.75, Start::sent, 2.18, 1});
        scenes.push_back(s);
    }
    {
        // A very light incline on a rough floor under a steep slope (56°, beyond its friction angle),
        // with two sliders at rest on it that the slope cannot hold and one sent up it under a constant
        // force. The look-ahead, letting the heavy one slip, foresaw the incline driven off so hard that
        // the slope fell away from every slider: their contact rule let them all go, the incline's own
        // step found nothing on its slope, and the hold at the step's end brought them back onto it with
        // 8.6e-6 J from nothing at 0.004 s.
        SceneSpec s;
        s.mass = 0.098083571073477802, s.width = 4.0441138396655614, s.angle = 55.852908943208398, s.side = 1;
        s.floor_friction = 1, s.slider_friction = 0.84963412323526943;
        s.sliders.push_back({0.10588268815344527, 0.54135369867472227, 0.36577310041827937, 0.19556309163232327,
                             Start::at_rest, 0, 0.61887910660749101});
        s.sliders.push_back({4.1952066584090719, 0.52790812927396069, 0.25428436621905887, 0.57735218982746095,
                             Start::sent, 1.1843796748914759, 0.16407197966500739, 0, -14.459094284917335,
                             -24.721777392893515});
        s.sliders.push_back(
            {8.3517626028754108, 0.5935895278899328, 0.2270390257798286, 0.67844360740362586, Start::at_rest, 0, 1});
        scenes.push_back(s);
    }
    {
        // Three sliders on a free plank on a smooth floor, collisions on, one under a constant force. A
        // held one struck loose and caught again by its friction was then rubbed once more as though it
        // still slid, though the plank carries a held one by its mass and force and takes none of its
        // friction: 1.1e-3 kg·m/s of momentum lost at 0.84 s.
        SceneSpec s;
        s.incline = false, s.mass = 2.3129901660948828, s.width = 6.0717988062629811;
        s.slider_friction = 0.21353101628555335, s.collisions = true;
        s.sliders.push_back({4.8736242161726411, 0.33642687129785104, 0.28202206440120187, 0.25041153777933667,
                             Start::sent, 2.3969196437987303, 0.026138052315126448, 0, 18.993053663992171,
                             -8.0484691959488615});
        s.sliders.push_back({1.02159710738154, 0.32199440221233994, 0.21920522794923344, 0.47927970583144275,
                             Start::at_rest, 0, 0.92225311089097628});
        s.sliders.push_back({7.7129083390086883, 0.32062059413552019, 0.29412519053425978, 0.72447322412173853,
                             Start::sent, -3.571210210756953, 0.5824338741157693});
        scenes.push_back(s);
    }
    {
        // A plank the floor is bringing to rest carries a held slider toward a disabled one, and a light
        // slider between them is struck by the held one every step. The held one, struck loose, was
        // rubbed by its kinetic friction over the whole step against its motion on the plank, though the
        // plank's slowing alone turned that motion within the step: the friction drove it on past the
        // plank's speed, 1.0e-6 J from nothing at 0.695 s.
        SceneSpec s;
        s.incline = false, s.mass = 0.39731766780674838, s.width = 5.8072695376444674;
        s.floor_friction = 0.14356324083069041, s.slider_friction = 0.55345252612773599, s.vx = 1.6616177728550348;
        s.collisions = true;
        s.sliders.push_back({1.8746459862637046, 0.21801309605267016, 0.2999218999116372, 0.32045633997535927,
                             Start::sent, 1.3287081498580244, 0.26898377356188108});
        s.sliders.push_back({0.51807013431019766, 0.29841601046035232, 0.30872169405301841, 0.48165677582761152,
                             Start::sent, -0.89601108569602861, 0.53535194969513444, 1.9707674411191649});
        SliderSpec wall{2.4303911945673948,
                        0.42059356920663293,
                        0.26854030810280743,
                        0.67596755335296699,
                        Start::sent,
                        -3.4048004623695824,
                        1};
        wall.enabled = false;
        s.sliders.push_back(wall);
        scenes.push_back(s);
    }
    {
        // A light incline on a rough floor under two heavy sliders that constant forces drive, and a light
        // one sent up the slope. The look-ahead let go at once every slider its acceleration lifted off
        // the slope, though each let go moves the incline and may leave another pressing it again: 0.058 J
        // from nothing at 0.1 s. Let go one at a time, the hardest pulled first, they keep the law.
        SceneSpec s;
        s.mass = 0.12236252289438426, s.width = 5.0725496257023135, s.angle = 42.194567769664701;
        s.floor_friction = 0.86638742032953453, s.slider_friction = 0.21539670682288634;
        s.sliders.push_back({0.24046540565948818, 0.46098244712178782, 0.27678705030253026, 0.34709240003395725,
                             Start::sent, 1.6500445513644362, 1});
        s.sliders.push_back({6.9622496976810808, 0.54000660279590074, 0.44831637249179901, 0.46377307542955248,
                             Start::sent, 1.3141028757415558, 1, 0, 42.040933457288574, 7.1212021337489038});
        s.sliders.push_back({9.2777530772189962, 0.43634060280695453, 0.46314579795638278, 0.82328998814898824,
                             Start::at_rest, 0, 0.48340686722904713, 0, -85.969641484532787, -19.61197220855955});
        scenes.push_back(s);
    }
    {
        // A heavy slider sent back along a very light plank on a rough floor that moves the other way. The
        // look-ahead caught it, and the plank could not hold it; its slip friction was found against a
        // plank that the floor's friction on the load of both (62.5 N on 0.094 kg) would drive past it the
        // other way, though that friction stops the plank and never turns it: −3.0 N along its motion
        // where 27.6 N against it was due, 2.1e-4 J from nothing in the first step.
        SceneSpec s;
        s.incline = false, s.mass = 0.094039533717516416, s.width = 5.7462370352571144;
        s.floor_friction = 0.74803575272273548, s.slider_friction = 0.33390206579231496, s.vx = 0.03409476005894474;
        s.sliders.push_back({8.4354130398693403, 0.33653099353112054, 0.36988313571557074, 0.35111584839354038,
                             Start::sent, -0.21442787074033465, 0.47748721401844363});
        scenes.push_back(s);
    }
    {
        // A heavy slider held on a light plank on a rough floor, sent back along it under a constant force
        // the other way. The floor stopped the plank within a step, and its held slider's grip was judged
        // at the plank's mean acceleration over the step, lower than the rate it slowed at to the stop by
        // the share of the step it moved: the slider slipped all through the step, ran on ahead of the
        // slowing plank the way its friction drove it, and gained 4.5e-6 J from nothing at 0.16 s. Judged
        // at the rate to the stop, it rides with the plank to rest.
        SceneSpec s;
        s.incline = false, s.mass = 0.4, s.width = 4.8;
        s.floor_friction = 0.34, s.slider_friction = 0.61;
        s.sliders.push_back({2, 0.3, 0.37, 0.43, Start::sent, -2.2, 0.1, 0, 20});
        scenes.push_back(s);
    }
    {
        // A heavy ball resting on the slope of a very light incline on a rough floor, and a slider sent
        // down it that friction slows. The look-ahead, which leaves the ball's push out on a rough floor,
        // found no sliding motion and caught the slider as the step began; the catch took the incline
        // from +1.3 to −4.0 mm/s and left the ball as it was, the slope driven into it at 3.1 mm/s. The
        // floor stopped the incline within its step, and the slope's hold at the step's end took that
        // landing as the ball's alone, thrown off at the speed the catch gave the slope: 9.3e-6 J gained
        // against the catch's 3.9e-6 J lost, 4.3e-6 J from nothing at 0.009 s. Caught with the ball
        // moving across the slope with it, the incline hardly changes speed.
        SceneSpec s;
        s.mass = 0.06, s.width = 5, s.angle = 36, s.floor_friction = 0.4, s.slider_friction = 1;
        s.sliders.push_back({0.24, 0.5, 0.3, 0.7, Start::sent, -0.7});
        s.ball = {BallStart::resting, 3.8, 0.1, 0.4};
        scenes.push_back(s);
    }
    {
        // A light slider under a constant force and a heavier one sent after it, along a plank that moves
        // on a rough floor toward a heavy slider fixed on it. Pressed against its neighbour, the light one
        // struck that one at no speed every step, the first in slot order, and never the fixed one it ran
        // at: it passed into it from 0.3 s on, and at 0.74 s, 0.44 m deep, the strike that met it at last
        // put the plank 0.44 m along the ground within a step, again every few steps, till the run stopped
        // itself at 1.4 s. It strikes the one it closes on fastest.
        SceneSpec s;
        s.incline = false, s.mass = 1, s.width = 4.8, s.collisions = true;
        s.floor_friction = 0.86, s.slider_friction = 0.41, s.vx = 1.7;
        s.sliders.push_back({1, 0.53, 0.23, 0.23, Start::sent, 2.8, 0.78});
        s.sliders.push_back({0.5, 0.56, 0.32, 0.46, Start::sent, -1, 0.14, 0, 4, -3});
        s.sliders.push_back({4, 0.5, 0.48, 0.65, Start::fixed, 0, 0.35});
        scenes.push_back(s);
    }
    {
        // A slider sent down a steep light incline on a rough floor under a constant force back toward the
        // slope and down. Friction had nearly stopped it as its foot passed the toe; it left the slope
        // there and fell below the slope's line, and its force drew it back over the toe 6 mm within the
        // incline. The slope's hold took it as one the slope had overtaken and lifted it onto the slope
        // across the contact band: 0.021 J from nothing at 0.91 s. Off the slope and within it as the step
        // begins, it passes into the incline, as one that an upright side comes at.
        SceneSpec s;
        s.mass = 0.11944452125651468, s.width = 4.4028624069530391, s.angle = 50.091179205155484, s.side = 1;
        s.floor_friction = 0.87900070521496798, s.slider_friction = 0.9251155378695094, s.collisions = true;
        s.sliders.push_back({0.94771837807309955, 0.46217359972299299, 0.38131927850732994, 0.26502200516041025,
                             Start::sent, -3.9945834066268713, 0.7841290283114718, 0, -4.8154755278256154,
                             -4.27001350399419});
        scenes.push_back(s);
    }
    {
        // A heavy slider sent back along a light plank that the floor's grip holds, under a constant force
        // the other way that stops it, and a light one held at rest on the plank. The heavy one, caught as
        // it stopped, slipped again, and the light one was judged against the plank as that slip's push
        // alone would drive it, at −21.8 m/s², though the grip kept it still: it slipped along the plank
        // at −10.1 m/s², rubbed by friction the still plank never gave, 1.0e-5 J from nothing at 0.32 s.
        SceneSpec s;
        s.incline = false, s.mass = 1.0905046458138044, s.width = 7.0351177452335909;
        s.floor_friction = 0.62143273561437673, s.slider_friction = 0.61997105285548582;
        s.sliders.push_back({6.3708756649880662, 0.26040314120604563, 0.34263321711327244, 0.22633864031722389,
                             Start::sent, -3.6855025315767511, 0.89296111121856381, 0, 46.633985681595682,
                             17.512101124996963});
        s.sliders.push_back({0.97019726765349223, 0.38768695136927334, 0.42428210238210462, 0.72654742394695926,
                             Start::at_rest, 0, 0.070398646059226383, 0, -1.2625257283210216, -4.3162492603855886});
        scenes.push_back(s);
    }
    {
        // A slider sent down a heavy incline facing the other way (side 1), on a smooth floor, under a
        // constant force back up the slope. It runs off the toe, falls past it, and the force draws it
        // back: its foot comes over the toe again 6.6 mm within the slope's line. Met by its contact
        // band, it was landed there and put out across the slope onto the line, lifted with energy
        // from nothing: 6.1e-5 J at 0.49 s. Within the slope as the step began, it came past an end,
        // and passes into the incline.
        SceneSpec s;
        s.mass = 1000, s.width = 4, s.angle = 30, s.side = 1;
        s.sliders.push_back({2, 0.3, 0.3, 0.02, Start::sent, -0.3, 1, 0, -10, 4});
        scenes.push_back(s);
    }
    {
        // Two sliders sent at each other along a plank on a rough floor, with one fixed on it between
        // them. Both came to rest pressed against the fixed one, and struck it every step at no speed: the
        // plank's motion, shared out again by each strike, sank toward nothing through numbers of 1e-320
        // m/s, never quite 0. The second strike of a step found the first striker's friction again
        // against its motion on the plank, a few of those numbers, and rubbed it the other way at the
        // friction's whole rate: 2.9e-6 J from nothing at 1.87 s.
        SceneSpec s;
        s.incline = false, s.mass = 3.75, s.width = 4.6, s.collisions = true;
        s.floor_friction = 0.74, s.slider_friction = 0.32;
        s.sliders.push_back({2.33, 0.3, 0.41, 0.26, Start::sent, 3.75, 0.5});
        s.sliders.push_back({1.12, 0.43, 0.36, 0.57, Start::fixed, 0, 0});
        s.sliders.push_back({2.55, 0.31, 0.36, 0.69, Start::sent, -2.4, 0.28});
        scenes.push_back(s);
    }
    {
        // Three heavy sliders sent down a very light incline facing the other way (side 1) that was sent
        // along a floor of friction 1, one of them under a constant force down the slope. The floor's grip
        // brakes the incline harder than they fall, so two of them leave the slope and land on it again,
        // step after step. At 1.84 s a catch at the step's start set the incline going at 0.025 m/s into
        // those two, and the floor slowed it to 0.0008 m/s in its step. The slope's share of their landing
        // (0.036 N·s into it) was judged against that end speed: friction seemed to turn the incline back,
        // and the share was cut from −0.012 to −0.0008 m/s. The slope, left running on under them, lifted
        // them 1.5e-6 m: 6.0e-6 J from nothing. The landings' share is an impulse at the step's start, and
        // is judged against the speed the incline began the step with.
        SceneSpec s;
        s.mass = 0.066, s.width = 6, s.angle = 21, s.side = 1, s.floor_friction = 1, s.slider_friction = 0.7, s.vx = 1;
        s.sliders.push_back({3.16, 1, 0.2, 0.3, Start::sent, -4, 0});
        s.sliders.push_back({1.8, 0.2, 0.4, 0.5, Start::sent, -2, 1, 0, -15.246, -7.933});
        s.sliders.push_back({3, 0.3, 0.3, 0.8, Start::sent, -3.4, 1});
        scenes.push_back(s);
    }
    {
        // A slider sent at one fixed on a plank that moves along a floor of friction 1, a heavy one thrown
        // onto the plank from the other side, and a ball resting on it. Come to rest on the plank against
        // the fixed one, the slider struck it every step at no speed; the strike left it next to nothing
        // behind the plank (2.4e-20 m/s in the scene it was found in), and its friction, found again against
        // that, sent it off at the friction's whole rate, 1.1e-5 J from nothing at 0.63 s. Within 1e-10 m/s,
        // which its force pass takes as rest, nothing rubs it.
        SceneSpec s;
        s.incline = false, s.mass = 0.64, s.width = 5.2, s.collisions = true, s.vx = -1;
        s.floor_friction = 1, s.slider_friction = 0.99;
        s.sliders.push_back({0.97, 0.4, 0.42, 0.3, Start::sent, 3.17, 0.03});
        s.sliders.push_back({0.21, 0.45, 0.35, 0.51, Start::fixed, 0, 0.96});
        s.sliders.push_back({4.76, 0.56, 0.48, 0.75, Start::sent, -3.8, 0, 1.2});
        s.ball = {BallStart::resting, 1.65, 0.096, 0.32, 0.39, 0.29};
        scenes.push_back(s);
    }
    {
        // A very light incline sent along a rough floor, with two heavy sliders sent up its slope under
        // constant forces that press them onto it. As the floor slows it to rest, each step the lower
        // slider is caught at the step's start and throws the incline from −0.015 to −0.034 m/s; the
        // slope runs at the upper one, which had just left it, and meets it at 0.0076 m/s across it as
        // a landing. The floor slowed the incline to −0.0018 m/s in its own step, and the landing's share
        // was judged against that end velocity: it stopped the incline by 0.0018 m/s, where braking it
        // from the velocity it met the landing at gives 0.015 m/s. The slope, 2.0e-6 m into the slider,
        // lifted it by that against its weight and push: 2.7e-5 J from nothing at 0.38 s.
        SceneSpec s;
        s.mass = 0.05, s.width = 6, s.angle = 24;
        s.floor_friction = 0.5, s.slider_friction = 0.75, s.vx = -2;
        s.sliders.push_back({1.7, 0.5, 0.5, 0.2, Start::sent, 2.5, 1, 0, 15, -15});
        s.sliders.push_back({7.4, 0.3, 0.4, 0.7, Start::sent, 1.5, 1, 0, 0, -20});
        scenes.push_back(s);
    }
    {
        // A ball of elasticity 1 dropped near the toe of a light incline facing the other way (side 1),
        // sent along a smooth floor, with a slider sliding down the slope ahead of it. In one step the
        // slider runs off the toe, pushed by the slope in its first force pass only, and the ball, stepped
        // after it, strikes the slope: at the step's start, the incline is sent from −0.89 to −1.35 m/s,
        // away from the slider. The slider's half push of the step then drove the incline on at that
        // speed while the two parted at 0.16 m/s across the slope: 4.9e-5 J from nothing at 1.30 s. The
        // slope never reached the slider in that step, and its push is taken back.
        SceneSpec s;
        s.mass = 0.419, s.width = 6.61, s.angle = 20.74, s.side = 1, s.vx = 1.33;
        s.sliders.push_back({0.139, 0.5, 0.3, 0.62644, Start::at_rest, 0, 1});
        s.ball = {BallStart::dropped, 0.117, 0.1, 0.4, 0.3355, 1};
        scenes.push_back(s);
    }
    {
        // The same with a slider sent down the slope running off its toe as the ball strikes, and another
        // one up the slope, which the slope's hold lets go as the struck incline draws away from it.
        SceneSpec s;
        s.mass = 0.53, s.width = 7.054, s.angle = 24.16, s.side = 1, s.vx = 1.4, s.slider_friction = 0.016;
        s.sliders.push_back({0.17, 1, 0.4, 0.313, Start::sent, -0.122, 1});
        s.sliders.push_back({0.117, 0.3, 0.5, 0.588956155431589, Start::at_rest, 0, 0});
        s.ball = {BallStart::dropped, 0.211, 0.1, 0.2, 0.1288, 1};
        scenes.push_back(s);
    }
    {
        // A very light incline facing the other way (side 1), held still by its floor's friction, under a
        // heavy ball running down its slope and a light slider sent down it that friction slows to rest.
        // The step the slider was caught in, rounding left the ball meeting the slope at 2.8e-16 m/s as
        // the step began, and that was taken as a landing: the incline's start speed became 1.8e-17 m/s,
        // the floor no longer seemed to hold it as the step began, and the slider's catch was handed to
        // the incline (0.0033 m/s) instead of to the ground. The slope, set moving under the ball, lifted
        // it: 1.4e-6 J from nothing at 0.68 s.
        SceneSpec s;
        s.mass = 0.05, s.width = 4, s.angle = 10.1, s.side = 1, s.floor_friction = 0.169, s.slider_friction = 0.6;
        s.sliders.push_back({0.1, 0.4, 0.3, 0.7, Start::sent, -3});
        s.ball = {BallStart::resting, 4, 0.1, 0.7};
        scenes.push_back(s);
    }
    {
        // A very light plank sent along a rough floor under a heavy slider that slides a little slower,
        // pulled back by a constant force about as strong as its friction, and a light one at rest on the
        // plank. The light one is caught and held on, slips again as the floor brakes the plank, and the
        // plank alone, moved anew without it, stops within the step: in the scene it was found in, from
        // −0.79 m/s, and the heavy slider's motion on it, +0.11 m/s as the step began, turned at 0.14 of the
        // step. Its friction had been ended where the plank still moved with the light one, and was left
        // against its motion as the step began: it drove the slider on over the plank, 1.0e-3 J from
        // nothing at 0.005 s.
        SceneSpec s;
        s.incline = false, s.mass = 0.05, s.width = 6, s.floor_friction = 0.7, s.slider_friction = 0.8, s.vx = -1;
        s.sliders.push_back({9, 0.3, 0.2, 0.3, Start::sent, 0.25, 1, 0, -75, -2});
        s.sliders.push_back({2, 0.3, 0.3, 0.7, Start::at_rest, 0, 1});
        scenes.push_back(s);
    }
    {
        // A slider sent at a heavier one on a very light plank on a rough floor, a light one further on,
        // collisions on. All three come to slide a little slower than the plank, the first two pressed
        // together; struck loose by the other and caught again, the heavier one slips as the floor brakes
        // the plank, and the plank, moved anew without it, is stopped by the floor within the step under
        // the other two, whose motion on it turns early in the step. Their friction, left against their
        // motion as the step began, drove them on: 2.0e-4 J from nothing at 0.175 s in the scene it was
        // found in.
        SceneSpec s;
        s.incline = false, s.mass = 0.06, s.width = 5.8, s.collisions = true;
        s.floor_friction = 0.67, s.slider_friction = 0.82;
        s.sliders.push_back({2, 0.3, 0.3, 0.35, Start::sent, 3.5, 0.25});
        s.sliders.push_back({4, 0.4, 0.3, 0.41, Start::at_rest, 0, 0});
        s.sliders.push_back({0.35, 0.6, 0.4, 0.75, Start::at_rest, 0, 0.25});
        scenes.push_back(s);
    }
    {
        // A slider sent down a gentle slope (0.67°) of an incline that was given a velocity along the
        // floor but is disabled: it stands where it was put. The slider's start velocity was reduced to
        // the slope as if the incline moved at its given −1.01 m/s, so that it met the standing slope
        // moving into it and up it: the first step's friction, taken from its vertical motion, pushed it
        // on up the slope, 5.3e-4 J from nothing in that step.
        SceneSpec s;
        s.mass = 1.58, s.width = 5.93, s.angle = 0.67, s.side = 1, s.slider_friction = 0.53, s.vx = -1.01;
        s.enabled = false;
        s.sliders.push_back({0.557, 0.3, 0.44, 0.65, Start::sent, -0.235, 0});
        scenes.push_back(s);
    }
    {
        // A light incline sent along a rough floor, slowing, that holds a heavy slider sent up its slope,
        // with a ball bouncing low on the slope above it. The step the floor stops the incline, the
        // slider, held until then, slips, and the ball strikes the slope: the strike, at the step's
        // start, leaves the slider moving up the slope by 5e-5 m/s against the incline, and its weight
        // turns that within the step. Its friction, found again against that start motion for the whole
        // step, pushed it down the slope and the incline on past the floor's grip: 1.1e-6 J from nothing
        // at 0.379 s.
        SceneSpec s;
        s.mass = 0.54310456628277226, s.width = 6.9430182631116768, s.angle = 42.222698261267958;
        s.floor_friction = 0.92699732304130389, s.slider_friction = 0.36246330939632643, s.vx = -1.0614348691911561;
        s.sliders.push_back({2.6293469821982192, 0.40699861661713288, 0.20254911349147225, 0.34962674915174896,
                             Start::sent, 3.6928995233690864, 1});
        s.ball = {BallStart::dropped,  0.15254155954905785, 0.065032623022403244,
                  0.58886368690836277, 0.20293557037001231, 0.34104084068158813};
        scenes.push_back(s);
    }
    {
        // A very light incline sent along a smooth floor passes a heavy ball resting on a plank beside
        // it, which moves the other way, through its upright side, which meets nothing, until its slope
        // comes down onto the ball at 1.82 s and wedges it 1.16 mm into the plank's top. The ball,
        // threaded on the slope, began a step rising off the plank at 1.16 mm/s; the plank's top bounced
        // it all the same, as though it were landing, and turned it back into the plank. The slope's
        // hold met that turned motion and set the ball back at its distance from the slope, 2.4e-7 m
        // higher than it began: 2.9e-6 J from nothing at 1.83 s. A ball threaded on a surface is not
        // bounced off another one it is leaving.
        SceneSpec s;
        s.mass = 0.1, s.width = 6, s.angle = 12, s.vx = 11;
        SceneSpec plank;
        plank.incline = false, plank.mass = 7, plank.width = 6, plank.vx = -1.5;
        plank.ball = {BallStart::resting, 2.6, 0.18, 0.74, 1, 1};
        s.beside.push_back(plank);
        scenes.push_back(s);
        // The same with a 4 kg ball on a still plank of 1000 kg: 2.4e-6 J from nothing at 1.89 s.
        s.mass = 0.12, s.width = 4, s.beside[0].mass = 1000, s.beside[0].width = 4, s.beside[0].vx = 0;
        s.beside[0].ball = {BallStart::resting, 4, 0.1, 0.5, 1, 1};
        scenes.push_back(s);
    }
    {
        // A very light incline sent along a smooth floor, on its gentle slope two heavy sliders at rest,
        // the lower one pulled up the slope by a constant force. The upper one slips down it; the lower
        // one, carried by the incline the force drives, would need 0.011 N more than its grip to stay
        // held. Let slip up the slope, it would leave the incline driven the other way so hard
        // (foreseen at −52 m/s²) that the upper one would slip up the slope too: no motion fits that.
        // Foreseen so all the same, the force passes found the upper one's motion turned and rubbed it
        // with nothing, the incline went at +233 m/s² in its own step, and the slope's hold took the
        // difference back: 5.0e-5 J from nothing in the second step.
        SceneSpec s;
        s.mass = 0.07, s.width = 7, s.angle = 5, s.slider_friction = 0.223, s.vx = 0.82;
        s.sliders.push_back({3.3, 0.4, 0.25, 0.38, Start::at_rest, 0, 0.2, 0, 23.6, 5.9});
        s.sliders.push_back({6.4, 0.5, 0.35, 0.7, Start::at_rest, 0, 0.5});
        scenes.push_back(s);
    }
    {
        // A heavy slider sent along a very light short plank that a rough floor holds, slowing on it as
        // it runs over the plank's end. The step it left the plank, in its second force pass, it had
        // rubbed the plank in its first, and the plank took that half of its friction, 30 N, against a
        // floor's grip on the plank's own weight alone: it went from rest to 0.28 m/s, 1.5e-3 J from
        // nothing at 0.3 s. The slider's load is counted as long as its friction is.
        SceneSpec s;
        s.incline = false, s.mass = 0.052371123045323792, s.width = 0.56346119698191299;
        s.floor_friction = 0.69205090823633197, s.slider_friction = 0.68692051915624508;
        s.sliders.push_back({8.9367790619365515, 0.29279005548181342, 0.44261015888761512, 0.54616706602224763,
                             Start::sent, 2.0573638845743307, 0.29082127408326863});
        scenes.push_back(s);
    }
    return scenes;
}

TEST(ContactLaws, HoldInTheScenesTheyWereFirstSeenBrokenIn) {
    for (const SceneSpec& s : first_broken_scenes()) {
        const std::string law = broken_law(s);
        if (!law.empty()) ADD_FAILURE() << law;
    }
}

TEST(ContactLaws, HoldInRandomScenes) {
    Random random{20261229};
    int broken = 0;
    for (int n = 0; n < random_scenes; ++n) {
        const SceneSpec s = random_scene(random);
        const std::string law = broken_law(s);
        if (law.empty()) continue;
        ++broken;
        ADD_FAILURE() << "scene " << n << ": " << law;
    }
    EXPECT_EQ(broken, 0);
}

} // namespace
} // namespace mechanics::test
