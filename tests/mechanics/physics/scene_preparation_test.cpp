// Rebuilding the still scene on the model's side: presence switches, bodies back at their start,
// sliders on their supports after program 0, and the sensor-curve ring emptied.

#include "lab.h"
#include "mechanics/physics/scene_preparation.h"
#include "mechanics/physics/slider_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace mechanics::test {
namespace {

/// Program 0 as a function of the experiment and the number of the pass (1 or 2).
struct ScriptedPass : VariablePass {
    // May be left empty: run_program then only counts the pass.
    std::function<void(Experiment&, int)> program;
    int passes = 0;
    void refresh_variables(Experiment&) override {}
    // The count rises before the script is called, so a script sees 1 on the first pass and can
    // act on one chosen pass.
    ProgramOutcome run_program(Experiment& e, int) override {
        ++passes;
        if (program) program(e, passes);
        return {};
    }
    void write_back_variables(Experiment&) override {}
};

// Passes add up over repeated calls to prepare, since nothing resets the counter; each test
// therefore builds a new lab.
struct Preparation : Lab {
    Integrator integrator;
    ScriptedPass pass;
    void prepare(bool running = false) { prepare_scene(e, integrator, {running, -1, &pass}); }
};

TEST(ScenePreparation, PresenceSwitchesFollowTheTables) {
    Preparation lab;
    lab.e.settings.kernel_switches[switch_hanging_springs] = 1; // left from a scene that had one
    lab.add(lab.e.fields.point_charges, KindCode::point_charge, PointCharge{});
    lab.prepare();
    const auto& s = lab.e.settings.kernel_switches;
    EXPECT_EQ(s[switch_point_charges], 1);
    // No hanging spring was added, so the stale 1 must be cleared as well as the missing switches
    // set.
    EXPECT_EQ(s[switch_hanging_springs], 0);
    EXPECT_EQ(s[switch_gravity], 1); // a user setting, left alone
}

TEST(ScenePreparation, BodiesStandAtTheirStartWhateverProgramZeroDid) {
    Preparation lab;
    const int ball = lab.ball(1, 2, 3, 0);
    // Writes the current x, not the initial x0, on both passes. Preparation must overwrite it from
    // x0, whereas an x0 changed by the program survives, as the slider tests below show.
    lab.pass.program = [&](Experiment& e, int) { e.bodies[ball].x = 7; };
    lab.prepare();
    const Body& b = lab.e.bodies[ball];
    EXPECT_EQ(lab.pass.passes, 2);
    EXPECT_EQ(b.x, 1.0);
    EXPECT_EQ(b.y, 2.0);
    EXPECT_EQ(b.vx, 3.0);
    const PixelPoint p = lab.e.settings.canvas.to_pixel({1, 2});
    EXPECT_EQ(b.screen_x, p.x);
    EXPECT_EQ(b.screen_y, p.y);
}

TEST(ScenePreparation, ASliderMovedByProgramZeroGoesBackOnItsPlank) {
    Preparation lab;
    // Centred on the origin, 2 m long and 0.1 m high: its right end is at x = 1 and its top at y =
    // 0.05.
    const int plank = lab.block(BodyKind::plank, 0, 0, 2, 0.1, 1);
    const int slider = lab.block(BodyKind::slider, 0.2, 0.5, 0.5, 0.2, 1);
    lab.body(slider).support_slot = plank;
    // The last pass drives it beyond the right end and lifts it.
    lab.pass.program = [&](Experiment& e, int pass) {
        if (pass == 2) e.bodies[slider].x0 = 3, e.bodies[slider].y0 = 4;
    };
    lab.prepare();
    const Body& b = lab.e.bodies[slider];
    // The centre is held short of the plank's end by 2 % of the slider's length: x0 = 3 comes back
    // to 1 − 0.01 = 0.99.
    EXPECT_DOUBLE_EQ(b.x0, 1 - 0.02 * 0.5);
    // Half the plank's height plus half the slider's, 0.15, so the lift to 4 is undone.
    EXPECT_DOUBLE_EQ(b.y0, 0.05 + 0.1);
    EXPECT_EQ(b.x, b.x0);
    EXPECT_EQ(b.y, b.y0);
    EXPECT_EQ(b.screen_x, lab.e.settings.canvas.to_pixel({b.x0, b.y0}).x);
    EXPECT_EQ(b.screen_y, lab.e.settings.canvas.to_pixel({b.x0, b.y0}).y);
}

TEST(ScenePreparation, AnInvisibleSliderIsLeftWhereProgramZeroPutIt) {
    Preparation lab;
    const int plank = lab.block(BodyKind::plank, 0, 0, 2, 0.1, 1);
    const int slider = lab.block(BodyKind::slider, 0.2, 0.15, 0.5, 0.2, 1);
    lab.body(slider).support_slot = plank;
    lab.body(slider).visible = 0;
    lab.pass.program = [&](Experiment& e, int pass) {
        if (pass == 2) e.bodies[slider].x0 = 3;
    };
    lab.prepare();
    // Well past the plank's end at x = 1; a visible slider would have been brought back to 0.99.
    EXPECT_EQ(lab.e.bodies[slider].x0, 3.0);
}

struct OnIncline : Preparation {
    int incline = 0, slider = 0;
    // Base 3 m wide from x = −2 to 1, rising to the right at 30°.
    OnIncline() {
        // The position given is the triangle's centroid: with the upright side at x = 1, the base
        // lies a third of the height below it, at y = −√3/3.
        incline = block(BodyKind::incline, 0, 0, 3, std::sqrt(3.0), 1);
        body(incline).left_angle = 30;
        slider = block(BodyKind::slider, -1, 0, 0.4, 0.2, 1);
        Body& s = body(slider);
        s.support_slot = incline;
        s.left_angle = 30;
    }
    /// Initial x at which the slider's contact point lies at `foot`.
    double x_for_foot(double foot) const { return foot - std::sin(std::numbers::pi / 6) * 0.1; }
    // Inverse of x_for_foot. The centre stands half the slider's height, 0.1, off the slope along
    // its normal, which leans left, so the foot is 0.1 · sin 30° = 0.05 to the right of the
    // centre.
    double foot() const { return e.bodies[slider].x0 + std::sin(std::numbers::pi / 6) * 0.1; }
};

TEST(ScenePreparation, TheEditPictureMovesASlidersFootOnlyWhenItIsPastAnEnd) {
    struct Case {
        double foot_by_program;
        double foot_after;
    };
    const double toe = -2, top = 1, margin = 0.01 * 0.4;
    // Feet at −2.5 and 1.5 are off the slope and come back to −1.996 and 0.996. A foot at −1.998
    // is inside the margin but still on the slope, so it stays, as does one in the middle.
    for (const Case c : {Case{toe - 0.5, toe + margin}, Case{top + 0.5, top - margin},
                         Case{toe + margin / 2, toe + margin / 2}, Case{-0.5, -0.5}}) {
        OnIncline lab;
        lab.pass.program = [&](Experiment& e, int pass) {
            if (pass == 2) e.bodies[lab.slider].x0 = lab.x_for_foot(c.foot_by_program);
        };
        lab.prepare();
        const Body& b = lab.e.bodies[lab.slider];
        EXPECT_NEAR(lab.foot(), c.foot_after, 1e-12) << c.foot_by_program;
        // Height of the centre straight above the slope's line: the 0.1 across the slope becomes
        // 0.1 / cos 30° ≈ 0.115 when measured vertically.
        const double lift = 0.1 / std::cos(std::numbers::pi / 6);
        EXPECT_NEAR(b.y0, (0 - std::sqrt(3.0) / 3) + std::tan(std::numbers::pi / 6) * (b.x0 - toe) + lift, 1e-12);
        // The incline stands at y = 0, so the offset from it equals the slider's own y0.
        EXPECT_NEAR(b.offset_y_on_support, b.y0, 1e-12);
        EXPECT_EQ(b.y, b.y0);
    }
}

TEST(SliderSupport, PlacingHoldsTheFootInsideTheSlopeByItsMargin) {
    OnIncline lab;
    const double margin = 0.01 * 0.4;
    lab.body(lab.slider).x0 = lab.x_for_foot(-2 + margin / 2);
    // Called directly, placing enforces the margin even for a foot still on the slope: −1.998
    // moves to −1.996, where the preparation above leaves it alone.
    place_slider_on_support(lab.e, lab.slider, -1);
    EXPECT_NEAR(lab.foot(), -2 + margin, 1e-12);
    // A slider far longer than the slope cannot be held inside both ends: it ends at the upper one.
    lab.body(lab.slider).length = 1000;
    place_slider_on_support(lab.e, lab.slider, -1);
    // The margin is now 10 m, so the limits cross: at least 8 from the toe, at most −9 from the
    // top. The upper limit wins, although −9 lies beyond the toe.
    EXPECT_NEAR(lab.foot(), 1 - 10, 1e-9);
}

TEST(ScenePreparation, TheSensorCurveRingEmptiesInEitherMode) {
    for (const bool running : {false, true}) {
        Preparation lab;
        SampleRing& ring = lab.e.recording.samples;
        // Slot 5 and page 3 are filled by hand so that a reset which skips them shows.
        ring.raw[5][2] = 900;
        ring.times[5] = 0.25;
        ring.next = 6;
        SensorCurvePage& page = lab.e.recording.sensor_pages[3];
        page.last_time = 1.5;
        page.curves[4].last_x = "1";
        page.curves[4].last_y = "2";
        lab.prepare(running);
        EXPECT_EQ(ring.raw[5][2], 0);
        // An emptied slot has time −1, not 0, while its raw values and the page's last_time go
        // back to 0.
        EXPECT_EQ(ring.times[5], -1.0);
        EXPECT_EQ(ring.times[0], -1.0);
        EXPECT_EQ(ring.next, 0);
        EXPECT_EQ(page.last_time, 0.0);
        EXPECT_TRUE(page.curves[4].last_x.empty());
        EXPECT_TRUE(page.curves[4].last_y.empty());
        // A running experiment gets a single pass of program 0; the two-pass scripts above rely on
        // the default, not running.
        EXPECT_EQ(lab.pass.passes, running ? 1 : 2);
    }
}

} // namespace
} // namespace mechanics::test
