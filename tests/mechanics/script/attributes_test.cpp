/*
 * Exercises reading and writing scene attributes through comma-separated text: object type, object
 * name, attribute and, for writes, a number or variable name. The tests start from one ball and
 * one auxiliary point and edit that scene in place, so later expectations within a test depend on
 * earlier writes. The clock and the final flag decide whether the initial or the current state is
 * involved.
 */
#include "mechanics/script/attributes.h"

#include "scene_fixture.h"

#include <gtest/gtest.h>

namespace mechanics {
namespace {

using fixture::add_ball;
using fixture::add_variable;
using fixture::value_of;

class Attributes : public testing::Test {
protected:
    void SetUp() override {
        add_ball(e, "ball1", 1.23456, 0, 0, 2);
        e.bodies[0].x = 3; // moved; the initial state stays at 1.23456
        AuxPoint p;
        p.kind = 1;
        p.name = "P";
        p.x = 0.5;
        e.aux_points.push_back(p);
    }
    Experiment e;
};

TEST_F(Attributes, ReadingRoundsToTheShownPrecisionAndTakesTheInitialStateWhileStoppedAtStart) {
    e.settings.output_precision = 3;
    // Precision 3 means significant digits: 1.23456 gives 1.23, where three decimals would give
    // 1.235.
    EXPECT_EQ(read_attribute(e, "运动对象,ball1,x", false), 1.23);
    EXPECT_EQ(read_attribute(e, "运动对象，ball1，x", true), 3); // full-width commas
    EXPECT_EQ(read_attribute(e, "运动对象,ball1,v_deg", false), 90);
    EXPECT_EQ(read_attribute(e, "辅助点,P,x", false), 0.5);
    // A missing attribute, unknown body, unknown attribute, unknown type and empty text all read
    // as 0, so the result cannot be told from a real zero.
    for (const char* text : {"运动对象,ball1", "运动对象,nobody,x", "运动对象,ball1,z", "钉子,ball1,x", ""})
        EXPECT_EQ(read_attribute(e, text, false), 0) << text;
    e.clock.sim_time = 1; // paused later in the run: the current state
    EXPECT_EQ(read_attribute(e, "运动对象,ball1,x", false), 3);
}

TEST_F(Attributes, WritingTakesANumberOrAVariable) {
    add_variable(e, "v", "4");
    EXPECT_EQ(write_attribute(e, "运动对象,ball1,vx,v", false), 0);
    EXPECT_EQ(e.bodies[0].vx, 4);
    EXPECT_EQ(e.bodies[0].vx0, 4);
    // With the flag true only the current velocity changes; vx0 keeps the 4 written while stopped
    // at the start.
    EXPECT_EQ(write_attribute(e, "运动对象,ball1,|v|,10", true), 0);
    EXPECT_DOUBLE_EQ(std::hypot(e.bodies[0].vx, e.bodies[0].vy), 10);
    EXPECT_EQ(e.bodies[0].vx0, 4);
    // Acceleration is accepted but not stored, so a return of 0 does not prove that a value
    // changed.
    EXPECT_EQ(write_attribute(e, "运动对象,ball1,ax,5", false), 0);
    EXPECT_EQ(e.bodies[0].ax, 0);
    EXPECT_EQ(write_attribute(e, "辅助点,P,y,-1", false), 0);
    EXPECT_EQ(e.aux_points[0].y, -1);
    for (const char* text : {"运动对象,ball1,x,abc", "运动对象,nobody,x,1", "运动对象,ball1,x"})
        EXPECT_EQ(write_attribute(e, text, false), -1) << text;
}

TEST_F(Attributes, ReadingIntoAVariableKeepsFifteenDigits) {
    add_variable(e, "target", "0");
    e.bodies[0].applied_fx = 1.0 / 3;
    EXPECT_EQ(read_attribute_into_variable(e, "运动对象,ball1,fx,target", false), 0);
    EXPECT_EQ(value_of(e, "target"), "0.333333333333333");
    EXPECT_EQ(read_attribute_into_variable(e, "运动对象,ball1,fx,none", false), -1);
    EXPECT_EQ(read_attribute_into_variable(e, "运动对象,nobody,fx,target", false), -1);
    // An unknown type returns 0 here, unlike an unknown body or variable.
    EXPECT_EQ(read_attribute_into_variable(e, "其它,ball1,fx,target", false), 0);
}

TEST_F(Attributes, FieldsLongerThanNinetyNineBytesAreRefused) {
    // A Chinese character takes two of the 99 bytes a field holds.
    std::string longest(49 * 3, ' ');
    // Each character is three bytes in this UTF-8 string but counts as two: 49 × 2 + 1 = 99.
    for (std::size_t i = 0; i < 49; ++i) longest.replace(i * 3, 3, "球");
    longest += "a";
    add_ball(e, longest, 7, 0, 0, 0);
    EXPECT_EQ(read_attribute(e, "运动对象," + longest + ",x", false), 7);
    const std::string too_long = longest.substr(0, longest.size() - 1) + "球"; // 100 bytes
    // This ball exists, so the refusals below come from the length, not a failed lookup.
    add_ball(e, too_long, 8, 0, 0, 0);
    EXPECT_EQ(read_attribute(e, "运动对象," + too_long + ",x", false), 0);
    EXPECT_EQ(write_attribute(e, "运动对象," + too_long + ",x,1", false), -1);
    // The value too: 99 digits are a number, 100 are refused.
    EXPECT_EQ(write_attribute(e, "运动对象,ball1,x,1" + std::string(98, '0'), false), 0);
    EXPECT_EQ(e.bodies[0].x, 1e98);
    EXPECT_EQ(write_attribute(e, "运动对象,ball1,x,2" + std::string(99, '0'), false), -1);
    EXPECT_EQ(e.bodies[0].x, 1e98);
    // A whole text over 999 bytes is refused before it is cut up.
    EXPECT_EQ(read_attribute(e, "运动对象,ball1,x" + std::string(990, ' '), false), 0);
}

} // namespace
} // namespace mechanics
