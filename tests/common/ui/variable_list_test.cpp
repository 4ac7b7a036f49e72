/*
 * Checks the list widget and the edit boxes that show script variables. A table is turned into
 * rows by a callback that makes the cells of one variable, and a handler counts how often a row is
 * chosen, so the tests can tell a user's click from a refill.
 */
#include "common/ui/variable_list.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The table brings t along itself, so a and b land in rows 1 and 2.
script::VariableTable t_a_b() {
    script::VariableTable table;
    for (const char* name : {"a", "b"}) {
        script::Variable v;
        v.name = name;
        v.initial_value = "2";
        v.description = "说明";
        table.append(v);
    }
    return table;
}

// The row callback: it returns one cell for each of the two headings the tests create.
QStringList name_cells(int index, const script::Variable& v) {
    return {QString::number(index), QString::fromStdString(v.name)};
}

TEST(VariableList, FillsOneRowPerVariableAndRefillsWithoutStaleRows) {
    QWidget window;
    QTableWidget* list = ui::variable_list({"编号", "名称"}, {40, 60}, &window);
    script::VariableTable table = t_a_b();
    int chosen = 0;
    // Connected before the first fill, so a selection signal sent while filling or refilling would
    // be counted.
    ui::on_row_chosen(list, &window, [&chosen] { ++chosen; });
    ui::fill_variable_list(*list, table, name_cells);
    ASSERT_EQ(list->rowCount(), table.count());
    EXPECT_EQ(list->item(0, 1)->text(), QStringLiteral("t"));
    EXPECT_EQ(list->item(table.count() - 1, 1)->text(), QStringLiteral("b"));
    // Removes a. The refilled list must shrink from three rows to two, with b moved up to row 1.
    table.delete_variable(1);
    ui::fill_variable_list(*list, table, name_cells);
    EXPECT_EQ(list->rowCount(), table.count());
    EXPECT_EQ(list->item(1, 1)->text(), QStringLiteral("b"));
    EXPECT_EQ(chosen, 0) << "filling is no choice of the user's";
}

TEST(VariableList, AClickOnTheSelectedRowChoosesItAgain) {
    QWidget window;
    QTableWidget* list = ui::variable_list({"编号", "名称"}, {40, 60}, &window);
    // The list is not in a layout, so it gets its size by hand; row 1 has to lie in view for the
    // clicks to hit it.
    window.resize(300, 200);
    list->resize(300, 200);
    ui::fill_variable_list(*list, t_a_b(), name_cells);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int chosen = 0;
    ui::on_row_chosen(list, &window, [&chosen] { ++chosen; });
    const QPoint row_one = list->visualItemRect(list->item(1, 1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row_one);
    EXPECT_EQ(ui::selected_row(*list), 1);
    // One click may report more than one choice, so the count is kept and the second click must
    // raise it. That click changes no selection, so a handler tied to selection changes alone
    // would miss it.
    const int after_first = chosen;
    EXPECT_GE(after_first, 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row_one);
    EXPECT_GT(chosen, after_first);
    list->clearSelection();
    EXPECT_EQ(ui::selected_row(*list), -1);
}

TEST(VariableList, BoxesShowAVariableAndGiveBackWhatIsTyped) {
    QWidget window;
    const ui::VariableBoxes boxes = ui::VariableBoxes::make(&window);
    script::Variable v;
    v.name = "速度";
    v.initial_value = "1e-3";
    v.description = "初速度";
    boxes.show(v);
    EXPECT_EQ(boxes.name->objectName(), QStringLiteral("name"));
    EXPECT_EQ(boxes.value->text(), QStringLiteral("1e-3"));
    // Changes the box and not v, so the draft must read the description from the widget while name
    // and value come back as shown.
    boxes.description->setText(QStringLiteral("末速度"));
    const script::VariableDraft draft = boxes.draft();
    EXPECT_EQ(draft.name, "速度");
    EXPECT_EQ(draft.initial_value, "1e-3");
    EXPECT_EQ(draft.description, "末速度");
    EXPECT_EQ(boxes.box(script::VariableField::value), boxes.value);
    EXPECT_EQ(boxes.box(script::VariableField::none), nullptr);
}

} // namespace
