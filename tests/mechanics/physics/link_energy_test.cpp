// Strings and rods do no work: a pendulum on a hanging string or rod, one that winds on a nail, one
// hanging from a heavy ball by a connecting rod, and a pair or three balls spinning on connecting
// strings or rods keep their energy over a minute at the default step; where no outside force acts,
// their momentum and angular momentum too.

#include "lab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>

namespace mechanics::test {
namespace {

constexpr double pi = std::numbers::pi;

/// A string holds its body just beyond its free length.
constexpr double held = 1.00001;

enum class Link { hanging_string, hanging_rod, connecting_string, connecting_rod };

/// Hangs body 0 from (0, 0) on a hanging string or rod.
void hang(Lab& lab, Link link) {
    if (link == Link::hanging_string) {
        lab.add(lab.e.fields.hanging_strings, KindCode::hanging_string, {.in_use = 1, .body_slot = 0});
    } else {
        lab.add(lab.e.fields.hanging_rods, KindCode::hanging_rod, {.in_use = 1, .body_slot = 0});
    }
}

/// Ties body `a` to body `b` by a connecting string or rod.
void connect(Lab& lab, Link link, int a = 0, int b = 1) {
    const auto end_a = static_cast<double>(a), end_b = static_cast<double>(b);
    if (link == Link::connecting_string) {
        lab.add(lab.e.fields.connecting_strings, KindCode::connecting_string,
                {.body_a = end_a, .body_b = end_b, .in_use = 1});
    } else {
        lab.add(lab.e.fields.connecting_rods, KindCode::connecting_rod,
                {.body_a = end_a, .body_b = end_b, .in_use = 1});
    }
}

/// Ties body 0 to body 1 by a string over a pulley at (0, 0).
void over_a_pulley(Lab& lab) {
    lab.e.pulleys.push_back({1, 0, 0, 0, "滑轮1", ""});
    ConnectingString string{.body_a = 0, .body_b = 1, .in_use = 1};
    string.route.pulleys[0] = 0;
    string.route.pulley_count = 1;
    lab.add(lab.e.fields.connecting_strings, KindCode::connecting_string, string);
}

/// A ball of `mass` on a hanging string or rod of `length` from (0, 0), let go `degrees` to the right.
void pendulum(Lab& lab, Link link, double mass, double length, double degrees) {
    const double angle = degrees * pi / 180;
    lab.ball(length * std::sin(angle), -length * std::cos(angle), 0, 0, mass);
    hang(lab, link);
}

/// A pair of balls of `mass_a` and `mass_b`, `length` apart, spinning about their centre of mass at
/// `omega` while the centre moves up at `rise`; in free space unless `gravity`.
void spinning_pair(Lab& lab, Link link, double length, double omega, bool gravity = false, double rise = 0,
                   double mass_a = 1, double mass_b = 1) {
    lab.e.settings.kernel_switches[switch_gravity] = gravity ? 1 : 0;
    const double reach_a = length * mass_b / (mass_a + mass_b); // from the centre of mass
    const double reach_b = length - reach_a;
    lab.ball(-reach_a, 0, 0, rise - omega * reach_a, mass_a);
    lab.ball(reach_b, 0, 0, rise + omega * reach_b, mass_b);
    connect(lab, link);
}

/// Three 1 kg balls spinning at 2 rad/s about their centre in free space, in a row 1 m apart on two
/// connecting strings or rods, or at the corners of a triangle of 1 m sides on three.
void spinning_three(Lab& lab, Link link, bool triangle) {
    lab.e.settings.kernel_switches[switch_gravity] = 0;
    const double omega = 2;
    const double r = triangle ? 1 / std::sqrt(3.0) : 1; // from the centre to a corner or an end
    for (int k = 0; k < 3; ++k) {
        const double angle = triangle ? pi / 2 + k * 2 * pi / 3 : 0;
        const double reach = triangle ? r : (k - 1) * r;
        const Vec2 at{reach * std::cos(angle), reach * std::sin(angle)};
        lab.ball(at.x, at.y, -omega * at.y, omega * at.x);
    }
    connect(lab, link, 0, 1);
    connect(lab, link, 1, 2);
    if (triangle) connect(lab, link, 2, 0);
}

/// Kinetic energy plus the potential energy of the weight and the applied force above `lowest`, in J.
double energy(Lab& lab, double lowest) {
    const double g = lab.e.settings.kernel_switches[switch_gravity] != 0 ? lab.e.settings.constants.g : 0;
    double sum = 0;
    for (const Body& b : lab.e.bodies) {
        sum += b.mass * (b.vx * b.vx + b.vy * b.vy) / 2;
        sum += (b.mass * g - b.applied_fy) * (b.y - lowest) - b.applied_fx * b.x;
    }
    return sum;
}

/// A 1 kg ball on a 1 m connecting rod or string from a ball of 1000 t, or from a disabled 1 kg ball,
/// with no weight, pulled down by a steady 9.8 N: a pendulum whose suspension is a body.
void pendulum_on_a_body(Lab& lab, Link link, bool disabled = false) {
    lab.e.settings.kernel_switches[switch_gravity] = 0;
    const double angle = 25 * pi / 180;
    lab.ball(0, 0, 0, 0, disabled ? 1 : 1e6);
    if (disabled) lab.body(0).enable = 0;
    lab.ball(std::sin(angle), -std::cos(angle));
    lab.body(1).applied_fy = -9.8;
    connect(lab, link);
}

/// A 1 kg pendulum 1 m below a pulley at (0, 0), let go at 25°; its string runs level over the pulley
/// to a 1000 kg ball resting on a level track 2 m away, held back by a steady 9.8 N.
void pendulum_below_a_pulley(Lab& lab) {
    const double angle = 25 * pi / 180;
    lab.track(-10, -0.05, 10, -0.05);
    lab.ball(2, 0, 0, 0, 1000);
    lab.body(0).applied_fx = 9.8;
    lab.ball(std::sin(angle), -std::cos(angle));
    over_a_pulley(lab);
}

/// A chain of `count` balls, 1 m apart: the first, of `top_mass` kg, on a hanging string or rod from
/// (0, 0), each next, of 1 kg, on a connecting string or rod from the one above, let go at `degrees`
/// in one line.
void hanging_chain(Lab& lab, Link link, int count, double top_mass = 1, double degrees = 25) {
    const double angle = degrees * pi / 180;
    for (int k = 1; k <= count; ++k) lab.ball(k * std::sin(angle), -k * std::cos(angle), 0, 0, k == 1 ? top_mass : 1);
    hang(lab, link);
    for (int k = 1; k < count; ++k) {
        connect(lab, link == Link::hanging_string ? Link::connecting_string : Link::connecting_rod, k - 1, k);
    }
}

/// The swing energy of that chain, in J: each ball k metres down rises by k·(1 − cos θ).
double chain_swing(int count, double top_mass = 1, double degrees = 25) {
    const double rise = 1 - std::cos(degrees * pi / 180);
    return 9.8 * (top_mass + (count * (count + 1) / 2.0 - 1)) * rise;
}

/// A 1 kg bob on a 1 m connecting string or rod from a 0.2 kg ball resting on a smooth level track,
/// let go at 25°.
void bob_from_a_ball_on_a_track(Lab& lab, Link link) {
    const double angle = 25 * pi / 180;
    lab.track(-5, -0.05, 5, -0.05);
    lab.ball(0, 0, 0, 0, 0.2);
    lab.ball(std::sin(angle), -std::cos(angle));
    connect(lab, link);
}

/// A 1 kg ball whirled at 2 rad/s on a string 1 m from a pulley at (0, 0) in free space; the string
/// runs down over the pulley to a ball of `other_mass` 3 m below it.
void whirled_about_a_pulley(Lab& lab, double other_mass) {
    lab.e.settings.kernel_switches[switch_gravity] = 0;
    lab.ball(0, -3, 0, 0, other_mass);
    lab.ball(1, 0, 0, 2);
    over_a_pulley(lab);
}

/// A 1 kg bob on a 1 m connecting string or rod from a 0.2 kg ball resting at the bottom of a smooth
/// bowl of 2 m radius, let go at 25°.
void bob_from_a_ball_on_an_arc(Lab& lab, Link link) {
    const double angle = 25 * pi / 180;
    lab.add(lab.e.fields.arc_tracks, KindCode::arc_track,
            {.centre_y = 2, .start_angle = -pi, .end_angle = 0, .radius = 2});
    lab.ball(0, 0, 0, 0, 0.2);
    lab.ball(std::sin(angle), -std::cos(angle));
    connect(lab, link);
}

/// The kinetic energy of the bodies' motion about their centre of mass, in J.
double spin_energy(Lab& lab) {
    double mass = 0;
    Vec2 momentum{};
    double kinetic = 0;
    for (const Body& b : lab.e.bodies) {
        mass += b.mass;
        momentum += Vec2{b.vx, b.vy} * b.mass;
        kinetic += b.mass * (b.vx * b.vx + b.vy * b.vy) / 2;
    }
    return kinetic - dot(momentum, momentum) / (2 * mass);
}

/// A 0.2 kg pendulum 0.8 m long let go at 25° on a hanging rod, and on a hanging string from the same
/// point or an arc track of the same circle.
void doubly_held(Lab& lab, KindCode second) {
    pendulum(lab, Link::hanging_rod, 0.2, 0.8, 25);
    if (second == KindCode::hanging_string) {
        lab.add(lab.e.fields.hanging_strings, KindCode::hanging_string, {.in_use = 1, .body_slot = 0});
    } else {
        lab.add(lab.e.fields.arc_tracks, KindCode::arc_track, {.start_angle = -pi, .end_angle = 0, .radius = 0.8});
    }
}

/// Momentum, and angular momentum about the centre of mass, of all bodies.
struct Momenta {
    Vec2 momentum{};    // kg·m/s
    double angular = 0; // kg·m²/s
    double scale = 0;   // kg·m/s: the sum of the bodies' momenta sizes, that rounding is measured against
};

Momenta momenta(Lab& lab) {
    double mass = 0;
    Vec2 moment{}; // Σ m·r
    Momenta m;
    for (const Body& b : lab.e.bodies) {
        mass += b.mass;
        moment += Vec2{b.x, b.y} * b.mass;
        m.momentum += Vec2{b.vx, b.vy} * b.mass;
        m.angular += b.mass * (b.x * b.vy - b.y * b.vx);
        m.scale += b.mass * std::hypot(b.vx, b.vy);
    }
    // About the centre of mass: less the angular momentum of the whole mass moving with it.
    m.angular -= (moment.x * m.momentum.y - moment.y * m.momentum.x) / mass;
    return m;
}

/// Whether no outside force acts: no weight, no applied force, nothing that holds a body.
bool isolated(Lab& lab) {
    const Experiment& e = lab.e;
    if (e.settings.kernel_switches[switch_gravity] != 0) return false;
    for (const Body& b : e.bodies) {
        if (b.applied_fx != 0 || b.applied_fy != 0) return false;
    }
    return e.fields.hanging_strings.empty() && e.fields.hanging_rods.empty() && e.fields.arc_tracks.empty() &&
           e.fields.straight_tracks.empty() && e.pulleys.empty();
}

struct EnergyCase {
    std::string id; // the case's name among the tests
    std::string scene;
    std::function<void(Lab&)> build;
    double lowest; // m, the lowest point of the swing at the radius the body is held at
    double seconds;
    /// The change is a share of the spin energy about the centre of mass rather than of the swing's.
    bool of_spin = false;
    /// J, when not 0: the swing's energy, of which the change is a share, where the start energy holds
    /// a body's height that does not change.
    double swing = 0;
};

void PrintTo(const EnergyCase& c, std::ostream* out) { *out << c.scene; }

class LinkEnergy : public ::testing::TestWithParam<EnergyCase> {};

TEST_P(LinkEnergy, KeepsItsEnergyToAFifthOfAPercent) {
    const EnergyCase& c = GetParam();
    Lab lab;
    c.build(lab);
    lab.start();
    // Measured from the end of the first step, which sets a string's body at the radius it holds it at.
    lab.run_until(lab.e.settings.time_step);
    lab.e.settings.steps_per_frame = 100;
    const double start = energy(lab, c.lowest);
    const double share = c.of_spin ? spin_energy(lab) : c.swing > 0 ? c.swing : start;
    ASSERT_GT(share, 0);
    // Where no outside force acts, the momentum and the angular momentum about the centre of mass stay.
    const bool free = isolated(lab);
    const Momenta first = momenta(lab);
    double worst = 0, worst_at = 0, worst_push = 0, worst_turn = 0;
    while (lab.t() < c.seconds - 1e-9) {
        ASSERT_EQ(lab.control.run_frame(lab.e), FrameOutcome::advanced) << c.scene << " at " << lab.t() << " s";
        const double drift = std::fabs(energy(lab, c.lowest) - start) / share;
        if (drift > worst) {
            worst = drift;
            worst_at = lab.t();
        }
        if (!free) continue;
        const Momenta now = momenta(lab);
        worst_push = std::max(worst_push, length(now.momentum - first.momentum) / first.scale);
        worst_turn = std::max(worst_turn, std::fabs(now.angular - first.angular) / std::fabs(first.angular));
    }
    EXPECT_LT(worst, 0.002) << c.scene << ": " << worst * 100 << " % at " << worst_at << " s";
    EXPECT_LT(worst_push, 1e-9) << c.scene << ": the momentum changes by that share";
    EXPECT_LT(worst_turn, 1e-9) << c.scene << ": the angular momentum changes by that share";
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkEnergy,
    ::testing::Values(
        EnergyCase{"HangingString25Degrees", "0.2 kg on a 0.8 m hanging string at 25°",
                   [](Lab& lab) { pendulum(lab, Link::hanging_string, 0.2, 0.8, 25); }, -0.8 * held, 60},
        EnergyCase{"HangingRod25Degrees", "0.2 kg on a 0.8 m hanging rod at 25°",
                   [](Lab& lab) { pendulum(lab, Link::hanging_rod, 0.2, 0.8, 25); }, -0.8, 60},
        EnergyCase{"HangingString1Metre", "1 kg on a 1 m hanging string at 10°",
                   [](Lab& lab) { pendulum(lab, Link::hanging_string, 1, 1, 10); }, -held, 60},
        EnergyCase{"HangingRodOverTheTop", "1 kg on a 1 m hanging rod whirled over the top",
                   [](Lab& lab) {
                       pendulum(lab, Link::hanging_rod, 1, 1, 0);
                       lab.body(0).vx0 = 7; // over the top at 3.1 m/s
                   },
                   -1, 20},
        EnergyCase{"StringOnANail", "1 m string wound on a nail halfway down, let go at 10°",
                   [](Lab& lab) {
                       pendulum(lab, Link::hanging_string, 1, 1, -10);
                       lab.e.nails.push_back({1, 0, -0.5, "钉子1"});
                   },
                   -held, 300},
        EnergyCase{"SpinningRodPair", "1 kg pair on a 1 m connecting rod at 2 rad/s",
                   [](Lab& lab) { spinning_pair(lab, Link::connecting_rod, 1, 2); }, 0, 60},
        EnergyCase{"SpinningStringPair", "1 kg pair on a 1 m connecting string at 2 rad/s",
                   [](Lab& lab) { spinning_pair(lab, Link::connecting_string, 1, 2); }, 0, 60},
        EnergyCase{"RodFromAHeavyBall", "1 kg on a 1 m connecting rod from a 1000 t ball",
                   [](Lab& lab) { pendulum_on_a_body(lab, Link::connecting_rod); }, -1, 60},
        EnergyCase{"StringFromAHeavyBall", "1 kg on a 1 m connecting string from a 1000 t ball",
                   [](Lab& lab) { pendulum_on_a_body(lab, Link::connecting_string); }, -1, 60},
        EnergyCase{"RodFromADisabledBall", "1 kg on a 1 m connecting rod from a disabled 1 kg ball",
                   [](Lab& lab) { pendulum_on_a_body(lab, Link::connecting_rod, true); }, -1, 60},
        EnergyCase{"StringFromADisabledBall", "1 kg on a 1 m connecting string from a disabled 1 kg ball",
                   [](Lab& lab) { pendulum_on_a_body(lab, Link::connecting_string, true); }, -1, 60},
        EnergyCase{"BelowAPulley", "1 kg below a pulley, its string's other end a 1000 kg ball on a track",
                   pendulum_below_a_pulley, -1, 60},
        EnergyCase{"FallingRodPair", "1 kg pair on a 1 m connecting rod at 2 rad/s, let fall",
                   [](Lab& lab) { spinning_pair(lab, Link::connecting_rod, 1, 2, true); }, 0, 1.5, true},
        EnergyCase{"ThrownRodPair", "1 kg pair on a 1 m connecting rod at 2 rad/s, thrown up at 10 m/s",
                   [](Lab& lab) { spinning_pair(lab, Link::connecting_rod, 1, 2, true, 10); }, 0, 2.5, true},
        EnergyCase{"ThrownUnequalRodPair", "4 kg and 1 kg on a 1 m connecting rod at 2 rad/s, thrown up",
                   [](Lab& lab) { spinning_pair(lab, Link::connecting_rod, 1, 2, true, 10, 4, 1); }, 0, 3, true},
        EnergyCase{"FallingUnequalStringPair", "4 kg and 1 kg on a 1 m connecting string at 8 rad/s, let fall",
                   [](Lab& lab) { spinning_pair(lab, Link::connecting_string, 1, 8, true, 0, 4, 1); }, 0, 3, true},
        EnergyCase{"StringFromABallOnATrack", "1 kg on a 1 m connecting string from a 0.2 kg ball on a level track",
                   [](Lab& lab) { bob_from_a_ball_on_a_track(lab, Link::connecting_string); }, -1, 60, false,
                   9.8 * (1 - std::cos(25 * pi / 180))},
        EnergyCase{"RodFromABallOnATrack", "1 kg on a 1 m connecting rod from a 0.2 kg ball on a level track",
                   [](Lab& lab) { bob_from_a_ball_on_a_track(lab, Link::connecting_rod); }, -1, 60, false,
                   9.8 * (1 - std::cos(25 * pi / 180))},
        EnergyCase{"DoubleStringPendulum", "1 kg below 1 kg on 1 m hanging and connecting strings at 25°",
                   [](Lab& lab) { hanging_chain(lab, Link::hanging_string, 2); }, -2, 60, false, chain_swing(2)},
        EnergyCase{"DoubleRodPendulum", "1 kg below 1 kg on 1 m hanging and connecting rods at 25°",
                   [](Lab& lab) { hanging_chain(lab, Link::hanging_rod, 2); }, -2, 60, false, chain_swing(2)},
        EnergyCase{"TripleStringPendulum", "three 1 kg balls in a chain on 1 m strings from a point at 25°",
                   [](Lab& lab) { hanging_chain(lab, Link::hanging_string, 3); }, -3, 60, false, chain_swing(3)},
        EnergyCase{"TripleRodPendulum", "three 1 kg balls in a chain on 1 m rods from a point at 25°",
                   [](Lab& lab) { hanging_chain(lab, Link::hanging_rod, 3); }, -3, 60, false, chain_swing(3)},
        EnergyCase{"LightBallAboveAHeavyOne", "1 kg on a 1 m rod below 0.01 kg on a 1 m hanging rod at 25°",
                   [](Lab& lab) { hanging_chain(lab, Link::hanging_rod, 2, 0.01); }, -2, 60, false,
                   chain_swing(2, 0.01)},
        EnergyCase{"ChainOfTen", "ten 1 kg balls in a chain on 1 m rods from a point at 25°",
                   [](Lab& lab) { hanging_chain(lab, Link::hanging_rod, 10); }, -10, 20, false, chain_swing(10)},
        EnergyCase{"StringChainOnANail", "two 1 kg balls on 1 m strings from a point, a nail 0.5 m below it, at 10°",
                   [](Lab& lab) {
                       hanging_chain(lab, Link::hanging_string, 2, 1, -10);
                       lab.e.nails.push_back({1, 0, -0.5, "钉子1"});
                   },
                   -2, 60, false, chain_swing(2, 1, 10)},
        EnergyCase{"StringAndRod", "0.2 kg on a 0.8 m hanging rod and string from one point at 25°",
                   [](Lab& lab) { doubly_held(lab, KindCode::hanging_string); }, -0.8, 60},
        EnergyCase{"WhirledAboutAPulley", "1 kg whirled at 2 rad/s on a string over a pulley from a 1000 t ball",
                   [](Lab& lab) { whirled_about_a_pulley(lab, 1e6); }, 0, 60, false, 2},
        EnergyCase{"WhirledAboutAPulleyByAnEqualBall",
                   "1 kg whirled at 2 rad/s on a string over a pulley, drawing a 1 kg ball up to it",
                   [](Lab& lab) { whirled_about_a_pulley(lab, 1); }, 0, 1.2, false, 2},
        EnergyCase{"StringFromABallOnAnArc", "1 kg on a 1 m connecting string from a 0.2 kg ball in a bowl",
                   [](Lab& lab) { bob_from_a_ball_on_an_arc(lab, Link::connecting_string); }, -1, 60, false,
                   9.8 * (1 - std::cos(25 * pi / 180))},
        EnergyCase{"RodFromABallOnAnArc", "1 kg on a 1 m connecting rod from a 0.2 kg ball in a bowl",
                   [](Lab& lab) { bob_from_a_ball_on_an_arc(lab, Link::connecting_rod); }, -1, 60, false,
                   9.8 * (1 - std::cos(25 * pi / 180))},
        EnergyCase{"RodOnAnArc", "0.2 kg on a 0.8 m hanging rod and an arc track of its circle at 25°",
                   [](Lab& lab) { doubly_held(lab, KindCode::arc_track); }, -0.8, 60},
        EnergyCase{"ThreeInARowOnRods", "three 1 kg balls in a row on two 1 m connecting rods at 2 rad/s",
                   [](Lab& lab) { spinning_three(lab, Link::connecting_rod, false); }, 0, 60},
        EnergyCase{"ThreeInARowOnStrings", "three 1 kg balls in a row on two 1 m connecting strings at 2 rad/s",
                   [](Lab& lab) { spinning_three(lab, Link::connecting_string, false); }, 0, 60},
        EnergyCase{"TriangleOnRods", "a triangle of three 1 kg balls on 1 m connecting rods at 2 rad/s",
                   [](Lab& lab) { spinning_three(lab, Link::connecting_rod, true); }, 0, 60},
        EnergyCase{"TriangleOnStrings", "a triangle of three 1 kg balls on 1 m connecting strings at 2 rad/s",
                   [](Lab& lab) { spinning_three(lab, Link::connecting_string, true); }, 0, 60}),
    [](const ::testing::TestParamInfo<EnergyCase>& info) { return info.param.id; });

} // namespace
} // namespace mechanics::test
