/*
 * Turns steps such as placing, wiring and dragging into mouse and key events sent to a real
 * canvas, so tests take the same path as a user. The longer gestures are built from press, move
 * and release, and a fixture supplies the canvas, host and prompts through virtual functions.
 * Modal windows block their caller, so on_next_modal() must be called before the gesture that
 * opens one.
 */
#include "tests/circuit/editor/canvas_hands.h"

#include "circuit/dialogs/components/polarity_picker.h"
#include "circuit/editor/canvas/circuit_editor.h"
#include "circuit/model/geometry.h"

#include "common/ui/form_frame/form_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace circuit::testing {
namespace {

QPoint qpoint(Point p) { return {p.x, p.y}; }

} // namespace

void CanvasHands::press(Point at, Qt::MouseButton button) { QTest::mousePress(&canvas(), button, {}, qpoint(at)); }
void CanvasHands::release(Point at, Qt::MouseButton button) { QTest::mouseRelease(&canvas(), button, {}, qpoint(at)); }
void CanvasHands::click(Point at, Qt::MouseButton button) {
    press(at, button);
    release(at, button);
}

void CanvasHands::move(Point at, Qt::MouseButtons buttons) {
    const QPointF local(at.x, at.y);
    // Built by hand because QTest::mouseMove takes no button argument, while a drag needs moves
    // that report the button as held. sendEvent delivers at once, so the event can live on the
    // stack.
    QMouseEvent event(QEvent::MouseMove, local, canvas().mapToGlobal(local), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&canvas(), &event);
}

void CanvasHands::double_click(Point at) {
    // As Qt delivers a double click: press, release, the double click in place of the second
    // press, release.
    click(at);
    QTest::mouseDClick(&canvas(), Qt::LeftButton, {}, qpoint(at));
    release(at);
}

void CanvasHands::drag(Point from, Point to, int steps) {
    press(from);
    // Multiplying before dividing keeps the integer rounding from adding up: 140 px in 3 steps
    // gives 46, 93 and 140, so the last move lands exactly on `to`.
    for (int i = 1; i <= steps; ++i)
        move({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps}, Qt::LeftButton);
    release(to);
}

int CanvasHands::place(Kind kind, Point at) {
    arm_kind(kind);
    click(at);
    // Relies on the canvas selecting what it has just placed. The index is a slot in the table for
    // that kind, so a rheostat and a resistor can both be 0.
    return canvas().editor().selection().index;
}

int CanvasHands::place_meter(Kind kind, Point at, bool forward) {
    on_next_modal([forward](QWidget* window) {
        auto* picker = qobject_cast<PolarityPicker*>(window);
        ASSERT_NE(picker, nullptr);
        (forward ? picker->forward_button() : picker->reverse_button())->click();
    });
    return place(kind, at);
}

// Looks only in the components table and works out the position afresh in the current view, so the
// result stays right after a component is moved or turned.
Point CanvasHands::terminal(int slot, int index) {
    const Component& c = canvas_host().experiment().components[static_cast<std::size_t>(slot)];
    return terminals(c, canvas_host().draw_options().view)[index].position;
}

void CanvasHands::wire(Point a, Point b, const std::vector<Point>& bends) {
    click(a);
    for (const Point bend : bends) click(bend);
    click(b);
}

void CanvasHands::on_next_modal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        // Stopped before `act` runs, so that events handled meanwhile cannot fire it twice.
        // Deletion is deferred because the running lambda belongs to the timer's connection.
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

void CanvasHands::set_field_and_accept(QWidget* window, const char* key, const QString& text) {
    auto* dialog = qobject_cast<ui::FormDialog*>(window);
    ASSERT_NE(dialog, nullptr);
    QWidget* control = dialog->field(key);
    QWidget* typed = control;
    // An editable combo box takes its text in an inner line edit. One that is not editable has
    // none, which leaves `typed` null and leads to the reject branch below.
    if (auto* combo = qobject_cast<QComboBox*>(control)) typed = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(typed)) {
        edit->setFocus();
        edit->selectAll();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(typed)) {
        memo->setFocus();
        memo->selectAll();
    } else {
        dialog->reject(); // never leave a modal window open behind a failure
        FAIL() << "no text field " << key;
    }
    // Removes the selected old text first, so that an empty `text` clears the field.
    QTest::keyClick(typed, Qt::Key_Delete);
    QTest::keyClicks(typed, text);
    accept(dialog);
}

void CanvasHands::accept(QWidget* window) {
    auto* dialog = qobject_cast<ui::FormDialog*>(window);
    ASSERT_NE(dialog, nullptr);
    dialog->ok_button()->click();
}

// Gives only the messages added since the last call: with 3 already seen and 5 in all, it returns
// the last two.
QStringList CanvasHands::take_messages() {
    const QStringList all = scripted_prompts().message_texts();
    QStringList fresh = all.mid(seen_messages_);
    seen_messages_ = all.size();
    return fresh;
}

} // namespace circuit::testing
