/*
 * Checks adding, modifying and deleting variables as a user does it, in both dialects. Each
 * operation returns a result with a done flag, a message and the field to focus, and a refusal
 * leaves the table unchanged. The dialects differ in the order of checks, the messages and what
 * gets stored. Several inputs contain two mistakes at once, so the message returned shows which
 * check comes first.
 */
#include "common/script/variable_editing.h"

#include <gtest/gtest.h>

using script::Dialect;
using script::VariableDraft;
using script::VariableField;
using script::VariableTable;

namespace {

// The table starts with t at index 0, so the given names begin at index 1. Type 1 differs from the
// types that adding assigns, which makes a changed type visible.
VariableTable table_with(std::initializer_list<const char*> names) {
    VariableTable table;
    for (const char* name : names) {
        script::Variable variable;
        variable.name = name;
        variable.type = 1;
        table.append(variable);
    }
    return table;
}

std::pair<std::string, VariableField> refusal(const script::VariableEditResult& result) {
    // This has to be EXPECT and not ASSERT, because the fatal form of the macro cannot be used in
    // a function that returns a value.
    EXPECT_FALSE(result.done);
    return {result.message, result.focus};
}

} // namespace

TEST(VariableEditing, AddChecksNameValueAndUniquenessInOrder) {
    for (Dialect dialect : {Dialect::mechanics, Dialect::circuit}) {
        VariableTable table = table_with({"a"});
        using Refusal = std::pair<std::string, VariableField>;
        EXPECT_EQ(refusal(add_user_variable(table, {"", "abc", ""}, dialect)),
                  (Refusal{"请输入名称", VariableField::name}));
        EXPECT_EQ(refusal(add_user_variable(table, {"b", "", ""}, dialect)),
                  (Refusal{"输入的值有误,请检查", VariableField::value}));
        // The name is taken and the value is bad; the value is reported, so uniqueness is checked
        // last.
        EXPECT_EQ(refusal(add_user_variable(table, {"a", "abc", ""}, dialect)),
                  (Refusal{"输入的值有误,请检查", VariableField::value}));
        EXPECT_EQ(refusal(add_user_variable(table, {"a", "1", ""}, dialect)),
                  (Refusal{"已经有此名称的变量,请用另外一个名称", VariableField::name}));
        // Still t and a: none of the refusals has added a record.
        EXPECT_EQ(table.count(), 2);

        // The value keeps its typed form 1e-3 in both dialects. Circuit stores type 2 and the
        // description; mechanics stores type 0 and leaves the description empty.
        ASSERT_TRUE(add_user_variable(table, {"g", "1e-3", "重力"}, dialect).done);
        const script::Variable& added = table[2];
        EXPECT_EQ(added.name, "g");
        EXPECT_EQ(added.value, "1e-3");
        EXPECT_EQ(added.initial_value, "1e-3");
        EXPECT_EQ(added.type, dialect == Dialect::circuit ? 2 : 0);
        EXPECT_EQ(added.description, dialect == Dialect::circuit ? "重力" : "");
    }
}

TEST(VariableEditing, AddRefusesAFullTable) {
    VariableTable table;
    std::vector<script::Variable> records(VariableTable::capacity);
    // The names are distinct and new is not among them, so the lack of room is the only reason
    // left to refuse.
    for (int i = 0; i < VariableTable::capacity; ++i)
        records[static_cast<std::size_t>(i)].name = "v" + std::to_string(i);
    table.assign(std::move(records));
    EXPECT_EQ(refusal(add_user_variable(table, {"new", "1", ""}, Dialect::mechanics)).first, "变量数量溢出。");
    EXPECT_EQ(table.count(), VariableTable::capacity);
}

