// The field forces on one body, called directly on a prepared step.

#include "lab.h"

#include "mechanics/physics/integrator.h"
#include "mechanics/physics/step.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mechanics::test {
namespace {

/// A lab with one step prepared around it, so that single rules can be called.
struct RuleBench : Lab {
    Integrator integrator;
    StepScratch scratch;

    // Lab::ball fills only the initial values, and no run is started here to derive the rest, so
    // the current state, the step's starting point and the working mass are set by hand. Mass is 1
    // and radius 0.05 unless a test changes them.
    int body_at(Vec2 p, Vec2 v = {}, double charge = 0) {
        const int b = ball(p.x, p.y, v.x, v.y);
        // The local name hides the method even in its own initialiser, hence `this->`. The
        // reference holds only until another body is added, since that may reallocate the vector.
        Body& body = this->body(b);
        set_position(body, p);
        set_velocity(body, v);
        body.step_x = p.x;
        body.step_y = p.y;
        body.working_mass = body.mass;
        body.charge = charge;
        return b;
    }
    /// The force that `rule` adds to body i, from zero.
    template <class Rule>
    Vec2 force_of(Rule rule, int i) {
        // Prepared anew on each call, so rows, display entries and switches changed between two
        // calls take effect.
        integrator.prepare(e);
        Step step{e, integrator.scene(), scratch, 0.0005, true};
        set_total_force(body(i), {});
        rule(step, i);
        return total_force(body(i));
    }
};

TEST(FieldForces, LikeChargesRepelEquallyWhicheverIsSteppedFirst) {
    RuleBench lab;
    const int a = lab.body_at({0, 0}, {}, 1e-6);
    const int b = lab.body_at({0.3, 0.4}, {}, 2e-6);
    const Vec2 on_a = lab.force_of(mutual_coulomb_force, a);
    const Vec2 on_b = lab.force_of(mutual_coulomb_force, b);
    // The offset (0.3, 0.4) is 0.5 m long, so r² = 0.25 and the force is 0.018 / 0.25 = 0.072 N.
    const double magnitude = 9e9 * 1e-6 * 2e-6 / 0.25;
    EXPECT_NEAR(length(on_a), magnitude, 1e-12);
    EXPECT_NEAR(on_a.x, -on_b.x, 1e-15);
    EXPECT_NEAR(on_a.y, -on_b.y, 1e-15);
    EXPECT_LT(on_a.x, 0); // away from b
}

TEST(FieldForces, BothForcePassesOfAStepFeelTheMutualCoulombForceFromTheStepsStart) {
    // Three charges at rest on a line: each is pulled by the other two from where they began the step, in
    // the second force pass as in the first, so one step gives each v = F·dt / m.
    Lab lab;
    // Lab switches gravity on; left on, it would spoil the check that vy stays exactly 0.
    lab.e.settings.kernel_switches[switch_gravity] = 0;
    lab.e.settings.kernel_switches[switch_mutual_coulomb] = 1;
    const double charges[] = {1e-6, -2e-6, 3e-6};
    for (int k = 0; k < 3; ++k) lab.body(lab.ball(0.5 * k, 0)).charge = charges[k];
    lab.start();
    const double dt = lab.e.settings.time_step;
    lab.run_until(dt);
    for (int k = 0; k < 3; ++k) {
        double force = 0; // along +x
        for (int p = 0; p < 3; ++p) {
            if (p == k) continue;
            const double apart = 0.5 * (k - p); // m, from p to k
            // For k = 0 the terms are +0.072 (attracted by charge 1) and -0.027 (repelled by
            // charge 2), together 0.045 N. The mass is 1, so force * dt is already the velocity.
            force += 9e9 * charges[k] * charges[p] / (apart * apart) * (apart > 0 ? 1 : -1);
        }
        EXPECT_NEAR(lab.body(k).vx, force * dt, 1e-12 * std::fabs(force * dt)) << k;
        EXPECT_EQ(lab.body(k).vy, 0);
    }
}

TEST(FieldForces, ABodyOnACentreOrChargeFeelsNothingFromIt) {
    RuleBench lab;
    const int b = lab.body_at({1, 1}, {}, 1e-6);
    lab.e.fields.point_charges.push_back({"点电荷1", 1, 1, 1e-6});
    lab.entry(KindCode::point_charge, "点电荷1");
    lab.e.fields.gravity_centres.push_back({"引力中心1", 1, 1, 1e20});
    lab.entry(KindCode::gravity_centre, "引力中心1");
    // The distance is 0, so an unguarded inverse-square law would divide by zero; a NaN result
    // would fail this exact comparison.
    EXPECT_EQ(lab.force_of(point_charge_force, b), Vec2{});
    EXPECT_EQ(lab.force_of(centre_gravitation_force, b), Vec2{});
}

TEST(FieldForces, ARowWithoutADisplayEntryOrSwitchedOffActsNot) {
    RuleBench lab;
    const int b = lab.body_at({0, 0}, {}, 1);
    // Pushed directly, because Lab::add would also create the display entry whose absence is
    // tested first.
    lab.e.fields.e_fields.push_back({"电场1", -1, -1, 1, 1, 0, 5});
    EXPECT_EQ(lab.force_of(electric_field_force, b), Vec2{}); // no display entry
    lab.entry(KindCode::e_field, "电场1");
    EXPECT_NEAR(lab.force_of(electric_field_force, b).x, 5, 1e-12);
    lab.e.display_entries.back().enable = 0;
    EXPECT_EQ(lab.force_of(electric_field_force, b), Vec2{});
}

TEST(FieldForces, FieldRegionsBorders) {
    struct Case {
        Vec2 at;
        double region;
        bool inside;
    };
    // A rectangle holds its border; a circle does not hold its rim; code 5 is neither.
    for (const Case c : {Case{{1, 0}, 1, true}, Case{{1.01, 0}, 1, false}, Case{{1, 0}, 10, false},
                         Case{{0.99, 0}, 10, true}, Case{{0, 0}, 5, false}, Case{{0, 0}, -1, true}}) {
        // A fresh bench for each case keeps one field and one body in play.
        RuleBench lab;
        const int b = lab.body_at(c.at, {0, 1}, 1);
        lab.add(lab.e.fields.b_fields, KindCode::b_field,
                {.left = -1, .bottom = -1, .right = 1, .top = 1, .region = c.region, .strength = 2});
        const Vec2 f = lab.force_of(magnetic_field_force, b);
        // q v × B with v = (0, 1) and B = ±2 toward the viewer.
        EXPECT_NEAR(f.x, c.inside ? 2 * (c.region > 0 ? 1 : -1) : 0, 1e-12) << c.at.x << " " << c.region;
        EXPECT_EQ(f.y, 0);
    }
}

TEST(FieldForces, DampingHoldsABodyAtRestAndNeverDragsAcrossItsMotion) {
    RuleBench lab;
    lab.add(lab.e.fields.damping_media, KindCode::damping_medium,
            {.left = -5, .bottom = -5, .right = 5, .top = 5, .coefficient = 3, .exponent = 0, .law = 0});
    const int resting = lab.body_at({0, 0});
    // The step is built by hand because force_of clears the total force first, and this rule needs
    // an existing push to cancel.
    lab.integrator.prepare(lab.e);
    Step step{lab.e, lab.integrator.scene(), lab.scratch, 0.0005, true};
    set_total_force(lab.body(resting), {2, 0}); // less than N = 3: held
    damping_force(step, resting);
    EXPECT_EQ(total_force(lab.body(resting)), Vec2{});

    lab.e.fields.damping_media[0].exponent = 1;
    lab.e.fields.damping_media[0].law = 2; // N · volume · v
    const int falling = lab.body_at({1, 0}, {0, -2});
    lab.body(falling).radius = 0.5;
    const Vec2 drag = lab.force_of(damping_force, falling);
    EXPECT_EQ(drag.x, 0);
    // The volume is 4/3 · π · 0.5³ ≈ 0.524, so the drag is 3 · 0.524 · 2 ≈ 3.14 N, upward against
    // the fall.
    EXPECT_NEAR(drag.y, 3 * (4.0 / 3) * 3.141592653589793 * 0.125 * 2, 1e-9);
}

TEST(FieldForces, SpringsActByTheirType) {
    struct Case {
        double x;      // the ball's distance from the anchor, natural length 1
        double action; // 0 both, 1 pull only, 2 push only
        double expected;
    };
    // With stiffness 10, a stretch of 0.5 pulls back with -5 and a compression of 0.5 pushes with
    // +5; the action code suppresses one of the two. At 0.04 Hooke's law alone would give 9.6, but
    // a ball that close to the anchor is expected to feel nothing.
    for (const Case c : {Case{1.5, 0, -5}, Case{0.5, 0, 5}, Case{0.5, 1, 0}, Case{1.5, 1, -5}, Case{1.5, 2, 0},
                         Case{0.5, 2, 5}, Case{0.04, 0, 0}}) {
        RuleBench lab;
        const int b = lab.body_at({c.x, 0});
        lab.add(lab.e.fields.hanging_springs, KindCode::hanging_spring,
                {.natural_length = 1, .stiffness = 10, .action = c.action, .body_slot = 0});
        EXPECT_NEAR(lab.force_of(hanging_spring_force, b).x, c.expected, 1e-12) << c.x << " " << c.action;
        // The rule must also enter its own share in the body's force breakdown, not just add to
        // the total.
        EXPECT_NEAR(lab.e.force_breakdown[0].hanging_springs[0].x, c.expected, 1e-12);
    }
}

TEST(FieldForces, ConnectingSpringWithCoincidentEndsPushesAlongX) {
    RuleBench lab;
    const int a = lab.body_at({1, 1});
    lab.body_at({1, 1});
    lab.add(lab.e.fields.connecting_springs, KindCode::connecting_spring,
            {.body_a = 0, .body_b = 1, .natural_length = 0.5, .stiffness = 4});
    // Coincident ends define no direction, so +x is used for body a: compression 0.5 times
    // stiffness 4 gives 2. The extra parentheses keep the macro from splitting its arguments at
    // the comma inside the braces.
    EXPECT_EQ(lab.force_of(connecting_spring_force, a), (Vec2{2, 0}));
}

TEST(Integrator, ADisabledBodyStaysAtItsInitialState) {
    Lab lab;
    const int b = lab.ball(1, 2, 3, 4);
    // Set before start(). Were the body enabled, 3 m/s over 0.5 s would carry it from x = 1 to
    // about 2.5, and gravity would change vy.
    lab.body(b).enable = 0;
    lab.start();
    lab.run_until(0.5);
    EXPECT_EQ(lab.body(b).x, 1);
    EXPECT_EQ(lab.body(b).vy, 4);
    EXPECT_EQ(lab.body(b).ay, 0);
}

TEST(Integrator, TheStillSceneShowsTheForcesAtTheInitialState) {
    Lab lab;
    const int b = lab.ball(1.5, 0);
    lab.add(lab.e.fields.hanging_springs, KindCode::hanging_spring,
            {.natural_length = 1, .stiffness = 10, .body_slot = 0});
    // No start() comes before this: rebuilding alone must fill the breakdown and screen position
    // from the initial state, without moving the body.
    lab.control.rebuild_scene(lab.e);
    EXPECT_NEAR(lab.e.force_breakdown[0].hanging_springs[0].x, -5, 1e-12);
    EXPECT_EQ(lab.body(b).x, 1.5);
    EXPECT_EQ(lab.body(b).screen_x, lab.e.settings.canvas.to_pixel({1.5, 0}).x);
    EXPECT_EQ(lab.e.settings.kernel_switches[switch_hanging_springs], 1);
    // Only the rows are cleared here, not their display entry, so the kernel switch has to follow
    // the rows: 1 while a spring exists, 0 after the next rebuild without one.
    lab.e.fields.hanging_springs.clear();
    lab.control.rebuild_scene(lab.e);
    EXPECT_EQ(lab.e.settings.kernel_switches[switch_hanging_springs], 0);
}

} // namespace
} // namespace mechanics::test
