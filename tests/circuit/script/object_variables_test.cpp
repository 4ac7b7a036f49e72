/*
 * Checks how solve results become variables that programs can read. A test places a component,
 * gives it potentials and currents by hand, lets define_object_variables() append its variables,
 * and calls refresh(), which rewrites their texts from the model. The name must be set before the
 * variables are defined, because they are built from it and found by it later. Further tests cover
 * a full table, the clocks and renamed objects.
 */
#include "circuit/script/object_variables.h"

#include "circuit/model/defaults.h"
#include "circuit_fixture.h"

#include <gtest/gtest.h>

namespace circuit {
namespace {

// A missing name gives "?", which matches no expected value, so the test fails with a readable
// text instead of indexing with -1.
std::string value_of(const Experiment& e, std::string_view name) {
    const int index = e.variables.find_variable(name);
    return index < 0 ? "?" : e.variables[index].value;
}

class ObjectVariablesTest : public testing::Test {
protected:
    /// A two-terminal component with the given solve results and its variables.
    Component& component(Kind kind, const std::string& name, double v0, double v1, double current) {
        const int slot = fixture::place(e, kind, name);
        Component& c = e.components[static_cast<std::size_t>(slot)];
        c.potential = {v0, v1};
        c.current = current;
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(define_object_variables(e, kind, slot));
        return c;
    }

