/*
 * Covers the variable table, the program table and the halt that keeps a failed program from
 * running again. Both tables have a fixed capacity and keep their first record: the time variable
 * t, or program 0. The variable table's layout version changes when names may have changed but not
 * when values do. The halt depends on that difference, since new values leave it in force and an
 * edit lifts it.
 */
#include "common/script/program_halt.h"
#include "common/script/program_table.h"
#include "common/script/variable_table.h"

#include <gtest/gtest.h>

using script::ProgramTable;
using script::VariableTable;

namespace {

script::Variable named(std::string name) {
    script::Variable variable;
    variable.name = std::move(name);
    return variable;
}

} // namespace

TEST(VariableTable, FindsByExactNameUpToTheFirstUnnamedRecord) {
    VariableTable table;
    EXPECT_EQ(table.count(), 1);
    EXPECT_EQ(table.find_variable("t"), 0);
    // The names take indices 1 to 3 after t. The second a is a duplicate and is never the one
    // found; B shows that case matters.
    for (const char* name : {"a", "B", "a"}) table.append(named(name));
    EXPECT_EQ(table.find_variable("a"), 1);
    EXPECT_EQ(table.find_variable("b"), -1);
    EXPECT_EQ(table.find_variable(""), -1);
    table.append(named(""));
    table.append(named("hidden"));
    EXPECT_EQ(table.find_variable("hidden"), -1);
    // Removing the unnamed record moves hidden from 5 to 4 and brings it back within the search.
    table.delete_variable(4);
    EXPECT_EQ(table.find_variable("hidden"), 4);
    // Clearing the name of B at index 2 ends the search there, so only t and the first a remain
    // reachable.
    table.edit(2).name = "";
    EXPECT_EQ(table.find_variable("hidden"), -1);
    EXPECT_EQ(table.find_variable("a"), 1);
}

TEST(VariableTable, ChangesItsLayoutVersionForNamesNotValues) {
    VariableTable table;
    auto version = table.layout_version();
    table.set_value(0, "1");
    table.set_initial_value(0, "1");
    table.set_origin(0, 1, 0);
    EXPECT_EQ(table.layout_version(), version);
    table.append(named("a"));
    EXPECT_NE(table.layout_version(), version);
    version = table.layout_version();
    // Asking for an editable record is enough to change the version, even when nothing is written
    // through it.
    table.edit(1);
    EXPECT_NE(table.layout_version(), version);
    // A copy starts with its original's version; each change makes a version of its own.
    VariableTable copy = table;
    EXPECT_EQ(copy.layout_version(), table.layout_version());
    copy.append(named("b"));
    table.append(named("c"));
    EXPECT_NE(copy.layout_version(), table.layout_version());
}

TEST(VariableTable, FillsAFullTableAndFindsTheLastName) {
    VariableTable table;
    // Index 0 already holds t, so counting from 1 gives each name the index in its number.
    for (int i = 1; i < VariableTable::capacity; ++i)
        ASSERT_TRUE(table.append(named("ball" + std::to_string(i) + ".x")));
    EXPECT_FALSE(table.append(named("overflow")));
    EXPECT_EQ(table.find_variable("ball9999.x"), 9999);
}

TEST(ProgramTable, ANewProgramIsEmptyAfterOneWasDeleted) {
    ProgramTable programs;
    programs.resize(3);
    programs[1].lines = {"x=1"};
    programs[2].lines = {"x=2"};
    programs.delete_program(1);
    // Growing again must produce a fresh record in slot 2, not the x=2 that moved down to slot 1.
    programs.resize(3);
    EXPECT_EQ(programs[1].lines, std::vector<std::string>{"x=2"});
    EXPECT_TRUE(programs[2].lines.empty());
}

TEST(ProgramTable, HoldsAtMostOneHundredTenPrograms) {
    ProgramTable programs;
    programs.resize(500);
    EXPECT_EQ(programs.count(), ProgramTable::capacity);
    EXPECT_EQ(ProgramTable::capacity, 110);
    programs.resize(0); // program 0 always stays
    EXPECT_EQ(programs.count(), 1);
    std::vector<script::Program> stored(200);
    stored[109].lines = {"x=109"};
    programs.assign(stored); // as a file with too many programs is read
    ASSERT_EQ(programs.count(), 110);
    EXPECT_EQ(programs[109].lines, std::vector<std::string>{"x=109"});
}

TEST(ProgramHalt, HoldsUntilTheProgramOrTheVariablesAreEdited) {
    ProgramTable programs;
    VariableTable variables;
    programs[0].lines = {"x=1/0"};
    script::ProgramHalt halt;
    EXPECT_FALSE(halt.holds(programs, variables));
    halt.halt(programs, 0, variables);
    variables.set_value(0, "12.5");
    EXPECT_TRUE(halt.holds(programs, variables));
    // Asked twice, because the question itself must not release the halt.
    EXPECT_TRUE(halt.holds(programs, variables));
    programs[0].lines = {"x=1"};
    EXPECT_FALSE(halt.holds(programs, variables));
    // Restoring the failing text does not bring back a halt that has been lifted.
    programs[0].lines = {"x=1/0"};
    EXPECT_FALSE(halt.holds(programs, variables));

    halt.halt(programs, 0, variables);
    variables.append(named("x"));
    EXPECT_FALSE(halt.holds(programs, variables));
}
