/*
 * Exercises both directions of VariableBinding on a hand-built Experiment: refresh_variables turns
 * object properties into value texts, and write_back_variables parses the texts back into the
 * objects. The usual round is to add objects with their variables, refresh, change some texts with
 * set_value, write back and look at the model. The refresh comes first so that variables a test
 * leaves alone carry the scene's present values into the write-back. Objects and variables meet
 * through names such as ball1.x, so several tests change names, shapes or slots between two
 * passes.
 */
#include "mechanics/script/variable_binding.h"

#include "mechanics/model/geometry.h"
#include "mechanics/model/kinds.h"
#include "scene_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace mechanics {
namespace {

using fixture::add_ball;
using fixture::add_property_variables;
using fixture::set_value;
using fixture::value_of;

class Binding : public testing::Test {
protected:
    void refresh() { binding.refresh_variables(e); }
    // Together with the clock, `running` decides how far a write-back reaches: false at sim_time 0
    // also sets the initial state, while true, or false at a later time, leaves it alone.
    void write_back(bool running = false) { binding.write_back_variables(e, running); }
    // Looks the body up anew at each call, so it stays right when `bodies` grows or loses an
    // element; a ball must have been added first.
    Body& ball() { return e.bodies[0]; }

    Experiment e;
    VariableBinding binding;
};

// The comparison is on exact text, which pins the format too: 1/3 is cut to 15 significant digits
// and the exponent is written with a capital E.
TEST_F(Binding, RefreshShowsTimeAndEveryBodyPropertyAsValueTexts) {
    add_ball(e, "ball1", 1.5, -2, 0.25, 0);
    ball().inelasticity = 0.2;
    ball().charge = 1.6e-19;
    ball().ax = 1.0 / 3;
    ball().ay = -9.8;
    ball().vy = 4;
    ball().applied_fx = 2;
    ball().applied_fy = -0.5;
    ball().mass = 2.5;
    ball().visible = 0;
    e.clock.sim_time = 0.125;
    refresh();
    const std::pair<const char*, const char*> cases[] = {
        {"t", "0.125"},
        {"ball1.m", "2.5"},
        {"ball1.q", "1.6E-19"},
        {"ball1.k", "0.2"}, // the inelasticity, 1 − e
        {"ball1.x", "1.5"},
        {"ball1.y", "-2"},
        {"ball1.vx", "0.25"},
        {"ball1.vy", "4"},
        {"ball1.ax", "0.333333333333333"},
        {"ball1.ay", "-9.8"},
        {"ball1.fx", "2"},
        {"ball1.fy", "-0.5"},
        {"ball1.enable", "1"},
        {"ball1.visible", "0"},
    };
    for (const auto& [name, text] : cases) EXPECT_EQ(value_of(e, name), text) << name;
}

// No text is changed between the two calls, yet the body changes: 1/3 goes out as
// 0.333333333333333 and that text is parsed back, so a plain round trip drops the later digits.
TEST_F(Binding, WriteBackRoundsBoundNumbersToFifteenDigits) {
    add_ball(e, "ball1", 1.0 / 3);
    refresh();
    write_back();
    EXPECT_EQ(ball().x, 0.333333333333333);
}

TEST_F(Binding, StoppedAtStartAWrittenPositionIsTheInitialStateToo) {
    add_ball(e, "ball1", 1, 2);
    refresh();
    set_value(e, "ball1.x", "4");
    set_value(e, "ball1.vy", "-3");
    write_back(false);
    EXPECT_EQ(ball().x, 4);
    EXPECT_EQ(ball().x0, 4);
    EXPECT_EQ(ball().vy0, -3);
}

TEST_F(Binding, DuringARunOrPausedAWrittenPositionLeavesTheInitialState) {
    add_ball(e, "ball1", 1, 2);
    e.settings.canvas = {200, 150, 0.1};
    e.clock.sim_time = 0.5;
    // The two rounds write 3 and then 5 to x, while x0 has to keep the 1 given to add_ball in
    // both.
    for (const bool running : {true, false}) { // false: paused at t = 0.5
        refresh();
        set_value(e, "ball1.x", running ? "3" : "5");
        write_back(running);
        EXPECT_EQ(ball().x0, 1);
    }
    EXPECT_EQ(ball().x, 5);
    // The paused body's vectors and stamps are drawn where it now is.
    EXPECT_EQ(ball().screen_x, 250);
    // With the canvas above, x = 5 lands at 200 + 5 / 0.1 = 250 and y = 2 at 150 - 2 / 0.1 = 130,
    // because screen y grows downwards.
    EXPECT_EQ(ball().screen_y, 130);
}

// A magnitude below 1e-50 is raised to 1e-50 with its sign kept, so -1e-60 becomes -1e-50; a plain
// 0 takes the positive bound. This keeps a division by the mass defined.
TEST_F(Binding, MassIsKeptAwayFromZero) {
    add_ball(e, "ball1");
    const std::pair<const char*, double> cases[] = {{"0", 1e-50}, {"1e-60", 1e-50}, {"-1e-60", -1e-50}, {"2", 2}};
    for (const auto& [text, mass] : cases) {
        refresh();
        set_value(e, "ball1.m", text);
        write_back();
        EXPECT_EQ(ball().mass, mass) << text;
    }
}

TEST_F(Binding, AValueThatIsNoNumberIsSkippedAndTheOthersStillGoBack) {
    add_ball(e, "ball1", 1, 2);
    refresh();
    set_value(e, "ball1.x", "abc");
    set_value(e, "ball1.y", "7");
    set_value(e, "ball1.enable", "0.5"); // enable takes integers only
    write_back();
    EXPECT_EQ(ball().x, 1);
    EXPECT_EQ(ball().y, 7);
    EXPECT_EQ(ball().enable, 1);
}

TEST_F(Binding, FieldKindsConvertAsStoredExperimentsExpect) {
    e.fields.e_fields.push_back({"电场1", 0, 1, 4, 3, std::numbers::pi / 4, 100});
    e.display_entries.push_back(make_display_entry(KindCode::e_field, "电场1"));
    add_property_variables(e, KindCode::e_field, "电场1");
    e.fields.arc_tracks.push_back({"圆弧轨道1", 0, 0, 0.5, 2, 1, 0, 0});
    e.display_entries.push_back(make_display_entry(KindCode::arc_track, "圆弧轨道1"));
    add_property_variables(e, KindCode::arc_track, "圆弧轨道1");
    refresh();
    // The electric field's angle is stored in radians and shown in degrees, π/4 as 45, whereas the
    // arc track's s_deg passes through unconverted.
    EXPECT_EQ(value_of(e, "电场1.deg"), "45");
    EXPECT_EQ(value_of(e, "电场1.top"), "1"); // the lower edge
    EXPECT_EQ(value_of(e, "电场1.bottom"), "3");
    EXPECT_EQ(value_of(e, "圆弧轨道1.s_deg"), "0.5"); // radians, as stored

    set_value(e, "电场1.deg", "90");
    // The suffixes top and bottom are crossed with the members of the same names, so this 5 goes
    // to `bottom`. It then exceeds `top`, which stays 3: a write-back does not sort the edges.
    set_value(e, "电场1.top", "5");
    write_back();
    const EField& field = e.fields.e_fields[0];
    EXPECT_DOUBLE_EQ(field.direction, std::numbers::pi / 2);
    EXPECT_EQ(field.bottom, 5);
    EXPECT_EQ(field.top, 3);
    refresh();
    EXPECT_EQ(value_of(e, "电场1.deg"), "90");
}

TEST_F(Binding, MagneticFieldsBindByTheirShape) {
    e.fields.b_fields.push_back({"磁场1", 0, 0, 2, 2, 1, 0.5});
    e.display_entries.push_back(make_display_entry(KindCode::b_field, "磁场1"));
    add_property_variables(e, KindCode::b_field, "磁场1");
    for (const char* suffix : {"x", "y", "r"}) { // the circle's own suffixes, as its dialog lists them
        script::Variable variable;
        variable.type = 3;
        variable.object_kind = static_cast<int>(KindCode::b_field);
        // object_name keeps its default here and the variable still binds, so the part before the
        // dot is what finds the object.
        variable.name = std::string("磁场1.") + suffix;
        e.variables.append(variable);
    }
    refresh();
    EXPECT_EQ(value_of(e, "磁场1.top"), "0");
    EXPECT_EQ(value_of(e, "磁场1.x"), "0"); // not bound while a rectangle: still the initial text

    // Now a circle: its centre and radius bind from the same write-back on.
    set_value(e, "磁场1.deg", "10");
    for (const char* suffix : {"x", "y", "r"}) set_value(e, std::string("磁场1.") + suffix, "1");
    write_back();
    refresh();
    EXPECT_EQ(value_of(e, "磁场1.x"), "1");
    EXPECT_EQ(value_of(e, "磁场1.r"), "1");
    set_value(e, "磁场1.top", "9"); // a rectangle suffix binds nothing now
    set_value(e, "磁场1.r", "0.5");
    set_value(e, "磁场1.x", "3");
    write_back();
    const BField& field = e.fields.b_fields[0];
    // The field stores edges, from which centre and radius are derived: x = 3 with r = 0.5 gives
    // 2.5 to 3.5.
    EXPECT_EQ(field.left, 2.5);
    EXPECT_EQ(field.right, 3.5);
    EXPECT_EQ(field.bottom, 0.5); // y = 1 with r = 0.5
    EXPECT_EQ(field.top, 1.5);
}

TEST_F(Binding, TrackEndsKeepTheLineFormAndTypesAreIntegers) {
    StraightTrack track{.name = "直线轨道1", .x1 = 0, .y1 = 0, .x2 = 1, .y2 = 1};
    update_track_line(track);
    e.fields.straight_tracks.push_back(track);
    e.display_entries.push_back(make_display_entry(KindCode::straight_track, "直线轨道1"));
    add_property_variables(e, KindCode::straight_track, "直线轨道1");
    e.fields.damping_media.push_back({.name = "阻尼介质1", .right = 1, .top = 1, .coefficient = 1, .law = 0});
    e.display_entries.push_back(make_display_entry(KindCode::damping_medium, "阻尼介质1"));
    add_property_variables(e, KindCode::damping_medium, "阻尼介质1");
    refresh();
    set_value(e, "直线轨道1.y2", "0");
    set_value(e, "阻尼介质1.type", "2");
    write_back();
    // Recomputing the line form on a copy must change nothing, which holds only if the write-back
    // already did so after moving y2. The check on b below shows that the form really moved away
    // from the original track's.
    StraightTrack expected = e.fields.straight_tracks[0];
    update_track_line(expected);
    EXPECT_EQ(e.fields.straight_tracks[0], expected);
    EXPECT_NE(e.fields.straight_tracks[0].b, track.b);
    EXPECT_EQ(e.fields.damping_media[0].law, 2);
    // `law` is an integer, so 1.5 is refused rather than rounded and the 2 written before stays.
    set_value(e, "阻尼介质1.type", "1.5");
    write_back();
    EXPECT_EQ(e.fields.damping_media[0].law, 2);
}

// A nail's enable and visible live in its display entry, while x and y live in the nail itself.
// Without the entry, enable keeps its initial text 0 and y is still written; once the entry
// exists, visible reaches it.
TEST_F(Binding, EnableOfAnObjectWithoutDisplayEntryIsSkippedSilently) {
    e.nails.push_back({1, 0.5, 0.25, "钉子1"});
    add_property_variables(e, KindCode::nail, "钉子1");
    refresh();
    EXPECT_EQ(value_of(e, "钉子1.x"), "0.5");
    EXPECT_EQ(value_of(e, "钉子1.enable"), "0");
    set_value(e, "钉子1.y", "2");
    write_back();
    EXPECT_EQ(e.nails[0].y, 2);
    e.display_entries.push_back(make_display_entry(KindCode::nail, "钉子1"));
    e.display_entries[0].enable = 0;
    refresh();
    set_value(e, "钉子1.visible", "0");
    write_back();
    EXPECT_EQ(e.display_entries[0].visible, 0);
}

// Binding goes by the object's present name, not by a remembered slot. An unbound variable keeps
// its last text: ball2.x still reads 2 while the body is called ball3, and ball1.x still reads 1
// after ball1 is erased.
TEST_F(Binding, BindingsFollowRenamesAndDeletions) {
    add_ball(e, "ball1", 1);
    add_ball(e, "ball2", 2);
    refresh();
    EXPECT_EQ(value_of(e, "ball2.x"), "2");
    // The object renamed without its variables: they bind nothing until it is named back.
    e.bodies[1].name = "ball3";
    e.bodies[1].x = 5;
    refresh();
    EXPECT_EQ(value_of(e, "ball2.x"), "2");
    e.bodies[1].name = "ball2";
    refresh();
    EXPECT_EQ(value_of(e, "ball2.x"), "5");
    // ball1 deleted: ball2 moves down a slot, and its variables with it.
    e.bodies.erase(e.bodies.begin());
    e.bodies[0].x = 6;
    refresh();
    EXPECT_EQ(value_of(e, "ball2.x"), "6");
    EXPECT_EQ(value_of(e, "ball1.x"), "1");
}

// The dot separates object from property, so a.b.x does not lead to the object a.b: its text stays
// 0 although the ball is at x = 3.
TEST_F(Binding, ObjectNamesWithADotBindNothing) {
    add_ball(e, "a.b", 3);
    refresh();
    EXPECT_EQ(value_of(e, "a.b.x"), "0");
}

} // namespace
} // namespace mechanics
