/*
 * Sends mouse events straight to a widget and answers modal dialogs from timers. A modal dialog
 * blocks the code that opens it, so when_modal, accept_next or cancel_next must be called before
 * the gesture that brings the dialog up. The timer then fires inside the dialog's own event loop.
 */
#include "tests/mechanics/editor/gestures.h"

#include "common/ui/form_frame/form_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace editor_testing {

void press(QWidget* canvas, QPoint p, Qt::MouseButton button) { QTest::mousePress(canvas, button, {}, p); }

void release(QWidget* canvas, QPoint p, Qt::MouseButton button) { QTest::mouseRelease(canvas, button, {}, p); }

void click(QWidget* canvas, QPoint p, Qt::MouseButton button) {
    press(canvas, p, button);
    release(canvas, p, button);
}

// The event is built by hand so that the caller decides which buttons count as held. sendEvent
// handles it before returning.
void move(QWidget* canvas, QPoint p, Qt::MouseButtons buttons) {
    QMouseEvent event(QEvent::MouseMove, QPointF(p), canvas->mapToGlobal(QPointF(p)), Qt::NoButton, buttons, {});
    QApplication::sendEvent(canvas, &event);
}

void double_click(QWidget* canvas, QPoint p) {
    click(canvas, p);
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, p);
    release(canvas, p);
}

void drag(QWidget* canvas, QPoint from, QPoint to) {
    press(canvas, from);
    // Multiplying before dividing makes the last step land on `to`: from (10,10) to (50,30) the
    // moves go to (20,15), (30,20), (40,25) and (50,30).
    for (int i = 1; i <= 4; ++i) move(canvas, from + (to - from) * i / 4, Qt::LeftButton);
    QTest::qWait(1); // the rebuild that follows the moves
    release(canvas, to);
}

namespace {

// Looks at once, then up to 20 more times 10 ms apart, so a dialog has about 200 ms to appear.
void act_on_modal(std::function<void(QDialog*)> act, int tries) {
    QTimer::singleShot(tries == 0 ? 0 : 10, [act = std::move(act), tries]() mutable {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            if (tries < 20) {
                act_on_modal(std::move(act), tries + 1);
            } else {
                ADD_FAILURE() << "no dialog came up";
            }
            return;
        }
        act(dialog);
        // The dialog is read again here, so `act` must not delete it.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog " << dialog->windowTitle().toStdString() << " stayed open";
            dialog->reject();
        }
    });
}

} // namespace

void when_modal(std::function<void(QDialog*)> act) { act_on_modal(std::move(act), 0); }

void accept(QDialog* dialog) {
    if (auto* form = qobject_cast<ui::FormDialog*>(dialog)) {
        // Clicking OK runs the form's checks; a refused form stays open, which act_on_modal
        // reports.
        form->ok_button()->click();
    } else {
        dialog->accept();
    }
}

void accept_next(std::function<void(QDialog*)> edit) {
    when_modal([edit = std::move(edit)](QDialog* dialog) {
        // Calling an empty std::function would throw.
        if (edit) edit(dialog);
        accept(dialog);
    });
}

void cancel_next() {
    when_modal([](QDialog* dialog) { dialog->reject(); });
}

void retype(QDialog* dialog, const char* key, const QString& text) {
    auto* form = qobject_cast<ui::FormDialog*>(dialog);
    ASSERT_NE(form, nullptr);
    auto* line = qobject_cast<QLineEdit*>(form->field(key));
    ASSERT_NE(line, nullptr) << key;
    line->setFocus();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Delete);
    // QTest types ASCII only; Chinese comes in as an input method would commit it.
    bool ascii = true;
    for (const QChar c : text) ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        QTest::keyClicks(line, text);
    } else {
        line->insert(text);
    }
}

} // namespace editor_testing
