/*
 * Edits a list of data sources that belongs to the caller: add_source and delete_source change
 * that vector directly, and refresh then rebuilds both grids and empties the text inputs. The
 * index of the shown tab ties input to result, as it picks the source kind, the name edit and the
 * fields to read. What may be added is decided by add_data_source, whose fault becomes a message
 * and a move of the focus. Vector, variable table and prompts are held by reference and must
 * outlive the dialog.
 */
#include "mechanics/sensors/windows/data_source_dialog.h"

#include "mechanics/formula/editor/formula_editor_window.h"
#include "mechanics/sensors/logic/data_sources.h"
#include "mechanics/sensors/logic/sensor_conversion.h"
#include "mechanics/sensors/windows/window_texts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mechanics::sensors {

namespace {

// Indexed by tab number, so the order must match the addTab calls; tab 1 yields sensor_source.
// Moving a tab also means changing the name_row numbers and the switch in add_source.
constexpr std::array<std::string_view, 4> source_kinds{variable_source, sensor_source, custom_source,
                                                       expression_source};

// Rows are picked whole, one at a time, and cells cannot be edited in place, so currentRow alone
// tells the choice.
QTableWidget* whole_row_grid(const QStringList& titles) {
    auto* grid = new QTableWidget(0, static_cast<int>(titles.size()));
    grid->setHorizontalHeaderLabels(titles);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

void set_row(QTableWidget& grid, int row, const QStringList& texts) {
    for (int c = 0; c < texts.size(); ++c) grid.setItem(row, c, new QTableWidgetItem(texts[c]));
}

} // namespace

// refresh must stay the last step: it touches both grids, the name edits and the expression label,
// which this body has to create first.
DataSourceDialog::DataSourceDialog(std::vector<DataSource>& sources, const script::VariableTable& variables,
                                   ui::Prompts& prompts, std::function<formula::FormulaEditorWindow&()> formula_editor,
                                   QWidget* parent)
    : QDialog(parent), sources_(sources), variables_(variables), prompts_(prompts),
      formula_editor_(std::move(formula_editor)) {
    setWindowTitle(QStringLiteral("数据源设置"));
    tabs_ = new QTabWidget;
    for (std::size_t t = 0; t < names_.size(); ++t) names_[t] = new QLineEdit;
    auto name_row = [this](QFormLayout* form, int tab) {
        form->addRow(QStringLiteral("数据源名称："), names_[static_cast<std::size_t>(tab)]);
    };

    auto* variable_page = new QWidget;
    auto* variable_form = new QFormLayout;
    name_row(variable_form, 0);
    variable_grid_ = whole_row_grid(
        {QStringLiteral("编号"), QStringLiteral("名称"), QStringLiteral("说明"), QStringLiteral("初始值")});
    variable_grid_->setColumnWidth(0, 44);
    variable_grid_->setColumnWidth(1, 110);
    variable_grid_->setColumnWidth(2, 148);
    // Room for a dozen variables, so that a body's velocity is found without scrolling far.
    variable_grid_->setMinimumHeight(12 * variable_grid_->verticalHeader()->defaultSectionSize() +
                                     variable_grid_->horizontalHeader()->sizeHint().height());
    auto* variable_layout = new QVBoxLayout(variable_page);
    variable_layout->addLayout(variable_form);
    variable_layout->addWidget(variable_grid_, 1);

    auto* sensor_page = new QWidget;
    auto* sensor_form = new QFormLayout(sensor_page);
    name_row(sensor_form, 1);
    // Channels 1 to 8 take indexes 0 to 7 and the blank entry takes index 8. Index -1 leaves
    // nothing chosen at first; currentText is then empty, just as for the blank entry.
    channel_ = new QComboBox;
    for (int c = 1; c <= 8; ++c) channel_->addItem(QStringLiteral("通道%1").arg(c));
    channel_->addItem(QString());
    channel_->setCurrentIndex(-1);
    kind_ = new QComboBox;
    for (std::string_view kind : source_sensor_kinds) kind_->addItem(qtext(kind));
    kind_->addItem(QString());
    kind_->setCurrentIndex(-1);
    sensor_form->addRow(QStringLiteral("采集通道："), channel_);
    sensor_form->addRow(QStringLiteral("采样类型："), kind_);

    auto* custom_page = new QWidget;
    auto* custom_form = new QFormLayout(custom_page);
    name_row(custom_form, 2);

    auto* expression_page = new QWidget;
    auto* expression_form = new QFormLayout(expression_page);
    name_row(expression_form, 3);
    expression_button_ = new QPushButton(QStringLiteral("设置表达式"));
    expression_ = new QLabel;
    expression_->setFrameShape(QFrame::StyledPanel);
    expression_->setMinimumHeight(24);
    // Plain text keeps a formula with a < sign from being read as rich text.
    expression_->setTextFormat(Qt::PlainText);
    expression_form->addRow(expression_button_);
    expression_form->addRow(expression_);

    tabs_->addTab(variable_page, QStringLiteral("变量"));
    tabs_->addTab(sensor_page, QStringLiteral("传感器"));
    tabs_->addTab(custom_page, QStringLiteral("自定义"));
    tabs_->addTab(expression_page, QStringLiteral("表达式"));
    add_ = new QPushButton(QStringLiteral("添加数据源"));
    auto* kinds_group = new QGroupBox(QStringLiteral("可添加的数据源类型"));
    auto* kinds_layout = new QVBoxLayout(kinds_group);
    kinds_layout->addWidget(tabs_, 1);
    kinds_layout->addWidget(add_, 0, Qt::AlignRight);

    source_list_ = whole_row_grid({QStringLiteral("数据源名称"), QStringLiteral("数据源关联")});
    delete_ = new QPushButton(QStringLiteral("删除数据源"));
    auto* list_group = new QGroupBox(QStringLiteral("数据源列表"));
    auto* list_layout = new QVBoxLayout(list_group);
    list_layout->addWidget(source_list_, 1);
    list_layout->addWidget(delete_, 0, Qt::AlignRight);

    ok_ = new QPushButton(QStringLiteral("确定"));
    cancel_ = new QPushButton(QStringLiteral("取消"));
    auto* buttons = button_row({ok_, cancel_});
    auto* groups = new QHBoxLayout;
    groups->addWidget(kinds_group, 3);
    groups->addWidget(list_group, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups, 1);
    layout->addLayout(buttons);
    resize(860, 440);

    connect(add_, &QPushButton::clicked, this, &DataSourceDialog::add_source);
    connect(delete_, &QPushButton::clicked, this, &DataSourceDialog::delete_source);
    connect(expression_button_, &QPushButton::clicked, this, &DataSourceDialog::set_expression);
    connect(ok_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    refresh();
}

void DataSourceDialog::refresh() {
    // An empty vector still gets one blank row, which delete_source must not take for a source.
    // Changing the row count keeps the old texts, hence clearContents.
    source_list_->setRowCount(std::max<int>(1, static_cast<int>(sources_.size())));
    source_list_->clearContents();
    for (std::size_t i = 0; i < sources_.size(); ++i)
        set_row(*source_list_, static_cast<int>(i),
                {qtext(sources_[i].name), qtext(source_association_text(sources_[i]))});
    for (QLineEdit* edit : names_) edit->clear();
    expression_->clear();
    // The choice is read before the row count changes, as shrinking the grid can move it. Below it
    // is clamped: -1 becomes 0, and row 5 with three variables becomes 2. Without variables the
    // clamp is skipped, because its bounds would be 0 and -1.
    const int selected = variable_grid_->currentRow();
    variable_grid_->setRowCount(variables_.count());
    for (int i = 0; i < variables_.count(); ++i)
        set_row(*variable_grid_, i,
                {QString::number(i), qtext(variables_[i].name), qtext(variables_[i].description),
                 qtext(variables_[i].initial_value)});
    // Whole-row selection never rests on the titles: without a choice the first variable is meant.
    if (variables_.count() > 0) variable_grid_->selectRow(std::clamp(selected, 0, variables_.count() - 1));
}

// Gathers the fields of the shown tab into one source and submits it. After a refusal the inputs
// stay as typed for correction; after success refresh clears them.
bool DataSourceDialog::add_source() {
    const int tab = tabs_->currentIndex();
    DataSource source{std::string(source_kinds[static_cast<std::size_t>(tab)]),
                      utf8(names_[static_cast<std::size_t>(tab)]->text()),
                      {},
                      {}};
    switch (tab) {
    case 0: {
        // Without a current row, or with an empty cell, association stays empty and the verdict is
        // left to add_data_source.
        const int row = variable_grid_->currentRow();
        if (const QTableWidgetItem* item = row >= 0 ? variable_grid_->item(row, 1) : nullptr)
            source.association = utf8(item->text());
        break;
    }
    case 1:
        source.association = utf8(channel_->currentText());
        source.sensor_kind = utf8(kind_->currentText());
        break;
    case 3: source.association = utf8(expression_->text()); break;
    // Tab 2 lands here: a custom source carries just its kind and name.
    default: break;
    }
    if (const auto fault = add_data_source(sources_, source)) {
        prompts_.message(this, qtext(fault->message));
        if (fault->focus) {
            switch (*fault->focus) {
            case SourceField::name: names_[static_cast<std::size_t>(tab)]->setFocus(); break;
            case SourceField::channel: channel_->setFocus(); break;
            case SourceField::sensor_kind: kind_->setFocus(); break;
            case SourceField::expression: expression_button_->setFocus(); break;
            }
        }
        return false;
    }
    refresh();
    // refresh leaves the two combo boxes alone, so they are set here. Index 8 is the blank
    // channel; index 10 is the blank kind as long as source_sensor_kinds holds ten entries, so a
    // change to that table must be carried over to this number.
    if (tab == 1) {
        channel_->setCurrentIndex(8);
        kind_->setCurrentIndex(10);
    }
    return true;
}

// The row serves as an index into sources_ because refresh fills the list in vector order. The
// upper check covers the blank row of an empty list: row 0 with size 0.
void DataSourceDialog::delete_source() {
    const int row = source_list_->currentRow();
    if (row < 0 || row >= static_cast<int>(sources_.size())) return;
    delete_data_source(sources_, row);
    refresh();
}

// The formula goes into the label and becomes part of a source when add_source reads it there. If
// edit returns no value, the earlier expression stays.
void DataSourceDialog::set_expression() {
    if (!formula_editor_) return;
    formula::FormulaEditorWindow& editor = formula_editor_();
    editor.clear_input();
    QStringList names;
    for (const DataSource& source : sources_) names << qtext(source.name);
    editor.offer_variables(names);
    if (const auto formula = editor.edit()) expression_->setText(*formula);
}

} // namespace mechanics::sensors