TEST(VariableEditing, MechanicsModifyChecksTheValueAsAddDoes) {
    VariableTable table = table_with({"a", "b"});
    table.edit(1).value = "5";
    using Refusal = std::pair<std::string, VariableField>;
    EXPECT_EQ(refusal(modify_variable(table, 1, {"", "1", ""}, Dialect::mechanics)),
              (Refusal{"请输入名称", VariableField::name}));
    // Modifying has its own message for an empty value, where adding reports it like a malformed
    // one.
    EXPECT_EQ(refusal(modify_variable(table, 1, {"a", "", ""}, Dialect::mechanics)),
              (Refusal{"请输入值", VariableField::value}));
    EXPECT_EQ(refusal(modify_variable(table, 1, {"a", "abc", ""}, Dialect::mechanics)),
              (Refusal{"输入的值有误,请检查", VariableField::value}));
    EXPECT_EQ(refusal(modify_variable(table, 1, {"b", "1", ""}, Dialect::mechanics)),
              (Refusal{"已经有此名称的变量,请用另外一个名称", VariableField::name}));
    EXPECT_EQ(table[1].name, "a");

    // Renaming to its own name passes; the value follows the typed initial value.
    const auto kept = modify_variable(table, 1, {"a", "1e3", "说明"}, Dialect::mechanics);
    ASSERT_TRUE(kept.done);
    EXPECT_EQ(kept.old_name, "a");
    EXPECT_EQ(table[1].initial_value, "1e3");
    EXPECT_EQ(table[1].value, "1e3");
    EXPECT_EQ(table[1].description, "说明");
    ASSERT_TRUE(modify_variable(table, 1, {"c", "2", ""}, Dialect::mechanics).done);
    EXPECT_EQ(table.find_variable("c"), 1);
    EXPECT_EQ(table.find_variable("a"), -1);
    // The time variable is neither modified nor deleted.
    EXPECT_FALSE(modify_variable(table, 0, {"u", "1", ""}, Dialect::mechanics).done);
    EXPECT_FALSE(delete_variable_checked(table, 0, Dialect::mechanics).done);
    EXPECT_FALSE(can_modify_variable(table, 0, Dialect::mechanics));
    EXPECT_EQ(table[0].name, "t");
}

TEST(VariableEditing, CircuitModifyStoresTheNumberTextAndKeepsTheValue) {
    VariableTable table = table_with({"R1.u", "R1.i"});
    table.edit(1).value = "0.25";
    using Refusal = std::pair<std::string, VariableField>;
    EXPECT_EQ(refusal(modify_variable(table, 0, {"t", "0", ""}, Dialect::circuit)),
              (Refusal{"此变量是系统变量，不能修改！", VariableField::none}));
    // The name belongs to the record at index 2 and the value is malformed. The name is reported,
    // the reverse of the order in mechanics.
    EXPECT_EQ(refusal(modify_variable(table, 1, {"R1.i", "abc", ""}, Dialect::circuit)),
              (Refusal{"此变量名已使用，请更名！", VariableField::name}));
    EXPECT_EQ(refusal(modify_variable(table, 1, {"R1.u", "", ""}, Dialect::circuit)),
              (Refusal{"请输入实数！", VariableField::value}));
    // The initial value is stored as number text, 1e3 becoming 1000, while the current value 0.25
    // and the type stay untouched.
    ASSERT_TRUE(modify_variable(table, 1, {"R1.u", "1e3", "电压"}, Dialect::circuit).done);
    EXPECT_EQ(table[1].initial_value, "1000");
    EXPECT_EQ(table[1].value, "0.25");
    EXPECT_EQ(table[1].type, 1);
}

TEST(VariableEditing, DeleteKeepsTheTimeVariableAndTellsTheOldName) {
    VariableTable table = table_with({"a", "b"});
    EXPECT_EQ(refusal(delete_variable_checked(table, 0, Dialect::circuit)).first, "此变量是系统变量，不能删除！");
    const auto removed = delete_variable_checked(table, 1, Dialect::circuit);
    ASSERT_TRUE(removed.done);
    EXPECT_EQ(removed.old_name, "a");
    EXPECT_EQ(table.count(), 2);
    // After the deletion b moves from index 2 to 1, so indices held from before no longer fit.
    EXPECT_EQ(table.find_variable("b"), 1);
}
