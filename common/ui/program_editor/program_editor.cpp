/*
 * A dialog for editing one event program next to a table of the variables it can use.
 * `open_program` copies the program's lines into the text field, and the buttons, lists and
 * variable table insert text at the cursor. Only `store` writes the text back; cancelling or
 * requesting a stop drops it. Each way out records an outcome and calls `closed`, so the same
 * dialog can be opened again. The program and variable tables belong to the caller and must stay
 * alive while the dialog uses them.
 */
#include "common/ui/program_editor/program_editor.h"

#include "common/script/editor_texts.h"
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>

namespace ui {

namespace {

// The table's starting height only; the splitter lets the user change it.
constexpr int grid_height = 147;
constexpr int grid_row_height = 20;
constexpr int button_bar_height = 44;
constexpr int bottom_bar_height = 28;
/// The current value's column: at least this wide, and as wide as a value's text and the cell's
/// margins.
constexpr int value_column_width = 92;
constexpr int cell_padding = 16;

const QString program_too_long_message = QStringLiteral("一个事件程序最多只能有500行。");

// Buttons in a dialog are auto-default unless told otherwise, and Enter could then press one of
// them.
QPushButton* push_button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

// Builds a list that acts as a menu: it shows its caption while nothing is selected, and choosing
// an item inserts that item's text.
QComboBox* insertion_list(const QString& caption, const std::vector<std::string_view>& items, const char* name,
                          QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setPlaceholderText(caption);
    // The caption reads as the list's own text, not as a hint or a disabled list.
    QPalette palette = list->palette();
    palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::Text));
    list->setPalette(palette);
    for (std::string_view item : items) list->addItem(to_qstring(item));
    // Index -1 means no selection, which is the state in which the placeholder caption is visible.
    list->setCurrentIndex(-1);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

} // namespace

// Builds the window without a program; `open_program` must supply one before the dialog is of use.
// The dialect decides which statements are offered and whether the stop button is visible.
ProgramEditor::ProgramEditor(script::Dialect dialect, Prompts& prompts, QWidget* parent)
    : QDialog(parent), dialect_(dialect), prompts_(prompts) {
    setWindowTitle(QStringLiteral("事件程序编辑器"));
    resize(615, 411);

    variable_list_ = new QTableWidget(0, 4, this);
    variable_list_->setObjectName(QStringLiteral("variables"));
    variable_list_->setHorizontalHeaderLabels(
        {QStringLiteral("编号"), QStringLiteral("名称"), QStringLiteral("说明"), QStringLiteral("当前值")});
    const int widths[] = {72, 202, 218, value_column_width};
    for (int column = 0; column < 4; ++column) variable_list_->setColumnWidth(column, widths[column]);
    // The current value is as wide as its widest text, so that every value shows whole; the
    // description takes what is left.
    variable_list_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // The user cannot drag this column; its width is set by `fill_variable_list`.
    variable_list_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Fixed);
    variable_list_->verticalHeader()->hide();
    variable_list_->verticalHeader()->setDefaultSectionSize(grid_row_height);
    variable_list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    variable_list_->setSelectionMode(QAbstractItemView::SingleSelection);
    variable_list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    variable_list_->setMinimumHeight(grid_row_height * 3);

    auto* lower = new QWidget(this);
    auto* button_bar = new QWidget(lower);
    button_bar->setFixedHeight(button_bar_height);
    auto* block = push_button(QStringLiteral("判断"), "block_template", button_bar);
    auto* loop = push_button(QStringLiteral("循环"), "loop_template", button_bar);
    math_functions_ = insertion_list(QStringLiteral("数学函数"), script::editor_texts::math_functions(),
                                     "math_functions", button_bar);
    statements_ =
        insertion_list(QStringLiteral("内部函数"), script::editor_texts::statements(dialect), "statements", button_bar);
    auto* variable_editor = push_button(QStringLiteral("变量编辑器"), "variable_editor", button_bar);
    auto* bar = new QHBoxLayout(button_bar);
    bar->setContentsMargins(6, 0, 6, 0);
    for (QWidget* w : {static_cast<QWidget*>(block), static_cast<QWidget*>(loop),
                       static_cast<QWidget*>(math_functions_), static_cast<QWidget*>(statements_)})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(variable_editor);

    program_text_ = new QPlainTextEdit(lower);
    program_text_->setObjectName(QStringLiteral("program"));
    program_text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    program_text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    program_text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* lower_layout = new QVBoxLayout(lower);
    lower_layout->setContentsMargins(0, 0, 0, 0);
    lower_layout->setSpacing(0);
    lower_layout->addWidget(button_bar);
    lower_layout->addWidget(program_text_);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setHandleWidth(8);
    // Neither the table nor the program can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(variable_list_);
    splitter->addWidget(lower);
    // When the window grows, the program part takes the extra height.
    splitter->setStretchFactor(1, 1);
    // 147 for the table leaves 264 of the window's initial 411 for the program part, before the
    // handle and the bottom bar are taken off.
    splitter->setSizes({grid_height, 411 - grid_height});

    auto* bottom_bar = new QWidget(this);
    bottom_bar->setFixedHeight(bottom_bar_height + 8);
    stop_ = push_button(QStringLiteral("停止"), "stop", bottom_bar);
    auto* ok = push_button(QStringLiteral("确定"), "ok", bottom_bar);
    auto* cancel = push_button(QStringLiteral("取消"), "cancel", bottom_bar);
    // Only the mechanics lab has a run to stop from here.
    stop_->setVisible(dialect == script::Dialect::mechanics);
    auto* bottom = new QHBoxLayout(bottom_bar);
    bottom->setContentsMargins(6, 4, 6, 4);
    bottom->addWidget(stop_);
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(splitter, 1);
    layout->addWidget(bottom_bar);

    connect(block, &QPushButton::clicked, this, [this] { insert_lines(script::editor_texts::block_template()); });
    connect(loop, &QPushButton::clicked, this, [this] { insert_lines(script::editor_texts::loop_template()); });
    for (QComboBox* list : {math_functions_, statements_}) {
        // `activated` fires for a user's choice, even of the same item again, but not for an index
        // set by code. Resetting the list to its caption in the handler therefore does not call it
        // again.
        connect(list, &QComboBox::activated, this, [this, list](int index) {
            insert_text(list->itemText(index) + QLatin1Char('\n')); // a whole line, as the templates are
            list->setCurrentIndex(-1);
        });
    }
    // A double click in any column inserts the variable's name. No line break is added, so the
    // name can go inside an expression.
    connect(variable_list_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (const QTableWidgetItem* name = variable_list_->item(row, 1)) insert_text(name->text());
    });
    // The variable editor is an optional callback. The table is filled again once it returns, as
    // names and values may have changed there.
    connect(variable_editor, &QPushButton::clicked, this, [this] {
        if (open_variable_editor_) open_variable_editor_();
        fill_variable_list();
    });
    // OK goes to `store` and not straight to `accept`, because a program that is too long must
    // keep the dialog open.
    connect(ok, &QPushButton::clicked, this, &ProgramEditor::store);
    connect(cancel, &QPushButton::clicked, this, &ProgramEditor::reject);
    connect(stop_, &QPushButton::clicked, this, &ProgramEditor::request_stop);
}

// Loads a program and resets what an earlier opening left behind; showing the dialog is up to the
// caller. `error_line` counts from 0, as the text blocks do.
void ProgramEditor::open_program(script::ProgramTable& programs, script::VariableTable& variables, int index,
                                 std::optional<int> error_line) {
    programs_ = &programs;
    variables_ = &variables;
    program_index_ = index;
    // Cancelled is the outcome until another way out replaces it.
    outcome_ = Outcome::cancelled;
    fill_variable_list();

    QStringList lines;
    // An index outside the table opens an empty text.
    if (index >= 0 && index < programs.count())
        for (const std::string& line : programs[index].lines) lines.push_back(to_qstring(line));
    program_text_->setPlainText(lines.join(QLatin1Char('\n')));

    QString caption = QStringLiteral("程序编辑器") + to_qstring(script::editor_texts::caption_suffix(index));
    if (error_line) caption += to_qstring(script::editor_texts::error_label(*error_line));
    setWindowTitle(caption);
    // Clears an old mark even when this opening has no error.
    program_text_->setExtraSelections({});
    // The line is looked up in the text, so the text has to be set first.
    if (error_line) mark_error_line(*error_line);
    program_text_->setFocus();
}

