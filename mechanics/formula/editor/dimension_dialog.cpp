/*
 * Asks for the size of a matrix or determinant and hands the text for it to the editor through a
 * callback. DimensionDialog checks the two numbers, then either opens its EntryGridDialog for the
 * elements or inserts numbered placeholders at once. The text is rows, columns and the elements
 * row by row, as in "2,2,a;b;c;d". Call prepare on either dialog before showing it: it sets the
 * kind for the first and the size and empty cells for the second.
 */
#include "mechanics/formula/editor/dimension_dialog.h"

#include "common/ui/prompts.h"
#include "mechanics/formula/editor/output_settings_dialog.h"
#include "mechanics/formula/engine/checks.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mechanics::formula {

EntryGridDialog::EntryGridDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("矩阵和行列式的填写"));
    group_ = new QGroupBox(this);
    grid_ = new QTableWidget(1, 1, group_);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setDefaultSectionSize(66);
    grid_->verticalHeader()->setDefaultSectionSize(26);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    auto* inner = new QVBoxLayout(group_);
    inner->addWidget(grid_);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    auto* refill = buttons->addButton(QStringLiteral("重填"), QDialogButtonBox::ResetRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group_);
    layout->addWidget(buttons);
    // Ties the window to its size hint, so it grows and shrinks with the grid when prepare changes
    // the fixed size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(refill, &QPushButton::clicked, this, &EntryGridDialog::clear_cells);
    // Cancelling also drops what was typed.
    connect(buttons, &QDialogButtonBox::rejected, this, [this] {
        clear_cells();
        reject();
    });
}

void EntryGridDialog::prepare(const QString& caption, int rows, int columns) {
    group_->setTitle(caption);
    // A size of 0 still shows one cell; confirm makes sure that its content is not inserted.
    grid_->setRowCount(std::max(1, rows));
    grid_->setColumnCount(std::max(1, columns));
    // The factors repeat the section sizes set in the constructor, and 2 pixels are left over for
    // the frame: 3 by 3 gives 200 by 80. With the scroll bars off, cells outside this size could
    // not be reached, so change both places together.
    grid_->setFixedSize(grid_->columnCount() * 66 + 2, grid_->rowCount() * 26 + 2);
    clear_cells();
}

void EntryGridDialog::clear_cells() {
    // Puts a new item into each cell; the table owns its items and deletes the one replaced.
    for (int r = 0; r < grid_->rowCount(); ++r)
        for (int c = 0; c < grid_->columnCount(); ++c) grid_->setItem(r, c, new QTableWidgetItem());
}

QString EntryGridDialog::element_list() const {
    QStringList elements;
    // Goes row by row and keeps empty cells as empty elements, so positions hold: a 2 by 2 grid
    // with only a 5 in the first cell gives "5;;;".
    for (int r = 0; r < grid_->rowCount(); ++r)
        for (int c = 0; c < grid_->columnCount(); ++c)
            elements << (grid_->item(r, c) != nullptr ? grid_->item(r, c)->text() : QString());
    return elements.join(u';');
}

DimensionDialog::DimensionDialog(ui::Prompts& prompts, Inserter insert, QWidget* parent)
    : QDialog(parent), prompts_(prompts), insert_(std::move(insert)) {
    setWindowTitle(QStringLiteral("维数"));
    auto* mode = new QGroupBox(QStringLiteral("输入方式"), this);
    simple_ = new QRadioButton(QStringLiteral("简单行列式"), mode);
    full_ = new QRadioButton(QStringLiteral("复杂行列式"), mode);
    simple_->setChecked(true);
    auto* modes = new QVBoxLayout(mode);
    modes->addWidget(simple_);
    modes->addWidget(full_);
    dimensions_ = new QGroupBox(QStringLiteral("创建行列式"), this);
    rows_ = new QLineEdit(dimensions_);
    columns_ = new QLineEdit(dimensions_);
    auto* fields = new QFormLayout(dimensions_);
    fields->addRow(QStringLiteral("行数:"), rows_);
    fields->addRow(QStringLiteral("列数:"), columns_);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    auto* cancel_button = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mode);
    layout->addWidget(dimensions_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // One grid dialog serves all uses and is owned by this dialog as its parent.
    entry_grid_ = new EntryGridDialog(this);
    connect(ok, &QPushButton::clicked, this, &DimensionDialog::confirm);
    connect(cancel_button, &QPushButton::clicked, this, &DimensionDialog::cancel);
}

void DimensionDialog::prepare(GridKind kind) {
    const bool matrix = kind == GridKind::matrix;
    dimensions_->setTitle(matrix ? QStringLiteral("创建矩阵") : QStringLiteral("创建行列式"));
    simple_->setText(matrix ? QStringLiteral("简单矩阵") : QStringLiteral("简单行列式"));
    full_->setText(matrix ? QStringLiteral("复杂矩阵") : QStringLiteral("复杂行列式"));
}

// Returns false after a message, with the dialog left open and nothing inserted, and true once the
// dialog has been accepted.
bool DimensionDialog::confirm() {
    const QString rows_text = rows_->text(), columns_text = columns_->text();
    if (rows_text.isEmpty() || columns_text.isEmpty()) {
        prompts_.message(this, QStringLiteral("请输入您想创建对象的维数!!!"));
        return false;
    }
    // More rows or columns than the language typesets are refused like any other bad number.
    for (const QString& text : {rows_text, columns_text}) {
        // The length test has to come before the conversion: toInt yields 0 for a number too large
        // for int, which would pass the limit.
        if (!only_digits(text) || text.size() > 4 || text.toInt() > max_element_count) {
            prompts_.message(this, QStringLiteral("输入有误"));
            return false;
        }
    }
    // The group title is the only record of the kind that prepare chose, so this string must stay
    // equal to the one set there.
    const bool matrix = dimensions_->title() == QStringLiteral("创建矩阵");
    const QString grid_caption = matrix ? QStringLiteral("生成矩阵:") : QStringLiteral("生成行列式");
    if (!matrix && rows_text != columns_text) {
        prompts_.message(this, QStringLiteral("行列式的行和列的数目不等！"));
        return false;
    }
    if (!simple_->isChecked() && !full_->isChecked()) {
        prompts_.message(this, QStringLiteral("你选择要输入的方式！"));
        return false;
    }
    const int rows = rows_text.toInt(), columns = columns_text.toInt();
    const QString dimensions = rows_text + u',' + columns_text + u',';
    if (simple_->isChecked()) {
        // The dimensions go in before the grid opens, so cancelling the grid leaves this first
        // insertion made. The elements follow as a second one, and only if both numbers are above
        // 0.
        insert_(dimensions);
        entry_grid_->prepare(grid_caption, rows, columns);
        if (entry_grid_->exec() == QDialog::Accepted && rows > 0 && columns > 0) insert_(entry_grid_->element_list());
        rows_->clear();
        columns_->clear();
        accept();
        return true;
    }
    QStringList elements;
    // Builds one placeholder per element, numbered by row and column from 1: for 2 by 2 the
    // inserted text is "2,2,X_ _11;X_ _12;X_ _21;X_ _22". A 0 in either field gives no elements,
    // just the dimensions.
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) elements << QStringLiteral("X_ _%1%2").arg(r).arg(c);
    insert_(dimensions + elements.join(u';')); // one change, so the editor typesets once
    entry_grid_->clear_cells();
    accept();
    return true;
}

// Empties both fields first, so that the numbers given up do not show at the next opening.
void DimensionDialog::cancel() {
    rows_->clear();
    columns_->clear();
    reject();
}

} // namespace mechanics::formula
