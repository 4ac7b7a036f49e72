// The keys of the formula editor: the keypad, the template panel and the row of editing keys.
#include "mechanics/formula/editor/formula_editor_window.h"
#include "mechanics/formula/editor/formula_pictures.h"
#include "mechanics/formula/editor/operator_palette.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace mechanics::formula {

namespace {

// Pixels. A key that spans more than one column is 2 × 40 + 4 = 84 wide, see make_key.
constexpr int key_width = 40, key_height = 24;

QLabel* blue_caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(colours);
    QFont small = label->font();
    small.setPixelSize(10);
    label->setFont(small);
    // The height is fixed so that an empty caption takes as much room as a filled one; build_keys
    // relies on this to keep the keys of a row level.
    label->setFixedHeight(12);
    return label;
}

} // namespace

// Goes over the keys twice: first to learn which rows hold a shift caption, then to place the
// keys. The definitions behind the span must outlive the window, because make_key's handlers keep
// their addresses.
QWidget* FormulaEditorWindow::build_keys(std::span<const KeyDefinition> keys, bool captions_above) {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(captions_above ? 2 : 0);
    QSet<int> rows_with_captions;
    for (const KeyDefinition& definition : keys)
        if (!definition.shift_caption.isEmpty()) rows_with_captions.insert(definition.row);
    for (const KeyDefinition& definition : keys) {
        QToolButton* button = make_key(definition, panel);
        // The test is made for the row, not the key. The "sec(x)" key has no caption of its own,
        // but it shares row 0 with "arcsin" and so gets an empty one above it and stays in line.
        // Row 3 of the keypad has no captions, so its keys go straight into the grid and the row
        // is lower.
        if (captions_above && rows_with_captions.contains(definition.row)) {
            auto* cell = new QWidget(panel);
            auto* stack = new QVBoxLayout(cell);
            stack->setContentsMargins(0, 0, 0, 0);
            stack->setSpacing(0);
            stack->addWidget(blue_caption(definition.shift_caption, cell));
            button->setParent(cell);
            stack->addWidget(button);
            grid->addWidget(cell, definition.row, definition.column, 1, definition.span);
        } else {
            grid->addWidget(button, definition.row, definition.column, 1, definition.span, Qt::AlignBottom);
        }
    }
    // Taken when all the keys are in, so the hint covers the whole grid; a fixed size keeps the
    // surrounding layouts from stretching the gaps between keys.
    panel->setFixedSize(panel->sizeHint());
    return panel;
}

// Turns one table entry into a button. An empty caption means that the face is a typeset formula,
// drawn with metrics_, which must therefore be constructed before any key.
QToolButton* FormulaEditorWindow::make_key(const KeyDefinition& definition, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setFocusPolicy(Qt::NoFocus); // keys never take the focus from the input
    button->setFixedSize(definition.span == 1 ? key_width : 2 * key_width + 4, key_height);
    button->setToolTip(definition.hint);
    // Digits have no hint, so the caption stands in as their accessible name.
    button->setAccessibleName(definition.hint.isEmpty() ? definition.caption : definition.hint);
    if (definition.caption.isEmpty()) {
        button->setIcon(formula_icon(definition.picture, metrics_));
        button->setIconSize(QSize(key_width - 4, key_height - 4));
    } else {
        button->setText(definition.caption);
    }
    if (definition.off.kind == KeyKind::shift) {
        // Being checkable, the button holds the latch state itself. No other key releases it:
        // Shift stays on until it is pressed again.
        button->setCheckable(true);
        shift_ = button;
    }
    if (definition.off.kind == KeyKind::disabled) button->setEnabled(false);
    // Points into the caller's table, not at a copy. This works because build_keys walks the span
    // by reference; a loop by value would leave the handler with a dangling pointer.
    const KeyDefinition* definition_of_key = &definition;
    connect(button, &QToolButton::clicked, this,
            [this, definition_of_key, button] { press(*definition_of_key, *button); });
    return button;
}

// False as long as no Shift key has been built.
bool FormulaEditorWindow::shift_on() const { return shift_ != nullptr && shift_->isChecked(); }

QToolButton* FormulaEditorWindow::key(const QString& hint_or_caption) const {
    for (QToolButton* button : findChildren<QToolButton*>()) {
        // The search goes down through all descendants, including the palette and the dialogs,
        // which are children of this window but windows themselves. Their buttons are passed over
        // here.
        if (button->window() != this) continue;
        if (button->toolTip() == hint_or_caption || button->text() == hint_or_caption) return button;
    }
    return nullptr;
}

void FormulaEditorWindow::press(const KeyDefinition& definition, QToolButton& button) {
    // A key without a second action does the same with Shift on or off: "7" then gives "!", while
    // "4" still gives "4".
    const KeyAction& action = shift_on() && definition.on ? *definition.on : definition.off;
    // A copy of the input's cursor. Moving it changes nothing on screen until it is handed back
    // with setTextCursor.
    QTextCursor cursor = input_->textCursor();
    switch (action.kind) {
    case KeyKind::insert: insert(action.insertion); break;
    case KeyKind::palette: palette_->pop_up(action.panel, button.mapToGlobal(QPoint(2, button.height() + 2))); break;
    case KeyKind::matrix: grid_key(GridKind::matrix); break;
    case KeyKind::determinant: grid_key(GridKind::determinant); break;
    case KeyKind::left:
    case KeyKind::right:
        cursor.movePosition(action.kind == KeyKind::left ? QTextCursor::Left : QTextCursor::Right);
        input_->setTextCursor(cursor);
        break;
    case KeyKind::backspace:
        // Removes the selection, or the one character before the caret, whole.
        cursor.deletePreviousChar();
        input_->setTextCursor(cursor);
        typeset_input();
        break;
    case KeyKind::clear:
        clear_input();
        typeset_input();
        break;
    // The click has already toggled the checkable button, so there is nothing left to do.
    case KeyKind::shift:
    case KeyKind::disabled: break;
    }
}

// Also receives the choices made in the operator palette. The old example goes first, so a
// template without one leaves the area empty instead of showing that of an earlier key.
void FormulaEditorWindow::insert(const Template& insertion) {
    hide_example();
    insert_template(*input_, insertion);
    if (!insertion.example.isEmpty()) show_example(insertion.example);
}

void FormulaEditorWindow::insert_at_caret(const QString& text) {
    QTextCursor cursor = input_->textCursor();
    cursor.insertText(text);
    input_->setTextCursor(cursor);
}

void FormulaEditorWindow::grid_key(GridKind kind) {
    hide_example();
    const bool matrix = kind == GridKind::matrix;
    dimension_dialog_->prepare(kind);
    // The empty brackets must be in place before the dialog opens: one step back from the end of
    // "matrix()" puts the caret between them, and the dialog's text is inserted at that caret.
    insert_template(*input_, {matrix ? QStringLiteral("matrix()") : QStringLiteral("range()"), 1, 0, {}});
    dimension_dialog_->exec();
    // The dialog's result is not looked at, so the example appears after a cancel too.
    show_example(matrix ? QStringLiteral("matrix(2,2,x_ _11;x_ _12;x_ _21;x_ _22)")
                        : QStringLiteral("range(2,2,x_ _11;x_ _12;x_ _21;x_ _22)"));
}

} // namespace mechanics::formula
