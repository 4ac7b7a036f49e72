/*
 * Exercises the parameter picker with real mouse and key events, and checks which object it asks
 * to open. The kind picked in one list decides what the second list offers, and the picked object
 * is passed on as a pair of kind and slot. The fixture's callback stands where the properties
 * dialog would open and appends the pair to a vector that the tests read back. After such a
 * request the picker stays open and returns to the bodies with nothing chosen.
 */
#include "lab.h"
#include "mechanics/dialogs/picker/parameter_picker.h"

#include "common/ui/testing/scripted_prompts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace testing_dialogs;
using mechanics::KindCode;

// The dialog is declared last, so it is destroyed before the experiment, services and prompts it
// was made from.
class ParameterPicker : public ::testing::Test {
protected:
    void SetUp() override {
        add_ball(e, "A");
        add_ball(e, "B");
        add_ball(e, "C");
        add_row(e, e.fields.point_charges, KindCode::point_charge, mechanics::PointCharge{"q1", 0, 0, 1});
        // Renaming the charge here changes the experiment behind the open picker, so a later look
        // at the list shows whether it reads the names afresh.
        services.open_properties = [this](QWidget*, KindCode kind, int slot) {
            opened.push_back({kind, slot});
            if (kind == KindCode::point_charge) e.fields.point_charges[0].name = "q2"; // the dialog renamed it
        };
        dialog = mechanics::make_parameter_picker(e, services, prompts);
        dialog->show();
        // Clicks are aimed with visualItemRect, which needs a laid-out list, so the window has to
        // be up first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    QListWidget* list(const char* name) { return dialog->findChild<QListWidget*>(QString::fromLatin1(name)); }
    // The event goes to the viewport because visualItemRect answers in viewport coordinates. The
    // row must exist.
    void click(QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    // Finds the button by its label; null when no button bears it.
    QPushButton* adjust() {
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("调整")) return b;
        return nullptr;
    }
    mechanics::Experiment e = empty_lab();
    mechanics::DialogServices services;
    std::vector<std::pair<KindCode, int>> opened;
    ui::testing::ScriptedPrompts prompts;
    std::unique_ptr<ui::FormDialog> dialog;
};

TEST_F(ParameterPicker, OpensTheChosenObjectAndStartsAgainFromTheBodies) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("调整参数"));
    EXPECT_FALSE(dialog->ok_button()->isVisible());
    EXPECT_EQ(dialog->cancel_button()->text(), QStringLiteral("关闭"));
    EXPECT_EQ(list("kinds")->count(), 17);
    EXPECT_EQ(list("objects")->count(), 3);
    EXPECT_FALSE(adjust()->isEnabled());
    click(list("objects"), 2);
    EXPECT_TRUE(adjust()->isEnabled());
    QTest::mouseClick(adjust(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    // Row 2 is the third ball, and the request carries the same number as its slot.
    EXPECT_EQ(opened[0], (std::pair{KindCode::body, 2}));

    click(list("kinds"), 2);
    click(list("objects"), 0);
    EXPECT_EQ(qobject_cast<QLabel*>(dialog->field("selection"))->text(), QStringLiteral("选择:点电荷中的q1"));
    // A double click must do what choosing a row and pressing the button does.
    QTest::mouseDClick(list("objects")->viewport(), Qt::LeftButton, {},
                       list("objects")->visualItemRect(list("objects")->item(0)).center());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], (std::pair{KindCode::point_charge, 0}));
    EXPECT_EQ(list("kinds")->currentRow(), 0); // back at the bodies
    EXPECT_EQ(list("objects")->count(), 3);
    EXPECT_FALSE(adjust()->isEnabled());
    EXPECT_TRUE(qobject_cast<QLabel*>(dialog->field("selection"))->text().isEmpty());
    EXPECT_TRUE(dialog->isVisible());

    click(list("kinds"), 2);
    EXPECT_EQ(list("objects")->item(0)->text(), QStringLiteral("q2"));
}

TEST_F(ParameterPicker, TheKeyboardChoosesKindsAndObjectsAsClicksDo) {
    list("kinds")->setFocus();
    QTest::keyClick(list("kinds"), Qt::Key_Down);
    // Two steps down from row 0 reach row 2, the kind that the other test clicks directly.
    QTest::keyClick(list("kinds"), Qt::Key_Down); // "点电荷"
    ASSERT_EQ(list("objects")->count(), 1);
    EXPECT_EQ(list("objects")->item(0)->text(), QStringLiteral("q1"));
    EXPECT_FALSE(adjust()->isEnabled());
    list("objects")->setFocus();
    // Changing the kind left no object chosen, so Home has to make the choice that enables the
    // button.
    QTest::keyClick(list("objects"), Qt::Key_Home);
    EXPECT_EQ(qobject_cast<QLabel*>(dialog->field("selection"))->text(), QStringLiteral("选择:点电荷中的q1"));
    ASSERT_TRUE(adjust()->isEnabled());
    QTest::mouseClick(adjust(), Qt::LeftButton);
    EXPECT_EQ(opened, (std::vector<std::pair<KindCode, int>>{{KindCode::point_charge, 0}}));
}

TEST_F(ParameterPicker, AKindWithoutObjectsOffersNothing) {
    click(list("kinds"), 14); // arc tracks
    EXPECT_EQ(list("objects")->count(), 0);
    EXPECT_FALSE(adjust()->isEnabled());
    // The list is empty, so this point lies on no item and the double click must not send a
    // request.
    QTest::mouseDClick(list("objects")->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(opened.empty());
    QTest::mouseClick(dialog->cancel_button(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace
