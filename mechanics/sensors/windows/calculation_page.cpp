/*
 * Draws the analysis table as a scrollable picture and runs the commands that change it. The
 * statistic, sort, formula and layout commands take the current table from the window, change it
 * and call redraw(), which measures it anew, adjusts the scroll ranges and repaints. Text sizes
 * stay cached between redraws and are dropped when the font changes. The view does not own the
 * table it points to, so whoever replaces the table must call redraw() before the next paint.
 */
#include "mechanics/sensors/windows/calculation_page.h"

#include "common/ui/colour_swatch.h"
#include "common/ui/qt_conversions.h"
#include "mechanics/formula/editor/formula_editor_window.h"
#include "mechanics/sensors/logic/formula_column.h"
#include "mechanics/sensors/windows/analysis_window.h"
#include "mechanics/sensors/windows/curve_fit_page.h"
#include "mechanics/sensors/windows/window_texts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace mechanics::sensors {

namespace {
constexpr int table_margin = 5; // px between the picture's corner and the table's
}

TablePictureView::TablePictureView(QWidget* parent) : QAbstractScrollArea(parent) {
    // With both bars permanently shown, the viewport's size does not depend on the ranges, so
    // update_ranges() can compute them from that size without changing it.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // update() has several overloads; qOverload<> picks the one without arguments, and the
    // signal's new value is dropped because paintEvent() reads the bars itself.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

// Passing null also replaces the geometry, and with it the cached text sizes, so the next table is
// measured from scratch.
void TablePictureView::show_table(const AnalysisTable* table) {
    table_ = table;
    // The sizes of texts met before are kept: a sort or a statistic row measures only what is new.
    if (table_)
        geometry_.measure(*table_, texts_.measurer());
    else
        geometry_ = TableGeometry();
    // Needs the new geometry, so it comes after the measuring.
    update_ranges();
    viewport()->update();
}

void TablePictureView::set_colours(const TableColours& colours) {
    colours_ = colours;
    viewport()->update();
}

// The order matters: the new font must be in place and the old sizes forgotten before show_table()
// measures. Otherwise cached sizes of the old font would give lines and columns that do not fit
// the new text.
void TablePictureView::set_font(const base::FontRecord& font) {
    texts_.set_font(font);
    geometry_.forget_sizes();
    show_table(table_);
}

// Scrolling moves the table's corner to negative coordinates: with the horizontal bar at 40, x is
// 5 - 40 = -35.
QPoint TablePictureView::table_origin() const {
    return {table_margin - horizontalScrollBar()->value(), table_margin - verticalScrollBar()->value()};
}

void TablePictureView::update_ranges() {
    const int w = table_ ? geometry_.width() : 0, h = table_ ? geometry_.height() : 0;
    const QSize view = viewport()->size();
    // The margin is counted on both sides. A table 900 px wide in a view of 600 gives a range of 0
    // to 310; at 310 the table starts at -305 and ends at 595, 5 px before the view's edge. A
    // table that fits gives the range 0 to 0.
    horizontalScrollBar()->setRange(0, std::max(0, w - view.width() + 2 * table_margin));
    verticalScrollBar()->setRange(0, std::max(0, h - view.height() + 2 * table_margin));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

// The cell geometry does not depend on the view's size, so only the ranges follow a resize; Qt
// pulls a bar's value back when it lies beyond the new range.
void TablePictureView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    update_ranges();
}

void TablePictureView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().window());
    if (!table_) return;
    const QPoint origin = table_origin();
    // The last rules lie at the offsets width() and height() themselves, so the table covers one
    // pixel more each way.
    const QRect table_area(origin, QSize(geometry_.width() + 1, geometry_.height() + 1));
    // The white sheet reaches one margin beyond the table on each side and is cut to the area
    // being repainted.
    painter.fillRect(table_area.adjusted(-table_margin, -table_margin, table_margin, table_margin) & event->rect(),
                     Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw_table(painter, geometry_, texts_, origin, event->rect(), colours_);
}

// Neither scroll position nor view size is passed on, so the image does not depend on them.
// Without a table the image is null, which copy_picture() relies on.
QImage TablePictureView::picture() {
    if (!table_) return {};
    return table_image(geometry_, texts_, colours_);
}

CalculationPage::CalculationPage(AnalysisWindow& window) : window_(window) {
    picture_ = new TablePictureView;
    sum_ = new QPushButton(QStringLiteral("求和"));
    average_ = new QPushButton(QStringLiteral("求平均"));
    deviation_ = new QPushButton(QStringLiteral("求均方差"));
    formula_ = new QPushButton(QStringLiteral("公式计算"));
    auto* statistics = new QGroupBox(QStringLiteral("运算"));
    auto* statistics_layout = new QVBoxLayout(statistics);
    statistics_layout->addWidget(new QLabel(QStringLiteral("组内运算：")));
    auto* within = new QHBoxLayout;
    within->addWidget(sum_);
    within->addWidget(average_);
    statistics_layout->addLayout(within);
    statistics_layout->addWidget(deviation_);
    statistics_layout->addWidget(new QLabel(QStringLiteral("组间运算：")));
    statistics_layout->addWidget(formula_);

    sort_column_ = new QComboBox;
    sort_direction_ = new QComboBox;
    sort_direction_->addItems({QStringLiteral("升序"), QStringLiteral("降序")});
    // No direction is preselected; until one is chosen, sort() passes -1 on to sort_by().
    sort_direction_->setCurrentIndex(-1);
    sort_ = new QPushButton(QStringLiteral("排序"));
    auto* sorting = new QGroupBox(QStringLiteral("排序"));
    auto* sorting_layout = new QGridLayout(sorting);
    sorting_layout->addWidget(new QLabel(QStringLiteral("参考对象：")), 0, 0);
    sorting_layout->addWidget(sort_column_, 0, 1);
    sorting_layout->addWidget(new QLabel(QStringLiteral("排序方式：")), 1, 0);
    sorting_layout->addWidget(sort_direction_, 1, 1);
    sorting_layout->addWidget(sort_, 2, 0, 1, 2);

    horizontal_ = new QRadioButton(QStringLiteral("横向"));
    vertical_ = new QRadioButton(QStringLiteral("纵向"));
    horizontal_->setChecked(true);
    auto* layouts = new QButtonGroup(this);
    layouts->addButton(horizontal_);
    layouts->addButton(vertical_);
    title_colour_ = new ui::ColourSwatch;
    title_colour_->set_colour(base::Colour::from_rgb(0, 0, 255));
    rule_colour_ = new ui::ColourSwatch;
    rule_colour_->set_colour(base::Colour::from_rgb(0, 0, 0));
    font_ = new QPushButton(QStringLiteral("设置字体"));
    copy_ = new QPushButton(QStringLiteral("复制到剪贴板"));
    auto* drawing = new QGroupBox(QStringLiteral("表格绘制设置"));
    auto* drawing_layout = new QGridLayout(drawing);
    drawing_layout->addWidget(horizontal_, 0, 0);
    drawing_layout->addWidget(vertical_, 0, 1);
    drawing_layout->addWidget(new QLabel(QStringLiteral("表头字色：")), 1, 0);
    drawing_layout->addWidget(title_colour_, 1, 1);
    drawing_layout->addWidget(new QLabel(QStringLiteral("边框线色：")), 2, 0);
    drawing_layout->addWidget(rule_colour_, 2, 1);
    drawing_layout->addWidget(font_, 3, 0, 1, 2);
    drawing_layout->addWidget(copy_, 4, 0, 1, 2);

    auto* panel = new QVBoxLayout;
    panel->addWidget(statistics);
    panel->addWidget(sorting);
    panel->addWidget(drawing);
    panel->addStretch();
    // The widgets above were made without a parent; installing the layouts gives them one, and
    // with it an owner.
    auto* panel_widget = new QWidget;
    panel_widget->setLayout(panel);
    panel_widget->setFixedWidth(190);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(panel_widget);
    layout->addWidget(picture_, 1);

    connect(sum_, &QPushButton::clicked, this, [this] { add_statistic(Statistic::sum); });
    connect(average_, &QPushButton::clicked, this, [this] { add_statistic(Statistic::average); });
    connect(deviation_, &QPushButton::clicked, this, [this] { add_statistic(Statistic::deviation); });
    connect(formula_, &QPushButton::clicked, this, &CalculationPage::add_formula_column);
    connect(sort_, &QPushButton::clicked, this, &CalculationPage::sort);
    // clicked fires only for the button the user presses; toggled would also fire for the one
    // being switched off and for setChecked() in code.
    connect(horizontal_, &QRadioButton::clicked, this, [this] { set_layout(TableLayout::horizontal); });
    connect(vertical_, &QRadioButton::clicked, this, [this] { set_layout(TableLayout::vertical); });
    // Shared by both swatches. Both colours are sent each time because set_colours() replaces the
    // whole pair; a cancelled choice changes nothing.
    auto swatch = [this](ui::ColourSwatch* chosen) {
        if (const auto colour = window_.services().prompts->choose_colour(this, chosen->colour())) {
            chosen->set_colour(*colour);
            picture_->set_colours({ui::to_qcolor(title_colour_->colour()), ui::to_qcolor(rule_colour_->colour())});
        }
    };
    connect(title_colour_, &QToolButton::clicked, this, [swatch, this] { swatch(title_colour_); });
    connect(rule_colour_, &QToolButton::clicked, this, [swatch, this] { swatch(rule_colour_); });
    connect(font_, &QPushButton::clicked, this, &CalculationPage::choose_font);
    connect(copy_, &QPushButton::clicked, this, &CalculationPage::copy_picture);
}

