/*
 * Checks the edit box that a double-click on a line note opens over the variable value shown in
 * it. Enter or the next press on the canvas commits the text, Esc drops it, and a text that is no
 * number keeps the box open. A commit reaches the variable's value and initial value, and also the
 * object to which the variable is bound.
 */
#include "editor_lab.h"
#include "mechanics/model/kinds.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace editor_lab;
using namespace mechanics;

/// A plain note "g={g}" at (100, 100) showing the variable g, and the box it opens.
struct NoteLab {
    Lab lab;
    int g = -1;

    NoteLab() {
        script::Variable v;
        v.name = "g";
        v.value = v.initial_value = "9.80665";
        lab.e().variables.append(v);
        g = lab.e().variables.count() - 1;
        lab.e().line_notes.push_back(LineNote{.x = 100, .y = 100, .look = LineNoteLook::text, .text = "g={g}"});
        lab.host.rebuild_scene(-1); // measures the text
    }
    QLineEdit* box() { return lab.view->findChild<QLineEdit*>(QStringLiteral("value_box")); }
    void open() { lab.double_click({103, 105}); }
    void type(const QString& text) {
        // With the old text selected, the typed keys replace it instead of adding to it.
        box()->selectAll();
        QTest::keyClicks(box(), text);
    }
};

TEST(ValueBox, OpensOverTheShownValueAndEnterStoresItAsValueAndInitialValue) {
    NoteLab n;
    ASSERT_GT(n.lab.e().line_notes[0].text_width, 0);
    n.open();
    ASSERT_TRUE(n.box()->isVisible());
    EXPECT_EQ(n.box()->text(), QStringLiteral("9.81")); // as the note shows it, at the output precision
    EXPECT_GT(n.box()->x(), 100);
    EXPECT_EQ(n.box()->y(), 98);
    n.type("1e3");
    QTest::keyClick(n.box(), Qt::Key_Return);
    EXPECT_FALSE(n.box()->isVisible());
    // The text is stored as typed: 1e3 does not become 1000.
    EXPECT_EQ(n.lab.e().variables[n.g].value, "1e3");
    EXPECT_EQ(n.lab.e().variables[n.g].initial_value, "1e3");
}

TEST(ValueBox, AnUntouchedBoxKeepsTheStoredValueAndEscStoresNothing) {
    NoteLab n;
    n.open();
    n.lab.click({400, 400}); // the next press commits
    EXPECT_FALSE(n.box()->isVisible());
    // The box showed the rounded 9.81. Storing that on an untouched commit would lose digits just
    // by opening and leaving the box.
    EXPECT_EQ(n.lab.e().variables[n.g].value, "9.80665");
    n.open();
    n.type("2");
    QTest::keyClick(n.box(), Qt::Key_Escape);
    EXPECT_FALSE(n.box()->isVisible());
    EXPECT_EQ(n.lab.e().variables[n.g].value, "9.80665");
}

TEST(ValueBox, ATextThatIsNoNumberIsRefusedAndTheBoxStays) {
    NoteLab n;
    n.open();
    n.type("abc");
    n.lab.click({400, 400});
    EXPECT_TRUE(n.box()->isVisible());
    EXPECT_EQ(n.lab.host.test_prompts.messages.back(), QStringLiteral("请输入一个实数。"));
    // The result tells the caller whether it may go on: false while the text is refused, true once
    // it has been stored.
    EXPECT_FALSE(n.lab.view->commit_value_editor()); // Run is refused the same way
    n.type("3");
    EXPECT_TRUE(n.lab.view->commit_value_editor());
    EXPECT_EQ(n.lab.e().variables[n.g].initial_value, "3");
    EXPECT_FALSE(n.box()->isVisible());
}

TEST(ValueBox, AValueBoundToAnObjectIsWrittenIntoItAtOnce) {
    Lab lab;
    add_charge(lab.e(), "点电荷1", 1, 1);
    lab.e().line_notes.push_back(LineNote{.x = 100, .y = 300, .look = LineNoteLook::text, .text = "x={点电荷1.x}"});
    lab.host.rebuild_scene(-1);
    lab.double_click({103, 305});
    auto* box = lab.view->findChild<QLineEdit*>(QStringLiteral("value_box"));
    ASSERT_TRUE(box->isVisible());
    box->selectAll();
    QTest::keyClicks(box, "4.5");
    QTest::keyClick(box, Qt::Key_Enter);
    // Checked before the rebuild, which fills the variable from the charge. A value written to the
    // variable alone would fall back to 1 there.
    EXPECT_DOUBLE_EQ(lab.e().fields.point_charges[0].x, 4.5);
    lab.host.rebuild_scene(-1); // the next refresh reads the charge, which now holds the value
    EXPECT_EQ(lab.e().variables[lab.e().variables.find_variable("点电荷1.x")].value, "4.5");
}

} // namespace