    Experiment e;
    ObjectVariables variables;
};

TEST_F(ObjectVariablesTest, DefinesEachKindsVariablesWithTheirBindings) {
    component(Kind::resistor, "R1", 0, 0, 0);
    fixture::place_rheostat(e, 50, 0.5);
    // Named after placing but before defining, as the variable names take it over.
    e.rheostats[0].name = "变阻器1";
    ASSERT_TRUE(define_object_variables(e, Kind::rheostat, 0));
    component(Kind::single_pole_switch, "K1", 0, 0, 0); // a switch has none
    // The time variable, three for the resistor and seven for the rheostat. The resistor therefore
    // fills indices 1 to 3 and the rheostat 4 to 10.
    ASSERT_EQ(e.variables.count(), 1 + 3 + 7);
    const script::Variable& u = e.variables[1];
    EXPECT_EQ(u.name, "R1.u");
    EXPECT_EQ(u.description, "R1 电压");
    EXPECT_EQ(u.object_name, "R1 电压");
    EXPECT_EQ(u.type, 1);
    EXPECT_EQ(e.variables[3].description, "R1 消耗功率");
    EXPECT_EQ(e.variables[4].name, "变阻器1.lu");
    EXPECT_EQ(e.variables[10].object_name, "变阻器1 总消耗功率");
}

TEST_F(ObjectVariablesTest, RefusesVariablesThatDoNotAllFit) {
    // Leaves two free places where a resistor needs three. The unchanged count shows that none is
    // added when not all fit, so no object ends up with half its variables.
    while (e.variables.count() < script::VariableTable::capacity - 2) {
        script::Variable v;
        v.name = "v" + std::to_string(e.variables.count());
        e.variables.append(v);
    }
    fixture::place(e, Kind::resistor, "R1");
    EXPECT_FALSE(define_object_variables(e, Kind::resistor, 0));
    EXPECT_EQ(e.variables.count(), script::VariableTable::capacity - 2);
}

TEST_F(ObjectVariablesTest, EachKindReadsItsOwnWay) {
    component(Kind::resistor, "R1", 5, 2, 0.3);
    component(Kind::dry_cell, "E1", 0, 1.5, -0.3);
    component(Kind::digital_voltmeter, "V1", 1, 4, 0.001);
    component(Kind::digital_ammeter, "A1", 0, 0, 0.25);
    component(Kind::galvanometer, "G1", 1, 3, 0.5);
    variables.refresh(e);
    // Signs differ by kind: the ammeter and the galvanometer turn the current round, so 0.25 reads
    // -0.25. Power follows the displayed signs: 1.5 × -0.3 = -0.45 for the cell and 2 × -0.5 = -1
    // for the galvanometer.
    const std::pair<const char*, const char*> cases[] = {
        {"R1.u", "3"}, {"R1.i", "0.3"},   {"R1.p", "0.9"}, {"E1.u", "1.5"},  {"E1.p", "-0.45"},
        {"V1.u", "3"}, {"A1.i", "-0.25"}, {"G1.u", "2"},   {"G1.i", "-0.5"}, {"G1.p", "-1"},
    };
    for (const auto& [name, text] : cases) EXPECT_EQ(value_of(e, name), text) << name;
}

TEST_F(ObjectVariablesTest, MetersAndRheostats) {
    fixture::place_pointer_meter(e, Kind::pointer_voltmeter);
    PointerMeter& meter = e.voltmeters[0];
    meter.name = "V2";
    meter.section_resistance = {1000, 4000};
    meter.section[0].potential = {0, 2}; // nothing across the second section: the first range
    meter.section[1].potential = {2, 2};
    ASSERT_TRUE(define_object_variables(e, Kind::pointer_voltmeter, 0));
    fixture::place_rheostat(e, 10, 0);
    Rheostat& rh = e.rheostats[0];
    rh.name = "RP";
    // The left part has no resistance, so its current reads 0 instead of a quotient by zero. On
    // the right 5 V over 10 ohm gives 0.5 A, and 5 × 0.5 = 2.5 W is the whole power.
    rh.branch_resistance = {0, 0, 0, 10}; // the slider at C: no left part
    rh.branch[0].potential[0] = 1;
    rh.branch[2].potential[0] = 1;
    rh.branch[1].potential[1] = 0;
    rh.branch[3].potential[1] = 5;
    ASSERT_TRUE(define_object_variables(e, Kind::rheostat, 0));
    variables.refresh(e);
    EXPECT_EQ(value_of(e, "V2.u"), "2");
    EXPECT_EQ(value_of(e, "RP.li"), "0");
    EXPECT_EQ(value_of(e, "RP.ri"), "0.5");
    EXPECT_EQ(value_of(e, "RP.rr"), "10");
    EXPECT_EQ(value_of(e, "RP.p"), "2.5");
    // A drop across the second section means the far terminal is in use, so the reading spans both
    // sections: 6 V from common to far.
    meter.section[1].potential = {2, 6};
    variables.refresh(e);
    EXPECT_EQ(value_of(e, "V2.u"), "6");
}

// A damaged file can give a two-range meter sections of no resistance: its readings stay numbers.
TEST_F(ObjectVariablesTest, ATwoRangeMeterWithoutResistanceReadsNoCurrent) {
    fixture::place_pointer_meter(e, Kind::pointer_ammeter);
    PointerMeter& meter = e.ammeters[0];
    meter.name = "A1";
    meter.section[0].potential = {0, 2};
    ASSERT_TRUE(define_object_variables(e, Kind::pointer_ammeter, 0));
    struct Case {
        double r1, r2, p4;
        const char* current;
    };
    // With a drop in the second section the whole voltage is divided by both resistances: 6 / (0 +
    // 2) = 3. Without one only the first section counts: 2 / 2 = 1. A zero divisor gives 0.
    for (const Case& c : {Case{0, 0, 2, "0"}, Case{0, 0, 6, "0"}, Case{0, 2, 6, "3"}, Case{2, 0, 2, "1"}}) {
        meter.section_resistance = {c.r1, c.r2};
        meter.section[1].potential = {2, c.p4};
        variables.refresh(e);
        EXPECT_EQ(value_of(e, "A1.i"), c.current) << c.r1 << " " << c.r2 << " " << c.p4;
    }
}

TEST_F(ObjectVariablesTest, TimeAndCurveClocksAdvanceAndBindingsFollowNames) {
    e.curves.resize(2);
    variables.advance_time(e, 0.25);
    variables.advance_time(e, 0.5);
    EXPECT_EQ(value_of(e, "t"), "0.75");
    // Each curve object has its own clock, and one call moves them all; the second object is
    // checked so that advancing only the first would fail.
    EXPECT_EQ(e.curves[1].own_clock, 0.75);

    Component& r = component(Kind::resistor, "R1", 1, 0, 1);
    variables.refresh(e);
    EXPECT_EQ(value_of(e, "R1.u"), "1");
    r.name = "R2"; // renamed without its variables: they keep their last values
    // A new value that would show as 7 if the old variables still followed the component.
    r.potential[0] = 7;
    variables.refresh(e);
    EXPECT_EQ(value_of(e, "R1.u"), "1");
    // A user variable named like an object variable but without a binding is never touched.
    script::Variable user;
    user.name = "R2.u";
    user.type = 2;
    e.variables.append(user);
    variables.refresh(e);
    // The component now named R2 has 7 V across it, yet the text keeps its initial 0: the name
    // alone makes no binding.
    EXPECT_EQ(value_of(e, "R2.u"), "0");
}

} // namespace
} // namespace circuit
