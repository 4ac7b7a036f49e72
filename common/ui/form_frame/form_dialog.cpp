/*
 * Shows a form description as a window and keeps its controls and one draft in step. The
 * constructor loads the draft and builds the widgets; afterwards a user's change arrives in
 * `row_changed`, and a change by a button or panel in `edit`. Both try it on a copy, decide
 * whether to keep it, and call `refresh` to write the draft back into the controls. `refreshing_`
 * marks the times when controls are being set by the program, so that their signals are not taken
 * for input. OK works on the draft itself and stores it only after the checks pass.
 */
#include "common/ui/form_frame/form_dialog.h"

#include "common/ui/form_frame/form_widgets.h"
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

/// The band above the pages on which the object's picture is drawn at its place.
class PictureBand : public QWidget {
public:
    PictureBand(QPoint position, QWidget* parent) : QWidget(parent), position_(position) {}

    void set_picture(QImage picture) {
        // Every refresh passes a picture, so an equal one is dropped here to spare a new layout
        // and repaint.
        if (picture == picture_) return;
        picture_ = std::move(picture);
        updateGeometry();
        update();
    }
    QSize sizeHint() const override {
        // The size is in logical pixels. A 128 x 96 image with a device pixel ratio of 2 counts as
        // 64 x 48; at position (10, 5) the band asks for 74 x 57, the last 4 being space below the
        // picture.
        const QSize size = picture_.deviceIndependentSize().toSize();
        return {position_.x() + size.width(), position_.y() + size.height() + 4};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(position_, picture_);
    }

private:
    QPoint position_;
    QImage picture_;
};

namespace {

// Kinds whose value is chosen in one step, so a refused change can be undone whole. The four
// excluded kinds are typed, and undoing them would take away text in the middle of typing.
bool is_choice(RowKind kind) {
    return kind != RowKind::text && kind != RowKind::number && kind != RowKind::memo && kind != RowKind::editable_combo;
}

} // namespace

FormDialog::FormDialog(FormDescription form, Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      form_(std::move(form)), prompts_(prompts) {
    setWindowTitle(to_qstring(form_.caption));
    if (form_.load) draft_ = form_.load();

    refreshing_ = true; // building sets values of its own; none is the user's
    FormWidgets widgets(
        *this, [this](const Row& row, const Draft::Value& value) { row_changed(row, value); }, form_.variable_rows);

    auto* layout = new QVBoxLayout(this);
    // The window follows the layout's size hint and cannot be resized by hand, so it grows or
    // shrinks when rows appear or disappear.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (form_.picture) {
        picture_ = new PictureBand(form_.picture_position, this);
        layout->addWidget(picture_);
    }
    const bool untitled_single = form_.pages.size() == 1 && form_.pages.front().title.empty();
    if (untitled_single) {
        layout->addWidget(widgets.build(form_.pages.front(), this));
    } else if (!form_.pages.empty()) {
        pages_ = new QTabWidget(this);
        pages_->setUsesScrollButtons(false); // every page caption stays in sight
        for (const Group& page : form_.pages) {
            auto* holder = new QWidget(pages_);
            auto* page_layout = new QVBoxLayout(holder);
            page_layout->addWidget(widgets.build(page, holder));
            pages_->addTab(holder, to_qstring(page.title));
        }
        pages_->setCurrentIndex(0);
        layout->addWidget(pages_);
    }
    if (!form_.below_pages.rows.empty()) layout->addWidget(widgets.build(form_.below_pages, this));

    ok_ = new QPushButton(to_qstring(form_.ok_text), this);
    cancel_ = new QPushButton(to_qstring(form_.cancel_text), this);
    ok_->setDefault(true);
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &FormDialog::press_ok);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);

    // `refresh` walks `bindings_`, so the bindings must be taken over before the first call, which
    // puts the loaded draft into the controls.
    bindings_ = widgets.take_bindings();
    refreshing_ = false;
    refresh();
}

// Defined here because the header only declares `FormBinding`, and destroying the unique_ptrs
// needs the complete type.
FormDialog::~FormDialog() = default;

void FormDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_before_ || !form_.opening_message) return;
    shown_before_ = true;
    // After the window is up, so that the message stands in front of it.
    QTimer::singleShot(0, this, [this] {
        const std::string message = form_.opening_message(draft_);
        if (!message.empty()) prompts_.message(this, to_qstring(message));
    });
}

std::vector<VariableRow> FormDialog::variable_rows() const {
    return form_.variable_rows ? form_.variable_rows(draft_) : std::vector<VariableRow>{};
}

QWidget* FormDialog::field(std::string_view key) const {
    for (const auto& binding : bindings_)
        if (!binding->row->key.empty() && binding->row->key == key) return binding->control;
    return nullptr;
}