void CalculationPage::redraw() { picture_->show_table(window_.table()); }

void CalculationPage::reset_offsets() {
    picture_->horizontalScrollBar()->setValue(0);
    picture_->verticalScrollBar()->setValue(0);
}

void CalculationPage::offer_columns(const QStringList& names) {
    sort_column_->clear();
    sort_column_->addItems(names);
    // Adding items to an empty combo box selects the first one, so the choice is cleared again and
    // sort() does nothing until the user picks a column.
    sort_column_->setCurrentIndex(-1);
}

void CalculationPage::add_statistic(Statistic statistic) {
    AnalysisTable* table = window_.table();
    if (!table) return;
    // The question is asked only when this statistic is already in the table; cancelling leaves
    // the table as it was.
    if (table->has_statistic(statistic) &&
        !window_.services().prompts->ask_ok_cancel(this, qtext(statistic_question(statistic)), QStringLiteral("警告")))
        return;
    table->put_statistic(statistic);
    redraw();
}

void CalculationPage::sort() {
    AnalysisTable* table = window_.table();
    if (!table || sort_column_->currentIndex() < 0) return;
    const int direction = sort_direction_->currentIndex();
    // The column is passed by name because the list holds only valid columns and its positions can
    // differ from the table's. With columns A, B and C where B is invalid, C is entry 1 in the
    // list but column 2 in the table.
    if (!table->sort_by(utf8(sort_column_->currentText()), direction)) window_.tell(sort_refused_message);
    redraw();
    window_.fit_page().redraw();
}

void CalculationPage::add_formula_column() {
    AnalysisTable* table = window_.table();
    if (!table || !window_.services().formula_editor) return;
    formula::FormulaEditorWindow& editor = window_.services().formula_editor();
    editor.clear_input();
    QStringList names;
    for (int c = 0; c < table->column_count(); ++c)
        if (table->column(c).valid) names << qtext(table->column(c).name);
    editor.offer_variables(names);
    // A cancelled edit gives no value and an empty formula counts as none; both add no column.
    if (const auto formula = editor.edit(); formula && !formula->isEmpty()) {
        // Messages alone do not tell whether a column was added, so the count decides: going from
        // 4 to 5 offers the new one, staying at 4 does not.
        const int before = table->column_count();
        // The sensors:: prefix is needed: inside the class the plain name finds this member, which
        // takes no arguments.
        for (const std::string& message : sensors::add_formula_column(*table, utf8(*formula))) window_.tell(message);
        if (table->column_count() > before) {
            // Appended rather than offered anew through offer_columns(), which would clear a sort
            // column already chosen.
            sort_column_->addItem(*formula);
            window_.fit_page().offer_column(*formula);
        }
    }
    redraw();
}

void CalculationPage::set_layout(TableLayout layout) {
    if (AnalysisTable* table = window_.table()) {
        table->set_layout(layout);
        redraw();
    }
}

void CalculationPage::choose_font() {
    if (const auto font = window_.services().prompts->choose_font(this, picture_->texts().font()))
        picture_->set_font(*font);
    redraw();
}

void CalculationPage::copy_picture() {
    const QImage image = picture_->picture();
    // Without a table the clipboard keeps what it held.
    if (!image.isNull()) QApplication::clipboard()->setImage(image);
}

} // namespace mechanics::sensors
