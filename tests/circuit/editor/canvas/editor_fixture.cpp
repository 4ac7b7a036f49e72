// The run loop's headers name a member `slots`, which Qt's keyword macro would swallow: they come
// before any Qt header.
#include "circuit/model/run/recompute.h"
#include "circuit/model/run/run_loop.h"

#include "editor_fixture.h"

#include "circuit/dialogs/components/polarity_picker.h"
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

namespace circuit::testing {

FakeHost::FakeHost()
    : renderer_(1.0, paint::MissingArtwork::placeholder),
      script_(script_hooks_), services_{experiment_, prompts_, renderer_.sprites().artwork(),
                                        [this] { recompute_now(); }, 1.0},
      window_(std::make_unique<QWidget>()) {
    reset_experiment(experiment_);
    state_.startup_done = true;
    window_->resize(1000, 700);
    canvas_ = new CanvasView(*this, window_.get());
    canvas_->setGeometry(0, 0, 1000, 700);
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

FakeHost::~FakeHost() = default;

void FakeHost::request_recompute() { circuit::request_recompute(state_); }

void FakeHost::recompute_now() {
    ++immediate_recomputes;
    recompute(experiment_, state_, script_);
    canvas_->picture_changed();
}

void FakeHost::tick(int count) {
    for (int i = 0; i < count; ++i) {
        now_ms_ += 1000.0 / 64;
        const RunEvents events = circuit::tick(experiment_, state_, script_, canvas_->activity(), now_ms_);
        if (!events.short_circuit_warning.empty()) warnings.emplace_back(events.short_circuit_warning);
        if (events.redraw) canvas_->picture_changed();
    }
}

EditorTest::EditorTest() = default;

namespace {
QPoint qpoint(Point p) { return {p.x, p.y}; }
} // namespace

void EditorTest::press(Point at, Qt::MouseButton button) { QTest::mousePress(&canvas(), button, {}, qpoint(at)); }
void EditorTest::release(Point at, Qt::MouseButton button) { QTest::mouseRelease(&canvas(), button, {}, qpoint(at)); }
void EditorTest::click(Point at, Qt::MouseButton button) {
    press(at, button);
    release(at, button);
}

void EditorTest::move(Point at, Qt::MouseButtons buttons) {
    const QPointF local(at.x, at.y);
    QMouseEvent event(QEvent::MouseMove, local, canvas().mapToGlobal(local), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&canvas(), &event);
}

void EditorTest::double_click(Point at) {
    // As Qt delivers a double click: press, release, the double click in place of the second
    // press, release.
    click(at);
    QTest::mouseDClick(&canvas(), Qt::LeftButton, {}, qpoint(at));
    release(at);
}

void EditorTest::drag(Point from, Point to, int steps) {
    press(from);
    for (int i = 1; i <= steps; ++i)
        move({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps}, Qt::LeftButton);
    release(to);
}

int EditorTest::place(Kind kind, Point at) {
    canvas().arm(code(kind));
    click(at);
    return canvas().selection().index;
}

int EditorTest::place_meter(Kind kind, Point at, bool forward) {
    on_next_modal([forward](QWidget* window) {
        auto* picker = qobject_cast<PolarityPicker*>(window);
        ASSERT_NE(picker, nullptr);
        (forward ? picker->forward_button() : picker->reverse_button())->click();
    });
    return place(kind, at);
}

Point EditorTest::terminal(int slot, int index) {
    return terminals(e().components[static_cast<std::size_t>(slot)], host.draw_options().view)[index].position;
}

void EditorTest::wire(Point a, Point b, const std::vector<Point>& bends) {
    click(a);
    for (const Point bend : bends) click(bend);
    click(b);
}

void EditorTest::on_next_modal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

void EditorTest::set_field_and_accept(QWidget* window, const char* key, const QString& text) {
    auto* dialog = qobject_cast<ui::FormDialog*>(window);
    ASSERT_NE(dialog, nullptr);
    QWidget* control = dialog->field(key);
    QWidget* typed = control;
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
    QTest::keyClick(typed, Qt::Key_Delete);
    QTest::keyClicks(typed, text);
    accept(dialog);
}

void EditorTest::accept(QWidget* window) {
    auto* dialog = qobject_cast<ui::FormDialog*>(window);
    ASSERT_NE(dialog, nullptr);
    dialog->ok_button()->click();
}

QStringList EditorTest::take_messages() {
    const QStringList all = host.scripted_prompts().message_texts();
    QStringList fresh = all.mid(static_cast<qsizetype>(seen_messages_));
    seen_messages_ = static_cast<std::size_t>(all.size());
    return fresh;
}

} // namespace circuit::testing