bool FormDialog::edit(const std::function<Verdict(Draft&)>& edit, const std::string& focus) {
    // Work on a copy, so that an edit that changes several fields and then refuses leaves none of
    // them changed.
    Draft trial = draft_;
    const Verdict verdict = edit(trial);
    bool kept = true;
    if (verdict.kind == Verdict::Kind::refuse) {
        show_refusal(prompts_, this, verdict);
        kept = false;
    } else if (verdict.kind == Verdict::Kind::confirm) {
        kept = prompts_.ask_yes_no(this, to_qstring(verdict.message));
    }
    if (kept) draft_ = std::move(trial);
    refresh();
    if (!kept && !focus.empty()) reveal(focus, {});
    return kept;
}

void FormDialog::row_changed(const Row& row, const Draft::Value& value) {
    // `refresh` sets the controls, and their change signals lead back here; without this guard
    // they would run reactions and start further refreshes.
    if (refreshing_) return;
    Draft trial = draft_;
    trial.set(row.key, value);
    if (row.reaction) {
        const Verdict verdict = row.reaction(trial);
        // For typed rows only a pass counts as kept. A `confirm` from their reaction is never
        // asked: it falls to the last branch and drops the reaction's changes, even with
        // `refused_as_typed`.
        bool kept = verdict.kind == Verdict::Kind::pass;
        if (is_choice(row.kind)) {
            if (verdict.kind == Verdict::Kind::refuse)
                show_refusal(prompts_, this, verdict);
            else if (verdict.kind == Verdict::Kind::confirm)
                kept = prompts_.ask_yes_no(this, to_qstring(verdict.message));
            // A refused choice is undone: the control shows the draft's old value again.
        } else if (!kept && row.refused_as_typed && verdict.kind == Verdict::Kind::refuse) {
            show_refusal(prompts_, this, verdict);
            // The trial holds the typed value plus the reaction's changes. If the reaction resets
            // the text to "0" and refuses, the field shows "0" here, whereas the next branch would
            // leave the text as typed.
            draft_ = std::move(trial);
            refresh();
            // Back to the text where it was typed, nothing selected, so typing goes on.
            if (QWidget* control = field(row.key)) control->setFocus(Qt::OtherFocusReason);
            return;
        } else if (!kept) {
            // Typing is never interrupted: the text stays, the reaction's own changes go.
            draft_.set(row.key, value);
            refresh();
            return;
        }
        if (!kept) {
            // Only choices get here. `draft_` was not touched, so refreshing alone brings the old
            // value back.
            refresh();
            return;
        }
    }
    draft_ = std::move(trial);
    refresh();
}

void FormDialog::refresh() {
    // When the flag is already set, the outer caller clears it; clearing it here would let the
    // caller's remaining control changes pass as input.
    const bool outer = !refreshing_;
    refreshing_ = true;
    for (const auto& binding : bindings_) {
        const Row& row = *binding->row;
        if (binding->show) binding->show(draft_);
        const bool visible = !row.visible_if || row.visible_if(draft_);
        const bool enabled = !row.enabled_if || row.enabled_if(draft_);
        for (QWidget* part : binding->parts) {
            // Only rows with a test of their own are touched, so the state of other widgets stays
            // as it was built.
            if (row.visible_if) part->setVisible(visible);
            if (row.enabled_if) part->setEnabled(enabled);
        }
    }
    if (picture_) picture_->set_picture(form_.picture(draft_));
    if (outer) refreshing_ = false;
}

void FormDialog::reveal(const std::string& field, const std::string& page) {
    QWidget* control = this->field(field);
    // Bring up every page, outer and inner, on the way to the control.
    for (QWidget* child = control; child != nullptr && child != this; child = child->parentWidget()) {
        // QTabWidget keeps its pages in a QStackedWidget, so a widget whose parent is such a stack
        // is itself a page and can be made current.
        auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget());
        if (stack == nullptr) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(child);
    }
    // Runs after the climb, so an explicitly named page overrides the outer page that holds the
    // control. It also works when the field has no control.
    if (pages_ && !page.empty()) {
        for (int i = 0; i < pages_->count(); ++i)
            if (pages_->tabText(i) == to_qstring(page)) pages_->setCurrentIndex(i);
    }
    if (control == nullptr) return;
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
}

void FormDialog::reject() {
    if (form_.on_cancel) form_.on_cancel();
    QDialog::reject();
}

void FormDialog::press_ok() {
    // The checks get the draft itself, not a copy, so what earlier checks changed stays even when
    // a later one stops. The refresh must come before `reveal`, which selects the text the field
    // then shows.
    const std::optional<Refusal> refusal = run_checks(form_.checks, draft_, prompts_, this);
    refresh(); // a check may have changed the draft (a field reset to "0")
    if (refusal) {
        reveal(refusal->field, refusal->page);
        return;
    }
    // Stored before `accept`, so the record is already written when the dialog reports its result
    // to the caller.
    if (form_.store) form_.store(draft_);
    accept();
}

} // namespace ui
