/*
 * Turns the tests' requests into mouse, keyboard and input method events on a shown form dialog,
 * and reads back its state. Widgets are looked up by field key at the time of each call. The
 * constructor must have the window on screen before events are sent. Several lookups record a test
 * failure and carry on, so a wrong key can still yield a null pointer.
 */
#include "dialog_driver.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace testing_dialogs {

void type_into(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClicks(widget, QString(c));
        } else {
            // QTest's key clicks are meant for Latin characters, so others arrive as committed
            // input method text. sendEvent() delivers at once, which keeps mixed text in order.
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(widget, &commit);
        }
    }
}

// `prompts` is declared before `dialog_`, so it exists when the dialog is built and outlives it.
// EXPECT is used since GoogleTest's ASSERT macros cannot be used in a constructor.
Driver::Driver(ui::FormDescription form) : dialog_(std::make_unique<ui::FormDialog>(std::move(form), prompts)) {
    dialog_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
}

Driver::~Driver() = default;

QLineEdit* Driver::edit(const char* key) {
    auto* line = qobject_cast<QLineEdit*>(dialog_->field(key));
    EXPECT_NE(line, nullptr) << key;
    return line;
}

QString Driver::text(const char* key) { return edit(key)->text(); }

// An empty `text` leaves the field blank, which is how a test enters a missing value.
void Driver::retype(const char* key, const QString& text) {
    QLineEdit* line = edit(key);
    line->setFocus();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Delete);
    type_into(line, text);
}

void Driver::tick(const char* key) {
    QWidget* box = dialog_->field(key);
    // QTest clicks the centre by default, which can miss the indicator of a wide check box; x = 6
    // stays near the left edge.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

QComboBox* Driver::combo(const char* key) {
    auto* box = qobject_cast<QComboBox*>(dialog_->field(key));
    EXPECT_NE(box, nullptr) << key;
    return box;
}

// Home gives a known start, so index 2 takes two Down presses. The final check catches an index
// past the end of the list.
void Driver::choose(const char* key, int index) {
    QComboBox* box = combo(key);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentIndex(), index) << key;
}

// With a button group, `index` is the button's id in it; otherwise it is the position among the
// child buttons. Null means there is no such button.
QAbstractButton* Driver::radio(const char* key, int index) {
    QWidget* row = dialog_->field(key);
    if (auto* group = row->findChild<QButtonGroup*>()) return group->button(index);
    const auto buttons = row->findChildren<QAbstractButton*>();
    return index < buttons.size() ? buttons[index] : nullptr;
}

void Driver::click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void Driver::press_ok() { QTest::mouseClick(dialog_->ok_button(), Qt::LeftButton); }
void Driver::press_cancel() { QTest::mouseClick(dialog_->cancel_button(), Qt::LeftButton); }

void Driver::show_page(const QString& title) {
    QTabWidget* pages = dialog_->page_control();
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->tabText(i) != title) continue;
        QTabBar* bar = pages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        return;
    }
    ADD_FAILURE() << "no page " << title.toStdString();
}

QString Driver::current_page() const {
    const QTabWidget* pages = dialog_->page_control();
    return pages->tabText(pages->currentIndex());
}

QStringList Driver::listed_variables() const {
    QStringList names;
    const auto* list = dialog_->findChild<QTableWidget*>();
    EXPECT_NE(list, nullptr);
    for (int r = 0; list != nullptr && r < list->rowCount(); ++r)
        names.push_back(list->item(r, 1) != nullptr ? list->item(r, 1)->text() : QString());
    return names;
}

bool Driver::focused(const char* key) const {
    // The dialog's own focus widget is asked for, which does not depend on the window being the
    // active one.
    QWidget* focus = dialog_->focusWidget();
    QWidget* field = dialog_->field(key);
    return field != nullptr && focus != nullptr && (field == focus || field->isAncestorOf(focus));
}

// Both conditions matter: a cancelled dialog is hidden too, and one that refused OK is still
// visible.
bool Driver::accepted() const { return dialog_->result() == QDialog::Accepted && !dialog_->isVisible(); }
bool Driver::open() const { return dialog_->isVisible(); }

} // namespace testing_dialogs