// Rebuilds all rows from the variable table. Before the first `open_program` there is no table,
// and the list is empty.
void ProgramEditor::fill_variable_list() {
    variable_list_->clearContents();
    const int count = variables_ != nullptr ? variables_->count() : 0;
    variable_list_->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        const script::Variable& variable = (*variables_)[i];
        const QString cells[] = {QString::number(i), to_qstring(variable.name), to_qstring(variable.description),
                                 to_qstring(variable.value)};
        for (int column = 0; column < 4; ++column)
            variable_list_->setItem(i, column, new QTableWidgetItem(cells[column]));
    }
    const QFontMetrics metrics(variable_list_->font());
    // The column grows to its widest value but does not fall below 92: a text 70 wide needs 86 and
    // leaves it at 92, one 100 wide makes it 116.
    int widest = value_column_width;
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(variable_list_->item(i, 3)->text()) + cell_padding);
    variable_list_->setColumnWidth(3, widest);
}

void ProgramEditor::mark_error_line(int line) {
    const QTextBlock block = program_text_->document()->findBlockByNumber(line);
    // A line beyond the end of the text gets no mark, although the caption still carries the error
    // label.
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    program_text_->setTextCursor(cursor);
    program_text_->ensureCursorVisible();
    QTextEdit::ExtraSelection mark;
    mark.cursor = cursor;
    mark.format.setBackground(QColor(255, 214, 214));
    // The cursor selects no characters, so without this property the background would have nothing
    // to cover. With it the whole line is tinted.
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    program_text_->setExtraSelections({mark});
}

// Each line ends with a line break, so text after the cursor moves to a line of its own below the
// inserted ones.
void ProgramEditor::insert_lines(const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) text += to_qstring(line) + QLatin1Char('\n');
    insert_text(text);
}

void ProgramEditor::insert_text(const QString& text) {
    program_text_->textCursor().insertText(text); // replaces the selection, as a paste would
    // A click on a button or list takes the focus away; returning it lets the user go on typing.
    program_text_->setFocus();
}

// Checks the length before anything is written, so a rejected text leaves the stored program as it
// was.
void ProgramEditor::store() {
    const QString text = program_text_->toPlainText();
    // Splitting an empty text would give one empty line, whereas an empty program has none. A
    // final line break does count: "a" followed by a break is two lines.
    const QStringList lines = text.isEmpty() ? QStringList{} : text.split(QLatin1Char('\n'));
    if (lines.size() > script::Program::max_lines) {
        prompts_.message(this, program_too_long_message);
        // Blocks count from 0, so this is the first line over the limit: with a limit of 500,
        // block 500 is the 501st line.
        QTextCursor cursor(program_text_->document()->findBlockByNumber(script::Program::max_lines));
        program_text_->setTextCursor(cursor);
        program_text_->setFocus();
        return;
    }
    // The index is checked against the table's present size, as the caller owns the table.
    if (programs_ != nullptr && program_index_ >= 0 && program_index_ < programs_->count()) {
        std::vector<std::string>& stored = (*programs_)[program_index_].lines;
        stored.clear();
        for (const QString& line : lines) stored.push_back(to_utf8(line));
    }
    // Set before `accept`, whose signals may lead a listener to read the outcome.
    outcome_ = Outcome::stored;
    closed();
    accept();
}

void ProgramEditor::request_stop() {
    outcome_ = Outcome::stop_requested;
    closed();
    // Calls the base class directly, since this class's own `reject` would overwrite the outcome
    // with cancelled.
    QDialog::reject();
}

// Escape and the window's close button also arrive here, because `QDialog` calls this virtual
// method for them.
void ProgramEditor::reject() {
    outcome_ = Outcome::cancelled;
    closed();
    QDialog::reject();
}

// Shared by all three ways out. It restores the plain caption and removes the error mark but
// leaves the text alone, which the next `open_program` replaces.
void ProgramEditor::closed() {
    // The error note belongs to the opening that showed it.
    setWindowTitle(QStringLiteral("程序编辑器") + to_qstring(script::editor_texts::caption_suffix(program_index_)));
    program_text_->setExtraSelections({});
}

} // namespace ui
